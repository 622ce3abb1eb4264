#pragma once

#include <QString>

class Clock;

// The as-run log, AppFolder/tocsin.log: one line per event, for the site's staff.
// Rotated at maxBytes, keeping one old copy (tocsin.log.1). AsRunReadBack reads today's lines back.
class AsRunLog {
public:
    AsRunLog(const Clock& clock, QString path, qint64 maxBytes = 1024 * 1024);
    // Writes "YYYY-MM-DD HH:MM:SS <event>"; failures are ignored (the log must never stop a bell).
    void Write(const QString& event);
    // Where the lines go, for reading today's back (AsRunReadBack.h).
    const QString& Path() const { return m_path; }

private:
    const Clock& m_clock;
    QString m_path;
    qint64 m_maxBytes;
};
