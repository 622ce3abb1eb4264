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

void MainForm::OnStopOutput(const QString& output)
{
    m_playback.StopByUserOn(output);
}

void MainForm::ReplaceDaySchedules(const ScheduleCalendar& calendar)
{
    m_daySchedules = calendar;
    Q_EMIT DaySchedulesReplaced(&m_daySchedules);
}

void MainForm::RingTask(int slot, const QStringList& outputs)
{
    for (const QString& output : outputs)
        Q_EMIT RingRequested(slot, output);
}
