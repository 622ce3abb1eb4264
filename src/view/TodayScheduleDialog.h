#pragma once

#include "controls/TimelineLayout.h"
#include "platform/SoundOutputs.h"
#include "schedule/DayPlan.h"

#include <QDate>
#include <QDialog>

class DayTimelineWidget;
class QButtonGroup;
class QDateEdit;
class QLabel;
class QScrollArea;
class QWidget;

// "Today's schedule": the day's plan as a time line, a window of its own beside the main one.
// It shows what it is given; TodaySchedule keeps it up to date.
class TodayScheduleDialog : public QDialog {
    Q_OBJECT
public:
    explicit TodayScheduleDialog(QWidget* parent = nullptr);

    static QString Title();
    // The sinks the sound server lists: lanes and stop buttons are named as the dialogs name
    // outputs, and an output it does not list gets no stop button. Given before the plan.
    void ShowOutputs(const QList<SoundOutput>& listed);
    // isToday: the plan is of the present day, not one looked at ahead or back.
    void ShowPlan(const DayPlan& plan, bool isToday = true);
    // The day the picker shows, without asking for it.
    void ShowDay(const QDate& day);
    void ShowNow(int wallSecond);
    DayTimelineWidget* Timeline() const { return m_timeline; }

Q_SIGNALS:
    // A bar was double-clicked: the task at this song.ini position is to be modified.
    void ModifyRequested(int slot);
    // "Ring now" in a bar's menu: the task at this song.ini position is to ring at once.
    void RingRequested(int slot);
    // The stop button of an output other than the default one was pressed.
    void StopRequested(const QString& output);
    // The user chose a day to look at: the picker, Today, Tomorrow, Previous or Next day.
    void DayChosen(const QDate& day);
    // "Print…" and "Export…" were pressed: the day shown is to be printed, or saved as CSV.
    void PrintRequested();
    void ExportRequested();

private:
    void MessageMap();

    void ShowStopButtons(const DayPlan& plan);
    QWidget* CreateDayRow();
    QWidget* CreateSummaryRow();
    void OnDayStep(int days);
    void OnZoom(int zoom);
    void OnBarMenu(const QPoint& pos);

    DayTimelineWidget* m_timeline = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_stops = nullptr; // one button per output in use other than the default
    QStringList m_stopOutputs;
    QList<SoundOutput> m_listed;
    QLabel* m_summary = nullptr;
    QButtonGroup* m_zoom = nullptr;
    QDateEdit* m_day = nullptr;
    QDate m_today; // the present day, for Today and Tomorrow
};

// The words and colour of a bar's state, as the legend shows them.

// The bars of a plan as the time line draws them: label, colour and hover text by state.
QList<TimelineBar> TimelineBarsOf(const DayPlan& plan);
QString BarStateWords(BarState state);
QColor BarStateColour(BarState state);
