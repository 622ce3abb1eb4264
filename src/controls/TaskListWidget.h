#pragma once

#include "controls/ColorRule.h"
#include "controls/TaskListHeader.h"

#include <QTableWidget>
#include <functional>

// The task table's report list: owner-drawn rows at a fixed height, colours per column and per cell,
// one alignment per column shared by header and cells, and a gradient header.
// Rows and columns are display positions counted from 0. Colours are 0x00BBGGRR.
class TaskListWidget : public QTableWidget {
    Q_OBJECT
public:
    // Extended style bits understood by SetExtendedStyle (0x1A1 in the task table).
    static constexpr quint32 kGridLines = 0x1;
    static constexpr quint32 kFullRowSelect = 0x20;
    static constexpr quint32 kTwoClickActivate = 0x80;
    static constexpr quint32 kFlatScrollBars = 0x100;

    explicit TaskListWidget(QWidget* parent = nullptr);

    // Appends the heading and alignment code (format 0 left, 1 right, 2 centre, other centre) in call
    // order, then inserts the column; returns the new column's index or -1.
    int InsertColumn(int column, const QString& heading, int format = 0, int width = -1, int subItem = -1);

    void SetColumnBackColor(int column, quint32 color);
    void SetCellBackColor(int column, int row, quint32 color);
    void SetColumnTextColor(int column, quint32 color);
    void SetCellTextColor(int column, int row, quint32 color);
    void SetRowFont(int height, int width);
    // 0 or less keeps the natural row height. Takes effect at once, without moving or resizing the list.
    void SetRowHeight(int height);

    void SetHeaderHeightScale(float factor);
    void SetHeaderFont(int height, int width);
    void SetHeaderTextColor(quint32 color);

    void SetExtendedStyle(quint32 style);
    quint32 GetExtendedStyle() const { return m_extendedStyle; }

    // What the view needs of a report list.
    void SetRedraw(bool redraw);
    void DeleteAllItems();
    int GetItemCount() const;
    // Inserts a row at row (clamped to the end) and returns its index.
    int InsertItem(int row, const QString& firstText);
    bool SetItemText(int row, int col, const QString& text);
    QString GetItemText(int row, int col) const;
    bool SetItemData(int row, quintptr data);
    quintptr GetItemData(int row) const;
    // Stable sort of the rows by comparing their item data: compare < 0 puts a before b.
    void SortItems(const std::function<int(quintptr a, quintptr b)>& compare);
    int GetColumnCount() const;

    // Colours a cell would be painted with when not selected (rules, then defaults).
    QColor CellBackColor(int row, int col) const;
    QColor CellTextColor(int row, int col) const;
    QFont RowFont() const { return m_rowFont; }
    int NaturalRowHeight() const { return m_naturalRowHeight; }

    TaskListHeader* m_header; // owned by the view as its horizontal header
    int m_rowHeight = 0;
    ColorRules m_columnBackRules;
    ColorRules m_cellBackRules;
    ColorRules m_columnTextRules;
    ColorRules m_cellTextRules;
    quint32 m_textColor = 0x00000000;
    int m_fontSize = 12;
    int m_fontWidth = 0;

Q_SIGNALS:
    // -1 when the click hit no row (below the last one).
    void RowClicked(int row);
    void RowDoubleClicked(int row);
    void ColumnClicked(int col);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void ApplyRowHeight();
    void RelayoutHeader();

    QFont m_rowFont;
    int m_naturalRowHeight = 0;
    quint32 m_extendedStyle = 0;
};
