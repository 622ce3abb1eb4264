#include "view/TaskSort.h"

void TaskSort::Next(int clicked)
{
    if (clicked != column) {
        column = clicked;
        direction = 1;
    } else {
        direction = direction == 1 ? -1 : 1;
    }
}

int CompareSortTexts(const QString& a, const QString& b, int direction)
{
    const int c = QString::compare(a, b, Qt::CaseSensitive);
    const int sign = c < 0 ? -1 : (c > 0 ? 1 : 0);
    return direction == 1 ? sign : -sign;
}
