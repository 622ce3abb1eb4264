#pragma once

#include "editing/TaskDialog.h"

// "Add new task of timed playback": on OK the new task is appended to song.ini and its
// playlist written; the view's table then shows every stored task with the new one last.
class AddTaskDialog final : public TaskDialog {
    Q_OBJECT
public:
    AddTaskDialog(TaskTableView& table, MessageBoxes& messages, FilePickers& pickers, const Clock& clock,
                  QWidget* parent = nullptr);

    void OnOK() override;
};
