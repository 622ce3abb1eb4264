#pragma once

#include "schedule/SchedulerCore.h"

// A scheduler host that plays nothing and only counts starts, so a benchmark times the decisions alone.
struct QuietHost : SchedulerHost, OutputPlayers {
    bool WeekdayBoxChecked(int) const override { return false; }
    bool ShutdownBoxChecked() const override { return true; }
    QString ShutdownTime() const override { return QStringLiteral("23:30:00"); }
    void ShutDownComputer() override {}
    bool PlaysNamedOutputs() const override { return false; }
    bool IsPlayingOn(const QString&) const override { return playing; }
    void StartTaskOn(const QString&, int, StartReason) override
    {
        ++starts;
        playing = true;
    }
    void StopPlaybackOn(const QString&) override { playing = false; }
    bool OnOutputTimer(TimerId) override { return true; }
    void Prepare(const QStringList&) override {}
    bool playing = false;
    long starts = 0;
};
