#include "app/RemoteInstance.h"

#include "platform/Clock.h"
#include "platform/ClockSync.h"
#include "platform/TimeFormat.h"
#include "playback/Playback.h"
#include "schedule/DayPlan.h"
#include "store/TaskStore.h"
#include "view/MainForm.h"
#include "view/TodaySchedule.h"

#include <QCoreApplication>
#include <QJsonArray>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("RemoteInstance", text);
}

bool IsFailure(AsRunEvent::Kind kind)
{
    return kind == AsRunEvent::Kind::EntryFailed || kind == AsRunEvent::Kind::PlaylistMissing ||
           kind == AsRunEvent::Kind::PlaylistEmpty;
}

QString FailureText(const AsRunEvent& e)
{
    QString text = e.stamp.mid(11) + u' ' + (e.task.isEmpty() ? QString() : e.task + QStringLiteral(": "));
    text += e.reason.isEmpty() ? e.entry : QStringLiteral("%1 (%2)").arg(e.entry, e.reason);
    return e.output.isEmpty() ? text : text + QStringLiteral(" on output %1").arg(e.output);
}

} // namespace

RemoteInstance::RemoteInstance(Sources sources) : m_sources(std::move(sources)), m_runningSince(NowText()) {}

QString RemoteInstance::NowText() const
{
    return FormatLocalTime(std::chrono::system_clock::to_time_t(m_sources.clock.now()), "%Y-%m-%d %H:%M:%S");
}

void RemoteInstance::Follow(const QString& event)
{
    if (event.startsWith(QStringLiteral("clock step: ")) ||
        event.startsWith(QStringLiteral("clock corrected: ")))
        m_lastClockStep = NowText() + u' ' + event;
}

QJsonObject RemoteInstance::Status() const
{
    const QString now = NowText();
    const DayInputs in = m_sources.view.TodayInputs(now);
    const DayPlan& plan = m_sources.today.Plan();
    QJsonObject status{{QStringLiteral("runningSince"), m_runningSince},
                       {QStringLiteral("now"), now},
                       {QStringLiteral("dataFolder"), m_sources.dataFolder}};
    const auto [dayName, dayFrom] = m_sources.daySchedule();
    status.insert(QStringLiteral("daySchedule"),
                  QJsonObject{{QStringLiteral("name"), dayName}, {QStringLiteral("from"), dayFrom}});
    if (plan.next >= 0) {
        const DayBar& bar = plan.bars.at(plan.next);
        status.insert(QStringLiteral("nextBell"), QJsonObject{{QStringLiteral("task"), bar.name},
                                                              {QStringLiteral("at"), NextBellDateTime(plan)},
                                                              {QStringLiteral("output"), bar.lane}});
    }
    QHash<QString, QString> lastEntry; // by output: the entry opened last for the task playing there
    QJsonArray failures;
    for (const AsRunEvent& e : in.events) {
        if (e.kind == AsRunEvent::Kind::EntryOpened)
            lastEntry.insert(e.output, e.entry);
        else if (e.kind == AsRunEvent::Kind::Started)
            lastEntry.remove(e.output);
        else if (IsFailure(e.kind))
            failures.append(FailureText(e));
    }
    QJsonArray outputs;
    QStringList names = in.playing.keys();
    if (!names.contains(QString()))
        names.append(QString());
    names.sort();
    for (const QString& output : names) {
        const QString task = in.playing.value(output);
        outputs.append(
            QJsonObject{{QStringLiteral("output"), output},
                        {QStringLiteral("task"), task},
                        {QStringLiteral("entry"), task.isEmpty() ? QString() : lastEntry.value(output)}});
    }
    status.insert(QStringLiteral("outputs"), outputs);
    status.insert(QStringLiteral("failuresToday"), failures);
    status.insert(QStringLiteral("lastClockStep"), m_lastClockStep);
    const std::optional<bool> synced = m_sources.clockSync.Synchronized();
    status.insert(QStringLiteral("clockSynchronized"), synced ? QJsonValue(*synced) : QJsonValue());
    return status;
}

QStringList RemoteInstance::AllOutputs() const
{
    QStringList outputs{QString()};
    for (const TaskRecord& task : m_sources.tasks.Rows())
        outputs.append(task.Output);
    outputs += m_sources.view.Outputs()->OutputsPlayed();
    outputs.removeDuplicates();
    return outputs;
}

QString RemoteInstance::Ring(const QString& task, const QString& output, bool allOutputs)
{
    qsizetype slot = -1;
    const QList<TaskRecord>& tasks = m_sources.tasks.Rows();
    for (qsizetype i = 0; i < tasks.size() && slot < 0; ++i) {
        if (tasks[i].Name == task)
            slot = i;
    }
    if (slot < 0)
        return Tr("no task is named \"%1\"").arg(task);
    const bool otherOutputs = m_sources.view.Outputs()->PlaysNamedOutputs();
    QStringList outputs{output.isEmpty() ? tasks[slot].Output : output};
    if (allOutputs)
        outputs = otherOutputs ? AllOutputs() : QStringList{QString()};
    else if (!otherOutputs && !outputs.first().isEmpty())
        return Tr("this computer plays on its default output only");
    m_sources.view.RingTask(static_cast<int>(slot), outputs);
    return {};
}

QString RemoteInstance::Stop(const QString& output)
{
    if (output.isEmpty())
        m_sources.view.PlayArea().OnStopPlaying();
    else
        m_sources.view.OnStopOutput(output);
    return {};
}
