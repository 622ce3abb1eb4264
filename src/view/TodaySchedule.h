#pragma once

#include "schedule/DayPlan.h"
#include "schedule/TimerId.h"
#include "view/TodayScheduleDialog.h"
#include "view/ViewServices.h"

#include <QDate>
#include <QObject>
#include <QPointer>

class AsRunLog;
class MainForm;
class Playback;
class QLabel;
class HolidayStore;
class Settings;
struct ScheduleCalendar;
class TimerHost;
struct TickClock;

// Everything the day's plan reads, as the scheduler would read it this second: the stored
// settings, the holidays, what plays on each output, the outputs the sound server lists and
// today's as-run log.
DayInputs TodayInputs(const Settings& settings, const HolidayStore& holidays, const Playback& playback,
                      const AsRunLog& log, const ScheduleCalendar* calendar, const QString& nowText);

// Today at a glance: the "Next:" pane of the status bar, always, and the "Today's schedule"
// window while it is open. The day's plan is worked out again only when something it depends
// on may have changed (a new minute, a new line in the as-run log, playback starting or
// stopping, the next bell's second passing); in between a second costs a file-size check.
// The window exists only while it is open. When a bell comes near, it says so, so that what playing
// needs is loaded ahead of the bell's second.
class TodaySchedule : public QObject {
    Q_OBJECT
public:
    // Everything outlives this object; timers are the scheduler's.
    TodaySchedule(MainForm& view, TimerHost& timers, Playback& playback, const Settings& settings,
                  const ViewServices& services, QLabel& nextPane, QWidget& windowParent);
    ~TodaySchedule() override;

    // View(&V) > "Today's schedule" (Ctrl+T): opens the window, or brings it to the front.
    void OnOpen();
    TodayScheduleDialog* Window() const { return m_window; }
    const DayPlan& Plan() const { return m_plan; }

Q_SIGNALS:
    // A bell may ring within kBellNear; comes with every plan made while that holds.
    void BellNear();

private:
    void OnTimer(TimerId id, const TickClock& tick);
    void Replan(const QString& nowText);
    bool DefaultPlaying() const;
    void OnModifyRequested(int slot);
    void OnRingRequested(int slot);
    void OnStopRequested(const QString& output);
    void OnDayChosen(const QDate& day);
    void OnPrint();
    void OnExport();
    // Notes the seconds handed out without a break, so that a missed bell can say why.
    void NoteEvaluated(const TickClock& tick);
    // The window's plan: today's, or that of the day chosen in it, as the scheduler will run it.
    void ShowWindow(const QString& nowText);

    MainForm& m_view;
    Playback& m_playback;
    const Settings& m_settings;
    const AsRunLog& m_log;
    ViewServices m_services;
    QLabel& m_nextPane;
    QWidget& m_windowParent;
    QPointer<TodayScheduleDialog> m_window;
    DayPlan m_plan;
    QString m_now;         // the second last handed out
    QString m_plannedAt;   // "YYYY-MM-DD HH:MM" of the last plan
    QString m_nextDue;     // the next bell's second, "YYYY-MM-DD HH:MM:SS"
    qint64 m_logSize = -1; // the as-run log's size at the last plan
    bool m_playing = false;
    QDate m_day;                                    // the day the window shows; invalid: today
    ScheduleCalendar m_calendarSeen;                // the day schedules of the last plan
    QList<std::pair<QString, QString>> m_evaluated; // today's stretches of seconds, see DayInputs
    DayPlan m_shown;                                // what the window shows
    bool m_shownIsToday = true;
};
