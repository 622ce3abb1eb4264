#pragma once

#include "editing/TaskTableView.h"
#include "store/TaskStore.h"

#include <QList>
#include <QStringList>
#include <algorithm>
#include <functional>

// The main view's task table in memory: it refills from song.ini, can be filtered and sorted
// like the real one, and each row remembers its record's position.
class FakeTaskTable final : public TaskTableView {
public:
    struct Row {
        QStringList cells;
        int record = -1;
    };

    void RefillAll() override
    {
        ++refills;
        rows.clear();
        const QList<TaskRecord> records = ReadAllRows();
        for (int i = 0; i < records.size(); ++i) {
            const TaskRecord& r = records[i];
            rows.append({{r.Name, r.Start, r.End, r.Volume, r.Days, r.PlayMode, r.Output, r.Schedule}, i});
        }
    }
    TaskStore& Stored() override { return stored; }
    int RowCount() const override { return int(rows.size()); }
    int AppendEmptyRow() override
    {
        rows.append({QStringList(8), -1});
        return int(rows.size()) - 1;
    }
    void SetCell(int row, int column, const QString& text) override { rows[row].cells[column] = text; }
    QString Cell(int row, int column) const override { return rows[row].cells[column]; }
    void RemoveRow(int row) override { rows.removeAt(row); }
    int SelectedRecord() const override { return selectedRecord; }
    int SelectedRow() const override { return selectedRow; }
    int RecordOfRow(int row) const override { return row >= 0 && row < rows.size() ? rows[row].record : -1; }

    // A click on a display row (-1: below the last row).
    void Click(int row)
    {
        selectedRow = row;
        selectedRecord = row >= 0 && row < rows.size() ? rows[row].record : -1;
    }
    void Filter(const std::function<bool(const Row&)>& keep)
    {
        rows.erase(std::remove_if(rows.begin(), rows.end(), [&](const Row& r) { return !keep(r); }),
                   rows.end());
    }
    void SortDescending(int column)
    {
        std::stable_sort(rows.begin(), rows.end(),
                         [column](const Row& a, const Row& b) { return a.cells[column] > b.cells[column]; });
    }

    QList<Row> rows;
    TaskStore stored; // the table in force, as the editing commands save it
    int selectedRow = -1;
    int selectedRecord = -1;
    int refills = 0;
};
