#pragma once

#include "platform/AsRunReadBack.h"
#include "schedule/DaySchedule.h"
#include "schedule/Decisions.h"
#include "store/Playlist.h"
#include "store/TaskStore.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// One day of the task table as the scheduler will run it, or ran it: one bar per task that
// has an occurrence that day. What is to come is worked out by the scheduler's own decisions
// on the seconds it will hand out; what has been is read from today's as-run log.

enum class BarState {
    Done,        // it started and ended
    Playing,     // it plays now
    ToCome,      // it starts at its second if nothing changes
    WillNotRing, // a rule keeps it silent; the reason says which
    Failed,      // an entry failed to play; the reason is the engine's
    Missed,      // its second has passed and it did not ring; the reason says why, as far as known
};

struct DayBar {
    int slot = -1; // position in the task table
    QString name;
    // The output the task plays on; empty for the default output. A bar belongs to one lane.
    QString lane;
    QString startText; // the start time as stored
    QString volume;    // as stored
    int start = 0;     // wall-clock seconds since midnight where the bar begins
    int end = 0;       // and ends (86400 for a task that runs past midnight)
    BarState state = BarState::ToCome;
    QString reason; // in words: how it started and ended, or why it will not ring
};

struct DayPlan {
    QString dateText;
    QList<DayBar> bars;      // by start, then slot
    int next = -1;           // the bar that rings next; -1 when none is left today
    int shutdownSecond = -1; // the daily shutdown, when the shutdown box is ticked and a time is stored
    QString skipReason;      // why the whole day is skipped (weekday box or holiday); empty if not
    DaySchedule schedule;    // the day schedule the date runs; only its tasks have bars
};

struct DayInputs {
    QString nowText; // "YYYY-MM-DD HH:MM:SS": the second just evaluated; the plan is for its date
    WeekdayBoxes boxes{};
    QStringList holidays;
    QString shutdownTime;
    bool shutdownBox = false;
    // Per lane (output; empty = the default output), the Name of the task playing there now.
    QHash<QString, QString> playing;
    QList<AsRunEvent> events; // today's as-run log, oldest first
    // The task's playlist as playback will find it; asked only for bars still to come.
    std::function<PlaylistState(const QString& taskName)> playlist;
    const ScheduleCalendar* calendar = nullptr; // the day schedules; none: every date runs Normal
    bool anotherDay = false;                    // a day looked at ahead or back, not the present one
    // Whether an output (a sink name; never asked for the default output) can play now; unset:
    // every output can.
    std::function<bool(const QString& output)> outputAvailable;
    // The stretches of the day's seconds this run of Tocsin evaluated without a break, oldest first,
    // as "YYYY-MM-DD HH:MM:SS" first and last: a past bell outside them passed while Tocsin was not
    // running, or while the clock jumped over it.
    QList<std::pair<QString, QString>> evaluated;
};

DayPlan PlanDay(const QList<TaskRecord>& tasks, const DayInputs& in);

// "Next: <name> <HH:MM:SS>" for the bar that rings next, empty when none is left today.
QString NextBellText(const DayPlan& plan);
// "YYYY-MM-DD HH:MM:SS" of the bar that rings next, empty when none is left today.
QString NextBellDateTime(const DayPlan& plan);

// Whether a bell may ring within `seconds` of nowSecond (seconds since midnight): the plan's next
// bell starts by then, or the day ends by then (tomorrow's bells are not in the plan).
bool BellWithin(const DayPlan& plan, int nowSecond, int seconds);
