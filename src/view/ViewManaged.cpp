#include "view/MainForm.h"

// Where the schedule is managed elsewhere, the form's own editing of it is off: the task buttons,
// the holidays, the weekday boxes and the daily shutdown. The table, the player, Stop and the
// volume stay.
void MainForm::SetScheduleEditable(bool editable)
{
    m_scheduleEditable = editable;
    const FormId editing[] = {FormId::AddTask,      FormId::ModifyTask,    FormId::DeleteTask,
                              FormId::AddHoliday,   FormId::DeleteHoliday, FormId::HolidayDate,
                              FormId::HolidayList,  FormId::HolidayCheck,  FormId::ShutdownBox,
                              FormId::ShutdownTime, FormId::SaveShutdown};
    for (FormId id : editing) {
        if (QWidget* control = Control(id))
            control->setEnabled(editable);
    }
    for (int day = 0; day < 7; ++day) {
        if (QWidget* box = Control(WeekdayBox(day)))
            box->setEnabled(editable);
    }
}
