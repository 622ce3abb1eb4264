#include "editing/CDaySchedulesDlg.h"
#include "view/MainForm.h"

void MainForm::OnDaySchedules()
{
    CDaySchedulesDlg dialog(m_daySchedules, ReadAllRows(), m_services.messages, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    ReplaceDaySchedules(dialog.Calendar());
    // A rename or a delete may have changed tasks' schedules: the table shows them.
    RefillAll();
}
