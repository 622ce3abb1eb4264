#include "store/ImportedSchedules.h"

// Until the day schedules' store is here, no schedule can be chosen, so nothing is saved.
QStringList ImportScheduleNames()
{
    return {};
}

WriteResult SaveImportedScheduleDays(const QList<ScheduleDays>&)
{
    return WriteResult::success();
}
