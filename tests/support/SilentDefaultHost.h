#pragma once

#include "schedule/SchedulerCore.h"

// A scheduler host whose default output plays nothing and whose boxes are all clear: for tests
// and benchmarks of the other outputs alone.
struct SilentDefaultHost final : SchedulerHost {
    bool WeekdayBoxChecked(int) const override { return false; }
    bool ShutdownBoxChecked() const override { return false; }
    QString ShutdownTime() const override { return {}; }
    bool IsPlaying() const override { return false; }
    void StartTask(int, StartReason) override {}
    void StopPlayback() override {}
    void ShutDownComputer() override {}
    void AdvancePlayback() override {}
};
