#pragma once

#include "platform/UnattendedBox.h"
#include "playback/TaskPlayback.h"
#include "schedule/DayPlan.h"
#include "store/DaySchedules.h"
#include "store/Settings.h"
#include "view/EarlierData.h"
#include "view/FormLayout.h"
#include "view/PlayAreaPanel.h"
#include "view/SettingsPanel.h"
#include "view/TaskTablePanel.h"
#include "view/ViewServices.h"
#include "view/WindowDrag.h"

#include <QString>
#include <QWidget>
#include <memory>

class CalendarSubscriber;
class PlayAreaPanel;
class PlayerWidget;
class Playback;
class SettingsPanel;
class TaskPlayback;
class ToolTipRelay;
struct TaskRecord;
struct WriteResult;

// The main form: every control of the program, the task table and its filters, the
// settings panel, holidays, shutdown time, volume and manual-play area, which shows what the
// default output plays. It builds and shows widgets; the stored settings and the playing are
// objects of their own that it is given. Construct it, host it, then call OnInitialUpdate()
// once before showing the window; it says Loaded() once every stored state is loaded, when the
// scheduler may start. The mixer and the screen saver are asked from the event loop, once the
// window is up.
class MainForm : public QWidget {
    Q_OBJECT
public:
    // playback and settings outlive the form.
    MainForm(const ViewServices& services, ::Playback& playback, Settings& settings,
             QWidget* parent = nullptr);
    ~MainForm() override;

    // copied: what start-up found of an earlier version's data, said together with any
    // problem of the data folder.
    void OnInitialUpdate(const EarlierDataCopy& copied = {});
    // A data-folder problem for the user and the log; while one such box is open, a later one
    // is only logged.
    void ReportDataFolder(const QString& text, MessageBoxes::Icon icon = MessageBoxes::Icon::Warning);
    // The as-run log could not be written (told once per run; the events wait in memory).
    void ReportLogFailure(const QString& reason);

    // The control in this role, nullptr for a plain label.
    QWidget* Control(FormId id) const;
    // Size of the form in pixels (549 x 370 dialog units in the form font).
    QSize sizeHint() const override;
    // The area the frame keeps scrollable, in pixels.
    static QSize ScrollSize() { return {800, 600}; }

    PlayerWidget& Player() const { return *m_player; }
    ToolTipRelay& ToolTips() const { return *m_toolTip; }
    // The task table: its fills, sort, picked row and the rows the editing commands change.
    TaskTablePanel& Table() const { return *m_table; }
    static QString WelcomeText();

    // The weekday boxes, the daily shutdown and the holiday dates.
    SettingsPanel& SettingsArea() const { return *m_settingsPanel; }
    // What the default output plays, the master volume and the status line.
    PlayAreaPanel& PlayArea() const { return *m_playArea; }

public Q_SLOTS:
    void OnAddTask();
    void OnModifyTask();
    void OnDeleteTask();
    // "Import holidays from a calendar file…": whole days of .ics files join the holiday list.
    void OnImportHolidays();
    // "Subscribe to a calendar address…": a calendar fetched now, at every start and daily.
    void OnSubscribeCalendar();
    // Operation > "Day schedules…": on OK the calendar in force is the one saved.
    void OnDaySchedules();
    // The Modify dialog on the task stored at this song.ini position, as a double-click on its row.
    void OnModifyRecord(int record);

public:
    // Everything the day's plan reads, as the scheduler would read it this second.
    DayInputs TodayInputs(const QString& nowText) const;
    // The playing of every output.
    const ::Playback* Outputs() const { return &m_playback; }
    // What "Stop the Currently Playing" does, for an output other than the default one.
    void OnStopOutput(const QString& output);
    // Off while the schedule is managed elsewhere: the form's editing of tasks, holidays, weekday
    // boxes and the daily shutdown does nothing, and its controls are greyed.
    void SetScheduleEditable(bool editable);
    bool ScheduleEditable() const { return m_scheduleEditable; }
    // Rings the task in this slot now on each of these outputs ("" = the default one), through
    // the scheduler's own start path (RingRequested, one per output).
    void RingTask(int slot, const QStringList& outputs);
    // The day schedules in force; replaced as one when saved by the dialog or read again.
    const ScheduleCalendar& DaySchedules() const { return m_daySchedules; }
    void ReplaceDaySchedules(const ScheduleCalendar& calendar);

Q_SIGNALS:
    // Every stored state is loaded: the scheduler's timers may start.
    void Loaded();
    // The day schedules in force were replaced; the calendar stays where it is until the next.
    void DaySchedulesReplaced(const ScheduleCalendar* calendar);
    // A task is asked for now on this output ("" = the default one).
    void RingRequested(int slot, const QString& output);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    CalendarSubscriber& CalendarSubscriptions();

    void CreateControls();
    void ConnectControls(); // every control to its handler
    void InstallToolTips();

    ViewServices m_services;
    ::Playback& m_playback;
    Settings& m_settings;
    UnattendedBox m_dataFolderBox;
    UnattendedBox m_logFailureBox;

    TaskTablePanel* m_table = nullptr;
    SettingsPanel* m_settingsPanel = nullptr;
    PlayAreaPanel* m_playArea = nullptr;
    PlayerWidget* m_player = nullptr;

    ToolTipRelay* m_toolTip = nullptr;

    ScheduleCalendar m_daySchedules;
    bool m_scheduleEditable = true;
    WindowDrag m_drag;
};
