#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

// Today's lines of the as-run log read back as events of tasks. The log is the program's
// durable record of what rang (it survives a crash or kill -9 with everything written before);
// only the current day is ever read back. Lines this reader does not know are left out, so
// other events may be added to the log freely.
struct AsRunEvent {
    enum class Kind {
        // Both may name an output after the slot: "(slot <n>) on output "<sink>" ...". The lines
        // below end in " on output "<sink>"" when written for an output other than the default.
        Started,       // "task started: "<name>" (slot <n>) at <second>, by <how>"
        Ended,         // "task ended: end second <second> of "<name>" (slot <n>), ..."
        PassFinished,  // "pass finished: "<name>"": every entry of a Sequential pass has started
        StoppedByUser, // "task ended: "<name>" by the stop button"
        EntryOpened,   // "entry opened: <entry>"
        EntryFailed,   // "entry failed: <entry> (<reason>)" or "entry failed: output <sink> is not available"
        PlaylistMissing, // "playlist missing: <path>"
        PlaylistEmpty,   // "playlist empty: <path>"
    };
    Kind kind = Kind::Started;
    QString stamp; // "YYYY-MM-DD HH:MM:SS": when the line was written
    // The task's Name; for entry and playlist lines, the task started last before them on the
    // same output (empty when none was).
    QString task;
    int slot = -1;  // Started, Ended: the slot the line names
    QString output; // the output the line names; empty for the default one
    QString second; // Started: the second it was started for; Ended: its end second
    QString how;    // Started: StartReasonText's words ("start second", "catch-up", "resume", ...)
    QString entry;  // EntryOpened, EntryFailed: the playlist entry; Playlist*: the playlist's path
    QString reason; // EntryFailed: the engine's words
};

// The events of the day dateText ("YYYY-MM-DD") from the old copy (logPath + ".1") and the
// log itself, oldest first, so that a rotation during the day loses nothing. A missing file,
// or anything there that is not a plain file, gives nothing. Reads at most the last
// kReadBackLimit bytes of each file.
QList<AsRunEvent> ReadTodaysEvents(const QString& logPath, const QString& dateText);

// The same from log text already read: one event per line that the reader knows.
// Control characters written escaped (\xHH for C0 and DEL, \uHHHH for C1) are restored; any
// other backslash is kept as it stands. A line cut short (a crash mid-write) is left out.
QList<AsRunEvent> ParseAsRunText(const QString& text, const QString& dateText);

// Follows the events of a log one at a time, as they are written or read: each entry and
// playlist line gets the task started last before it on its output. Lines it does not know
// give nothing.
class AsRunFollower {
public:
    std::optional<AsRunEvent> Follow(const QString& event);

private:
    QHash<QString, QString> m_current; // by output: the task whose playlist its entry lines belong to
};

inline constexpr qint64 kReadBackLimit = 4 * 1024 * 1024;
