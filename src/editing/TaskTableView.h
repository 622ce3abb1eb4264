#pragma once

#include <QString>

class TaskStore;

// What the editing commands need of the main view's task table.
// Rows are display positions; each row also knows its record's position in song.ini.
class TaskTableView {
public:
    virtual ~TaskTableView() = default;
    // Refill the table with every stored task in file order (the "All" fill).
    virtual void RefillAll() = 0;
    // The table in force, which the editing commands save to and the scheduler reads.
    virtual TaskStore& Stored() = 0;
    virtual int RowCount() const = 0;
    // Appends an empty row and returns its index.
    virtual int AppendEmptyRow() = 0;
    virtual void SetCell(int row, int column, const QString& text) = 0;
    virtual QString Cell(int row, int column) const = 0;
    virtual void RemoveRow(int row) = 0;
    // song.ini position of the record whose row was last clicked, -1 when none.
    // It stays valid across RefillAll(): after a refill, row == record position.
    virtual int SelectedRecord() const = 0;
    // Display position of the row last clicked, -1 when none.
    virtual int SelectedRow() const = 0;
    // song.ini position of the record shown in this row, -1 for a row added by an edit.
    virtual int RecordOfRow(int row) const = 0;
};
