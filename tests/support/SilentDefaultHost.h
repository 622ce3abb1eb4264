#pragma once

#include "schedule/SchedulerCore.h"
#include "support/FakeMediaEngine.h"
#include "support/FakeMixer.h"

// A scheduler host whose boxes are all clear, with a default output that plays nothing (its
// engine and mixer are fakes): for tests and benchmarks of the other outputs alone.
struct SilentDefaultHost final : SchedulerHost {
    bool WeekdayBoxChecked(int) const override { return false; }
    bool ShutdownBoxChecked() const override { return false; }
    QString ShutdownTime() const override { return {}; }
    void ShutDownComputer() override {}

    FakeMediaEngine engine;
    FakeMixer mixer;
};
