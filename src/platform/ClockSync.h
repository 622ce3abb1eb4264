#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <chrono>
#include <optional>

class AsRunLog;
class Clock;
class QTimer;

// Whether the system clock is kept synchronised, as org.freedesktop.timedate1 says
// (NTPSynchronized), asked once a minute. A bell computer whose clock drifts rings at the wrong
// second with nobody noticing, so a clock not synchronised for an hour is warned of: in the log,
// and through Warning() for the status bar. Unknown while timedated has not answered.
class ClockSyncWatch : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::minutes kPollPeriod{1};
    static constexpr std::chrono::hours kWarnAfter{1};

    // bus: the system bus; log may be null.
    ClockSyncWatch(QDBusConnection bus, const Clock& clock, AsRunLog* log, QObject* parent = nullptr);
    // The system bus once it is connected; asks it at once.
    void SetBus(QDBusConnection bus);
    // Asks now and then every kPollPeriod.
    void Start();
    // Asks once; the answer comes later (Answered).
    void Poll();
    std::optional<bool> Synchronized() const { return m_synchronized; }
    // The warning in force, for the user; empty when none.
    QString Warning() const { return m_warning; }

Q_SIGNALS:
    void Answered();
    void WarningChanged(const QString& warning);

private:
    void Update(std::optional<bool> synchronized);

    QDBusConnection m_bus;
    const Clock& m_clock;
    AsRunLog* m_log;
    QTimer* m_timer;
    bool m_asking = false;
    std::optional<bool> m_synchronized;
    std::optional<std::chrono::system_clock::time_point> m_unsynchronizedSince;
    QString m_warning;
};
