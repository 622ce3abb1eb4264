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
