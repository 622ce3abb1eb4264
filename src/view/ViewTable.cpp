#include "controls/ListRemoval.h"
#include "controls/TaskListWidget.h"
#include "editing/TaskFormLogic.h"
#include "platform/Clock.h"
#include "playback/Playback.h"
#include "store/TaskStore.h"
#include "view/MainForm.h"
#include "view/TaskSort.h"
#include "view/TodaySchedule.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QVariant>
#include <array>

namespace {

struct ColumnLook {
    const char* heading;
    int width;
    quint32 back; // 0x00BBGGRR
};

constexpr std::array<ColumnLook, 6> kColumns = {{
    {"The name of task", 130, 0x00F0F0FF},
    {"Start Time", 160, 0x00D8CBE4},
    {"End Time", 160, 0x00B2CDF9},
    {"Volume", 80, 0x00BAEFF7},
    {"Plaback Date", 188, 0x00CEE9CC},
    {"Playback Modes", 150, 0x00C4FF88},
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

void MainForm::ConfigureTaskList()
{
    m_taskList->installEventFilter(this);
    m_taskList->SetExtendedStyle(kTableStyle);
    for (int col = 0; col < int(kColumns.size()); ++col) {
        m_taskList->SetColumnBackColor(col, kColumns[col].back);
        m_taskList->SetColumnTextColor(col, kBlack);
    }
    m_taskList->SetRowHeight(kRowHeight);
    m_taskList->SetHeaderHeightScale(kHeaderScale);
    m_taskList->SetHeaderFont(kHeaderFontHeight, 0);
    m_taskList->SetHeaderTextColor(kWhite);
    m_taskList->SetRowFont(kRowFontHeight, 0);
    for (int col = 0; col < int(kColumns.size()); ++col)
        m_taskList->InsertColumn(col, QString::fromLatin1(kColumns[col].heading), 0, kColumns[col].width, -1);
    // After the seed's columns, so that none of them moves.
    m_taskList->SetColumnBackColor(kScheduleColumn, kScheduleBack);
    m_taskList->SetColumnTextColor(kScheduleColumn, kBlack);
    m_taskList->InsertColumn(kScheduleColumn, tr("Schedules"), 0, kScheduleWidth, -1);

    g_sortColumn = -1;
    g_sortDirection = 1;
    m_taskList->setProperty("SORT_COLUMN", 0);
    m_taskList->setProperty("SORT_DIRECTION", 1);
}

void MainForm::OnShowAll()
{
    FillTable(TaskFilter::All);
}

void MainForm::OnShowToday()
{
    FillTable(TaskFilter::Today);
}

void MainForm::OnShowWeek()
{
    FillTable(TaskFilter::Week);
}

void MainForm::OnShowMonth()
{
    FillTable(TaskFilter::Month);
}

void MainForm::FillTable(TaskFilter filter)
{
    m_taskList->SetRedraw(false);
    m_taskList->DeleteAllItems();
    m_taskList->horizontalHeader()->setSortIndicatorShown(false); // rows come in file order again
    m_rowRecords.clear();
    m_listsEveryTask = filter == TaskFilter::All;
    Q_EMIT FilterShown(filter);
    const QList<TaskRecord> records = ReadAllRows();
    const FilterDay day = MakeFilterDay(filter, ToTimeT(m_services.clock.now()));
    for (int i = 0; i < records.size(); ++i)
        if (ShowsTask(filter, records[i], day))
            AppendRow(records[i], i);
    m_taskList->SetRedraw(true);
}

void MainForm::AppendRow(const TaskRecord& record, int recordIndex)
{
    const int row = m_taskList->InsertItem(m_taskList->GetItemCount(), QString());
    const QString* cells[] = {&record.Name,   &record.Start, &record.End,
                              &record.Volume, &record.Days,  &record.PlayMode};
    for (int col = 0; col < 6; ++col)
        m_taskList->SetItemText(row, col, *cells[col]);
    SetCell(row, ColOutput, record.Output);
    SetCell(row, ColSchedule, record.Schedule);
    m_rowRecords.insert(row, recordIndex);
}

bool MainForm::eventFilter(QObject* watched, QEvent* event)
{
    // Moving the highlight with the keys picks that row as a click would, so that Modify and
    // Delete act on the row the user sees highlighted.
    if (watched == m_taskList && event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int row = m_taskList->currentRow();
        if (!key->isAutoRepeat() && kRowKeys.contains(Qt::Key(key->key())) && row >= 0 &&
            m_taskList->selectionModel()->isRowSelected(row))
            OnRowClick(row);
    }
    if (watched == m_taskList && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int row = m_taskList->currentRow();
        const bool onRow =
            row >= 0 && m_taskList->selectionModel()->isRowSelected(row) && key->modifiers() == 0;
        if (onRow && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            OnRowClick(row);
            OnModifyTask();
            return true;
        }
        if (onRow && key->key() == Qt::Key_Delete) {
            OnRowClick(row);
            OnDeleteTask();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainForm::OnRowClick(int row)
{
    m_selectedRow = row;
    m_selectedRecord = row >= 0 && row < m_rowRecords.size() ? m_rowRecords[row] : -1;
}

void MainForm::OnRowDoubleClick(int row)
{
    // The list reports the click before the double-click; the row is taken again in case it did not.
    OnRowClick(row);
    if (row >= 0)
        OnModifyTask();
}

void MainForm::OnColumnClick(int column)
{
    NextSortState(column);
    const int count = m_taskList->GetItemCount();
    QStringList texts;
    texts.reserve(count);
    for (int row = 0; row < count; ++row) {
        m_taskList->SetItemData(row, quintptr(row));
        texts.append(m_taskList->GetItemText(row, column));
    }
    const int direction = g_sortDirection;
    m_taskList->SortItems([&texts, direction](quintptr a, quintptr b) {
        return CompareSortTexts(texts[qsizetype(a)], texts[qsizetype(b)], direction);
    });
    // Rows moved; their records move with them, and so does the selection, as the highlight does.
    QList<int> records(count, -1);
    int selected = -1;
    for (int row = 0; row < count; ++row) {
        const auto from = qsizetype(m_taskList->GetItemData(row));
        if (from < m_rowRecords.size())
            records[row] = m_rowRecords[from];
        if (from == m_selectedRow)
            selected = row;
    }
    m_rowRecords = records;
    if (m_selectedRow >= 0)
        m_selectedRow = selected;
    m_taskList->horizontalHeader()->setSortIndicator(column, direction == 1 ? Qt::AscendingOrder
                                                                            : Qt::DescendingOrder);
    m_taskList->horizontalHeader()->setSortIndicatorShown(true);
}

void MainForm::RefillAll()
{
    OnShowAll();
}

int MainForm::RowCount() const
{
    return m_taskList->GetItemCount();
}

int MainForm::AppendEmptyRow()
{
    // A row appended to the whole table in file order is the record stored after the last one,
    // so it can be clicked and edited as soon as it is saved.
    bool fileOrder = m_listsEveryTask;
    for (int row = 0; row < m_rowRecords.size() && fileOrder; ++row)
        fileOrder = m_rowRecords[row] == row;
    const int row = m_taskList->InsertItem(m_taskList->GetItemCount(), QString());
    m_rowRecords.insert(row, fileOrder && row == m_rowRecords.size() ? row : -1);
    return row;
}

void MainForm::SetCell(int row, int column, const QString& text)
{
    // The output and the schedules as stored have no column of their own; the row's first item
    // keeps them, so they move with a sort.
    if (column == ColOutput || column == ColSchedule) {
        if (QTableWidgetItem* first = m_taskList->item(row, 0))
            first->setData(column == ColOutput ? kOutputRole : kScheduleRole, text);
        if (column == ColSchedule)
            m_taskList->SetItemText(row, kScheduleColumn, TaskScheduleNames(text).join(QStringLiteral(", ")));
        return;
    }
    m_taskList->SetItemText(row, column, text);
}

QString MainForm::Cell(int row, int column) const
{
    if (column == ColOutput || column == ColSchedule) {
        const QTableWidgetItem* first = m_taskList->item(row, 0);
        return first ? first->data(column == ColOutput ? kOutputRole : kScheduleRole).toString() : QString();
    }
    return m_taskList->GetItemText(row, column);
}

void MainForm::RemoveRow(int row)
{
    if (row < 0 || row >= m_taskList->GetItemCount())
        return;
    const int record = RecordOfRow(row);
    m_taskList->removeRow(row);
    ForgetHighlight(m_taskList);
    if (row < m_rowRecords.size())
        m_rowRecords.removeAt(row);
    if (!m_deleteCommandRunning) {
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

int MainForm::SelectedRecord() const
{
    return m_selectedRecord;
}

int MainForm::RecordOfRow(int row) const
{
    return row >= 0 && row < m_rowRecords.size() ? m_rowRecords[row] : -1;
}

void MainForm::OnModifyRecord(int record)
{
    int row = static_cast<int>(m_rowRecords.indexOf(record));
    if (row < 0) {
        // The table's filter hides it: show every task, as the table's own "All" would.
        OnShowAll();
        row = static_cast<int>(m_rowRecords.indexOf(record));
    }
    if (row >= 0)
        OnRowDoubleClick(row);
}

DayInputs MainForm::TodayInputs(const QString& nowText) const
{
    return ::TodayInputs(m_settings, m_playback, m_services.log, &m_daySchedules, nowText);
}

bool MainForm::IsPlaying() const
{
    return m_playback.IsPlayingOn(QString());
}

void MainForm::OnStopOutput(const QString& output)
{
    m_playback.StopByUserOn(output);
}

void MainForm::RingTask(int slot, const QStringList& outputs)
{
    for (const QString& output : outputs)
        Q_EMIT RingRequested(slot, output);
}
