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
    const auto limit = static_cast<std::time_t>(kCorrectionLimit.count());
    if (!m_started || now - m_lastEpoch > limit || m_lastEpoch - now > limit)
        m_lastText.clear(); // the clock was corrected while stopped: start afresh
    m_lastEpoch = now - 1;
    m_lastOffset = ReadLocal(m_lastEpoch).offset;
    m_started = true;
    m_timer->start(0);
}

void SecondTicker::Stop()
{
    m_running = false;
    m_timer->stop();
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
    const auto limit = static_cast<std::time_t>(kCorrectionLimit.count());
    if (now - m_lastEpoch > limit || m_lastEpoch - now > limit) {
        Restart(now);
        Q_EMIT ClockCorrected(ReadLocal(now).tick);
    }
    // Members move before each emit, so a handler that re-enters Poll (a nested event loop)
    // carries on from there and the outer loop never hands out a second twice.
    while (m_running && m_lastEpoch < now) {
        const std::time_t t = ++m_lastEpoch;
        LocalSecond second = ReadLocal(t);
        const long previousOffset = std::exchange(m_lastOffset, second.offset);
        if (second.tick.dateTimeText <= m_lastText)
            continue; // repeated autumn hour or a small step back: already evaluated
        NameSkippedTexts(second.tick, t, previousOffset, second.offset);
        second.tick.caughtUp = t < now;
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
