#include "editing/TaskCommands.h"
#include "playback/Playback.h"
#include "view/MainForm.h"

namespace {
// A preview from the dialogs never sounds over a bell.
EntryPreview::BellOn BellsOf(const Playback& playback)
{
    return [&playback](const QString& output) { return playback.IsPlayingOn(output); };
}
} // namespace

// The task commands live with the dialogs; the view hands them its table and seams.
void MainForm::OnAddTask()
{
    if (!m_scheduleEditable)
        return;
    Editing::OnAddTask(this, *m_table, m_services.messages, m_services.pickers, m_services.clock,
                       m_services.outputs, m_daySchedules.names, BellsOf(m_playback));
}

void MainForm::OnModifyTask()
{
    if (!m_scheduleEditable)
        return;
    Editing::OnModifyTask(this, *m_table, m_services.messages, m_services.pickers, m_services.clock,
                          m_services.outputs, m_daySchedules.names, BellsOf(m_playback));
}

void MainForm::OnDeleteTask()
{
    if (!m_scheduleEditable)
        return;
    // The command removes the deleted record's row only once song.ini no longer holds it.
    m_table->SetRemovingStored(true);
    Editing::OnDeleteTask(this, *m_table, m_services.messages);
    m_table->SetRemovingStored(false);
}
