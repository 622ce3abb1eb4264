#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Whole days off read from an iCalendar file (.ics), as school districts and public-holiday
// calendars publish them.
struct CalendarHolidays {
    QStringList dates;   // "YYYY-MM-DD", ascending, each once
    int timedEvents = 0; // events with a time of day: not whole days, so not holidays
    QString error;       // why the text is unusable; then dates is empty
};

// Every day of every all-day event, in the file's own dates: a multi-day event covers its
// start up to, not including, its end date. Recurring events are expanded for firstYear and
// the year after it, without the excluded dates; a cancelled event or occurrence adds nothing.
// A text that is not iCalendar, or holds an event whose dates or rules cannot be read, gives
// an error and no dates at all: half a calendar would silence the wrong days.
CalendarHolidays ReadCalendarHolidays(const QByteArray& text, int firstYear);

// The same for a file; a file that cannot be read, or is too large to be a calendar, is an error.
CalendarHolidays ReadCalendarHolidaysFile(const QString& path, int firstYear);
