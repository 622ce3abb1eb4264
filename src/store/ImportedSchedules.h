#pragma once

#include "platform/WriteResult.h"
#include "store/CalendarChoice.h"

#include <QStringList>

// Where imported calendar days meet the day schedules of schedules.ini ([Names], [Dates]).

// The [Dates] key of a run: "2027-05-05" or "2027-06-14..2027-06-18".
QString ScheduleDaysKey(const ScheduleDays& run);

// The schedules an imported event may go to, as the user made them.
QStringList ImportScheduleNames();
// Adds each run as one [Dates] entry (a date, or an inclusive range) and takes out the entries
// of the dropped keys, in one write.
WriteResult SaveImportedScheduleDays(const QList<ScheduleDays>& runs, const QStringList& droppedKeys = {});
