#include "view/TaskSort.h"

int g_sortColumn = -1;
int g_sortDirection = 1;

void NextSortState(int column)
{
    if (column != g_sortColumn) {
        g_sortColumn = column;
        g_sortDirection = 1;
    } else {
        g_sortDirection = g_sortDirection == 1 ? -1 : 1;
    }
}

int CompareSortTexts(const QString& a, const QString& b, int direction)
{
    const int c = QString::compare(a, b, Qt::CaseSensitive);
    const int sign = c < 0 ? -1 : (c > 0 ? 1 : 0);
    return direction == 1 ? sign : -sign;
}
