#include "schedule/SecondTicker.h"

#include "platform/Clock.h"
#include "schedule/LocalSeconds.h"

#include <QTimer>

namespace {

using namespace std::chrono;

struct LocalSecond {
    TickClock tick;
    long offset = 0; // seconds east of UTC
};

LocalSecond ReadLocal(std::time_t t)
{
    std::tm local{};
    localtime_r(&t, &local);
    return {MakeTickClock(local), local.tm_gmtoff};
}

} // namespace

SecondTicker::SecondTicker(const Clock& clock, QObject* parent)
    : QObject(parent), m_clock(clock), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &SecondTicker::Poll);
}

SecondTicker::~SecondTicker() = default;

void SecondTicker::Start()
{
    if (m_running)
        return;
    m_running = true;
    // Seconds that passed while stopped are not handed out; a second already evaluated
    // before the stop is not handed out again (m_lastText keeps it).
    const std::time_t now = system_clock::to_time_t(m_clock.now());
    if (!m_started)
        m_lastText = LatestTextBefore(now); // started in the repeated autumn hour: its first pass has rung
    else if (IsCorrection(now))
        m_lastText.clear(); // the clock was corrected while stopped: start afresh
    m_lastEpoch = now - 1;
    m_lastRead = m_lastEpoch;
    m_lastOffset = ReadLocal(m_lastEpoch).offset;
    m_started = true;
    m_timer->start(0);
}

void SecondTicker::Stop()
{
    m_running = false;
    m_timer->stop();
}

void SecondTicker::Hold()
{
    m_held = true;
}

void SecondTicker::Release()
{
    if (std::exchange(m_held, false) && m_running)
        m_timer->start(0);
}

bool SecondTicker::IsCorrection(std::time_t now) const
{
    // Measured against the second due after the last one examined (a poll comes once a second,
    // so a clock set back 61 s between two polls reads 60 s before the last second), and so that
    // small steps back in a row still never hold the bells back for longer than kBackwardLimit.
    // A daylight-saving change moves only the local texts, never the epoch, so it is never
    // taken for a step.
    const std::time_t due = m_lastEpoch + 1;
    return now - due > static_cast<std::time_t>(kCorrectionLimit.count()) ||
           due - now > static_cast<std::time_t>(kBackwardLimit.count());
}

void SecondTicker::Restart(std::time_t now)
{
    m_lastEpoch = now - 1;
    m_lastOffset = ReadLocal(m_lastEpoch).offset;
    m_lastText.clear();
}

void SecondTicker::Poll()
{
    if (!m_running)
        return;
    const std::time_t now = system_clock::to_time_t(m_clock.now());
    // Armed before any handler runs: a modal box opened by one runs a nested event loop, and the
    // seconds must go on reaching the scheduler meanwhile.
    Arm();
    Q_EMIT Polled();
    if (m_held)
        return; // the poll after the release sees how far the clock moved meanwhile
    // The reading this poll should have given had nobody touched the clock.
    const std::time_t expected = std::exchange(m_lastRead, now) + 1;
    if (IsCorrection(now)) {
        Restart(now);
        const TickClock present = ReadLocal(now).tick;
        Q_EMIT ClockStepped(ClockStep::Correction, now - expected, present);
        Q_EMIT ClockCorrected(present);
    } else if (now - m_lastEpoch > 1) {
        Q_EMIT ClockStepped(ClockStep::CatchUp, now - m_lastEpoch - 1, ReadLocal(now).tick);
    } else if (now + 1 < expected) {
        Q_EMIT ClockStepped(ClockStep::Wait, now - expected, ReadLocal(now).tick);
    }
    // Members move before each emit, so a handler that re-enters Poll (a nested event loop)
    // carries on from there and the outer loop never hands out a second twice.
    while (m_running && !m_held && m_lastEpoch < now) {
        const std::time_t t = ++m_lastEpoch;
        LocalSecond second = ReadLocal(t);
        const long previousOffset = std::exchange(m_lastOffset, second.offset);
        if (second.tick.dateTimeText <= m_lastText)
            continue; // repeated autumn hour or a small step back: already evaluated
        NameSkippedTexts(second.tick, t, previousOffset, second.offset);
        second.tick.caughtUp = t < now;
        second.tick.lateSeconds = now - t;
        m_lastText = second.tick.dateTimeText;
        Q_EMIT Second(second.tick);
    }
    Arm();
}

void SecondTicker::Arm()
{
    if (!m_running)
        return;
    // Just after the next boundary of the wall clock, whatever the timer's own drift.
    // A timer that fires a little early finds no new second and is simply armed again.
    const auto sinceEpoch = duration_cast<microseconds>(m_clock.now().time_since_epoch());
    const auto toBoundary = seconds(1) - (sinceEpoch % seconds(1) + seconds(1)) % seconds(1);
    m_timer->start(ceil<milliseconds>(toBoundary) + kSlack);
}
