#pragma once

#include "store/DaySchedules.h"
#include "store/TaskStore.h"

#include <QDialog>

class MessageBoxes;
class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QDate;
class QDateEdit;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class ScheduleWeekBox;
class TaskStore;

// Operation > "Day schedules…": the named schedules, which one each weekday runs (with an
// optional second week), dated exceptions, and a month view coloured by the scheduler's own
// rule. OK saves song.ini (when a rename or a delete changed tasks) and schedules.ini, each in
// one write; a failed write keeps the dialog open and the files as they were.
class DaySchedulesDialog : public QDialog {
    Q_OBJECT
public:
    // tasks: the rows to edit; OK saves them to stored, which outlives the dialog.
    DaySchedulesDialog(const ScheduleCalendar& calendar, const QList<TaskRecord>& tasks, TaskStore& stored,
                       MessageBoxes& messages, QWidget* parent = nullptr);

    // What OK saved.
    const ScheduleCalendar& Calendar() const { return m_calendar; }
    bool TasksChanged() const { return m_tasksChanged; }

private:
    QGroupBox* CreateScheduleList();
    QGroupBox* CreateDates();
    QGroupBox* CreateMonth();
    void ConnectControls(); // the dialog's message map

    void OnAddSchedule();
    void OnRenameSchedule();
    void OnDeleteSchedule();
    void OnWeekChanged();
    void OnAddDate();
    void OnChangeDate();
    void OnDeleteDate();
    void OnDateRow(int row);
    void OnMonthClicked(const QDate& date);
    void OnOK();

    // Shows the calendar's state in every control; keeps the selected rows where it can.
    void ShowCalendar();
    void ShowDates();
    void ShowMonth();
    // The entry the date fields describe; false (and told) when the range runs backwards.
    bool EntryFromFields(DatedSchedule* entry);
    QString SelectedSchedule() const;

    MessageBoxes& m_messages;
    TaskStore& m_stored;
    ScheduleCalendar m_calendar;
    QList<TaskRecord> m_tasks;
    bool m_tasksChanged = false;
    bool m_showing = false; // ShowCalendar() is filling the controls: their signals are not edits

    QListWidget* m_scheduleList = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QPushButton* m_addSchedule = nullptr;
    QPushButton* m_renameSchedule = nullptr;
    QPushButton* m_deleteSchedule = nullptr;
    ScheduleWeekBox* m_week = nullptr;
    QListWidget* m_dateList = nullptr;
    QDateEdit* m_from = nullptr;
    QCheckBox* m_isRange = nullptr;
    QDateEdit* m_to = nullptr;
    QComboBox* m_dateSchedule = nullptr;
    QPushButton* m_addDate = nullptr;
    QPushButton* m_changeDate = nullptr;
    QPushButton* m_deleteDate = nullptr;
    QLabel* m_dateHint = nullptr;
    QCalendarWidget* m_month = nullptr;
    QWidget* m_legend = nullptr; // each schedule's name on its colour
    QDialogButtonBox* m_buttons = nullptr;
};
