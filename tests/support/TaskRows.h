#pragma once

#include "schedule/Calendar.h"
#include "store/TaskStore.h"

#include <QStringList>
#include <ctime>

// Test tables write a task as "Time|Duration|Device", "Time|Duration|Device|Output" or
// "Time|Duration|Device|Output|Schedule" (Name is "task<slot>"); "" is an empty slot.
inline QList<TaskRecord> TaskRows(const QStringList& rows)
{
    QList<TaskRecord> tasks;
    for (const QString& row : rows) {
        TaskRecord task;
        if (!row.isEmpty()) {
            const QStringList fields = row.split(u'|');
            task.Name = QStringLiteral("task%1").arg(tasks.size());
            task.Start = fields.value(0);
            task.End = fields.value(1);
            task.Days = fields.value(2);
            task.Output = fields.value(3);
            task.Schedule = fields.value(4);
            task.Volume = QStringLiteral("60000");
            task.PlayMode = QStringLiteral("Sequential play");
        }
        tasks.append(task);
    }
    return tasks;
}

// The local second named by a "YYYY-MM-DD HH:MM:SS" text, in the test's TZ.
inline std::time_t LocalSecond(const QString& dateTime)
{
    return ParseDateTime(dateTime);
}

inline TickClock TickAt(const QString& dateTime)
{
    return MakeTickClock(LocalSecond(dateTime));
}
