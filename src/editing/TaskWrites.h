#pragma once

#include "store/TaskStore.h"

#include <QByteArray>
#include <QStringList>
#include <optional>

class MessageBoxes;
class QWidget;
class TaskTableView;

// Every row of the table as a record (Notes empty, as song.ini always stores it).
QList<TaskRecord> RowsOf(const TaskTableView& table);
// One row as a record, as RowsOf() gives it.
TaskRecord RowOf(const TaskTableView& table, int row);
// The row that holds the task the user chose, by its content as it was shown: `likely` when that
// row still holds it, else the first that does; -1 when no row does any more (song.ini was changed
// beside Tocsin since), so that an edit never lands on another task.
int RowOfTask(const TaskTableView& table, const TaskRecord& chosen, int likely);

// The bytes of song.ini at one moment, so that a change can be taken back exactly.
class SongIniSnapshot {
public:
    static SongIniSnapshot Take();
    // Puts song.ini back as it was (or removes it when there was none), then loads stored again.
    WriteResult Restore(TaskStore& stored) const;

private:
    std::optional<QByteArray> m_bytes; // nullopt: no song.ini
};

// Stores the table's rows in song.ini, then the playlist. If the playlist cannot be written,
// song.ini is put back as it was, so a task never points at a list it did not get.
// Every failure is shown to the user; false when anything failed.
bool StoreTableAndPlaylist(QWidget* parent, MessageBoxes& messages, TaskTableView& table,
                           const QString& taskName, const QStringList& entries);

// Shows a failed write's message; true when the write succeeded.
bool ReportWrite(QWidget* parent, MessageBoxes& messages, const WriteResult& result);
