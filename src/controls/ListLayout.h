#pragma once

#include <QChar>
#include <QList>
#include <QRect>
#include <QString>
#include <Qt>

// Geometry of the colour list and its header, kept free of widgets so it can be checked directly.

// InsertColumn's format (0 left, 1 right, 2 centre) to the code the header and cells share:
// "0" left, "1" centre, "2" right; any other format centres.
QChar AlignmentCodeForFormat(int format);

// The code at position index of codes; a missing or unknown code centres.
Qt::Alignment AlignmentForColumn(const QString& codes, int index);

struct CellLayout {
    QRect fill;
    QRect text;
};

// Column 0 is filled 2 px further left than its label rectangle. The text sits in the label
// rectangle moved down by half the spare height over the UI font's line height (truncated toward
// zero), whatever font draws the cell.
CellLayout ComputeCellLayout(const QRect& label, int column, int uiLineHeight);

// Label rectangle of a cell out of the view's visual cell rectangle: column 0's label starts 2 px in,
// so its fill covers the whole cell.
QRect CellLabelRect(const QRect& cell, int column);

// Text rectangle of header item: left items 3 px in from the left edge, right items 3 px in from the
// right edge, then moved down by half the spare height over the header font's line height.
QRect HeaderTextRect(const QRect& item, Qt::Alignment horizontal, int fontLineHeight);

// Natural height times the factor, truncated toward zero.
int HeaderHeight(int naturalHeight, float factor);

// Column widths that let every column show in a view this many pixels wide. While they fit, the
// columns keep their widths and the last takes what is left; when they do not, the last keeps
// lastMinimum and the others give up the same share of theirs, never more than half (narrower
// than that they could not be read, and the view scrolls instead). Unchanged for a view with no
// width yet.
QList<int> FitColumnWidths(const QList<int>& widths, int lastMinimum, int available);
