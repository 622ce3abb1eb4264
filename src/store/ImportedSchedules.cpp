#include "store/ImportedSchedules.h"

#include "store/DaySchedules.h"

#include <algorithm>

QStringList ImportScheduleNames()
{
    return LoadScheduleCalendar().names;
}

QString ScheduleDaysKey(const ScheduleDays& run)
{
    return DatedKey(run.from.toString(Qt::ISODate), run.to.toString(Qt::ISODate));
}

WriteResult SaveImportedScheduleDays(const QList<ScheduleDays>& runs, const QStringList& droppedKeys)
{
    ScheduleCalendar calendar = LoadScheduleCalendar();
    calendar.dates.removeIf(
        [&droppedKeys](const DatedSchedule& d) { return droppedKeys.contains(d.key.trimmed()); });
    for (const ScheduleDays& run : runs) {
        const QString key = ScheduleDaysKey(run);
        // One key per date or range: a second line of the same key would never be read.
        auto same = std::find_if(calendar.dates.begin(), calendar.dates.end(),
                                 [&key](const DatedSchedule& d) { return d.key.trimmed() == key; });
        if (same != calendar.dates.end())
            *same = ParseDatedSchedule(key, run.schedule);
        else
            calendar.dates.append(ParseDatedSchedule(key, run.schedule));
    }
    return SaveScheduleCalendar(calendar);
}
