#include "editing/TaskCommands.h"
#include "playback/Playback.h"
#include "view/CVesperView.h"

// The task commands live with the dialogs; the view hands them its table and seams.
void CVesperView::OnAddTask()
{
    Editing::OnAddTask(this, *this, m_services.messages, m_services.pickers, m_services.clock,
                       m_services.outputs);
}

void CVesperView::OnModifyTask()
{
    Editing::OnModifyTask(this, *this, m_services.messages, m_services.pickers, m_services.clock,
                          m_services.outputs);
}

void CVesperView::OnDeleteTask()
{
    // The command removes the deleted record's row only once song.ini no longer holds it.
    m_deleteCommandRunning = true;
    Editing::OnDeleteTask(this, *this, m_services.messages);
    m_deleteCommandRunning = false;
}

void CVesperView::OnStopPlaying()
{
    m_playback.StopByUserOn(QString());
}
