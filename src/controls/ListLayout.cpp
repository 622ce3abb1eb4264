#include "controls/ListLayout.h"

#include <algorithm>

QChar AlignmentCodeForFormat(int format)
{
    switch (format) {
    case 0:
        return u'0';
    case 1:
        return u'2';
    case 2:
        return u'1';
    default:
        return u'1';
    }
}

Qt::Alignment AlignmentForColumn(const QString& codes, int index)
{
    if (index < 0 || index >= codes.size())
        return Qt::AlignHCenter;
    switch (codes.at(index).unicode()) {
    case u'0':
        return Qt::AlignLeft;
    case u'2':
        return Qt::AlignRight;
    default:
        return Qt::AlignHCenter;
    }
}

QRect CellLabelRect(const QRect& cell, int column)
{
    return column == 0 ? cell.adjusted(2, 0, 0, 0) : cell;
}

CellLayout ComputeCellLayout(const QRect& label, int column, int uiLineHeight)
{
    CellLayout layout;
    layout.fill = column == 0 ? label.adjusted(-2, 0, 0, 0) : label;
    const int offset = (label.height() - uiLineHeight) / 2;
    layout.text = label.translated(0, offset);
    return layout;
}

QRect HeaderTextRect(const QRect& item, Qt::Alignment horizontal, int fontLineHeight)
{
    QRect r = item;
    if (horizontal & Qt::AlignLeft)
        r.setLeft(r.left() + 3);
    else if (horizontal & Qt::AlignRight)
        r.setRight(r.right() - 3);
    const int offset = (r.height() - fontLineHeight) / 2;
    return r.translated(0, offset);
}

int HeaderHeight(int naturalHeight, float factor)
{
    return static_cast<int>(static_cast<float>(naturalHeight) * factor);
}

QList<int> FitColumnWidths(const QList<int>& widths, int lastMinimum, int available)
{
    if (widths.isEmpty() || available <= 0)
        return widths;
    QList<int> fitted = widths;
    int others = 0;
    for (qsizetype i = 0; i + 1 < widths.size(); ++i)
        others += widths[i];
    const int room = available - lastMinimum;
    if (others > room && others > 0) {
        const double share = std::max(0.5, static_cast<double>(std::max(room, 0)) / others);
        others = 0;
        for (qsizetype i = 0; i + 1 < widths.size(); ++i) {
            fitted[i] = static_cast<int>(widths[i] * share);
            others += fitted[i];
        }
    }
    fitted.last() = std::max(lastMinimum, available - others);
    return fitted;
}
