#pragma once

#include "store/HolidayCalendar.h"

#include <QList>
#include <QString>
#include <QStringList>

// What an imported calendar event becomes: holidays, days of a day schedule, or nothing.
struct CalendarChoice {
    enum class Kind { Holiday, Schedule, Skip };
    Kind kind = Kind::Holiday;
    QString schedule; // for Kind::Schedule

    bool operator==(const CalendarChoice&) const = default;

    // As stored per event UID: "Holiday", "Schedule:<name>" or "Skip"; anything else is nothing.
    QString ToText() const;
    static bool FromText(const QString& text, CalendarChoice& choice);
};

// A run of days given to one day schedule: a date, or an inclusive range of dates.
struct ScheduleDays {
    QDate from;
    QDate to;
    QString schedule;

    bool operator==(const ScheduleDays&) const = default;
};

// What the events come to under their choices (one per event, in order).
struct CalendarOutcome {
    QStringList holidays;          // "YYYY-MM-DD", ascending, each once
    QList<ScheduleDays> schedules; // runs of consecutive days, in the events' order
};
CalendarOutcome ApplyCalendarChoices(const QList<CalendarEvent>& events,
                                     const QList<CalendarChoice>& choices);
