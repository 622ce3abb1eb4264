#include "view/MainForm.h"

// Where the schedule is managed elsewhere, the form's own editing of it is off: the task buttons,
// the holidays, the weekday boxes and the daily shutdown. The table, the player, Stop and the
// volume stay.
void MainForm::SetScheduleEditable(bool editable)
{
    m_scheduleEditable = editable;
    for (FormId id : {FormId::AddTask, FormId::ModifyTask, FormId::DeleteTask})
        Control(id)->setEnabled(editable);
    m_settingsPanel->SetEditable(editable);
}
