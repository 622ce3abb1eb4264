#pragma once

#include "platform/AsRunLog.h"
#include "schedule/SchedulerCore.h"
#include "schedule/TimerHost.h"
#include "support/FakeClock.h"
#include "support/FakeSchedulerHost.h"
#include "support/TaskRows.h"

#include <QObject>
#include <QStringList>
#include <chrono>

// The scheduling host's wiring, as SchedulerCore.h shows it, around a fake clock and host.
struct SchedulerRig {
    // start: the local second the clock stands in, half a second after its beginning.
    SchedulerRig(const QString& start, const QStringList& rows, const QStringList& holidayList = {},
                 AsRunLog* log = nullptr)
        : SchedulerRig(std::chrono::system_clock::from_time_t(LocalSecond(start)) +
                           std::chrono::milliseconds(500),
                       rows, holidayList, log)
    {
    }
    SchedulerRig(Clock::TimePoint start, const QStringList& rows, const QStringList& holidayList = {},
                 AsRunLog* log = nullptr)
        : clock(start), timers(clock), tasks(TaskRows(rows)), holidays(holidayList),
          core(host, tasks, holidays, log)
    {
        host.Follow(timers, &context);
        core.SetOutputPlayers(&host);
        QObject::connect(&timers, &TimerHost::Timer, &core, &SchedulerCore::OnTimer);
        QObject::connect(&timers, &TimerHost::ClockStepped, &core, &SchedulerCore::OnClockStepped);
        QObject::connect(&timers, &TimerHost::ClockCorrected, &core, &SchedulerCore::OnClockCorrected);
    }
    // The four checks of every second, as the host starts them once the window has loaded.
    void StartChecks()
    {
        for (TimerId id :
             {TimerId::StartCheck, TimerId::EndCheck, TimerId::ShutdownCheck, TimerId::ResumeCheck})
            timers.SetTimer(id, 1000);
    }
    // The checks started, then the clock moved by each step in turn and polled after each.
    void Run(const QList<qint64>& steps)
    {
        StartChecks();
        for (qint64 ms : steps) {
            clock.advance(std::chrono::milliseconds(ms));
            timers.PollClock();
        }
    }

    QObject context;
    FakeClock clock;
    TimerHost timers;
    FakeSchedulerHost host;
    QList<TaskRecord> tasks;
    QStringList holidays;
    SchedulerCore core;
};
