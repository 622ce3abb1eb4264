#include "editing/TaskCommands.h"

#include "editing/AddTaskDialog.h"
#include "editing/ModifyTaskDialog.h"
#include "editing/TaskTableView.h"
#include "editing/TaskWrites.h"
#include "platform/MessageBoxes.h"
#include "store/Playlist.h"

#include <QCoreApplication>

namespace Editing {
namespace {

// The row that shows the selected record. A refill after an edit puts the table back in file
// order and "Delete.." drops a row, so the clicked index may by then show another task; the
// record is then looked up. -1 when the table no longer shows it.
int RowOfSelectedRecord(const TaskTableView& table)
{
    const int record = table.SelectedRecord();
    if (record < 0)
        return -1;
    const int clicked = table.SelectedRow();
    if (clicked >= 0 && clicked < table.RowCount() && table.RecordOfRow(clicked) == record)
        return clicked;
    for (int row = 0; row < table.RowCount(); ++row)
        if (table.RecordOfRow(row) == record)
            return row;
    return -1;
}

void Offer(TaskDialog& dialog, SoundOutputs* outputs, const QStringList& schedules,
           const EntryPreview::BellOn& bellOn)
{
    if (outputs) {
        dialog.OfferOutputs(outputs->List());
        dialog.OfferPreview(*outputs, bellOn);
    }
    dialog.OfferSchedules(schedules);
}

} // namespace

void TellTaskGone(QWidget* parent, MessageBoxes& messages, const QString& name, bool modifying)
{
    const QString text =
        modifying
            ? QCoreApplication::translate(
                  "Editing", "The task \"%1\" is no longer stored as it was shown: song.ini was changed "
                             "by another program meanwhile. Nothing was changed; the table now shows "
                             "the tasks as stored.")
            : QCoreApplication::translate(
                  "Editing", "The task \"%1\" is no longer stored as it was shown: song.ini was changed "
                             "by another program meanwhile. Nothing was deleted; the table now shows "
                             "the tasks as stored.");
    messages.tell(parent, QString(), text.arg(name), MessageBoxes::Icon::Warning);
}

void OnAddTask(QWidget* parent, TaskTableView& table, MessageBoxes& messages, FilePickers& pickers,
               const Clock& clock, SoundOutputs* outputs, const QStringList& schedules,
               const EntryPreview::BellOn& bellOn)
{
    AddTaskDialog dialog(table, messages, pickers, clock, parent);
    Offer(dialog, outputs, schedules, bellOn);
    dialog.exec();
}

void OnModifyTask(QWidget* parent, TaskTableView& table, MessageBoxes& messages, FilePickers& pickers,
                  const Clock& clock, SoundOutputs* outputs, const QStringList& schedules,
                  const EntryPreview::BellOn& bellOn)
{
    const int record = table.SelectedRecord();
    const int row = RowOfSelectedRecord(table);
    if (row < 0)
        return;
    const TaskRecord handOver = RowOf(table, row);
    ModifyTaskDialog dialog(handOver, record, table, messages, pickers, clock, parent);
    Offer(dialog, outputs, schedules, bellOn);
    dialog.exec();
}

void OnDeleteTask(QWidget* parent, TaskTableView& table, MessageBoxes& messages)
{
    const int shown = RowOfSelectedRecord(table);
    if (shown < 0)
        return;
    // The task the user sees highlighted; song.ini may have been changed beside Tocsin since the
    // table was filled, so the record is found again by what it holds, never by its old place.
    const TaskRecord chosen = RowOf(table, shown);
    const int likely = table.SelectedRecord();
    if (messages.ask(parent, QCoreApplication::translate("TaskCommands", "Delete"),
                     QCoreApplication::translate("TaskCommands", "Are you sure you want to delete it?"),
                     MessageBoxes::Icon::Question, MessageBoxes::Answer::Yes) != MessageBoxes::Answer::Yes)
        return;
    table.RefillAll();
    const int record = RowOfTask(table, chosen, likely);
    if (record < 0) {
        TellTaskGone(parent, messages, chosen.Name, false);
        return;
    }
    QList<TaskRecord> rows = RowsOf(table);
    const QString name = rows.takeAt(record).Name;
    // song.ini first: if it cannot be written, the task and its playlist both stay.
    if (!ReportWrite(parent, messages, table.Stored().Save(rows)))
        return;
    table.RemoveRow(record);
    // Tasks of one name share one playlist file; keep it while another task still uses it.
    const QString path = PlaylistPath(name);
    for (const TaskRecord& other : rows)
        if (PlaylistPath(other.Name) == path)
            return;
    ReportWrite(parent, messages, DeletePlaylist(name));
}

void OnDeleteRowOnly(TaskTableView& table)
{
    const int row = table.SelectedRow();
    if (row >= 0 && row < table.RowCount())
        table.RemoveRow(row);
}

} // namespace Editing
