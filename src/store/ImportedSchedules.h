#pragma once

#include "platform/WriteResult.h"
#include "store/CalendarChoice.h"

#include <QStringList>

// Where imported calendar days meet the day schedules of schedules.ini.

// The schedules an imported event may go to, as the user made them.
QStringList ImportScheduleNames();
// Adds each run as one [Dates] entry (a date, or an inclusive range) in one write.
WriteResult SaveImportedScheduleDays(const QList<ScheduleDays>& runs);
