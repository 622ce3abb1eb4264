#pragma once

#include "schedule/Calendar.h"
#include "schedule/DaySchedule.h"
#include "schedule/Decisions.h"
#include "schedule/Outputs.h"
#include "schedule/SecondTicker.h"
#include "schedule/TimerId.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class AsRunLog;

// The scheduler's timer handler: for each event it skips the day when today's weekday box is
// checked or today is a holiday, then starts, ends, advances the playlist or resumes on each
// output through OutputPlayers, and shuts the computer down through SchedulerHost.
//
// How the scheduling host wires it (the task table and the holidays are replaced in place by
// their loaders, so references to them stay valid):
//
//     SchedulerCore core(host, tasks, holidays, &log);
//     core.SetOutputPlayers(&playback);
//     connect(&timers, &TimerHost::Timer, &core, &SchedulerCore::OnTimer);
//     connect(&timers, &TimerHost::ClockStepped, &core, &SchedulerCore::OnClockStepped);
//     connect(&timers, &TimerHost::ClockCorrected, &core, &SchedulerCore::OnClockCorrected);
//     ... load every stored state ...
//     for (TimerId id : the four checks) timers.SetTimer(id, 1000);
//
// Each output's playback starts its own poll (TimerId::DefaultOutput for the default output);
// its events reach OnTimer too and go back to the players after the day skips. The first events
// run from the event loop, never inside SetTimer. ShutDownComputer() is the host's: silence the
// players, hold the seconds, stop the end, shutdown and start checks and the default output's
// poll, ask Power; on refusal start them again, release the seconds held (caught up: the
// shutdown second itself is not handed out again) and tell the user.
//
// SchedulerCore is a QObject only so that it can be a connect target; it holds no timers.

enum class StartReason {
    StartSecond, // the tick of its start second
    CatchUp,     // its start second was handed out late (busy machine, clock stepped forward)
    AfterGap,    // its start time fell into the spring gap; started at the first second after it
    Resume,      // at start-up or after a clock correction, inside its start-end window
    Request,     // asked for from outside the window (`tocsin ring`, the session bus)
};

QString StartReasonText(StartReason reason);

// The settings the rules read at every event, and the daily shutdown.
class SchedulerHost {
public:
    virtual ~SchedulerHost() = default;
    // weekdayIndex as WeekdayIndex: 0 = "Sun" .. 6 = "Sat"; checked = no timed playback.
    virtual bool WeekdayBoxChecked(int weekdayIndex) const = 0;
    virtual bool ShutdownBoxChecked() const = 0; // the "Open regular shutdown" box
    virtual QString ShutdownTime() const = 0;    // the stored shutdown time, empty when none
    virtual void ShutDownComputer() = 0;
};

// The players of every output: the default one (named "") and those a task's Output names.
// Each runs one task at a time; starting a task on an output replaces what played there.
class OutputPlayers {
public:
    virtual ~OutputPlayers() = default;
    // Without them, tasks on other outputs never play (and never stop the default output).
    virtual bool PlaysNamedOutputs() const = 0;
    // True while the output's playlist runs (its poll) or its player has media open.
    virtual bool IsPlayingOn(const QString& output) const = 0;
    // Make slot `slot` of the task table the output's current task and start its playlist.
    virtual void StartTaskOn(const QString& output, int slot, StartReason why) = 0;
    virtual void StopPlaybackOn(const QString& output) = 0;
    // An event of a timer that is not the scheduler's own (an output's playlist advance), after
    // the day skips; false when no output owns that timer.
    virtual bool OnOutputTimer(TimerId id) = 0;
    // These outputs are in use: have their players ready before a start second needs them.
    virtual void Prepare(const QStringList& outputs) = 0;
};

class SchedulerCore : public QObject {
    Q_OBJECT
public:
    SchedulerCore(SchedulerHost& host, const QList<TaskRecord>& tasks, const QStringList& holidays,
                  AsRunLog* log = nullptr, QObject* parent = nullptr);

    // weekdayName of the last event that was not skipped.
    const QString& TodayName() const { return m_todayName; }
    // Without players nothing plays.
    void SetOutputPlayers(OutputPlayers* players) { m_players = players; }
    // The day schedules in force (nullptr: none, every date runs Normal). The calendar must
    // outlive the scheduler; call again whenever it is replaced.
    void SetDaySchedules(const ScheduleCalendar* calendar);
    // The schedule the date runs, as the scheduler decides it.
    const DaySchedule& ScheduleOf(const QString& dateText);

    // Starts the task in this slot on the output now ("" = the default one), as its start second
    // would, interrupting what plays there; logged "by request".
    void Ring(int slot, const QString& output, const TickClock& tick);

public Q_SLOTS:
    void OnTimer(TimerId id, const TickClock& tick);
    // The next timer-6 event looks for a task to resume.
    void OnClockCorrected(const TickClock& tick);
    // Notes in the log every step of the clock the ticker saw, with its size.
    void OnClockStepped(ClockStep step, long long seconds, const TickClock& tick);

private:
    void LogSkip(DaySkip why, const TickClock& tick);
    // Once a date, at its first second (start-up, midnight, a new calendar): the day's schedule.
    void LogDaySchedule(const TickClock& tick);
    // On each output where nothing plays, the task it would be playing, if any (TimerId::ResumeCheck).
    void Resume(const TickClock& tick);
    // The outputs whose rules run this second: the default one first, then those in use.
    QStringList OutputsNow();
    bool IsPlayingOn(const QString& output) const;
    void End(const QString& output, int slot, const TickClock& tick);
    void Start(const QString& output, int slot, StartReason why, const TickClock& tick);
    void Log(const QString& event);

    SchedulerHost& m_host;
    const QList<TaskRecord>& m_tasks;
    const QStringList& m_holidays;
    AsRunLog* m_log;
    OutputTables m_tables;
    OutputPlayers* m_players = nullptr;
    QString m_todayName;
    QString m_skipLoggedFor; // date of the last skip written to the log: once a day is enough
    const ScheduleCalendar* m_calendar = nullptr;
    DayScheduleCache m_days;
    QString m_scheduleLoggedFor;
    QHash<QString, int> m_started; // per output, the slot the scheduler started there last
    bool m_resumePending = true;
    QSet<QString> m_awaitingEnd; // outputs where a task started and no end second has come since
};
