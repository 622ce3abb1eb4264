#pragma once

#include "schedule/Calendar.h"
#include "schedule/SecondTicker.h"
#include "schedule/TimerId.h"

#include <QMap>
#include <QObject>
#include <QSet>

class Clock;
class QTimer;

// The program's timers by id. The four checks (1000 ms) are served by the wall-clock second
// ticker, so each local second reaches them exactly once, in the order EndCheck, StartCheck,
// ShutdownCheck, ResumeCheck; every other id is a precise timer of its own period.
// Starting a running id restarts its period; a ticker id simply goes on with the seconds not
// yet evaluated (none twice), and a stopped ticker id misses the seconds while it is stopped.
// Held seconds are not missed: HoldSeconds() gives no ticker id a second until ReleaseSeconds(),
// which hands out every second that passed meanwhile, in order, as caught up.
// The first second after SetTimer comes from the event loop (or PollClock), never inside it.
class TimerHost : public QObject {
    Q_OBJECT
public:
    explicit TimerHost(const Clock& clock, QObject* parent = nullptr);
    ~TimerHost() override;

    void SetTimer(TimerId id, int periodMs);
    void KillTimer(TimerId id);
    bool IsRunning(TimerId id) const;
    // While a shutdown waits for its answer: a refusal must still see the seconds of the wait.
    void HoldSeconds();
    void ReleaseSeconds();

    // Tests: hand the timers the seconds that have come by the (fake) clock, as a tick would.
    void PollClock();
    // Tests: fire a plain (non-ticker) timer now.
    void FireTimer(TimerId id);

Q_SIGNALS:
    // tick is the second being evaluated (for a caught-up second, that second, not now).
    // ClockCorrected: the clock was set right (see ClockStep); the resume rule applies.
    void Timer(TimerId id, const TickClock& tick);
    void ClockStepped(ClockStep step, long long seconds, const TickClock& tick);
    void ClockCorrected(const TickClock& tick);
    // The second ticker read the clock (about once a second while any ticker id runs).
    void Polled();

private:
    static bool IsTickerId(TimerId id);
    void OnSecond(const TickClock& tick);
    void OnPlainTimer(TimerId id);

    const Clock& m_clock;
    SecondTicker* m_ticker;
    QSet<TimerId> m_tickerIds;       // running ids served by the ticker
    QMap<TimerId, QTimer*> m_timers; // every other id, running or not
};
