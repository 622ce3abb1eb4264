#include "app/OutsideWiring.h"

#include "app/BusInterface.h"
#include "app/CompositionRoot.h"
#include "app/DataFollower.h"
#include "app/MainWindow.h"
#include "app/ManagedMode.h"
#include "app/MetricsExporter.h"
#include "app/RemoteInstance.h"
#include "app/RemoteProtocol.h"
#include "app/SingleInstance.h"
#include "app/StatusNotes.h"
#include "platform/AsRunLog.h"
#include "platform/BusLink.h"
#include "platform/Clock.h"
#include "platform/ClockSync.h"
#include "platform/TimeFormat.h"
#include "schedule/DaySchedule.h"
#include "store/AppFolder.h"
#include "view/MainForm.h"

#include <QDBusConnection>
#include <QLabel>
#include <optional>
#include <utility>

namespace {
// The status bar's first pane carries the program's standing notes.
constexpr int kNotePane = 0;

// Today's day schedule and where it came from, in words.
std::pair<QString, QString> TodaysSchedule(const ScheduleCalendar& calendar, const QString& dateText)
{
    const DaySchedule day = ScheduleOfDate(calendar, dateText);
    switch (day.source) {
    case DaySchedule::Source::Default:
        break;
    case DaySchedule::Source::Week:
        return {day.name, QStringLiteral("the week")};
    case DaySchedule::Source::WeekB:
        return {day.name, QStringLiteral("week B")};
    case DaySchedule::Source::Dated:
        return {day.name, day.from == day.to ? day.from : day.from + QStringLiteral("..") + day.to};
    }
    return {day.name, QStringLiteral("the default")};
}
} // namespace

OutsideWiring::OutsideWiring(CompositionRoot& root, MainWindow& frame, MainForm& view,
                             const TodaySchedule& today, SingleInstance& instance, const QString& metricsDir)
{
    ClockSyncWatch& clockSync = root.ClockSync();
    const Clock& clock = root.WallClock();
    const auto daySchedule = [&view, &clock] {
        return TodaysSchedule(view.DaySchedules(),
                              FormatLocalTime(std::chrono::system_clock::to_time_t(clock.now()), "%Y-%m-%d"));
    };
    m_remote = std::make_unique<RemoteInstance>(
        RemoteInstance::Sources{view, root.Tasks(), today, clockSync, clock, AppFolder(), daySchedule});
    RemoteInstance* remote = m_remote.get();
    root.Log().OnEvent([remote](const QString& event) { remote->Follow(event); });
    instance.OnRequest([remote](const QByteArray& line) { return AnswerRequest(*remote, line); });
    m_bus = std::make_unique<BusInterface>(*remote);
    QObject::connect(&root.SessionBus(), &BusLink::Connected, m_bus.get(),
                     [bus = m_bus.get()](const QDBusConnection& connection) { bus->Register(connection); });

    if (QLabel* pane = frame.StatusPane(kNotePane)) {
        m_notes = std::make_unique<StatusNotes>(*pane);
        StatusNotes* notes = m_notes.get();
        QObject::connect(&clockSync, &ClockSyncWatch::WarningChanged, pane,
                         [notes](const QString& warning) { notes->Set(QStringLiteral("clock"), warning); });
        m_managed = std::make_unique<ManagedMode>(AppFolder(), frame, view, *notes);
    }
    if (!metricsDir.isEmpty()) {
        m_metrics = std::make_unique<MetricsExporter>(
            metricsDir, MetricsExporter::Sources{root.Counts(), today, clockSync, root.Log(),
                                                 [daySchedule] { return daySchedule().first; }});
        // Written again when the clock's state changes (timedated's first answer, a bus that came
        // late), so that it shows at once rather than at the next minute.
        QObject::connect(&clockSync, &ClockSyncWatch::Answered, m_metrics.get(),
                         [metrics = m_metrics.get(), &clockSync, last = std::optional<bool>()]() mutable {
                             if (std::exchange(last, clockSync.Synchronized()) != clockSync.Synchronized())
                                 metrics->WriteNow();
                         });
        m_metrics->Start();
    }
    clockSync.Start();
    m_dataFollower = std::make_unique<DataFollower>(AppFolder(), view, root.StoredSettings(), root.Tasks(),
                                                    root.Holidays(), root.Log(), root.Messages());
    m_dataFollower->Start();
}

OutsideWiring::~OutsideWiring() = default;

void OutsideWiring::AtExit()
{
    if (m_metrics)
        m_metrics->WriteNow(false);
}
