#pragma once

#include "playback/TaskPlayback.h"
#include "schedule/DayPlan.h"
#include "store/DaySchedules.h"
#include "store/Settings.h"
#include "view/EarlierData.h"
#include "view/FormLayout.h"
#include "view/PlayAreaPanel.h"
#include "view/ScheduleCommands.h"
#include "view/SettingsPanel.h"
#include "view/StorageWarnings.h"
#include "view/TaskTablePanel.h"
#include "view/ViewServices.h"

#include <QString>
#include <QWidget>

class HolidayStore;
class TaskStore;
class PlayerWidget;
class Playback;
class ToolTipRelay;

// The main form: every control of the program, each placed by the form's layout table, and the
// panels that run them: the task table, the settings (weekdays, shutdown, holidays), the play
// area (what the default output plays, volume, status line) and the commands that change the
// schedule. It builds the controls, hands them to the panels and wires each control to its
// handler; the stored settings and the playing are objects of their own that it is given.
// Construct it, host it, then call OnInitialUpdate() once before showing the window; it says
// Loaded() once every stored state is loaded, when the scheduler may start. The mixer and the
// screen saver are asked from the event loop, once the window is up.
class MainForm : public QWidget {
    Q_OBJECT
public:
    // playback and settings outlive the form.
    MainForm(const ViewServices& services, ::Playback& playback, Settings& settings, TaskStore& tasks,
             HolidayStore& holidays, QWidget* parent = nullptr);

    // copied: what start-up found of an earlier version's data, said together with any
    // problem of the data folder.
    void OnInitialUpdate(const EarlierDataCopy& copied = {});

    // The control in this role, nullptr for a plain label.
    QWidget* Control(FormId id) const;
    // Size of the form in pixels (549 x 370 dialog units in the form font).
    QSize sizeHint() const override;

    PlayerWidget& Player() const;
    ToolTipRelay& ToolTips() const;
    // The task table: its fills, sort, picked row and the rows the editing commands change.
    TaskTablePanel& Table() const { return *m_table; }
    // The weekday boxes, the daily shutdown and the holiday dates.
    SettingsPanel& SettingsArea() const { return *m_settingsPanel; }
    // What the default output plays, the master volume and the status line.
    PlayAreaPanel& PlayArea() const { return *m_playArea; }
    // Add, Modify, Delete, the day schedules, holiday import and calendar subscriptions.
    ScheduleCommands& Commands() const { return *m_commands; }
    // What the user is told about the data folder and the as-run log.
    StorageWarnings& Warnings() const { return *m_warnings; }

    // Everything the day's plan reads, as the scheduler would read it this second.
    DayInputs TodayInputs(const QString& nowText) const;
    // The playing of every output.
    const ::Playback* Outputs() const { return &m_playback; }
    // What "Stop the Currently Playing" does, for an output other than the default one.
    void OnStopOutput(const QString& output);
    // Rings the task in this slot now on each of these outputs ("" = the default one), through
    // the scheduler's own start path (RingRequested, one per output).
    void RingTask(int slot, const QStringList& outputs);
    // Rings the task in this slot now on its own output, as its start second would.
    void RingOnItsOutput(int slot);
    // "Ring now" (Operation menu, the table's menu): the task of the row picked, at once.
    void OnRingNow();
    // Off while the schedule is managed elsewhere: the form's editing of tasks, holidays, weekday
    // boxes and the daily shutdown does nothing, and its controls are greyed.
    void SetScheduleEditable(bool editable);
    // The day schedules in force.
    const ScheduleCalendar& DaySchedules() const { return m_commands->DaySchedules(); }
    const TaskStore& Tasks() const { return m_tasks; }
    const HolidayStore& Holidays() const { return m_holidays; }

Q_SIGNALS:
    // Every stored state is loaded: the scheduler's timers may start.
    void Loaded();
    // The day schedules in force were replaced; the calendar stays where it is until the next.
    void DaySchedulesReplaced(const ScheduleCalendar* calendar);
    // A task is asked for now on this output ("" = the default one).
    void RingRequested(int slot, const QString& output);
    // Backup > Import copied a backup into the data folder: every table is to be read again.
    void BackupImported();

private:
    void CreateControls();
    void ConnectControls(); // every control to its handler

    ViewServices m_services;
    ::Playback& m_playback;
    Settings& m_settings;
    TaskStore& m_tasks;
    HolidayStore& m_holidays;
    TaskTablePanel* m_table = nullptr;
    SettingsPanel* m_settingsPanel = nullptr;
    PlayAreaPanel* m_playArea = nullptr;
    ScheduleCommands* m_commands = nullptr;
    StorageWarnings* m_warnings = nullptr;
};
