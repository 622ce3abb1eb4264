#include "playback/Playback.h"
#include "view/MainForm.h"
#include "view/TodaySchedule.h"

void MainForm::OnModifyRecord(int record)
{
    if (m_table->PickRecord(record))
        OnModifyTask();
}

DayInputs MainForm::TodayInputs(const QString& nowText) const
{
    return ::TodayInputs(m_settings, m_playback, m_services.log, &m_daySchedules, nowText);
}

bool MainForm::IsPlaying() const
{
    return m_playback.IsPlayingOn(QString());
}

void MainForm::OnStopOutput(const QString& output)
{
    m_playback.StopByUserOn(output);
}

void MainForm::RingTask(int slot, const QStringList& outputs)
{
    for (const QString& output : outputs)
        Q_EMIT RingRequested(slot, output);
}

void MainForm::RingOnItsOutput(int slot)
{
    if (slot >= 0 && slot < g_tasks.size())
        RingTask(slot, {g_tasks.at(slot).Output});
}

void MainForm::OnRingNow()
{
    const int record = m_table->SelectedRecord();
    if (record < 0) {
        m_services.messages.tell(this, QString(), tr("Click the task to ring in the table first."),
                                 MessageBoxes::Icon::Information);
        return;
    }
    RingOnItsOutput(record);
}
