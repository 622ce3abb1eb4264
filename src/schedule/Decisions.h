#pragma once

#include "platform/AsRunReadBack.h"
#include "schedule/Calendar.h"
#include "store/DaySchedules.h"
#include "store/TaskStore.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <chrono>
#include <optional>

// The scheduler's decisions for one second, as pure functions of the tick and the tables.
// Times match by whole-text equality with the tick's time or date-time text, case-sensitively.

// The seven weekday boxes by WeekdayIndex (0 = Sun .. 6 = Sat); checked = no timed playback.
using WeekdayBoxes = std::array<bool, 7>;

enum class DaySkip { None, Weekday, Holiday };

// Why the whole event is skipped today, if it is: a checked box for today, then a holiday.
DaySkip CheckDaySkip(const WeekdayBoxes& boxes, const QStringList& holidays, const TickClock& tick);

// Whether a task may start on the day named weekdayName (the start check's day test).
bool PassesDayTest(const TaskRecord& task, const QString& weekdayName);

struct StartMatch {
    int slot = -1;      // -1: nothing starts
    bool inGap = false; // matched a start time that the spring gap jumped over
};

// The first slot in table order whose Time is this second, whose Device passes the day test
// and that belongs to the day schedule of the tick's date. After a spring gap it also matches a
// Time inside the skipped range, unless the task's end lies inside the gap too (its whole window
// vanished).
StartMatch CheckStart(const QList<TaskRecord>& tasks, const TickClock& tick,
                      const QString& schedule = kNormalSchedule);

// The first slot whose End is this second (or lies in a gap just jumped over); -1 when
// none. No day test: the end second of any task of the day's schedule stops whatever plays, and
// the task that plays (playingSlot) ends on its own end second whatever the day's schedule.
int CheckEnd(const QList<TaskRecord>& tasks, const TickClock& tick, const QString& schedule = kNormalSchedule,
             int playingSlot = -1);

// The daily shutdown: box checked and the time text equals shutdownTime (or lies in a gap
// just jumped over). An empty shutdown time never matches.
bool CheckShutdown(const QString& shutdownTime, bool boxChecked, const TickClock& tick);

// A shutdown second handed out this late (a machine woken from suspend, catching up) is not
// acted on: nobody expects the computer to switch itself off the moment it wakes.
inline constexpr std::chrono::seconds kShutdownLateLimit{60};
bool ShutdownTooLate(const TickClock& tick);

// A volume text as the dialogs accept it: a whole number from 0 to 65535 in decimal digits.
// nullopt for anything else ("loud", "-5", "70000", "", " 5"), so no guess reaches the mixer.
std::optional<int> VolumeOf(const QString& text);

// The slot that would be playing now had the scheduler run all day: the latest of today's
// start and end events at or before this second decides (ends before starts within one
// second, lowest slot first), and only a start means something plays. Starts pass the day
// test. Only a task whose window holds now (Start <= now < End on today's texts) is resumed,
// so a task ending before it starts, or past midnight, is not; nor is one whose occurrence
// today already rang out (OccurrenceDone). today: the day's events read back from the log.
// -1: none.
// Only the tasks of the day's schedule count.
int CheckResume(const QList<TaskRecord>& tasks, const TickClock& tick, const QList<AsRunEvent>& today = {},
                const QString& schedule = kNormalSchedule);

// Whether the task's occurrence of today, the one that started at its Start, has already run
// its course: after its start line (a start for a second from its Start to now) the last of its
// logged events is a finished Sequential pass or the user's stop, not a fresh start.
bool OccurrenceDone(const TaskRecord& task, const TickClock& tick, const QList<AsRunEvent>& today);

// A stored time placed on the tick's date ("YYYY-MM-DD HH:MM:SS"), for ordering the day's
// events; empty when the text is no time or names another date.
QString OnToday(const QString& stored, const TickClock& tick);

// "HH:MM:SS" and "YYYY-MM-DD HH:MM:SS" with digits where digits belong.
bool IsTimeText(const QString& text);
bool IsDateTimeText(const QString& text);
