// Cost of one scheduler second (ticker, the four timer events, the decisions) against task
// tables of growing size, driven by a fake clock. Usage: tick_cost [seconds to run, 3600]
#include "BenchTasks.h"
#include "QuietSchedulerHost.h"
#include "platform/Clock.h"
#include "schedule/SchedulerCore.h"
#include "schedule/TimerHost.h"
#include "support/FakeClock.h"

#include <QCoreApplication>
#include <chrono>
#include <cstdio>

using namespace std::chrono;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3600;
    const QStringList holidays{QStringLiteral("2026-12-25"), QStringLiteral("2027-01-01")};
    for (int size : {0, 100, 1000, 10000}) {
        FakeClock clock(system_clock::from_time_t(ParseDateTime(QStringLiteral("2026-12-07 00:00:00"))) +
                        3ms);
        TimerHost timers(clock);
        QuietHost host;
        const QList<TaskRecord> tasks = BenchTaskTable(size);
        SchedulerCore core(host, tasks, holidays);
        core.SetOutputPlayers(&host);
        QObject::connect(&timers, &TimerHost::Timer, &core, &SchedulerCore::OnTimer);
        for (TimerId id :
             {TimerId::StartCheck, TimerId::EndCheck, TimerId::ShutdownCheck, TimerId::ResumeCheck})
            timers.SetTimer(id, 1000);
        const auto begin = steady_clock::now();
        timers.PollClock();
        for (int s = 1; s < seconds; ++s) {
            clock.advance(1s);
            timers.PollClock();
        }
        const double us = duration<double, std::micro>(steady_clock::now() - begin).count() / seconds;
        std::printf("tasks %5d: %8.2f us per second (%d seconds, %ld starts)\n", size, us, seconds,
                    host.starts);
    }
    return 0;
}
