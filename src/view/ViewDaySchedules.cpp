#include "editing/DaySchedulesDialog.h"
#include "view/MainForm.h"

void MainForm::OnDaySchedules()
{
    DaySchedulesDialog dialog(m_daySchedules, ReadAllRows(), m_services.messages, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    ReplaceDaySchedules(dialog.Calendar());
    // A rename or a delete may have changed tasks' schedules: the table shows them.
    m_table->RefillAll();
}
