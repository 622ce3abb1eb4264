#pragma once

#include <QString>

// Sort state of the task table, kept for the whole run.
extern int g_sortColumn;    // column of the last sort, -1 before the first
extern int g_sortDirection; // 1 ascending, -1 descending

// A heading click: a new column sorts ascending, the same column flips the direction.
void NextSortState(int column);
// Plain code-unit comparison (-1, 0, 1), negated when sorting descending.
int CompareSortTexts(const QString& a, const QString& b, int direction);
