#pragma once

#include "store/DaySchedules.h"
#include "store/TaskStore.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// The changes the "Day schedules" dialog makes to the calendar and the task table, kept apart
// from its widgets. Every change acts on both at once, so no task or date is left naming a
// schedule that is gone.
class ScheduleEdits {
    Q_DECLARE_TR_FUNCTIONS(ScheduleEdits)
public:
    // Why a name cannot be given to a schedule (empty: it can). renaming: the schedule being
    // renamed, which may keep its own name in another case.
    static QString NameProblem(const ScheduleCalendar& calendar, const QString& name,
                               const QString& renaming = {});

    // Every name in the calendar and in the tasks follows, in one step.
    static void Rename(ScheduleCalendar& calendar, QList<TaskRecord>& tasks, const QString& from,
                       const QString& to);

    struct Uses {
        int tasks = 0;   // tasks that name it
        int entries = 0; // weekdays and dated entries that name it
        bool any() const { return tasks > 0 || entries > 0; }
    };
    static Uses UsesOf(const ScheduleCalendar& calendar, const QList<TaskRecord>& tasks, const QString& name);

    // Gone from the list; its tasks keep their other schedules or go to Normal, its weekdays run
    // Normal and its dated entries are removed.
    static void Delete(ScheduleCalendar& calendar, QList<TaskRecord>& tasks, const QString& name);
};
