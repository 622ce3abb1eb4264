#include "controls/ListRemoval.h"

#include <QItemSelectionModel>
#include <QListWidget>

void ForgetHighlight(QAbstractItemView* view)
{
    view->clearSelection();
    view->selectionModel()->clearCurrentIndex();
}

void RemoveSelectedLine(QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty())
        return;
    delete list->takeItem(list->row(selected.first()));
    ForgetHighlight(list);
}
