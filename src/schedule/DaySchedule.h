#pragma once

#include "store/DaySchedules.h"
#include "store/TaskStore.h"

#include <QString>

// Which day schedule a date runs, and why: one rule for the scheduler's seconds, the day's plan,
// the Today window and the as-run log.

struct DaySchedule {
    enum class Source {
        Default, // nothing in schedules.ini says anything of the date: Normal
        Week,    // [Week], its weekday
        WeekB,   // [Week B] of a two-week rotation
        Dated,   // an entry of [Dates]: a single date or a range
    };
    QString name = kNormalSchedule;
    Source source = Source::Default;
    QString from; // the dated entry's first and last day (equal for a single date)
    QString to;
    int entry = -1; // the winning entry's position in the calendar's dates; -1 when not Dated

    bool operator==(const DaySchedule&) const = default;
};

// The schedule of dateText ("YYYY-MM-DD"). A date's entries beat the week; of the entries
// covering it the one covering fewer days wins, and of equals the later line. A weekday of week
// B (weeks alternate both ways from the anchor's) takes [Week B]'s name when it has one, else
// [Week]'s. An empty name anywhere means Normal.
DaySchedule ScheduleOfDate(const ScheduleCalendar& calendar, const QString& dateText);

// Whether the task rings on a day of this schedule (its Schedule names it; none names Normal).
bool TaskInSchedule(const TaskRecord& task, const QString& schedule);

// For the as-run log: "day schedule: Exam, from 2027-06-14..2027-06-18".
QString DayScheduleLogText(const DaySchedule& day);

// Remembers the schedule of the last date asked, so a second costs one text comparison.
class DayScheduleCache {
public:
    const DaySchedule& Of(const ScheduleCalendar& calendar, const QString& dateText);
    // The calendar was replaced: the next question is worked out again.
    void Forget() { m_date.clear(); }

private:
    QString m_date;
    DaySchedule m_day;
};
