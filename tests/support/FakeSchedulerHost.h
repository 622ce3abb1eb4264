#pragma once

#include "schedule/SchedulerCore.h"
#include "schedule/TimerHost.h"

#include <QSet>
#include <QStringList>

// The scheduler's host and players, recording each call with the second being evaluated.
struct FakeSchedulerHost : SchedulerHost, OutputPlayers {
    WeekdayBoxes boxes{};
    bool shutdownBox = false;
    QString shutdownTime;
    bool playing = false;
    QString now; // dateTimeText of the event being handled
    QStringList calls;

    // Connect before the SchedulerCore so that `now` is set when the core calls back.
    void Follow(TimerHost& timers, QObject* context)
    {
        QObject::connect(&timers, &TimerHost::Timer, context,
                         [this](TimerId, const TickClock& tick) { now = tick.dateTimeText; });
    }

    bool WeekdayBoxChecked(int weekdayIndex) const override
    {
        return boxes[static_cast<std::size_t>(weekdayIndex)];
    }
    bool ShutdownBoxChecked() const override { return shutdownBox; }
    QString ShutdownTime() const override { return shutdownTime; }
    void ShutDownComputer() override { calls << QStringLiteral("shutdown ") + now; }

    // Players: the default output ("") records plainly, the others with " on <output>" after.
    bool PlaysNamedOutputs() const override { return true; }
    QSet<QString> playingOn;
    bool IsPlayingOn(const QString& output) const override
    {
        return output.isEmpty() ? playing : playingOn.contains(output);
    }
    void StartTaskOn(const QString& output, int slot, StartReason why) override
    {
        if (output.isEmpty()) {
            playing = true;
            calls << QStringLiteral("start %1 %2 %3").arg(slot).arg(StartReasonText(why), now);
            return;
        }
        playingOn.insert(output);
        calls << QStringLiteral("start %1 %2 %3 on %4").arg(slot).arg(StartReasonText(why), now, output);
    }
    void StopPlaybackOn(const QString& output) override
    {
        if (output.isEmpty()) {
            playing = false;
            calls << QStringLiteral("stop ") + now;
            return;
        }
        playingOn.remove(output);
        calls << QStringLiteral("stop %1 on %2").arg(now, output);
    }
    void Prepare(const QStringList& outputs) override { prepared = outputs; }
    QStringList prepared;
    bool OnOutputTimer(TimerId id) override
    {
        calls << (id == TimerId::DefaultOutput
                      ? QStringLiteral("advance ") + now
                      : QStringLiteral("timer %1 %2").arg(static_cast<int>(id)).arg(now));
        return true;
    }
};
