#include "schedule/DayPlan.h"

#include "schedule/LocalSeconds.h"
#include "schedule/Outputs.h"
#include "schedule/SchedulerCore.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>

namespace {

constexpr int kDaySeconds = 24 * 60 * 60;
using Kind = AsRunEvent::Kind;

// One start of a task in today's log and what followed it until the next start.
struct Run {
    const AsRunEvent* started = nullptr;
    const AsRunEvent* ended = nullptr; // Ended, PassFinished or StoppedByUser
    QStringList failures;
    int opened = 0;
    bool playlistMissing = false;
    bool playlistEmpty = false;
};

// The latest run still open of the task an end line names, on the output it names. Tasks on
// other outputs play at the same time, so the run started last is not always the one that ended.
Run* OpenRunOf(QList<Run>& runs, const AsRunEvent& end)
{
    for (qsizetype i = runs.size() - 1; i >= 0; --i) {
        const AsRunEvent& started = *runs[i].started;
        if (runs[i].ended == nullptr && started.task == end.task && started.output == end.output)
            return &runs[i];
    }
    return nullptr;
}

// The run started last on the output an entry or playlist line names.
Run* LatestRunOn(QList<Run>& runs, const QString& output)
{
    for (qsizetype i = runs.size() - 1; i >= 0; --i)
        if (runs[i].started->output == output)
            return &runs[i];
    return nullptr;
}

QList<Run> RunsOf(const QList<AsRunEvent>& events)
{
    QList<Run> runs;
    for (const AsRunEvent& e : events) {
        if (e.kind == Kind::Started) {
            Run run;
            run.started = &e;
            runs.append(run);
            continue;
        }
        Run* run = LatestRunOn(runs, e.output);
        if (run == nullptr)
            continue; // nothing has started on that output yet
        switch (e.kind) {
        case Kind::Ended:
        case Kind::PassFinished:
        case Kind::StoppedByUser:
            if (Run* open = OpenRunOf(runs, e))
                open->ended = &e;
            break;
        case Kind::EntryOpened:
            ++run->opened;
            break;
        case Kind::EntryFailed:
            run->failures.append(e.reason.isEmpty() ? e.entry
                                                    : QStringLiteral("%1: %2").arg(e.entry, e.reason));
            break;
        case Kind::PlaylistMissing:
            run->playlistMissing = true;
            break;
        case Kind::PlaylistEmpty:
            run->playlistEmpty = true;
            break;
        case Kind::Started:
        case Kind::VolumeNotSet: // it rang, at whatever volume the computer had
            break;
        }
    }
    return runs;
}

QString TimeOf(const QString& dateTimeText)
{
    return dateTimeText.mid(11);
}

QString EndWords(const AsRunEvent& e)
{
    switch (e.kind) {
    case Kind::PassFinished:
        return QCoreApplication::translate("DayPlan", "its playlist played through by %1")
            .arg(TimeOf(e.stamp));
    case Kind::StoppedByUser:
        return QCoreApplication::translate("DayPlan", "stopped by the user at %1").arg(TimeOf(e.stamp));
    default:
        return QCoreApplication::translate("DayPlan", "ended at its end time %1").arg(TimeOf(e.second));
    }
}

// How a start came about, in the words of the person reading the day, not of the log.
QString HowWords(const QString& how)
{
    if (how == StartReasonText(StartReason::StartSecond))
        return QCoreApplication::translate("DayPlan", "on time");
    if (how == StartReasonText(StartReason::CatchUp))
        return QCoreApplication::translate("DayPlan", "late, as the computer caught up after a pause");
    if (how == StartReasonText(StartReason::Resume))
        return QCoreApplication::translate("DayPlan", "after a restart");
    if (how == StartReasonText(StartReason::Request))
        return QCoreApplication::translate("DayPlan", "on request");
    return how; // "after the clocks went forward" reads well as it stands
}

// The state a run in the log gives its bar.
void FromRun(const Run& run, const DayInputs& in, DayBar& bar)
{
    const QString started = QCoreApplication::translate("DayPlan", "started at %1, %2")
                                .arg(TimeOf(run.started->stamp), HowWords(run.started->how));
    if (!run.failures.isEmpty()) {
        bar.state = BarState::Failed;
        bar.reason = started + QCoreApplication::translate("DayPlan", "; failed: ") +
                     run.failures.join(QStringLiteral("; "));
    } else if (run.opened == 0 && (run.playlistMissing || run.playlistEmpty)) {
        bar.state = BarState::WillNotRing;
        bar.reason =
            started + (run.playlistMissing
                           ? QCoreApplication::translate("DayPlan", ", but its playlist file is missing")
                           : QCoreApplication::translate("DayPlan", ", but its playlist is empty"));
    } else if (run.ended == nullptr && in.playing.contains(bar.lane) &&
               in.playing.value(bar.lane) == bar.name) {
        bar.state = BarState::Playing;
        bar.reason = started + QCoreApplication::translate("DayPlan", ", playing now");
    } else {
        bar.state = BarState::Done;
        bar.reason = run.ended != nullptr ? started + QStringLiteral(", ") + EndWords(*run.ended) : started;
    }
}

QString SkipWords(DaySkip skip, const TickClock& day, bool anotherDay)
{
    if (skip == DaySkip::Holiday)
        return anotherDay ? QCoreApplication::translate("DayPlan", "it is a holiday")
                          : QCoreApplication::translate("DayPlan", "today is a holiday");
    QString box = day.weekdayName.left(3); // the box's caption: "Mon" .. "Sun"
    box[0] = box[0].toUpper();
    // The caption as the form shows it, in the form's language.
    return QCoreApplication::translate("DayPlan", "the %1 box is ticked")
        .arg(QCoreApplication::translate("FormLayout", box.toLatin1().constData()));
}

// Why a bell whose second passed has no start in the log. Within a stretch Tocsin evaluated, the
// start check did not find it then: it was not in the table yet, or not like this.
QString MissedWords(const QString& second, const QList<std::pair<QString, QString>>& evaluated)
{
    const QString time = TimeOf(second);
    for (const auto& [first, last] : evaluated)
        if (first <= second && second <= last)
            return QCoreApplication::translate("DayPlan", "it was added or changed after %1").arg(time);
    if (!evaluated.isEmpty() && evaluated.first().second < second)
        return QCoreApplication::translate("DayPlan", "the computer's clock jumped over %1").arg(time);
    return QCoreApplication::translate("DayPlan", "Tocsin was not running at %1").arg(time);
}

struct Planned {
    DayBar bar;
    QString evaluated; // the date-time text of the second the start check decides it at
};

} // namespace

DayPlan PlanDay(const QList<TaskRecord>& tasks, const DayInputs& in)
{
    DayPlan plan;
    plan.dateText = in.nowText.left(10);
    const TickClock day = MakeTickClock(ParseDateTime(plan.dateText + QStringLiteral(" 12:00:00")));
    const DaySkip skip = CheckDaySkip(in.boxes, in.holidays, day);
    if (skip != DaySkip::None)
        plan.skipReason = SkipWords(skip, day, in.anotherDay);
    static const ScheduleCalendar noSchedules;
    plan.schedule = ScheduleOfDate(in.calendar != nullptr ? *in.calendar : noSchedules, plan.dateText);
    const QString& schedule = plan.schedule.name;

    // Each output runs the start check on its own table; its verdict for each second that a
    // start text of the day falls on.
    QHash<QString, QList<TaskRecord>> tables;
    QHash<std::pair<QString, std::time_t>, std::pair<TickClock, StartMatch>> decided;
    QList<Planned> planned;
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        const TaskRecord& task = tasks.at(i);
        const QString start = OnToday(task.Start, day);
        // A time no clock shows (25:00:00) never matches a tick: it is not on the day.
        if (start.isEmpty() || WallSecond(start) < 0 || !PassesDayTest(task, day.weekdayName) ||
            !TaskInSchedule(task, schedule))
            continue;
        auto table = tables.find(task.Output);
        if (table == tables.end())
            table = tables.insert(task.Output, TasksOn(tasks, task.Output));
        const std::pair key{task.Output, SecondOfLocalText(start)};
        auto it = decided.find(key);
        if (it == decided.end()) {
            const TickClock tick = TickOfSecond(key.second);
            it = decided.insert(key, {tick, CheckStart(*table, tick, schedule)});
        }
        const auto& [tick, match] = *it;
        Planned p;
        p.evaluated = tick.dateTimeText;
        DayBar& bar = p.bar;
        bar.slot = static_cast<int>(i);
        bar.name = task.Name;
        bar.lane = task.Output;
        bar.volume = task.Volume;
        bar.startText = task.Start;
        bar.start = tick.dateText == plan.dateText ? WallSecond(tick.timeText) : kDaySeconds;
        const QString end = OnToday(task.End, day);
        bar.end = end.isEmpty() || end < start ? kDaySeconds : std::max(bar.start, WallSecond(end));
        if (skip != DaySkip::None) {
            bar.state = BarState::WillNotRing;
            bar.reason = plan.skipReason;
        } else if (match.slot != bar.slot) {
            bar.state = BarState::WillNotRing;
            // Alone in the table it would still not start: its whole window was jumped over.
            bar.reason = CheckStart({task}, tick, schedule).slot < 0
                             ? QCoreApplication::translate(
                                   "DayPlan", "its start and end both lie in the hour the clocks skip")
                             : QCoreApplication::translate(
                                   "DayPlan", "\"%1\", listed earlier, starts at the same second")
                                   .arg(tasks.at(match.slot).Name);
        } else if (match.inGap) {
            bar.reason = QCoreApplication::translate(
                             "DayPlan", "its start %1 lies in the hour the clocks skip; it starts at %2")
                             .arg(start.mid(11), tick.timeText);
        }
        planned.append(p);
    }
    std::stable_sort(planned.begin(), planned.end(),
                     [](const Planned& a, const Planned& b) { return a.evaluated < b.evaluated; });

    // Each start in the log belongs to the latest bar of that task that began by then.
    const QList<Run> runs = RunsOf(in.events);
    QHash<int, const Run*> runOf;
    for (const Run& run : runs) {
        int found = -1;
        for (int b = 0; b < planned.size(); ++b)
            if (planned[b].bar.name == run.started->task && planned[b].bar.lane == run.started->output &&
                planned[b].evaluated <= run.started->second)
                found = b;
        if (found >= 0)
            runOf[found] = &run;
    }

    for (int b = 0; b < planned.size(); ++b) {
        DayBar& bar = planned[b].bar;
        if (const Run* run = runOf.value(b)) {
            FromRun(*run, in, bar);
        } else if (bar.state == BarState::WillNotRing) {
            // a rule of the whole day or of its start second keeps it silent
        } else if (planned[b].evaluated <= in.nowText) {
            bar.state = BarState::Missed;
            bar.reason = MissedWords(planned[b].evaluated, in.evaluated);
        } else if (!bar.lane.isEmpty() && in.outputAvailable && !in.outputAvailable(bar.lane)) {
            bar.state = BarState::WillNotRing;
            bar.reason = QCoreApplication::translate("DayPlan", "output %1 is not available").arg(bar.lane);
        } else if (const PlaylistState list = in.playlist ? in.playlist(bar.name) : PlaylistState::Ready;
                   list != PlaylistState::Ready) {
            bar.state = BarState::WillNotRing;
            bar.reason = list == PlaylistState::Missing
                             ? QCoreApplication::translate("DayPlan", "its playlist file is missing")
                             : QCoreApplication::translate("DayPlan", "its playlist is empty");
        } else {
            if (bar.reason.isEmpty())
                bar.reason =
                    QCoreApplication::translate("DayPlan", "starts at %1").arg(TimeOf(planned[b].evaluated));
            if (plan.next < 0)
                plan.next = b;
        }
        plan.bars.append(bar);
    }
    if (in.shutdownBox)
        plan.shutdownSecond = WallSecond(in.shutdownTime);
    return plan;
}

QString NextBellText(const DayPlan& plan)
{
    if (plan.next < 0)
        return {};
    const DayBar& bar = plan.bars.at(plan.next);
    return QCoreApplication::translate("DayPlan", "Next: %1 %2").arg(bar.name, ClockText(bar.start));
}

QString NextBellDateTime(const DayPlan& plan)
{
    if (plan.next < 0)
        return {};
    return plan.dateText + u' ' + ClockText(plan.bars.at(plan.next).start);
}

bool BellWithin(const DayPlan& plan, int nowSecond, int seconds)
{
    constexpr int kDay = 86400;
    if (nowSecond + seconds >= kDay)
        return true;
    return plan.next >= 0 && plan.bars.at(plan.next).start - nowSecond <= seconds;
}
