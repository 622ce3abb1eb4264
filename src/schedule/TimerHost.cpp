#include "schedule/TimerHost.h"

#include "platform/Clock.h"
#include "schedule/SecondTicker.h"

#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>

namespace {

// Within one second the end check runs before the start check, so that a task starting on
// another's end second keeps playing.
constexpr std::array<TimerId, 4> kTickerOrder = {TimerId::EndCheck, TimerId::StartCheck,
                                                 TimerId::ShutdownCheck, TimerId::ResumeCheck};
// As with window timers, a shorter period is raised to this (0 would spin).
constexpr std::chrono::milliseconds kMinimumPeriod{10};

} // namespace

TimerHost::TimerHost(const Clock& clock, QObject* parent)
    : QObject(parent), m_clock(clock), m_ticker(new SecondTicker(clock, this))
{
    connect(m_ticker, &SecondTicker::Second, this, &TimerHost::OnSecond);
    connect(m_ticker, &SecondTicker::ClockStepped, this, &TimerHost::ClockStepped);
    connect(m_ticker, &SecondTicker::ClockCorrected, this, &TimerHost::ClockCorrected);
    connect(m_ticker, &SecondTicker::Polled, this, &TimerHost::Polled);
}

TimerHost::~TimerHost() = default;

bool TimerHost::IsTickerId(TimerId id)
{
    return std::find(kTickerOrder.begin(), kTickerOrder.end(), id) != kTickerOrder.end();
}

void TimerHost::SetTimer(TimerId id, int periodMs)
{
    if (IsTickerId(id)) {
        // The ticker has no period of its own to restart: a restarted id simply goes on
        // receiving the seconds not yet evaluated.
        m_tickerIds.insert(id);
        m_ticker->Start();
        return;
    }
    QTimer*& timer = m_timers[id];
    if (timer == nullptr) {
        timer = new QTimer(this);
        // A coarse timer may fire 5 % early (150 ms of a 3000 ms playback poll).
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, [this, id] { OnPlainTimer(id); });
    }
    timer->start(std::max(std::chrono::milliseconds(periodMs), kMinimumPeriod));
}

void TimerHost::KillTimer(TimerId id)
{
    if (IsTickerId(id)) {
        m_tickerIds.remove(id);
        if (m_tickerIds.isEmpty())
            m_ticker->Stop();
        return;
    }
    if (QTimer* timer = m_timers.value(id))
        timer->stop();
}

bool TimerHost::IsRunning(TimerId id) const
{
    if (IsTickerId(id))
        return m_tickerIds.contains(id);
    const QTimer* timer = m_timers.value(id);
    return timer != nullptr && timer->isActive();
}

void TimerHost::HoldSeconds()
{
    m_ticker->Hold();
}

void TimerHost::ReleaseSeconds()
{
    m_ticker->Release();
}

void TimerHost::PollClock()
{
    m_ticker->Poll();
}

void TimerHost::FireTimer(TimerId id)
{
    if (IsRunning(id) && !IsTickerId(id))
        OnPlainTimer(id);
}

void TimerHost::OnSecond(const TickClock& tick)
{
    // A handler may stop or start ids (a task start stops and restarts the start check, a
    // shutdown stops the end, shutdown and start checks), so each id is asked afresh just before its turn.
    for (TimerId id : kTickerOrder) {
        if (m_tickerIds.contains(id))
            Q_EMIT Timer(id, tick);
    }
}

void TimerHost::OnPlainTimer(TimerId id)
{
    const auto now = std::chrono::system_clock::to_time_t(m_clock.now());
    Q_EMIT Timer(id, MakeTickClock(now));
}
