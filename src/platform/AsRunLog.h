#pragma once

#include <QByteArray>
#include <QString>
#include <deque>
#include <functional>
#include <vector>

class Clock;

// " on output "<sink>"" for an output other than the default, nothing for the default one: with
// several outputs playing at once each line must say where it belongs, and the default output's
// lines read as they always did. AsRunReadBack reads it back.
QString OnOutputText(const QString& output);

// The as-run log, AppFolder/tocsin.log: one line per event, for the site's staff.
// Rotated at maxBytes, keeping one old copy (tocsin.log.1). AsRunReadBack reads today's lines back.
// A line that cannot be written (a full disk) is kept in memory, the newest kMaxPendingLines of them,
// and written out, with a line saying how many events could not be logged, once writing works again.
class AsRunLog {
public:
    static constexpr qsizetype kMaxLineBytes = 4096;
    static constexpr qsizetype kMaxPendingLines = 300;

    AsRunLog(const Clock& clock, QString path, qint64 maxBytes = 1024 * 1024);
    // Writes "YYYY-MM-DD HH:MM:SS <event>"; a failure never stops a bell.
    void Write(const QString& event);
    // Where the lines go, for reading today's back (AsRunReadBack.h).
    const QString& Path() const { return m_path; }
    // Called with every event as it is written, also when the file cannot take it (the journal
    // and the metrics follow the log this way).
    void OnEvent(std::function<void(const QString& event)> follow)
    {
        m_followers.push_back(std::move(follow));
    }
    // Called the first time in this run that a line cannot be written, with the reason.
    void OnFirstWriteFailure(std::function<void(const QString& reason)> tell) { m_tell = std::move(tell); }

    // One line as written: line breaks become blanks, every other control character is written
    // escaped ("\x1b"), and an event too long for kMaxLineBytes is shortened with "…".
    static QByteArray FormatLine(const QString& stamp, const QString& event);

private:
    bool Append(const QByteArray& bytes, QString* reason) const;

    const Clock& m_clock;
    QString m_path;
    qint64 m_maxBytes;
    std::deque<QByteArray> m_pending; // lines not yet written, oldest first
    qint64 m_unlogged = 0;            // events that could not be written when they happened
    bool m_told = false;
    std::function<void(const QString&)> m_tell;
    std::vector<std::function<void(const QString&)>> m_followers;
};
