#pragma once

#include "editing/TaskDialog.h"
#include "store/TaskStore.h"

// "Modify the task of timed palyback": opens on the cells of the selected row and on OK
// rewrites that record in place. A new name gets a new playlist file; the old file stays.
class ModifyTaskDialog final : public TaskDialog {
    Q_OBJECT
public:
    // handOver: the cells of the selected row; record: its position in song.ini when opened. On OK
    // the task is found again by its hand-over (record first); when song.ini no longer holds it,
    // the user is told and nothing changes.
    ModifyTaskDialog(const TaskRecord& handOver, int record, TaskTableView& table, MessageBoxes& messages,
                     FilePickers& pickers, const Clock& clock, QWidget* parent = nullptr);

    void OnOK() override;

protected:
    bool TimesAsStored(const QList<CellText>& cells) const override;

private:
    void LoadHandOver(const TaskRecord& handOver);
    void ShowVolume(const QString& volume);

    TaskRecord m_handOver; // as the table showed it when the dialog opened
    int m_record;
    QString m_formerName; // a name kept as it was may stay shared with another task
    QString m_formerStart;
    QString m_formerEnd;
};
