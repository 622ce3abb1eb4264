#pragma once

#include "schedule/Calendar.h"
#include "schedule/SecondTicker.h"

#include <QMap>
#include <QObject>
#include <QSet>

class Clock;
class QTimer;

// The view's timers by id. Ids 0, 1, 3 and 6 (1000 ms) are served by the wall-clock
// second ticker, so each local second reaches them exactly once, in the order
// 1 (end check), 0 (start check), 3 (shutdown check), 6; id 9 is a precise 3000 ms timer.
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

    void SetTimer(int id, int periodMs);
    void KillTimer(int id);
    bool IsRunning(int id) const;
    // While a shutdown waits for its answer: a refusal must still see the seconds of the wait.
    void HoldSeconds();
    void ReleaseSeconds();

    // Tests: hand the timers the seconds that have come by the (fake) clock, as a tick would.
    void PollClock();
    // Tests: fire timer 9 (or any non-ticker id) now.
    void FireTimer(int id);

Q_SIGNALS:
    // tick is the second being evaluated (for a caught-up second, that second, not now).
    // ClockCorrected: the clock was set right (see ClockStep); the resume rule applies.
    void Timer(int id, const TickClock& tick);
    void ClockStepped(ClockStep step, long long seconds, const TickClock& tick);
    void ClockCorrected(const TickClock& tick);
    // The second ticker read the clock (about once a second while any ticker id runs).
    void Polled();

private:
    static bool IsTickerId(int id);
    void OnSecond(const TickClock& tick);
    void OnPlainTimer(int id);

    const Clock& m_clock;
    SecondTicker* m_ticker;
    QSet<int> m_tickerIds;       // running ids served by the ticker
    QMap<int, QTimer*> m_timers; // every other id, running or not
};
