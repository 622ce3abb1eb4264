#include "editing/TaskWrites.h"

#include "editing/TaskFormLogic.h"
#include "editing/TaskTableView.h"
#include "platform/IniFile.h"
#include "platform/MessageBoxes.h"
#include "store/AppFolder.h"
#include "store/Playlist.h"

#include <QCoreApplication>
#include <QFile>

TaskRecord RowOf(const TaskTableView& table, int r)
{
    return {table.Cell(r, ColName),
            table.Cell(r, ColTime),
            table.Cell(r, ColDuration),
            table.Cell(r, ColType),
            table.Cell(r, ColDevice),
            table.Cell(r, ColRecurrence),
            QString(),
            table.Cell(r, ColOutput),
            table.Cell(r, ColSchedule)};
}

QList<TaskRecord> RowsOf(const TaskTableView& table)
{
    QList<TaskRecord> rows;
    const int count = table.RowCount();
    rows.reserve(count);
    for (int r = 0; r < count; ++r)
        rows.append(RowOf(table, r));
    return rows;
}

int RowOfTask(const TaskTableView& table, const TaskRecord& chosen, int likely)
{
    if (likely >= 0 && likely < table.RowCount() && RowOf(table, likely) == chosen)
        return likely;
    for (int r = 0; r < table.RowCount(); ++r)
        if (RowOf(table, r) == chosen)
            return r;
    return -1;
}

SongIniSnapshot SongIniSnapshot::Take()
{
    SongIniSnapshot snapshot;
    QFile file(SongIniPath());
    if (file.open(QIODevice::ReadOnly))
        snapshot.m_bytes = file.readAll();
    return snapshot;
}

WriteResult SongIniSnapshot::Restore(TaskStore& stored) const
{
    const QString path = SongIniPath();
    WriteResult result;
    if (!m_bytes) {
        if (QFile::exists(path) && !QFile::remove(path))
            result = WriteResult::failure(
                path, QCoreApplication::translate("WriteResult", "the file could not be removed"));
    } else {
        result = IniRestoreBytes(path, *m_bytes);
    }
    stored.Load();
    return result;
}

bool ReportWrite(QWidget* parent, MessageBoxes& messages, const WriteResult& result)
{
    if (result)
        return true;
    messages.tell(parent, QString(), result.message, MessageBoxes::Icon::Critical);
    return false;
}

bool StoreTableAndPlaylist(QWidget* parent, MessageBoxes& messages, TaskTableView& table,
                           const QString& taskName, const QStringList& entries)
{
    const SongIniSnapshot before = SongIniSnapshot::Take();
    if (!ReportWrite(parent, messages, table.Stored().Save(RowsOf(table))))
        return false;
    if (ReportWrite(parent, messages, WritePlaylist(taskName, entries)))
        return true;
    ReportWrite(parent, messages, before.Restore(table.Stored()));
    return false;
}
