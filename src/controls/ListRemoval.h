#pragma once

class QAbstractItemView;
class QListWidget;

// After a line leaves a list, the list would move its selection to the next line by itself, and
// a second press (or a double press) would then remove a line the user never picked. These leave
// nothing selected and no current line.
void ForgetHighlight(QAbstractItemView* view);
// Removes the selected line of a single-selection list box, if any, then forgets the highlight.
void RemoveSelectedLine(QListWidget* list);
