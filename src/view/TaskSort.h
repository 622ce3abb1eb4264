#pragma once

#include <QString>

// Sort state of the task table, kept by the form for the whole run.
struct TaskSort {
    int column = -1;   // column of the last sort, -1 before the first
    int direction = 1; // 1 ascending, -1 descending

    // A heading click: a new column sorts ascending, the same column flips the direction.
    void Next(int clicked);
};

// Plain code-unit comparison (-1, 0, 1), negated when sorting descending.
int CompareSortTexts(const QString& a, const QString& b, int direction);
