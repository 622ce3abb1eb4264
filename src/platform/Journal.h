#pragma once

#include "platform/AsRunReadBack.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Where journal entries go: each entry is its fields, "NAME=value".
class JournalSink {
public:
    virtual ~JournalSink() = default;
    virtual void Send(const QList<QByteArray>& fields) = 0;
};

// The systemd journal, through libsystemd.
class SystemdJournal : public JournalSink {
public:
    void Send(const QList<QByteArray>& fields) override;
    // True when a service manager started this process (it sets INVOCATION_ID for every unit).
    static bool RunningUnderSystemd();
};

// Sends every as-run event to the journal with fields that journalctl can select on:
// TOCSIN_EVENT (the line's words before its ":", as "entry_failed"), TOCSIN_TASK and
// TOCSIN_OUTPUT when the line belongs to a task or names an output, and a warning priority
// for failures and refusals (info otherwise).
class JournalFollower {
public:
    explicit JournalFollower(JournalSink& sink) : m_sink(sink) {}
    void Follow(const QString& event);

    static QList<QByteArray> Fields(const QString& event, const std::optional<AsRunEvent>& parsed);

private:
    JournalSink& m_sink;
    AsRunFollower m_follower;
};
