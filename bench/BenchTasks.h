#pragma once

// The task table the scheduler benchmarks run against: start seconds spread over the day, an
// hour long, a third every day and the rest on three weekdays.
#include "store/TaskStore.h"

#include <QList>
#include <QString>

inline QList<TaskRecord> BenchTaskTable(int size)
{
    QList<TaskRecord> tasks;
    for (int i = 0; i < size; ++i) {
        const int start = (i * 37) % 86400;
        TaskRecord task;
        task.Name = QStringLiteral("task %1").arg(i);
        task.Start = QString::asprintf("%02d:%02d:%02d", start / 3600, start / 60 % 60, start % 60);
        task.End = QString::asprintf("%02d:%02d:%02d", (start / 3600 + 1) % 24, start / 60 % 60, start % 60);
        task.Days = i % 3 == 0 ? QStringLiteral("Every day") : QStringLiteral("MondayWednesdayFriday");
        task.Volume = QStringLiteral("60000");
        tasks.append(task);
    }
    return tasks;
}
