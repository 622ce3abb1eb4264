#include "view/ViewScheduling.h"

#include "platform/AsRunLog.h"
#include "platform/Clock.h"
#include "platform/MessageBoxes.h"
#include "platform/Power.h"
#include "schedule/Calendar.h"
#include "store/Holidays.h"
#include "store/TaskStore.h"

#include <QPointer>
#include <chrono>

namespace {

using namespace std::chrono_literals;

constexpr auto kTickPeriod = 1000ms;
// The ticker serves these ids once per wall-clock second: end, start, shutdown, resume.
constexpr int kTickTimers[] = {0, 1, 3, 6};
// What a shutdown stops, in this order; a refused shutdown starts the tick timers again.
constexpr int kShutdownStops[] = {1, 3, 0, 9};
// logind said yes, yet we still run this long after: the power-off is not coming.
constexpr auto kPowerOffOverdue = 120s;

} // namespace

MainForm::Scheduling::Scheduling(MainForm& view)
    : m_view(view), m_timers(view.m_services.clock),
      m_playback(view.m_services.media, view.m_services.mixer, m_timers, g_tasks, &view.m_services.log,
                 view.m_services.outputs),
      m_core(*this, g_tasks, g_holidays, &view.m_services.log), m_refusalBox(view.m_services.messages)
{
    m_core.SetOutputPlayers(&m_playback);
    QObject::connect(&m_timers, &TimerHost::Timer, &m_core, &SchedulerCore::OnTimer);
    QObject::connect(&m_timers, &TimerHost::ClockStepped, &m_core, &SchedulerCore::OnClockStepped);
    QObject::connect(&m_timers, &TimerHost::ClockCorrected, &m_core, &SchedulerCore::OnClockCorrected);
    QObject::connect(&m_timers, &TimerHost::Timer, &m_core, [this](int id, const TickClock&) {
        if (id == kPowerOffOverdueTimer)
            OnPowerOffOverdue();
    });
}

void MainForm::Scheduling::StartTimers()
{
    for (int id : kTickTimers)
        m_timers.SetTimer(id, int(kTickPeriod.count()));
}

bool MainForm::Scheduling::WeekdayBoxChecked(int weekdayIndex) const
{
    return m_view.WeekdayBoxChecked(weekdayIndex);
}

bool MainForm::Scheduling::ShutdownBoxChecked() const
{
    return m_view.ShutdownBoxChecked();
}

QString MainForm::Scheduling::ShutdownTime() const
{
    return m_view.m_shutdownTime;
}

void MainForm::Scheduling::Ring(int slot, const QString& output)
{
    m_core.Ring(slot, output,
                MakeTickClock(std::chrono::system_clock::to_time_t(m_view.m_services.clock.now())));
}

void MainForm::Scheduling::ShutDownComputer()
{
    m_playback.StopAll();
    // Held, not dropped: the answer may take seconds, and if the computer stays on, a bell whose
    // second came meanwhile must still ring.
    m_timers.HoldSeconds();
    for (int id : kShutdownStops)
        m_timers.KillTimer(id);
    QPointer<MainForm> view(&m_view);
    m_view.m_services.power.powerOff([view](bool ok, const QString& why) {
        if (view)
            view->m_scheduling->OnPowerOffAnswer(ok, why);
    });
}

void MainForm::Scheduling::OnPowerOffAnswer(bool ok, const QString& why)
{
    if (ok) {
        m_timers.SetTimer(kPowerOffOverdueTimer, int(std::chrono::milliseconds(kPowerOffOverdue).count()));
        return;
    }
    // Without this the program would run on with no timers: no bell would ring again.
    m_view.m_services.log.Write(QStringLiteral("shutdown refused: ") + why);
    StartTimers();
    m_timers.ReleaseSeconds();
    // Nobody may be there to answer: while yesterday's box is still open, today's is only logged.
    m_refusalBox.Tell(&m_view, QString(), QStringLiteral("The computer could not be shut down: ") + why,
                      MessageBoxes::Icon::Warning);
}

void MainForm::Scheduling::OnPowerOffOverdue()
{
    m_timers.KillTimer(kPowerOffOverdueTimer);
    // An inhibitor, a hung unit or a polkit agent nobody answers: without this no bell would ring
    // again for the rest of the run.
    m_view.m_services.log.Write(QStringLiteral("shutdown accepted, but the computer is still on after %1 s: "
                                               "scheduling again")
                                    .arg(std::chrono::seconds(kPowerOffOverdue).count()));
    StartTimers();
    m_timers.ReleaseSeconds();
}
