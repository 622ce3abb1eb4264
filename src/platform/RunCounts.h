#pragma once

#include "platform/AsRunReadBack.h"

#include <QMap>
#include <QString>
#include <ctime>

class Clock;

// Counts what the as-run log tells as it is written: tasks started and entries failed per
// output ("" for the default one) and when a task last started, since this run began.
class RunCounts {
public:
    explicit RunCounts(const Clock& clock) : m_clock(clock) {}
    void Follow(const QString& event);

    const QMap<QString, qint64>& Started() const { return m_started; }
    const QMap<QString, qint64>& Failed() const { return m_failed; }
    std::time_t LastStart() const { return m_lastStart; }

private:
    const Clock& m_clock;
    AsRunFollower m_follower;
    QMap<QString, qint64> m_started;
    QMap<QString, qint64> m_failed;
    std::time_t m_lastStart = 0;
};
