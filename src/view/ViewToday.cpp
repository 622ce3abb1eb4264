#include "platform/AsRunLog.h"
#include "playback/TaskPlayback.h"
#include "store/Holidays.h"
#include "view/MainForm.h"
#include "view/ViewScheduling.h"

// What the day's plan needs from the form: the boxes and times the scheduler reads at every
// event, the playing task, and today's as-run log.
DayInputs MainForm::TodayInputs(const QString& nowText) const
{
    DayInputs in;
    in.nowText = nowText;
    for (int i = 0; i < static_cast<int>(in.boxes.size()); ++i)
        in.boxes[static_cast<std::size_t>(i)] = m_scheduling->WeekdayBoxChecked(i);
    in.holidays = g_holidays;
    in.shutdownTime = m_scheduling->ShutdownTime();
    in.shutdownBox = m_scheduling->ShutdownBoxChecked();
    const ::Playback& playback = m_scheduling->Play();
    for (const QString& output : QStringList{QString()} + playback.OutputsPlayed())
        if (playback.IsPlayingOn(output))
            in.playing.insert(output, playback.PlaybackOn(output)->TaskName());
    in.events = ReadTodaysEvents(m_services.log.Path(), nowText.left(10));
    in.playlist = [](const QString& name) { return CheckPlaylist(name); };
    in.calendar = &m_daySchedules;
    return in;
}

void MainForm::ReplaceDaySchedules(const ScheduleCalendar& calendar)
{
    m_daySchedules = calendar;
    m_scheduling->SetDaySchedules(&m_daySchedules);
}

void MainForm::OnModifyRecord(int record)
{
    int row = static_cast<int>(m_rowRecords.indexOf(record));
    if (row < 0) {
        // The table's filter hides it: show every task, as the table's own "All" would.
        OnShowAll();
        row = static_cast<int>(m_rowRecords.indexOf(record));
    }
    if (row >= 0)
        OnRowDoubleClick(row);
}

bool MainForm::IsPlaying() const
{
    return m_scheduling->Play().IsPlayingOn(QString());
}

void MainForm::OnStopOutput(const QString& output)
{
    m_scheduling->Play().StopByUserOn(output);
}

void MainForm::RingTask(int slot, const QStringList& outputs)
{
    for (const QString& output : outputs)
        m_scheduling->Ring(slot, output);
}
