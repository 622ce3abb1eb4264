#pragma once

#include <QHashFunctions>
#include <QMetaType>

// Every timer TimerHost runs, by role. The four checks are served by the second ticker, each
// local second once, in the order EndCheck, StartCheck, ShutdownCheck, ResumeCheck; the others
// are plain timers.
enum class TimerId : int {
    StartCheck = 0,
    EndCheck = 1,
    ShutdownCheck = 3,
    ResumeCheck = 6,      // the last of a second's checks
    DefaultOutput = 9,    // the default output's playback poll
    PowerOffOverdue = 10, // started when a power-off was accepted; firing means the computer stayed on
    FirstOutput = 100,    // the polls of the other outputs: FirstOutput, then upwards
};

Q_DECLARE_METATYPE(TimerId)

inline size_t qHash(TimerId id, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(id), seed);
}

// The playback poll of the n-th output other than the default one (0, 1, ...).
constexpr TimerId OutputTimer(int n)
{
    return static_cast<TimerId>(static_cast<int>(TimerId::FirstOutput) + n);
}
