#pragma once

#include <QAbstractItemDelegate>

class TaskListWidget;

// Paints every cell of TaskListWidget itself: rule colours, the shared alignment codes, the UI font's
// line height for the vertical place, no focus rectangle.
class ListCellDelegate : public QAbstractItemDelegate {
    Q_OBJECT
public:
    explicit ListCellDelegate(TaskListWidget* list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    TaskListWidget* m_list;
};
