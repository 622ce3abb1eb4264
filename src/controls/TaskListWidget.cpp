#include "controls/TaskListWidget.h"

#include "controls/ListCellDelegate.h"
#include "controls/ListFont.h"
#include "controls/ListLayout.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <algorithm>
#include <numeric>

namespace {
constexpr int kItemDataRole = Qt::UserRole + 1;
}

TaskListWidget::TaskListWidget(QWidget* parent) : QTableWidget(parent), m_header(new TaskListHeader(this))
{
    setHorizontalHeader(m_header);
    verticalHeader()->hide();
    m_naturalRowHeight = verticalHeader()->defaultSectionSize();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    setItemDelegate(new ListCellDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setTabKeyNavigation(false); // Tab goes on to the next control; the arrow keys move within the list
    setWordWrap(false);
    setCornerButtonEnabled(false);
    m_rowFont = SongFont(m_fontSize, m_fontWidth);
    SetExtendedStyle(0);
    connect(m_header, &QHeaderView::sectionClicked, this, &TaskListWidget::ColumnClicked);
}

int TaskListWidget::InsertColumn(int column, const QString& heading, int format, int width, int /*subItem*/)
{
    m_header->m_headings.append(heading);
    m_header->m_alignments.append(AlignmentCodeForFormat(format));
    if (column < 0)
        return -1;
    const int at = std::min(column, columnCount());
    insertColumn(at);
    // The header paints from m_headings; the item text is for accessibility and tool-tips only.
    setHorizontalHeaderItem(at, new QTableWidgetItem(heading));
    if (width >= 0)
        setColumnWidth(at, width);
    return at;
}

void TaskListWidget::SetColumnBackColor(int column, quint32 color)
{
    m_columnBackRules.push_back({0, column, color});
}

void TaskListWidget::SetCellBackColor(int column, int row, quint32 color)
{
    m_cellBackRules.push_back({row, column, color});
}

void TaskListWidget::SetColumnTextColor(int column, quint32 color)
{
    m_columnTextRules.push_back({0, column, color});
}

void TaskListWidget::SetCellTextColor(int column, int row, quint32 color)
{
    m_cellTextRules.push_back({row, column, color});
}

void TaskListWidget::SetRowFont(int height, int width)
{
    m_fontSize = height;
    m_fontWidth = width;
    m_rowFont = SongFont(m_fontSize, m_fontWidth);
}

void TaskListWidget::SetRowHeight(int height)
{
    m_rowHeight = height;
    ApplyRowHeight();
}

void TaskListWidget::ApplyRowHeight()
{
    // Every row follows the default size, so changing it re-measures all rows in place.
    verticalHeader()->setDefaultSectionSize(m_rowHeight > 0 ? m_rowHeight : m_naturalRowHeight);
}

void TaskListWidget::SetHeaderHeightScale(float factor)
{
    m_header->m_heightScale = factor;
    RelayoutHeader();
}

void TaskListWidget::RelayoutHeader()
{
    m_header->updateGeometry();
    updateGeometries();
}

void TaskListWidget::SetHeaderFont(int height, int width)
{
    m_header->m_fontSize = height;
    m_header->m_fontWidth = width;
}

void TaskListWidget::SetHeaderTextColor(quint32 color)
{
    m_header->m_textColor = color;
}

void TaskListWidget::SetExtendedStyle(quint32 style)
{
    m_extendedStyle = style;
    setShowGrid(style & kGridLines);
    setSelectionBehavior((style & kFullRowSelect) ? QAbstractItemView::SelectRows
                                                  : QAbstractItemView::SelectItems);
}

void TaskListWidget::SetRedraw(bool redraw)
{
    setUpdatesEnabled(redraw);
    if (redraw)
        viewport()->update();
}

void TaskListWidget::DeleteAllItems()
{
    setRowCount(0);
}

int TaskListWidget::GetItemCount() const
{
    return rowCount();
}

int TaskListWidget::InsertItem(int row, const QString& firstText)
{
    const int at = std::clamp(row, 0, rowCount());
    insertRow(at);
    auto* item = new QTableWidgetItem(firstText);
    item->setData(kItemDataRole, QVariant::fromValue<quintptr>(0));
    setItem(at, 0, item);
    return at;
}

bool TaskListWidget::SetItemText(int row, int col, const QString& text)
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
        return false;
    if (QTableWidgetItem* cell = item(row, col))
        cell->setText(text);
    else
        setItem(row, col, new QTableWidgetItem(text));
    return true;
}

QString TaskListWidget::GetItemText(int row, int col) const
{
    const QTableWidgetItem* cell = item(row, col);
    return cell ? cell->text() : QString();
}

bool TaskListWidget::SetItemData(int row, quintptr data)
{
    if (row < 0 || row >= rowCount())
        return false;
    QTableWidgetItem* first = item(row, 0);
    if (!first) {
        first = new QTableWidgetItem;
        setItem(row, 0, first);
    }
    first->setData(kItemDataRole, QVariant::fromValue<quintptr>(data));
    return true;
}

quintptr TaskListWidget::GetItemData(int row) const
{
    const QTableWidgetItem* first = item(row, 0);
    return first ? first->data(kItemDataRole).value<quintptr>() : 0;
}

void TaskListWidget::SortItems(const std::function<int(quintptr a, quintptr b)>& compare)
{
    const int rows = rowCount();
    const int cols = columnCount();
    std::vector<int> order(static_cast<size_t>(rows));
    std::iota(order.begin(), order.end(), 0);
    std::vector<quintptr> data(order.size());
    for (int r = 0; r < rows; ++r)
        data[static_cast<size_t>(r)] = GetItemData(r);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return compare(data[static_cast<size_t>(a)], data[static_cast<size_t>(b)]) < 0;
    });

    const int current = currentRow();
    std::vector<std::vector<QTableWidgetItem*>> taken(order.size());
    for (int r = 0; r < rows; ++r) {
        auto& line = taken[static_cast<size_t>(r)];
        line.reserve(static_cast<size_t>(cols));
        for (int c = 0; c < cols; ++c)
            line.push_back(takeItem(r, c));
    }
    const bool wasEnabled = updatesEnabled();
    setUpdatesEnabled(false);
    int newCurrent = -1;
    for (int r = 0; r < rows; ++r) {
        const int from = order[static_cast<size_t>(r)];
        if (from == current)
            newCurrent = r;
        for (int c = 0; c < cols; ++c)
            setItem(r, c, taken[static_cast<size_t>(from)][static_cast<size_t>(c)]);
    }
    if (newCurrent >= 0)
        setCurrentCell(newCurrent, std::max(0, currentColumn()));
    setUpdatesEnabled(wasEnabled);
}

int TaskListWidget::GetColumnCount() const
{
    return columnCount();
}

QColor TaskListWidget::CellBackColor(int row, int col) const
{
    const quint32 fallback = ToColorRef(palette().color(QPalette::Active, QPalette::Base));
    return FromColorRef(ResolveCellColor(m_cellBackRules, m_columnBackRules, row, col, fallback));
}

QColor TaskListWidget::CellTextColor(int row, int col) const
{
    return FromColorRef(ResolveCellColor(m_cellTextRules, m_columnTextRules, row, col, m_textColor));
}

void TaskListWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QTableWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        Q_EMIT RowClicked(indexAt(event->position().toPoint()).row());
}

void TaskListWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        Q_EMIT RowDoubleClicked(indexAt(event->position().toPoint()).row());
}
