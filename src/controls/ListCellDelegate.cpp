#include "controls/ListCellDelegate.h"

#include "controls/ListLayout.h"
#include "controls/TaskListWidget.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr int kMaxCellText = 255;
}

ListCellDelegate::ListCellDelegate(TaskListWidget* list) : QAbstractItemDelegate(list), m_list(list) {}

void ListCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    const int row = index.row();
    const int col = index.column();
    const bool selected = option.state & QStyle::State_Selected;
    const CellLayout layout =
        ComputeCellLayout(CellLabelRect(option.rect, col), col, QFontMetrics(QApplication::font()).height());

    painter->save();
    const QColor back = selected ? m_list->palette().color(QPalette::Active, QPalette::Highlight)
                                 : m_list->CellBackColor(row, col);
    painter->fillRect(layout.fill, back);

    // Selected rows keep their rule colour for the text on purpose: the stripes stay readable.
    painter->setPen(m_list->CellTextColor(row, col));
    painter->setFont(m_list->RowFont());
    painter->setClipRect(layout.text.intersected(option.rect), Qt::IntersectClip);
    const QString text = index.data(Qt::DisplayRole).toString().left(kMaxCellText);
    painter->drawText(layout.text,
                      int(AlignmentForColumn(m_list->m_header->m_alignments, col) | Qt::AlignTop), text);
    painter->restore();
}

QSize ListCellDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const QFontMetrics fm(m_list->RowFont());
    return QSize(fm.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 6, fm.height());
}
