#pragma once

// Tasks on the outputs of a real, private PulseAudio server: the scheduler and the players of the
// other outputs over it, and what parec hears on a sink's monitor.
#include "platform/AsRunLog.h"
#include "platform/Clock.h"
#include "platform/PulseMixer.h"
#include "platform/PulseOutputs.h"
#include "playback/Playback.h"
#include "schedule/Calendar.h"
#include "schedule/SchedulerCore.h"
#include "schedule/TimerHost.h"
#include "store/TaskStore.h"
#include "support/FakeClock.h"
#include "support/SilentDefaultHost.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>

namespace zones {

using namespace std::chrono;
using namespace std::chrono_literals;

constexpr int kRate = 8000; // what PrivatePulse::record delivers
constexpr int kBlock = kRate / 10;
constexpr double kHeard = 200; // tone amplitude on the 16-bit scale; the media's full level is 3000
constexpr int kWaitMs = 15000;

// Amplitude of one frequency in a run of samples (Goertzel).
inline double ToneLevel(const QList<qint16>& samples, double hz)
{
    if (samples.isEmpty())
        return 0;
    const double coefficient = 2 * std::cos(2 * M_PI * hz / kRate);
    double s1 = 0;
    double s2 = 0;
    for (qint16 x : samples) {
        const double s0 = x + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    return 2 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(samples.size());
}

// Samples of a running parec, as far as they have come.
struct Recording {
    std::unique_ptr<QProcess> process;
    QList<qint16> samples{};
    void Read()
    {
        const QByteArray bytes = process->readAllStandardOutput();
        pending += bytes;
        const qsizetype n = pending.size() / 2;
        for (qsizetype i = 0; i < n; ++i)
            samples.append(static_cast<qint16>(static_cast<quint8>(pending[2 * i]) |
                                               (static_cast<quint8>(pending[2 * i + 1]) << 8)));
        pending.remove(0, n * 2);
    }
    // The first 100 ms block, from `from` on, in which this tone is heard; -1 when none is.
    qsizetype Onset(double hz, qsizetype from = 0) const
    {
        for (qsizetype at = from; at + kBlock <= samples.size(); at += kBlock)
            if (ToneLevel(samples.mid(at, kBlock), hz) > kHeard)
                return at;
        return -1;
    }
    QByteArray pending{};
};

inline TaskRecord Task(const QString& name, const QString& volume, const QString& output)
{
    return {name, "08:00:00", "08:10:00", volume, "Every day", "Loop Playback", {}, output};
}

// The scheduler with the other outputs' players over a real server, one second before 08:00:00.
struct Zones {
    // log (may be null) is the as-run log of the players and of the outputs.
    Zones(const QString& server, const QList<TaskRecord>& table, AsRunLog* log = nullptr)
        : clock(system_clock::from_time_t(ParseDateTime("2026-12-07 07:59:59")) + 500ms), timers(clock),
          outputs(server, log), tasks(table), players(host.engine, host.mixer, timers, tasks, log, &outputs),
          core(host, tasks, holidays)
    {
        QObject::connect(&timers, &TimerHost::Timer, &core, &SchedulerCore::OnTimer);
        core.SetOutputPlayers(&players);
        for (TimerId id :
             {TimerId::StartCheck, TimerId::EndCheck, TimerId::ShutdownCheck, TimerId::ResumeCheck})
            timers.SetTimer(id, 1000);
        timers.PollClock();
    }
    // The server's sinks are listed on a thread of their own: a start needs them known.
    bool WaitUntilListed() const
    {
        return QTest::qWaitFor([this] { return outputs.Listed(); }, kWaitMs);
    }
    // Hands out 08:00:00, the start second of every task.
    void StartSecond()
    {
        clock.advance(1s);
        timers.PollClock();
    }
    FakeClock clock;
    TimerHost timers;
    PulseOutputs outputs;
    QList<TaskRecord> tasks;
    QStringList holidays;
    SilentDefaultHost host;
    Playback players;
    SchedulerCore core;
};

inline bool ReadUntil(const std::function<bool()>& done, std::initializer_list<Recording*> recordings)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > kWaitMs)
            return false;
        QTest::qWait(20);
        for (Recording* r : recordings)
            r->Read();
    }
    return true;
}

} // namespace zones
