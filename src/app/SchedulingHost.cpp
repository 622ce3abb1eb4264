#include "app/SchedulingHost.h"

#include "platform/AsRunLog.h"
#include "platform/Clock.h"
#include "platform/MessageBoxes.h"
#include "platform/Power.h"
#include "schedule/Calendar.h"
#include "store/Settings.h"
#include "view/ViewServices.h"

#include <QWidget>
#include <chrono>

namespace {

using namespace std::chrono_literals;

constexpr auto kTickPeriod = 1000ms;
// The ticker serves these ids once per wall-clock second: end, start, shutdown, resume.
constexpr TimerId kTickTimers[] = {TimerId::StartCheck, TimerId::EndCheck, TimerId::ShutdownCheck,
                                   TimerId::ResumeCheck};
// What a shutdown stops, in this order; a refused shutdown starts the tick timers again.
constexpr TimerId kShutdownStops[] = {TimerId::EndCheck, TimerId::ShutdownCheck, TimerId::StartCheck,
                                      TimerId::DefaultOutput};
// logind said yes, yet we still run this long after: the power-off is not coming.
constexpr auto kPowerOffOverdue = 120s;

} // namespace

SchedulingHost::SchedulingHost(const ViewServices& services, const QList<TaskRecord>& tasks,
                               const QStringList& holidays, const Settings& settings, QObject* parent)
    : QObject(parent), m_settings(settings), m_clock(services.clock), m_power(services.power),
      m_log(services.log), m_timers(services.clock),
      m_playback(services.media, services.mixer, m_timers, tasks, &services.log, services.outputs),
      m_core(*this, tasks, holidays, &services.log), m_refusalBox(services.messages)
{
    m_core.SetOutputPlayers(&m_playback);
    connect(&m_timers, &TimerHost::Timer, &m_core, &SchedulerCore::OnTimer);
    connect(&m_timers, &TimerHost::ClockStepped, &m_core, &SchedulerCore::OnClockStepped);
    connect(&m_timers, &TimerHost::ClockCorrected, &m_core, &SchedulerCore::OnClockCorrected);
    connect(&m_timers, &TimerHost::Timer, this, [this](TimerId id, const TickClock&) {
        if (id == TimerId::PowerOffOverdue)
            OnPowerOffOverdue();
    });
}

void SchedulingHost::StartTimers()
{
    for (TimerId id : kTickTimers)
        m_timers.SetTimer(id, int(kTickPeriod.count()));
}

void SchedulingHost::Ring(int slot, const QString& output)
{
    m_core.Ring(slot, output, MakeTickClock(std::chrono::system_clock::to_time_t(m_clock.now())));
}

void SchedulingHost::SetWindow(QWidget* window)
{
    m_window = window;
}

bool SchedulingHost::WeekdayBoxChecked(int weekdayIndex) const
{
    return m_settings.WeekdayOff(weekdayIndex);
}

bool SchedulingHost::ShutdownBoxChecked() const
{
    return m_settings.IsChecked(Settings::Box::Shutdown);
}

QString SchedulingHost::ShutdownTime() const
{
    return m_settings.ShutdownTime();
}

void SchedulingHost::ShutDownComputer()
{
    m_playback.StopAll();
    // Held, not dropped: the answer may take seconds, and if the computer stays on, a bell whose
    // second came meanwhile must still ring.
    m_timers.HoldSeconds();
    for (TimerId id : kShutdownStops)
        m_timers.KillTimer(id);
    m_power.powerOff([host = QPointer<SchedulingHost>(this)](bool ok, const QString& why) {
        if (host)
            host->OnPowerOffAnswer(ok, why);
    });
}

void SchedulingHost::OnPowerOffAnswer(bool ok, const QString& why)
{
    if (ok) {
        m_timers.SetTimer(TimerId::PowerOffOverdue, int(std::chrono::milliseconds(kPowerOffOverdue).count()));
        return;
    }
    // Without this the program would run on with no timers: no bell would ring again.
    m_log.Write(QStringLiteral("shutdown refused: ") + why);
    StartTimers();
    m_timers.ReleaseSeconds();
    // Nobody may be there to answer: while yesterday's box is still open, today's is only logged.
    m_refusalBox.Tell(m_window, QString(), tr("The computer could not be shut down: ") + why,
                      MessageBoxes::Icon::Warning);
}

void SchedulingHost::OnPowerOffOverdue()
{
    m_timers.KillTimer(TimerId::PowerOffOverdue);
    // An inhibitor, a hung unit or a polkit agent nobody answers: without this no bell would ring
    // again for the rest of the run.
    m_log.Write(QStringLiteral("shutdown accepted, but the computer is still on after %1 s: "
                               "scheduling again")
                    .arg(std::chrono::seconds(kPowerOffOverdue).count()));
    StartTimers();
    m_timers.ReleaseSeconds();
}
