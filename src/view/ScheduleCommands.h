#pragma once

#include "store/DaySchedules.h"
#include "view/CalendarSubscriber.h"
#include "view/ViewServices.h"

#include <QObject>

class Playback;
class SettingsPanel;
class TaskTablePanel;
class QWidget;

// The main form's commands that change the schedule: Add, Modify and Delete a task, the day
// schedules, a holiday import and a calendar subscription. It keeps the day schedules in force.
// While the schedule is managed elsewhere every one of them does nothing.
class ScheduleCommands : public QObject {
    Q_OBJECT
public:
    // Everything outlives the commands; form parents their dialogs.
    ScheduleCommands(QWidget& form, TaskTablePanel& table, SettingsPanel& settings,
                     const ViewServices& services, const Playback& playback);

    void OnAddTask();
    void OnModifyTask();
    void OnDeleteTask();
    // The Modify dialog on the task stored at this song.ini position, as a double-click on its row.
    void OnModifyRecord(int record);
    // Operation > "Day schedules…": on OK the calendar in force is the one saved.
    void OnDaySchedules();
    // "Import holidays from a calendar file…": whole days of .ics files join the holiday list.
    void OnImportHolidays();
    // "Subscribe to a calendar address…": a calendar fetched now, at every start and daily.
    void OnSubscribeCalendar();
    // The subscriptions stored, fetched now and daily.
    void StartSubscriptions();

    void SetEditable(bool editable) { m_editable = editable; }
    bool Editable() const { return m_editable; }
    // The day schedules in force; replaced as one when saved by the dialog or read again.
    const ScheduleCalendar& DaySchedules() const { return m_daySchedules; }
    void ReplaceDaySchedules(const ScheduleCalendar& calendar);

Q_SIGNALS:
    // The calendar stays where it is until the next replacement.
    void DaySchedulesReplaced(const ScheduleCalendar* calendar);

private:
    CalendarSubscriber& Subscriber();
    CalendarSubscriber::Services CalendarServices();

    QWidget& m_form;
    TaskTablePanel& m_table;
    SettingsPanel& m_settings;
    ViewServices m_services;
    const Playback& m_playback;
    CalendarSubscriber* m_subscriber = nullptr;
    ScheduleCalendar m_daySchedules;
    bool m_editable = true;
};
