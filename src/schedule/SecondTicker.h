#pragma once

#include "schedule/Calendar.h"

#include <QObject>
#include <chrono>
#include <ctime>

class Clock;
class QTimer;

// What the ticker saw the clock do between two polls.
enum class ClockStep {
    CatchUp, // forward (a late tick, a resume from suspend, a step ahead): the seconds passed follow
    Wait,    // back by at most kBackwardLimit: nothing is handed out until the clock passes the last second
             // again
    Correction, // forward by more than kCorrectionLimit or back by more than kBackwardLimit: afresh from now
};

// Hands out every local second of the wall clock once, oldest first. A single-shot precise
// timer is re-armed for just after the next second boundary; each poll evaluates the seconds
// that came since the last one. A local text not greater than the last one evaluated (the
// repeated hour in autumn, a small backward step) is skipped. A step of the clock forward by
// more than kCorrectionLimit, or back by more than kBackwardLimit, is a correction: it restarts
// from the present second without catching up, as the clock of a machine that was simply wrong
// (a clock two hours fast set right must ring the bells of those two hours again).
class SecondTicker : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds kCorrectionLimit{3 * 60 * 60};
    static constexpr std::chrono::seconds kBackwardLimit{60};
    static constexpr std::chrono::milliseconds kSlack{2};

    explicit SecondTicker(const Clock& clock, QObject* parent = nullptr);
    ~SecondTicker() override;

    // Start() arms the first poll at once (from the event loop); the present second is the
    // first one handed out, unless it was already evaluated before a Stop() or, at the first
    // Start(), the clocks already showed it tonight (a start in the repeated autumn hour).
    void Start();
    void Stop();
    bool IsRunning() const { return m_running; }
    // Hold(): the polls go on (Polled) but hand out no second. After Release() the next poll,
    // from the event loop, hands out every second since the hold, as after a late tick; a step
    // of the clock meanwhile is judged as any other.
    void Hold();
    void Release();

    // Reads the clock and hands out the seconds due. Safe to re-enter from a handler.
    void Poll();

Q_SIGNALS:
    // Each poll that read the clock, before any second is handed out: the thread is alive.
    void Polled();
    void Second(const TickClock& tick);
    // Every step seen, before any second is handed out: seconds is how far the clock moved
    // beyond the one second expected (positive forward), tick the present second.
    void ClockStepped(ClockStep step, long long seconds, const TickClock& tick);
    // The clock was corrected (see ClockStep); emitted after ClockStepped, before the present second.
    void ClockCorrected(const TickClock& tick);

private:
    void Restart(std::time_t now);
    // Whether a reading `now` after the last second examined is a correction.
    bool IsCorrection(std::time_t now) const;
    void Arm();

    const Clock& m_clock;
    QTimer* m_timer;
    bool m_running = false;
    bool m_started = false; // m_last* hold a second
    bool m_held = false;
    std::time_t m_lastEpoch = 0; // last second examined
    std::time_t m_lastRead = 0;  // the clock's reading at the previous poll, to see a new step back
    long m_lastOffset = 0;       // its UTC offset, to see a gap in local time
    QString m_lastText;          // last date-time text evaluated
};
