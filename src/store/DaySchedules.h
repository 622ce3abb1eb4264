#pragma once

#include "platform/WriteResult.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// The day schedules of schedules.ini: which named set of tasks each date runs. A site that never
// made one has no file, and every date runs "Normal", the schedule of every task without one.

// The built-in schedule; always there, never listed in [Names].
inline const QString kNormalSchedule = QStringLiteral("Normal");

// One key of [Dates]: a date ("2027-05-05") or an inclusive range ("2027-06-14..2027-06-18").
struct DatedSchedule {
    QString key;      // as stored; a key that is no date is kept as it stands and never matches
    QString from;     // "YYYY-MM-DD", empty when the key is no date or range
    QString to;       // the last day, equal to from for a single date
    QString schedule; // its name as stored

    bool operator==(const DatedSchedule&) const = default;
};

struct ScheduleCalendar {
    QStringList names;              // the schedules the user made, in their order
    std::array<QString, 7> week{};  // Monday .. Sunday; empty: Normal
    bool rotation = false;          // [Week B] holds the second week of a two-week rotation
    QString anchor;                 // a date in week A, "YYYY-MM-DD"
    std::array<QString, 7> weekB{}; // Monday .. Sunday of week B
    QList<DatedSchedule> dates;     // in file order

    bool operator==(const ScheduleCalendar&) const = default;
};

// The weekday keys of [Week] and [Week B], Monday first.
const std::array<QString, 7>& ScheduleWeekKeys();

// A [Dates] key read as a date or a range; from and to stay empty when it is neither (or the
// range runs backwards).
DatedSchedule ParseDatedSchedule(const QString& key, const QString& schedule);
// The key a date or range is stored under.
QString DatedKey(const QString& from, const QString& to);

// A task's Schedule value as names: split at ",", trimmed, empty parts dropped; none: Normal.
QStringList TaskScheduleNames(const QString& stored);
// The names joined as stored; just Normal is stored as nothing, so the key is not written.
QString TaskScheduleValue(const QStringList& names);
// Names compare trimmed and without regard to case, as the INI layer compares its keys.
bool SameScheduleName(const QString& a, const QString& b);

// Reads AppFolder/schedules.ini (a missing file: no schedules made). What could not be read is
// noted with the other data files, and such a file is not replaced by a save.
ScheduleCalendar LoadScheduleCalendar();
// Replaces the sections above in one atomic write; other sections of the file (kept for other
// features) stay as they were. A calendar without anything in it and no other section removes
// the file.
WriteResult SaveScheduleCalendar(const ScheduleCalendar& calendar);
// The file's path, for messages and for the watch of the data folder.
QString ScheduleCalendarPath();
