#pragma once

#include "platform/WriteResult.h"

#include <QList>
#include <QString>

// One timed playback task, one field per key of song.ini, in key order (the key of each field
// in brackets).
struct TaskRecord {
    QString Name;       // [Name] task name, also the stem of its playlist file
    QString Start;      // [Time] "HH:MM:SS" or "YYYY-MM-DD HH:MM:SS"
    QString End;        // [Duration] same forms as Start
    QString Volume;     // [Type] as typed, 0..65535
    QString Days;       // [Device] "Every day", "Specify a date", or joined weekday names
    QString PlayMode;   // [Recurrence] "Sequential play", "Loop Playback" or "Random Playback"
    QString Notes;      // [Notes] always written empty
    QString Output{};   // [Output] sound server sink the task plays on; empty: the default output
    QString Schedule{}; // [Schedule] day schedules it rings in, joined with ","; empty: "Normal" alone

    bool operator==(const TaskRecord&) const = default;
};

// The scheduler's table: record i of song.ini in slot i; it grows as needed.
extern QList<TaskRecord> g_tasks;

// AppFolder's song.ini.
QString SongIniPath();
// Reads song.ini into g_tasks.
void LoadTasks();
// Every record of song.ini in section order.
QList<TaskRecord> ReadAllRows();
// Replaces song.ini with these rows (FileInfo0..n-1, Notes empty) in one step, then LoadTasks().
// Output is written after Notes, and Schedule after it, each only for a task that has one, so a
// table without outputs or day schedules keeps the file earlier versions write.
// More than 100,000 rows are refused (reading stops there too).
// No rows: song.ini is removed. On failure the old file stays and g_tasks is unchanged.
WriteResult SaveTasks(const QList<TaskRecord>& rows);
