#pragma once

#include "editing/TaskTableView.h"
#include "view/TaskFilters.h"
#include "view/TaskSort.h"

#include <QList>
#include <QObject>

class Clock;
class QMenu;
class QPoint;
class TaskListWidget;
class TaskStore;
struct TaskRecord;

// The task table of the main form: its columns, the fills by filter, the sort by heading click,
// the row the user picked and each row's song.ini position. Enter and Delete on a highlighted
// row and a double-click ask the form's commands for Modify or Delete; a row's context menu
// offers "Ring now".
class TaskTablePanel : public QObject, public TaskTableView {
    Q_OBJECT
public:
    // list, clock and the stored table outlive the panel.
    TaskTablePanel(TaskListWidget& list, const Clock& clock, TaskStore& stored, QObject* parent);

    // Columns, colours and sort state of a fresh table, once at start-up.
    void Configure();
    // Fills the table with the tasks this filter lists, in file order.
    void Show(TaskFilter filter);
    // Picks the row showing the task stored at this song.ini position, showing every task when
    // the filter hides it; false when no row shows it.
    bool PickRecord(int record);
    // song.ini was read again (changed beside Tocsin): the table shows it under the same filter,
    // and the task that was picked stays picked, found by its content, while it is still stored.
    void ShowStored();
    // While on, a removed row's record has just left song.ini (the Delete command's removal).
    void SetRemovingStored(bool on) { m_removingStored = on; }

    void RefillAll() override;
    TaskStore& Stored() override { return m_stored; }
    int RowCount() const override;
    int AppendEmptyRow() override;
    void SetCell(int row, int column, const QString& text) override;
    QString Cell(int row, int column) const override;
    void RemoveRow(int row) override;
    int SelectedRecord() const override { return m_selectedRecord; }
    int SelectedRow() const override { return m_selectedRow; }
    const TaskSort& Sort() const { return m_sort; }
    // -1 for a row added by an edit to a filtered or sorted table.
    int RecordOfRow(int row) const override;

    // The column heading clicks sort by, as the user does.
    void OnColumnClick(int column);
    void OnRowClick(int row);
    void OnRowDoubleClick(int row);

Q_SIGNALS:
    // The table was filled with this filter's tasks (an edit's refill shows them all).
    void FilterShown(TaskFilter filter);
    // The picked row is to be modified or deleted.
    void ModifyAsked();
    void DeleteAsked();
    void RingAsked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AppendRow(const TaskRecord& record, int recordIndex);
    void FitColumns();
    // A right-click (or the menu key) on a row picks it and opens its menu there.
    void OnContextMenu(const QPoint& pos);

    TaskListWidget& m_list;
    const Clock& m_clock;
    TaskStore& m_stored;
    QMenu* m_rowMenu = nullptr;
    // Watched for its width; kept, since the list may be half destroyed when the last event comes.
    QObject* m_viewport = nullptr;
    int m_selectedRow = -1;
    int m_selectedRecord = -1; // song.ini position of the row last clicked
    QList<int> m_rowRecords;   // song.ini position per display row
    TaskSort m_sort;
    bool m_removingStored = false;
    bool m_listsEveryTask = false;         // the last fill was "All" and no stored row was removed since
    TaskFilter m_filter = TaskFilter::All; // of the last fill
};
