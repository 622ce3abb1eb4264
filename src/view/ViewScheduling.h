#pragma once

#include "playback/Playback.h"
#include "schedule/SchedulerCore.h"
#include "schedule/TimerHost.h"
#include "view/MainForm.h"

#include <memory>

// Started when a power-off was accepted; if it fires, the computer stayed on.
inline constexpr int kPowerOffOverdueTimer = 10;

// The view's scheduler side: its timers, the tick decisions and the playing of every output.
// It answers the scheduler's questions from the view's boxes, read afresh at every event.
class MainForm::Scheduling final : public SchedulerHost {
public:
    explicit Scheduling(MainForm& view);

    TimerHost& Timers() { return m_timers; }
    ::Playback& Play() { return m_playback; }
    const ::Playback& Play() const { return m_playback; }
    // The start path of a start second, for a task asked for now on this output ("" = default).
    void Ring(int slot, const QString& output);
    // The calendar was replaced: the scheduler works out each date's schedule afresh.
    void SetDaySchedules(const ScheduleCalendar* calendar) { m_core.SetDaySchedules(calendar); }
    // Timers 0, 1, 3 and 6: the last step of start-up, once every stored state is loaded.
    void StartTimers();

    bool WeekdayBoxChecked(int weekdayIndex) const override;
    bool ShutdownBoxChecked() const override;
    QString ShutdownTime() const override;
    void ShutDownComputer() override;

private:
    void OnPowerOffAnswer(bool ok, const QString& why);
    void OnPowerOffOverdue();

    MainForm& m_view;
    TimerHost m_timers;
    ::Playback m_playback;
    SchedulerCore m_core;
    UnattendedBox m_refusalBox;
};
