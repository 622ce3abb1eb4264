#include "editing/ScheduleEdits.h"

#include <algorithm>

namespace {

// The task's names with `from` replaced by `to` (nothing: dropped), stored as the store writes them.
QString Replaced(const QString& stored, const QString& from, const QString& to)
{
    QStringList names;
    for (const QString& name : TaskScheduleNames(stored)) {
        const QString kept = SameScheduleName(name, from) ? to : name;
        if (!kept.isEmpty() && std::none_of(names.begin(), names.end(),
                                            [&](const QString& n) { return SameScheduleName(n, kept); }))
            names.append(kept);
    }
    return names.isEmpty() ? QString() : TaskScheduleValue(names);
}

template <typename Each> void EachDay(ScheduleCalendar& calendar, Each each)
{
    for (QString& day : calendar.week)
        each(day);
    for (QString& day : calendar.weekB)
        each(day);
}

} // namespace

QString ScheduleEdits::NameProblem(const ScheduleCalendar& calendar, const QString& name,
                                   const QString& renaming)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return tr("Please type a name for the schedule.");
    if (trimmed.contains(u','))
        return tr("A schedule's name cannot hold a comma: tasks list their schedules separated by commas.");
    const bool taken = SameScheduleName(trimmed, kNormalSchedule) ||
                       std::any_of(calendar.names.begin(), calendar.names.end(), [&](const QString& n) {
                           return SameScheduleName(n, trimmed) && !SameScheduleName(n, renaming);
                       });
    if (taken)
        return tr("There is already a schedule named \"%1\".").arg(trimmed);
    return {};
}

void ScheduleEdits::Rename(ScheduleCalendar& calendar, QList<TaskRecord>& tasks, const QString& from,
                           const QString& to)
{
    const QString name = to.trimmed();
    for (QString& n : calendar.names)
        if (SameScheduleName(n, from))
            n = name;
    EachDay(calendar, [&](QString& day) {
        if (SameScheduleName(day, from))
            day = name;
    });
    for (DatedSchedule& entry : calendar.dates)
        if (SameScheduleName(entry.schedule, from))
            entry.schedule = name;
    for (TaskRecord& task : tasks)
        if (!task.Schedule.isEmpty())
            task.Schedule = Replaced(task.Schedule, from, name);
}

ScheduleEdits::Uses ScheduleEdits::UsesOf(const ScheduleCalendar& calendar, const QList<TaskRecord>& tasks,
                                          const QString& name)
{
    Uses uses;
    for (const TaskRecord& task : tasks) {
        const QStringList names = TaskScheduleNames(task.Schedule);
        uses.tasks += std::any_of(names.begin(), names.end(),
                                  [&](const QString& n) { return SameScheduleName(n, name); });
    }
    ScheduleCalendar copy = calendar;
    EachDay(copy, [&](QString& day) { uses.entries += SameScheduleName(day, name); });
    for (const DatedSchedule& entry : calendar.dates)
        uses.entries += SameScheduleName(entry.schedule, name);
    return uses;
}

void ScheduleEdits::Delete(ScheduleCalendar& calendar, QList<TaskRecord>& tasks, const QString& name)
{
    calendar.names.erase(std::remove_if(calendar.names.begin(), calendar.names.end(),
                                        [&](const QString& n) { return SameScheduleName(n, name); }),
                         calendar.names.end());
    EachDay(calendar, [&](QString& day) {
        if (SameScheduleName(day, name))
            day.clear();
    });
    calendar.dates.erase(
        std::remove_if(calendar.dates.begin(), calendar.dates.end(),
                       [&](const DatedSchedule& e) { return SameScheduleName(e.schedule, name); }),
        calendar.dates.end());
    for (TaskRecord& task : tasks)
        if (!task.Schedule.isEmpty())
            task.Schedule = Replaced(task.Schedule, name, QString());
}
