#pragma once

#include "playback/OutputPlayback.h"
#include "playback/TaskPlayback.h"
#include "schedule/SchedulerCore.h"
#include "schedule/TimerHost.h"
#include "view/CVesperView.h"

#include <memory>

// The view's scheduler side: its timers, the tick decisions and the playing task.
// It answers the scheduler's questions from the view's boxes, read afresh at every event.
class CVesperView::Scheduling final : public SchedulerHost {
public:
    explicit Scheduling(CVesperView& view);

    TimerHost& Timers() { return m_timers; }
    const TaskPlayback& Playback() const { return m_playback; }
    TaskPlayback& Playback() { return m_playback; }
    // The other outputs' players; nullptr when the view was given no outputs.
    const OutputPlayback* Outputs() const { return m_outputs.get(); }
    void StopOutput(const QString& output);
    // The start path of a start second, for a task asked for now on this output ("" = default).
    void Ring(int slot, const QString& output);
    // Timers 0, 1, 3 and 6: the last step of start-up, once every stored state is loaded.
    void StartTimers();

    bool WeekdayBoxChecked(int weekdayIndex) const override;
    bool ShutdownBoxChecked() const override;
    QString ShutdownTime() const override;
    bool IsPlaying() const override;
    void StartTask(int slot, StartReason why) override;
    void StopPlayback() override;
    void ShutDownComputer() override;
    void AdvancePlayback() override;

private:
    void OnPowerOffAnswer(bool ok, const QString& why);

    CVesperView& m_view;
    TimerHost m_timers;
    TaskPlayback m_playback;
    std::unique_ptr<OutputPlayback> m_outputs;
    SchedulerCore m_core;
    UnattendedBox m_refusalBox;
};
