// Runs the real second ticker against the system clock, first idle and then with every core
// busy, and reports how late each second is handed out after its boundary, and whether any
// second was missed or handed out twice. Usage: tick_precision [seconds per phase, 120]
#include "platform/Clock.h"
#include "schedule/TimerHost.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <set>
#include <thread>
#include <utility>
#include <vector>

using namespace std::chrono;

namespace {

constexpr double kStepThreshold = 0.05; // seconds

struct Phase {
    const char* name;
    bool load;
    std::vector<double> lateMs;
    std::set<std::time_t> seen;
    int doubled = 0;
    int caughtUp = 0;   // handed out after a later second had begun
    int clockSteps = 0; // the wall clock moved against the steady clock (a paused machine, NTP)
    double stepSeconds = 0;
    std::time_t first = 0, last = 0;
};

double Percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

void Report(const Phase& phase)
{
    long missed = 0;
    for (std::time_t t = phase.first; t <= phase.last && phase.first != 0; ++t)
        missed += phase.seen.count(t) == 0 ? 1 : 0;
    const double max = phase.lateMs.empty() ? 0 : *std::max_element(phase.lateMs.begin(), phase.lateMs.end());
    std::printf("%-5s seconds %ld  on time %zu: late p50 %.2f ms  p99 %.2f ms  max %.2f ms  |  missed %ld  "
                "doubled %d  caught up %d  wall-clock steps %d (%.1f s)\n",
                phase.name, static_cast<long>(phase.seen.size()), phase.lateMs.size(),
                Percentile(phase.lateMs, 0.5), Percentile(phase.lateMs, 0.99), max, missed, phase.doubled,
                phase.caughtUp, phase.clockSteps, phase.stepSeconds);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 120;

    SystemClock clock;
    TimerHost timers(clock);
    std::vector<Phase> phases{{"idle", false, {}, {}, 0, 0, 0}, {"load", true, {}, {}, 0, 0, 0}};
    std::size_t current = 0;
    bool startSecond = true;
    double lastOffset = 0;
    std::atomic<bool> spin{false};
    std::vector<std::thread> load;

    QObject::connect(&timers, &TimerHost::Timer, &app, [&](TimerId id, const TickClock& tick) {
        if (id != TimerId::EndCheck || current >= phases.size())
            return;
        // The first second is the one the ticker starts in, handed out at once: no boundary.
        if (std::exchange(startSecond, false))
            return;
        const auto now = system_clock::now();
        const std::time_t second = ParseDateTime(tick.dateTimeText);
        Phase& phase = phases[current];
        const double offset =
            duration<double>(now.time_since_epoch() - steady_clock::now().time_since_epoch()).count();
        if (lastOffset != 0 && std::abs(offset - lastOffset) > kStepThreshold) {
            ++phase.clockSteps;
            phase.stepSeconds += offset - lastOffset;
        }
        lastOffset = offset;
        // A caught-up second tells of a clock step or a stall, not of the timer's precision.
        if (tick.caughtUp)
            ++phase.caughtUp;
        else
            phase.lateMs.push_back(
                duration<double, std::milli>(now - system_clock::from_time_t(second)).count());
        if (!phase.seen.insert(second).second)
            ++phase.doubled;
        if (phase.first == 0)
            phase.first = second;
        phase.last = second;
    });

    const auto startLoad = [&] {
        spin = true;
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < cores; ++i)
            load.emplace_back([&spin] {
                volatile unsigned long x = 0;
                while (spin.load(std::memory_order_relaxed))
                    x = x + 1;
            });
        std::printf("load: %u spinning threads\n", cores);
        std::fflush(stdout);
    };
    const auto stopLoad = [&] {
        spin = false;
        for (std::thread& t : load)
            t.join();
        load.clear();
    };

    QTimer phaseTimer;
    phaseTimer.setSingleShot(true);
    QObject::connect(&phaseTimer, &QTimer::timeout, &app, [&] {
        Report(phases[current]);
        ++current;
        if (current == phases.size()) {
            stopLoad();
            app.quit();
            return;
        }
        if (phases[current].load)
            startLoad();
        phaseTimer.start(seconds * 1000);
    });

    for (TimerId id : {TimerId::StartCheck, TimerId::EndCheck, TimerId::ShutdownCheck, TimerId::ResumeCheck})
        timers.SetTimer(id, 1000);
    phaseTimer.start(seconds * 1000);
    std::printf("tick_precision: %d s per phase\n", seconds);
    return app.exec();
}
