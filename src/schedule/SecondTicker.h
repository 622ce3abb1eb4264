#pragma once

#include "schedule/Calendar.h"

#include <QObject>
#include <chrono>
#include <ctime>

class Clock;
class QTimer;

// Hands out every local second of the wall clock once, oldest first. A single-shot precise
// timer is re-armed for just after the next second boundary; each poll evaluates the seconds
// that came since the last one. A local text not greater than the last one evaluated (the
// repeated hour in autumn, a small backward step) is skipped; a step of the clock of more
// than kCorrectionLimit either way restarts from the present second without catching up.
class SecondTicker : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds kCorrectionLimit{3 * 60 * 60};
    static constexpr std::chrono::milliseconds kSlack{2};

    explicit SecondTicker(const Clock& clock, QObject* parent = nullptr);
    ~SecondTicker() override;

    // Start() arms the first poll at once (from the event loop); the present second is the
    // first one handed out, unless it was already evaluated before a Stop().
    void Start();
    void Stop();
    bool IsRunning() const { return m_running; }

    // Reads the clock and hands out the seconds due. Safe to re-enter from a handler.
    void Poll();

Q_SIGNALS:
    // Each poll that read the clock, before any second is handed out: the thread is alive.
    void Polled();
    void Second(const TickClock& tick);
    // The clock stepped by more than kCorrectionLimit; emitted before the present second.
    void ClockCorrected(const TickClock& tick);

private:
    void Restart(std::time_t now);
    void Arm();

    const Clock& m_clock;
    QTimer* m_timer;
    bool m_running = false;
    bool m_started = false;      // m_last* hold a second
    std::time_t m_lastEpoch = 0; // last second examined
    long m_lastOffset = 0;       // its UTC offset, to see a gap in local time
    QString m_lastText;          // last date-time text evaluated
};
