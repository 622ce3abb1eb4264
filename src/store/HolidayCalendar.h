#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>

// One event of a calendar file that gives whole days: a series and its moved or cancelled
// occurrences (one UID) are one event.
struct CalendarEvent {
    QString uid;
    QString summary;
    QStringList categories;
    QList<QDate> days; // ascending, each once, never empty
};

// What an iCalendar file (.ics) gives, as school districts and public-holiday calendars publish it.
struct CalendarRead {
    QList<CalendarEvent> events; // in file order
    QStringList timedEvents;     // names of events with a time of day: not whole days, so not holidays
    QString error;               // why the text is unusable; then there are no events
};

// How long a read may take before the file counts as too complex, and a flag that stops it. A
// file is answered within 5 s: the reader looks at the clock between steps of libical's search,
// and one step can take up to half a second (an impossible daily rule searched to libical's
// last year), so it stops at 4.5 s.
struct CalendarLimits {
    std::chrono::milliseconds budget = std::chrono::milliseconds(4500);
    const std::atomic_bool* cancelled = nullptr;
};

// Every day of every all-day event, in the file's own dates: a multi-day event covers its
// start up to, not including, its end date, and at most 366 days. Recurring events are
// expanded for firstYear and the year after it, without the excluded dates; a moved occurrence
// counts only when its new date lies there too; a cancelled event or occurrence adds nothing.
// A text that is not iCalendar, or holds an event whose dates or rules cannot be read, gives
// an error and no events at all: half a calendar would silence the wrong days. Properties
// that give no dates (descriptions, locations) are never a reason to refuse.
CalendarRead ReadCalendar(const QByteArray& text, int firstYear, const CalendarLimits& limits = {});

// The same for a file; a file that cannot be read, or is too large to be a calendar, is an error.
CalendarRead ReadCalendarFile(const QString& path, int firstYear, const CalendarLimits& limits = {});

// Every day of the events, as "YYYY-MM-DD", ascending, each once.
QStringList CalendarDates(const QList<CalendarEvent>& events);
