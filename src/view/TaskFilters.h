#pragma once

#include <QString>
#include <ctime>

struct TaskRecord;

// Which tasks a fill of the task table lists.
enum class TaskFilter { All, Today, Week, Month };

// "This week" reaches seven days past today, "This month" thirty-one (both ends included).
inline constexpr int kWeekDays = 7;
inline constexpr int kMonthDays = 31;

// The day a fill is made for, read once from the clock at the start of the command.
struct FilterDay {
    QString weekdayName;   // as the scheduler names it ("sunday" in lower case)
    int dayNumber = 0;     // of today
    int lastDayNumber = 0; // of today + kWeekDays or kMonthDays, for those filters
};

FilterDay MakeFilterDay(TaskFilter filter, std::time_t now);
bool ShowsTask(TaskFilter filter, const TaskRecord& record, const FilterDay& day);
