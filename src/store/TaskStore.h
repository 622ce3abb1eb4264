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

// AppFolder's song.ini.
QString SongIniPath();
// Every record of song.ini in section order.
QList<TaskRecord> ReadAllRows();
// Replaces song.ini with these rows (FileInfo0..n-1, Notes empty) in one step.
// Output is written after Notes, and Schedule after it, each only for a task that has one, so a
// table without outputs or day schedules keeps the file earlier versions write.
// More than 100,000 rows are refused (reading stops there too).
// No rows: song.ini is removed. On failure the old file stays.
WriteResult WriteTasks(const QList<TaskRecord>& rows);

// The scheduler's table: record i of song.ini in slot i, as last loaded, saved or reloaded.
// One lives for the whole run beside the scheduler, which reads Rows() in place: the list is
// never another object, only its contents are replaced.
class TaskStore {
public:
    const QList<TaskRecord>& Rows() const { return m_rows; }
    // Reads song.ini.
    void Load();
    // WriteTasks(), then Load(); on failure the rows in force stay as they are.
    WriteResult Save(const QList<TaskRecord>& rows);
    // Rows read by someone else (a reload that checked them whole).
    void Replace(const QList<TaskRecord>& rows) { m_rows = rows; }

private:
    QList<TaskRecord> m_rows;
};
