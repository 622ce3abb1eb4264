#include "view/TaskFilters.h"

#include "schedule/Calendar.h"
#include "store/TaskStore.h"

namespace {

// The two kinds of task are told apart by the length of their start text.
constexpr qsizetype kTimeOfDayLength = 8; // "HH:MM:SS"
constexpr qsizetype kDateTimeLength = 19; // "YYYY-MM-DD HH:MM:SS"

} // namespace

FilterDay MakeFilterDay(TaskFilter filter, std::time_t now)
{
    const TickClock today = MakeTickClock(now);
    FilterDay day{today.weekdayName, DayNumber(today.dateText), DayNumber(today.dateText)};
    if (filter == TaskFilter::Week || filter == TaskFilter::Month) {
        const int ahead = filter == TaskFilter::Week ? kWeekDays : kMonthDays;
        day.lastDayNumber = DayNumber(MakeTickClock(AddDays(now, ahead)).dateText);
    }
    return day;
}

bool ShowsTask(TaskFilter filter, const TaskRecord& record, const FilterDay& day)
{
    if (filter == TaskFilter::All)
        return true;
    const qsizetype length = record.Start.size();
    if (length == kTimeOfDayLength)
        return filter != TaskFilter::Today || record.Days.contains(day.weekdayName, Qt::CaseSensitive) ||
               record.Days == QLatin1String("Every day");
    if (length != kDateTimeLength)
        return false;
    const int taskDay = DayNumber(record.Start);
    if (filter == TaskFilter::Today)
        return taskDay == day.dayNumber;
    return day.dayNumber <= taskDay && taskDay <= day.lastDayNumber;
}
