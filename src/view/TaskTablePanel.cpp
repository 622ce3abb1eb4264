#include "view/TaskTablePanel.h"

#include "controls/ListLayout.h"
#include "controls/ListRemoval.h"
#include "controls/TaskListWidget.h"
#include "editing/TaskFormLogic.h"
#include "editing/TaskWrites.h"
#include "platform/Clock.h"
#include "store/DaySchedules.h"
#include "store/LeftOut.h"
#include "store/TaskStore.h"
#include "view/TaskSort.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QVariant>
#include <array>

namespace {

struct ColumnLook {
    const char* heading;
    int width;
    quint32 back; // 0x00BBGGRR
};

constexpr std::array<ColumnLook, 6> kColumns = {{
    {QT_TRANSLATE_NOOP("TaskTablePanel", "The name of task"), 130, 0x00F0F0FF},
    {QT_TRANSLATE_NOOP("TaskTablePanel", "Start Time"), 160, 0x00D8CBE4},
    {QT_TRANSLATE_NOOP("TaskTablePanel", "End Time"), 160, 0x00B2CDF9},
    {QT_TRANSLATE_NOOP("TaskTablePanel", "Volume"), 80, 0x00BAEFF7},
    {QT_TRANSLATE_NOOP("TaskTablePanel", "Plaback Date"), 188, 0x00CEE9CC},
    {QT_TRANSLATE_NOOP("TaskTablePanel", "Playback Modes"), 150, 0x00C4FF88},
}};

constexpr quint32 kTableStyle = TaskListWidget::kGridLines | TaskListWidget::kFullRowSelect |
                                TaskListWidget::kTwoClickActivate | TaskListWidget::kFlatScrollBars;
constexpr quint32 kBlack = 0x00000000;
constexpr quint32 kWhite = 0x00FFFFFF;
constexpr int kRowHeight = 18;
constexpr int kOutputRole = Qt::UserRole + 7;
constexpr int kScheduleRole = Qt::UserRole + 8;
constexpr int kScheduleColumn = 6; // shown; the stored text rides on the row's first item
constexpr int kScheduleWidth = 140;
// "Schedules" in the 18-pixel heading font with the header's insets: the least the column keeps
// when the view is too narrow for every column at its width.
constexpr int kScheduleMinWidth = 110;
constexpr quint32 kScheduleBack = 0x00E8E8E8;
constexpr float kHeaderScale = 2.0F;
constexpr int kHeaderFontHeight = 18;
constexpr int kRowFontHeight = 15;

const QList<Qt::Key> kRowKeys = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                 Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};

std::time_t ToTimeT(Clock::TimePoint t)
{
    return std::chrono::system_clock::to_time_t(t);
}

} // namespace

TaskTablePanel::TaskTablePanel(TaskListWidget& list, const Clock& clock, TaskStore& stored, QObject* parent)
    : QObject(parent), m_list(list), m_clock(clock), m_stored(stored), m_rowMenu(new QMenu(&list))
{
    m_rowMenu->setObjectName(QStringLiteral("rowMenu"));
    QAction* ring = m_rowMenu->addAction(tr("Ring now"));
    ring->setObjectName(QStringLiteral("ringNow"));
    connect(ring, &QAction::triggered, this, &TaskTablePanel::RingAsked);
    m_list.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&m_list, &QWidget::customContextMenuRequested, this, &TaskTablePanel::OnContextMenu);
}

void TaskTablePanel::OnContextMenu(const QPoint& pos)
{
    // From the keyboard the menu belongs to the highlighted row, wherever the pointer is.
    int row = m_list.rowAt(pos.y());
    if (row < 0 && m_list.hasFocus())
        row = m_list.currentRow();
    if (row < 0)
        return;
    m_list.selectRow(row);
    OnRowClick(row);
    const QRect cell = m_list.visualRect(m_list.model()->index(row, 0));
    const QPoint at = m_list.rowAt(pos.y()) == row ? pos : cell.center();
    m_rowMenu->popup(m_list.viewport()->mapToGlobal(at));
}

void TaskTablePanel::Configure()
{
    m_list.installEventFilter(this);
    m_list.SetExtendedStyle(kTableStyle);
    for (int col = 0; col < int(kColumns.size()); ++col) {
        m_list.SetColumnBackColor(col, kColumns[col].back);
        m_list.SetColumnTextColor(col, kBlack);
    }
    m_list.SetRowHeight(kRowHeight);
    m_list.SetHeaderHeightScale(kHeaderScale);
    m_list.SetHeaderFont(kHeaderFontHeight, 0);
    m_list.SetHeaderTextColor(kWhite);
    m_list.SetRowFont(kRowFontHeight, 0);
    for (int col = 0; col < int(kColumns.size()); ++col)
        m_list.InsertColumn(col, QCoreApplication::translate("TaskTablePanel", kColumns[col].heading), 0,
                            kColumns[col].width, -1);
    // After the seed's columns, so that none of them moves.
    m_list.SetColumnBackColor(kScheduleColumn, kScheduleBack);
    m_list.SetColumnTextColor(kScheduleColumn, kBlack);
    m_list.InsertColumn(kScheduleColumn, tr("Schedules"), 0, kScheduleWidth, -1);
    m_viewport = m_list.viewport();
    m_viewport->installEventFilter(this);

    m_sort = {};
    m_list.setProperty("SORT_COLUMN", 0);
    m_list.setProperty("SORT_DIRECTION", 1);
}

void TaskTablePanel::Show(TaskFilter filter)
{
    m_list.SetRedraw(false);
    m_list.DeleteAllItems();
    m_list.horizontalHeader()->setSortIndicatorShown(false); // rows come in file order again
    m_rowRecords.clear();
    m_listsEveryTask = filter == TaskFilter::All;
    m_filter = filter;
    Q_EMIT FilterShown(filter);
    QList<TaskRecord> records = ReadAllRows();
    // A song.ini another program left unreadable in part was refused: the table shows the tasks
    // still in force, as the scheduler plays them (an edit of them is refused on saving).
    if (!LeftOutOf(SongIniPath()).isEmpty())
        records = m_stored.Rows();
    const FilterDay day = MakeFilterDay(filter, ToTimeT(m_clock.now()));
    for (int i = 0; i < records.size(); ++i)
        if (ShowsTask(filter, records[i], day))
            AppendRow(records[i], i);
    m_list.SetRedraw(true);
}

void TaskTablePanel::AppendRow(const TaskRecord& record, int recordIndex)
{
    const int row = m_list.InsertItem(m_list.GetItemCount(), QString());
    const QString* cells[] = {&record.Name,   &record.Start, &record.End,
                              &record.Volume, &record.Days,  &record.PlayMode};
    for (int col = 0; col < 6; ++col)
        m_list.SetItemText(row, col, *cells[col]);
    SetCell(row, ColOutput, record.Output);
    SetCell(row, ColSchedule, record.Schedule);
    m_rowRecords.insert(row, recordIndex);
}

void TaskTablePanel::FitColumns()
{
    QList<int> widths;
    for (const ColumnLook& column : kColumns)
        widths.append(column.width);
    widths.append(kScheduleWidth);
    const QList<int> fitted = FitColumnWidths(widths, kScheduleMinWidth, m_list.viewport()->width());
    for (int col = 0; col < fitted.size() && col < m_list.columnCount(); ++col)
        m_list.setColumnWidth(col, fitted[col]);
}

bool TaskTablePanel::eventFilter(QObject* watched, QEvent* event)
{
    // Every column stays in view whatever width the table has (a scroll bar coming or going).
    if (watched == m_viewport && event->type() == QEvent::Resize)
        FitColumns();
    // Moving the highlight with the keys picks that row as a click would, so that Modify and
    // Delete act on the row the user sees highlighted.
    if (watched == &m_list && event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int row = m_list.currentRow();
        if (!key->isAutoRepeat() && kRowKeys.contains(Qt::Key(key->key())) && row >= 0 &&
            m_list.selectionModel()->isRowSelected(row))
            OnRowClick(row);
    }
    if (watched == &m_list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int row = m_list.currentRow();
        const bool onRow = row >= 0 && m_list.selectionModel()->isRowSelected(row) && key->modifiers() == 0;
        if (onRow && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            OnRowClick(row);
            Q_EMIT ModifyAsked();
            return true;
        }
        if (onRow && key->key() == Qt::Key_Delete) {
            OnRowClick(row);
            Q_EMIT DeleteAsked();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TaskTablePanel::OnRowClick(int row)
{
    m_selectedRow = row;
    m_selectedRecord = row >= 0 && row < m_rowRecords.size() ? m_rowRecords[row] : -1;
}

void TaskTablePanel::OnRowDoubleClick(int row)
{
    // The list reports the click before the double-click; the row is taken again in case it did not.
    OnRowClick(row);
    if (row >= 0)
        Q_EMIT ModifyAsked();
}

void TaskTablePanel::OnColumnClick(int column)
{
    m_sort.Next(column);
    const int count = m_list.GetItemCount();
    QStringList texts;
    texts.reserve(count);
    for (int row = 0; row < count; ++row) {
        m_list.SetItemData(row, quintptr(row));
        texts.append(m_list.GetItemText(row, column));
    }
    const int direction = m_sort.direction;
    m_list.SortItems([&texts, direction](quintptr a, quintptr b) {
        return CompareSortTexts(texts[qsizetype(a)], texts[qsizetype(b)], direction);
    });
    // Rows moved; their records move with them, and so does the selection, as the highlight does.
    QList<int> records(count, -1);
    int selected = -1;
    for (int row = 0; row < count; ++row) {
        const auto from = qsizetype(m_list.GetItemData(row));
        if (from < m_rowRecords.size())
            records[row] = m_rowRecords[from];
        if (from == m_selectedRow)
            selected = row;
    }
    m_rowRecords = records;
    if (m_selectedRow >= 0)
        m_selectedRow = selected;
    m_list.horizontalHeader()->setSortIndicator(column,
                                                direction == 1 ? Qt::AscendingOrder : Qt::DescendingOrder);
    m_list.horizontalHeader()->setSortIndicatorShown(true);
}

void TaskTablePanel::ShowStored()
{
    const int picked = m_selectedRow >= 0 && m_selectedRow < RowCount() ? m_selectedRow : -1;
    const std::optional<TaskRecord> chosen = picked >= 0 ? std::optional(RowOf(*this, picked)) : std::nullopt;
    const int likely = RecordOfRow(picked);
    Show(m_filter);
    m_selectedRow = -1;
    m_selectedRecord = -1;
    m_list.clearSelection();
    if (const int row =
            chosen ? RowOfTask(*this, *chosen, static_cast<int>(m_rowRecords.indexOf(likely))) : -1;
        row >= 0) {
        m_list.selectRow(row);
        OnRowClick(row);
    }
}

void TaskTablePanel::RefillAll()
{
    Show(TaskFilter::All);
}

int TaskTablePanel::RowCount() const
{
    return m_list.GetItemCount();
}

int TaskTablePanel::AppendEmptyRow()
{
    // A row appended to the whole table in file order is the record stored after the last one,
    // so it can be clicked and edited as soon as it is saved.
    bool fileOrder = m_listsEveryTask;
    for (int row = 0; row < m_rowRecords.size() && fileOrder; ++row)
        fileOrder = m_rowRecords[row] == row;
    const int row = m_list.InsertItem(m_list.GetItemCount(), QString());
    m_rowRecords.insert(row, fileOrder && row == m_rowRecords.size() ? row : -1);
    return row;
}

void TaskTablePanel::SetCell(int row, int column, const QString& text)
{
    // The output and the schedules as stored have no column of their own; the row's first item
    // keeps them, so they move with a sort.
    if (column == ColOutput || column == ColSchedule) {
        if (QTableWidgetItem* first = m_list.item(row, 0))
            first->setData(column == ColOutput ? kOutputRole : kScheduleRole, text);
        if (column == ColSchedule)
            m_list.SetItemText(row, kScheduleColumn, TaskScheduleNames(text).join(QStringLiteral(", ")));
        return;
    }
    m_list.SetItemText(row, column, text);
}

QString TaskTablePanel::Cell(int row, int column) const
{
    if (column == ColOutput || column == ColSchedule) {
        const QTableWidgetItem* first = m_list.item(row, 0);
        return first ? first->data(column == ColOutput ? kOutputRole : kScheduleRole).toString() : QString();
    }
    return m_list.GetItemText(row, column);
}

void TaskTablePanel::RemoveRow(int row)
{
    if (row < 0 || row >= m_list.GetItemCount())
        return;
    const int record = RecordOfRow(row);
    m_list.removeRow(row);
    ForgetHighlight(&m_list);
    if (row < m_rowRecords.size())
        m_rowRecords.removeAt(row);
    if (!m_removingStored) {
        m_listsEveryTask = false; // the row's record is still stored
    } else if (record >= 0) {
        // The record has just left song.ini: those stored after it moved up one place.
        for (int& r : m_rowRecords)
            if (r > record)
                --r;
        if (m_selectedRecord > record)
            --m_selectedRecord;
    }
    // The selection keeps naming the row it named; a removed selected row leaves none, rather
    // than one the user did not pick.
    const bool selectedGone = row == m_selectedRow || (record >= 0 && record == m_selectedRecord);
    if (selectedGone) {
        m_selectedRow = -1;
        m_selectedRecord = -1;
    } else if (row < m_selectedRow) {
        --m_selectedRow;
    }
}

int TaskTablePanel::RecordOfRow(int row) const
{
    return row >= 0 && row < m_rowRecords.size() ? m_rowRecords[row] : -1;
}

bool TaskTablePanel::PickRecord(int record)
{
    int row = static_cast<int>(m_rowRecords.indexOf(record));
    if (row < 0) {
        // The table's filter hides it: show every task, as the table's own "All" would.
        Show(TaskFilter::All);
        row = static_cast<int>(m_rowRecords.indexOf(record));
    }
    if (row < 0)
        return false;
    OnRowClick(row);
    return true;
}
