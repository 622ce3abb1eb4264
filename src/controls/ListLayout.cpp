#include "controls/ListLayout.h"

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
