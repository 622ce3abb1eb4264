#include "TaskRows.h"
#include "schedule/DayPlan.h"
#include "schedule/LocalSeconds.h"

#include <QTest>
#include <utility>

namespace {

// "name HH:MM:SS-HH:MM:SS State: reason" of each bar, in the plan's order.
QStringList Digest(const DayPlan& plan)
{
    static const char* states[] = {"Done", "Playing", "ToCome", "WillNotRing", "Failed", "Missed"};
    QStringList out;
    for (const DayBar& b : plan.bars)
        out << QStringLiteral("%1 %2-%3 %4: %5")
                   .arg(b.name, ClockText(b.start),
                        b.end >= 86400 ? QStringLiteral("24:00:00") : ClockText(b.end),
                        QString::fromLatin1(states[static_cast<int>(b.state)]), b.reason);
    return out;
}

// Stretches of seconds a run evaluated, first and last.
using Stretches = QList<std::pair<QString, QString>>;

// Log lines as "HH:MM:SS event"; the date is the plan's.
QList<AsRunEvent> Log(const QString& date, const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += date + u' ' + line + u'\n';
    return ParseAsRunText(text, date);
}

} // namespace

// The bars of a day: what is to come comes from the scheduler's own decisions at the seconds the
// ticker will hand out, what has been from today's as-run log.
class TestDayPlan : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bars_data();
    void bars();
    void secondsOfTheTicker_data();
    void secondsOfTheTicker();
    void missedSaysWhy_data();
    void missedSaysWhy();
    void anOutputTheServerDoesNotList();
    void eachOutputIsALane();
    void overlappingRunsOnTwoOutputs();
    void shutdownMarker_data();
    void shutdownMarker();
    void onlyTheDaysScheduleHasBars();
    void bellWithin_data();
    void bellWithin();
};

void TestDayPlan::bars_data()
{
    QTest::addColumn<QStringList>("tasks"); // "Time|Duration|Device", names task0, task1, ...
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("ticked"); // weekday boxes by index 0 = Sun .. 6 = Sat, as "0100000"
    QTest::addColumn<QStringList>("holidays");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("playing");
    QTest::addColumn<QStringList>("silentPlaylists"); // "task1=empty", "task2=missing"
    QTest::addColumn<QStringList>("bars");
    QTest::addColumn<QString>("next");

    const QStringList none;
    // 2026-12-23 is a Wednesday.
    QTest::newRow("to come, in start order; other days' tasks are not on the day")
        << QStringList{"12:00:00|12:05:00|Every day",
                       "07:55:00|08:00:00|MondayWednesday",
                       "09:00:00|09:01:00|Tuesday",
                       "2026-12-24 18:00:00|2026-12-24 19:00:00|Specify a date",
                       "2026-12-23 18:00:00|2026-12-23 19:30:00|Specify a date",
                       "25:00:00|25:10:00|Every day",
                       "|08:00:00|Every day"}
        << "2026-12-23 07:00:00"
        << "0000000" << none << none << "" << none
        << QStringList{"task1 07:55:00-08:00:00 ToCome: starts at 07:55:00",
                       "task0 12:00:00-12:05:00 ToCome: starts at 12:00:00",
                       "task4 18:00:00-19:30:00 ToCome: starts at 18:00:00"}
        << "Next: task1 07:55:00";
    QTest::newRow("weekday box ticked")
        << QStringList{"07:55:00|08:00:00|Every day"} << "2026-12-23 07:00:00"
        << "0001000" << none << none << "" << none
        << QStringList{"task0 07:55:00-08:00:00 WillNotRing: the Wed box is ticked"} << "";
    QTest::newRow("Sunday's box is Sun")
        << QStringList{"07:55:00|08:00:00|Every day"} << "2026-12-27 07:00:00"
        << "1000000" << none << none << "" << none
        << QStringList{"task0 07:55:00-08:00:00 WillNotRing: the Sun box is ticked"} << "";
    QTest::newRow("holiday") << QStringList{"07:55:00|08:00:00|Every day"} << "2026-12-23 07:00:00"
                             << "0000000" << QStringList{"2026-12-23"} << none << "" << none
                             << QStringList{"task0 07:55:00-08:00:00 WillNotRing: today is a holiday"} << "";
    QTest::newRow("shared start second: the earlier slot wins")
        << QStringList{"08:00:00|08:10:00|Wednesday", "08:00:00|08:05:00|Every day",
                       "08:00:00|08:05:00|Monday"}
        << "2026-12-23 07:00:00"
        << "0000000" << none << none << "" << none
        << QStringList{"task0 08:00:00-08:10:00 ToCome: starts at 08:00:00",
                       "task1 08:00:00-08:05:00 WillNotRing: \"task0\", listed earlier, starts at the same "
                       "second"}
        << "Next: task0 08:00:00";
    QTest::newRow("spring day in Berlin: a start in the skipped hour starts after it")
        << QStringList{"02:30:00|03:30:00|Every day", "02:10:00|02:20:00|Every day",
                       "03:00:00|03:10:00|Every day", "01:59:59|02:00:00|Every day"}
        << "2027-03-28 01:00:00"
        << "0000000" << none << none << "" << none
        << QStringList{"task3 01:59:59-02:00:00 ToCome: starts at 01:59:59",
                       "task0 03:00:00-03:30:00 ToCome: its start 02:30:00 lies in the hour the clocks skip; "
                       "it "
                       "starts at 03:00:00",
                       "task1 03:00:00-03:00:00 WillNotRing: its start and end both lie in the hour the "
                       "clocks skip",
                       "task2 03:00:00-03:10:00 WillNotRing: \"task0\", listed earlier, starts at the same "
                       "second"}
        << "Next: task3 01:59:59";
    QTest::newRow("done, by its end second and by its pass")
        << QStringList{"08:00:00|08:05:00|Every day", "09:00:00|09:30:00|Every day"} << "2026-12-23 10:00:00"
        << "0000000" << none
        << QStringList{"08:00:00 task started: \"task0\" (slot 0) at 2026-12-23 08:00:00, by start second",
                       "08:00:00 entry opened: /bells/a.wav",
                       "08:05:00 task ended: end second 2026-12-23 08:05:00 of \"task0\" (slot 0), playback "
                       "stopped",
                       "09:00:03 task started: \"task1\" (slot 1) at 2026-12-23 09:00:00, by catch-up",
                       "09:00:03 entry opened: /bells/b.wav",
                       "09:00:40 pass finished: \"task1\""}
        << "" << none
        << QStringList{"task0 08:00:00-08:05:00 Done: started at 08:00:00, on time, ended at its end time "
                       "08:05:00",
                       "task1 09:00:00-09:30:00 Done: started at 09:00:03, late, as the computer caught up "
                       "after "
                       "a pause, its playlist played through by 09:00:40"}
        << "";
    QTest::newRow("a failed entry in the log")
        << QStringList{"08:00:00|08:05:00|Every day"} << "2026-12-23 10:00:00"
        << "0000000" << none
        << QStringList{"08:00:00 task started: \"task0\" (slot 0) at 2026-12-23 08:00:00, by start second",
                       "08:00:00 entry failed: /bells/gone.wav (Resource not found.)",
                       "08:05:00 task ended: end second 2026-12-23 08:05:00 of \"task0\" (slot 0), playback "
                       "stopped"}
        << "" << none
        << QStringList{"task0 08:00:00-08:05:00 Failed: started at 08:00:00, on time; failed: "
                       "/bells/gone.wav: Resource not found."}
        << "";
    QTest::newRow("a resumed task plays now; a stopped one is done")
        << QStringList{"07:00:00|07:30:00|Every day", "09:00:00|11:00:00|Every day",
                       "12:00:00|12:30:00|Every day"}
        << "2026-12-23 09:45:00"
        << "0000000" << none
        << QStringList{"07:00:00 task started: \"task0\" (slot 0) at 2026-12-23 07:00:00, by start second",
                       "07:10:00 task ended: \"task0\" by the stop button",
                       "09:30:12 task started: \"task1\" (slot 1) at 2026-12-23 09:30:12, by resume"}
        << "task1" << none
        << QStringList{"task0 07:00:00-07:30:00 Done: started at 07:00:00, on time, stopped by the user at "
                       "07:10:00",
                       "task1 09:00:00-11:00:00 Playing: started at 09:30:12, after a restart, playing now",
                       "task2 12:00:00-12:30:00 ToCome: starts at 12:00:00"}
        << "Next: task2 12:00:00";
    QTest::newRow("past with no start in the log; empty and missing playlists")
        << QStringList{"08:00:00|08:05:00|Every day", "11:00:00|11:05:00|Every day",
                       "12:00:00|12:05:00|Every day", "13:00:00|13:05:00|Every day"}
        << "2026-12-23 10:00:00"
        << "0000000" << none << QStringList{} << "" << QStringList{"task1=empty", "task2=missing"}
        << QStringList{"task0 08:00:00-08:05:00 Missed: Tocsin was not running at 08:00:00",
                       "task1 11:00:00-11:05:00 WillNotRing: its playlist is empty",
                       "task2 12:00:00-12:05:00 WillNotRing: its playlist file is missing",
                       "task3 13:00:00-13:05:00 ToCome: starts at 13:00:00"}
        << "Next: task3 13:00:00";
    QTest::newRow("started with a missing playlist; the end second of a later start is the now second")
        << QStringList{"08:00:00|08:05:00|Every day", "10:00:00|10:05:00|Every day"} << "2026-12-23 10:00:00"
        << "0000000" << none
        << QStringList{"08:00:00 task started: \"task0\" (slot 0) at 2026-12-23 08:00:00, by start second",
                       "08:00:00 playlist missing: /data/task0.ini"}
        << "" << none
        << QStringList{"task0 08:00:00-08:05:00 WillNotRing: started at 08:00:00, on time, but its playlist "
                       "file is missing",
                       "task1 10:00:00-10:05:00 Missed: Tocsin was not running at 10:00:00"}
        << "";
    // Two outputs play at once: an entry's failure belongs to the task on the output the line
    // names, not to whichever task started last.
    QTest::newRow("a failure on another output while the default output's task started later")
        << QStringList{"08:00:05|08:30:00|Every day", "08:00:00|08:30:00|Every day|hall"}
        << "2026-12-23 10:00:00"
        << "0000000" << none
        << QStringList{"08:00:00 task started: \"task1\" (slot 1) on output \"hall\" at 2026-12-23 08:00:00, "
                       "by "
                       "start second",
                       "08:00:00 entry opened: /music/a.mp3 on output \"hall\"",
                       "08:00:05 task started: \"task0\" (slot 0) at 2026-12-23 08:00:05, by start second",
                       "08:00:05 entry opened: /bells/bell.wav",
                       "08:00:06 entry failed: /music/a.mp3 (Could not read) on output \"hall\"",
                       "08:00:20 pass finished: \"task0\"",
                       "08:30:00 task ended: end second 2026-12-23 08:30:00 of \"task1\" (slot 1) on output "
                       "\"hall\", "
                       "playback stopped"}
        << "" << none
        << QStringList{"task1 08:00:00-08:30:00 Failed: started at 08:00:00, on time; failed: /music/a.mp3: "
                       "Could not read",
                       "task0 08:00:05-08:30:00 Done: started at 08:00:05, on time, its playlist played "
                       "through by 08:00:20"}
        << "";
    QTest::newRow("a failure of the default output while another output's task started later")
        << QStringList{"08:00:00|08:30:00|Every day", "08:00:05|08:30:00|Every day|hall"}
        << "2026-12-23 10:00:00"
        << "0000000" << none
        << QStringList{"08:00:00 task started: \"task0\" (slot 0) at 2026-12-23 08:00:00, by start second",
                       "08:00:00 entry opened: /bells/a.wav",
                       "08:00:05 task started: \"task1\" (slot 1) on output \"hall\" at 2026-12-23 08:00:05, "
                       "by "
                       "start second",
                       "08:00:05 entry opened: /music/b.mp3 on output \"hall\"",
                       "08:00:09 entry failed: /bells/a.wav (Resource not found.)",
                       "08:00:30 pass finished: \"task1\" on output \"hall\"",
                       "08:30:00 task ended: end second 2026-12-23 08:30:00 of \"task0\" (slot 0), playback "
                       "stopped"}
        << "" << none
        << QStringList{"task0 08:00:00-08:30:00 Failed: started at 08:00:00, on time; failed: /bells/a.wav: "
                       "Resource not found.",
                       "task1 08:00:05-08:30:00 Done: started at 08:00:05, on time, its playlist played "
                       "through by 08:00:30"}
        << "";
    QTest::newRow("running past midnight, and an end before its start")
        << QStringList{"23:00:00|01:00:00|Every day", "20:00:00|20:00:00|Every day"} << "2026-12-23 07:00:00"
        << "0000000" << none << none << "" << none
        << QStringList{"task1 20:00:00-20:00:00 ToCome: starts at 20:00:00",
                       "task0 23:00:00-24:00:00 ToCome: starts at 23:00:00"}
        << "Next: task1 20:00:00";
}

void TestDayPlan::bars()
{
    QFETCH(QStringList, tasks);
    QFETCH(QString, now);
    QFETCH(QString, ticked);
    QFETCH(QStringList, holidays);
    QFETCH(QStringList, log);
    QFETCH(QString, playing);
    QFETCH(QStringList, silentPlaylists);
    QFETCH(QStringList, bars);
    QFETCH(QString, next);

    DayInputs in;
    in.nowText = now;
    for (int i = 0; i < 7; ++i)
        in.boxes[static_cast<std::size_t>(i)] = ticked.at(i) == u'1';
    in.holidays = holidays;
    if (!playing.isEmpty())
        in.playing.insert(QString(), playing);
    in.events = Log(now.left(10), log);
    in.playlist = [&silentPlaylists](const QString& name) {
        if (silentPlaylists.contains(name + QStringLiteral("=empty")))
            return PlaylistState::Empty;
        if (silentPlaylists.contains(name + QStringLiteral("=missing")))
            return PlaylistState::Missing;
        return PlaylistState::Ready;
    };
    const DayPlan plan = PlanDay(TaskRows(tasks), in);
    QCOMPARE(Digest(plan), bars);
    QCOMPARE(NextBellText(plan), next);
}

void TestDayPlan::secondsOfTheTicker_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("evaluatedAt");
    QTest::addColumn<QString>("skipped"); // "from..to" the tick names, or empty

    QTest::newRow("an ordinary second") << "2026-12-23 08:00:00"
                                        << "2026-12-23 08:00:00"
                                        << "";
    QTest::newRow("in the spring gap: the first second after it")
        << "2027-03-28 02:30:00"
        << "2027-03-28 03:00:00"
        << "2027-03-28 02:00:00..2027-03-28 02:59:59";
    QTest::newRow("first second of the gap") << "2027-03-28 02:00:00"
                                             << "2027-03-28 03:00:00"
                                             << "2027-03-28 02:00:00..2027-03-28 02:59:59";
    QTest::newRow("the second after the gap itself") << "2027-03-28 03:00:00"
                                                     << "2027-03-28 03:00:00"
                                                     << "2027-03-28 02:00:00..2027-03-28 02:59:59";
    QTest::newRow("the repeated autumn hour, first time round") << "2026-10-25 02:30:00"
                                                                << "2026-10-25 02:30:00"
                                                                << "";
}

void TestDayPlan::secondsOfTheTicker()
{
    QFETCH(QString, text);
    QFETCH(QString, evaluatedAt);
    QFETCH(QString, skipped);
    const std::time_t second = SecondOfLocalText(text);
    const TickClock tick = TickOfSecond(second);
    QCOMPARE(tick.dateTimeText, evaluatedAt);
    QCOMPARE(tick.skippedFrom.isEmpty() ? QString()
                                        : tick.skippedFrom + QStringLiteral("..") + tick.skippedTo,
             skipped);
    if (text.startsWith(QStringLiteral("2026-10-25"))) {
        // The first reading: an hour later the same text comes again, with a smaller offset.
        QCOMPARE(MakeTickClock(second + 3600).dateTimeText, text);
    }
}

// A bell whose second passed with no start in today's log is missed, and the seconds this run of
// Tocsin evaluated say why, as far as they can.
void TestDayPlan::missedSaysWhy_data()
{
    QTest::addColumn<Stretches>("evaluated");
    QTest::addColumn<QString>("reason");
    const auto at = [](const char* time) {
        return QStringLiteral("2026-12-23 ") + QString::fromLatin1(time);
    };
    QTest::newRow("nothing known of this run") << Stretches{} << "Tocsin was not running at 08:00:00";
    QTest::newRow("started after the bell")
        << Stretches{{at("09:00:00"), at("10:00:00")}} << "Tocsin was not running at 08:00:00";
    QTest::newRow("running then: the task came later")
        << Stretches{{at("07:00:00"), at("10:00:00")}} << "it was added or changed after 08:00:00";
    QTest::newRow("the clock jumped over it")
        << Stretches{{at("06:00:00"), at("07:30:00")}, {at("09:00:00"), at("10:00:00")}}
        << "the computer's clock jumped over 08:00:00";
    QTest::newRow("the bell's own second is the last one before a jump")
        << Stretches{{at("06:00:00"), at("08:00:00")}, {at("09:00:00"), at("10:00:00")}}
        << "it was added or changed after 08:00:00";
}

void TestDayPlan::missedSaysWhy()
{
    QFETCH(Stretches, evaluated);
    QFETCH(QString, reason);
    DayInputs in;
    in.nowText = QStringLiteral("2026-12-23 10:00:00");
    in.evaluated = evaluated;
    const DayPlan plan = PlanDay(TaskRows({"08:00:00|08:05:00|Every day"}), in);
    QCOMPARE(Digest(plan), QStringList{"task0 08:00:00-08:05:00 Missed: " + reason});
}

// A bell to come on an output the sound server does not list says so beforehand and is not the
// next bell; what the log says of one that already tried stands.
void TestDayPlan::anOutputTheServerDoesNotList()
{
    QList<TaskRecord> tasks = TaskRows({"08:00:00|08:05:00|Every day", "10:30:00|10:35:00|Every day",
                                        "10:45:00|10:50:00|Every day", "11:00:00|11:05:00|Every day"});
    tasks[0].Output = tasks[1].Output = QStringLiteral("gym_speakers");
    tasks[2].Output = QStringLiteral("hall");
    DayInputs in;
    in.nowText = QStringLiteral("2026-12-23 10:00:00");
    in.outputAvailable = [](const QString& output) { return output == QStringLiteral("hall"); };
    in.events = Log(QStringLiteral("2026-12-23"),
                    {"08:00:00 task started: \"task0\" (slot 0) on output \"gym_speakers\" at 2026-12-23 "
                     "08:00:00, by start second",
                     "08:00:00 entry failed: output gym_speakers is not available"});
    const DayPlan plan = PlanDay(tasks, in);
    QCOMPARE(Digest(plan),
             (QStringList{"task0 08:00:00-08:05:00 Failed: started at 08:00:00, on time; failed: output "
                          "gym_speakers is not available",
                          "task1 10:30:00-10:35:00 WillNotRing: output gym_speakers is not available",
                          "task2 10:45:00-10:50:00 ToCome: starts at 10:45:00",
                          "task3 11:00:00-11:05:00 ToCome: starts at 11:00:00"}));
    QCOMPARE(NextBellText(plan), QStringLiteral("Next: task2 10:45:00"));
}

void TestDayPlan::eachOutputIsALane()
{
    // The same second on two outputs: each output's own first slot starts there.
    QList<TaskRecord> tasks = TaskRows(
        {"08:00:00|08:05:00|Every day", "08:00:00|08:05:00|Every day", "08:00:00|08:05:00|Every day"});
    tasks[1].Output = QStringLiteral("hall");
    DayInputs in;
    in.nowText = QStringLiteral("2026-12-23 07:00:00");
    const DayPlan plan = PlanDay(tasks, in);
    QCOMPARE(plan.bars.size(), 3);
    QCOMPARE(plan.bars[0].lane, QString());
    QCOMPARE(plan.bars[0].state, BarState::ToCome);
    QCOMPARE(plan.bars[1].lane, QStringLiteral("hall"));
    QCOMPARE(plan.bars[1].state, BarState::ToCome);
    QCOMPARE(plan.bars[2].lane, QString());
    QCOMPARE(plan.bars[2].state, BarState::WillNotRing);
}

void TestDayPlan::overlappingRunsOnTwoOutputs()
{
    // The hall's task starts while the default output's plays and outlasts it; a third task's
    // output was not there. Each end line belongs to the task it names, not to the last start.
    QList<TaskRecord> tasks = TaskRows(
        {"08:00:00|08:30:00|Every day", "08:10:00|08:40:00|Every day", "08:05:00|08:20:00|Every day"});
    tasks[1].Output = QStringLiteral("hall");
    tasks[2].Output = QStringLiteral("yard");
    DayInputs in;
    in.nowText = QStringLiteral("2026-12-23 08:35:00");
    in.playing.insert(QStringLiteral("hall"), QStringLiteral("task1"));
    in.events =
        Log(QStringLiteral("2026-12-23"),
            {"08:00:00 task started: \"task0\" (slot 0) at 2026-12-23 08:00:00, by start second",
             "08:05:00 task started: \"task2\" (slot 2) on output \"yard\" at 2026-12-23 08:05:00, by "
             "start second",
             "08:05:00 entry failed: output yard is not available",
             "08:10:00 task started: \"task1\" (slot 1) on output \"hall\" at 2026-12-23 08:10:00, by "
             "start second",
             "08:30:00 task ended: end second 2026-12-23 08:30:00 of \"task0\" (slot 0), playback stopped"});
    QCOMPARE(Digest(PlanDay(tasks, in)),
             (QStringList{
                 "task0 08:00:00-08:30:00 Done: started at 08:00:00, on time, ended at its end time 08:30:00",
                 "task2 08:05:00-08:20:00 Failed: started at 08:05:00, on time; failed: output yard is not "
                 "available",
                 "task1 08:10:00-08:40:00 Playing: started at 08:10:00, on time, playing now"}));
}

void TestDayPlan::shutdownMarker_data()
{
    QTest::addColumn<bool>("box");
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("second");
    QTest::newRow("box 1076 ticked") << true << "17:30:00" << 17 * 3600 + 30 * 60;
    QTest::newRow("box 1076 not ticked") << false << "17:30:00" << -1;
    QTest::newRow("no time stored") << true << "" << -1;
}

void TestDayPlan::shutdownMarker()
{
    QFETCH(bool, box);
    QFETCH(QString, time);
    QFETCH(int, second);
    DayInputs in;
    in.nowText = QStringLiteral("2026-12-23 07:00:00");
    in.shutdownBox = box;
    in.shutdownTime = time;
    QCOMPARE(PlanDay({}, in).shutdownSecond, second);
}

// An exam day plans the exam tasks alone; the first of them that starts at a second wins it,
// as the start check decides, and "Next:" names it.
void TestDayPlan::onlyTheDaysScheduleHasBars()
{
    const QList<TaskRecord> tasks =
        TaskRows({"08:00:00|08:05:00|Every day", "08:00:00|08:05:00|Every day||Exam",
                  "09:00:00|09:05:00|Every day||exam, Normal"});
    ScheduleCalendar calendar;
    calendar.dates.append(
        ParseDatedSchedule(QStringLiteral("2027-06-14..2027-06-18"), QStringLiteral("Exam")));
    DayInputs in;
    in.calendar = &calendar;
    in.nowText = QStringLiteral("2027-06-14 07:00:00");
    DayPlan plan = PlanDay(tasks, in);
    QCOMPARE(plan.schedule.name, QStringLiteral("Exam"));
    QCOMPARE(plan.schedule.from, QStringLiteral("2027-06-14"));
    QCOMPARE(Digest(plan), (QStringList{"task1 08:00:00-08:05:00 ToCome: starts at 08:00:00",
                                        "task2 09:00:00-09:05:00 ToCome: starts at 09:00:00"}));
    QCOMPARE(NextBellText(plan), QStringLiteral("Next: task1 08:00:00"));

    in.nowText = QStringLiteral("2027-06-19 07:00:00");
    plan = PlanDay(tasks, in);
    QCOMPARE(plan.schedule.name, QStringLiteral("Normal"));
    QCOMPARE(Digest(plan), (QStringList{"task0 08:00:00-08:05:00 ToCome: starts at 08:00:00",
                                        "task2 09:00:00-09:05:00 ToCome: starts at 09:00:00"}));
}

void TestDayPlan::bellWithin_data()
{
    QTest::addColumn<int>("nextStart"); // -1: nothing left today
    QTest::addColumn<int>("now");
    QTest::addColumn<bool>("near");
    QTest::newRow("five minutes ahead is near") << 10 * 3600 + 300 << 10 * 3600 << true;
    QTest::newRow("a second more is not") << 10 * 3600 + 301 << 10 * 3600 << false;
    QTest::newRow("the bell's own second") << 10 * 3600 << 10 * 3600 << true;
    QTest::newRow("nothing left at noon") << -1 << 12 * 3600 << false;
    QTest::newRow("nothing left, five minutes to midnight: tomorrow's first may come")
        << -1 << 86400 - 300 << true;
    QTest::newRow("a far bell, late in the evening") << 86400 - 10 << 86400 - 3600 << false;
}

void TestDayPlan::bellWithin()
{
    QFETCH(int, nextStart);
    QFETCH(int, now);
    QFETCH(bool, near);
    DayPlan plan;
    if (nextStart >= 0) {
        DayBar bar;
        bar.start = nextStart;
        bar.end = nextStart + 60;
        plan.bars.append(bar);
        plan.next = 0;
    }
    QCOMPARE(BellWithin(plan, now, 300), near);
}

QTEST_GUILESS_MAIN(TestDayPlan)
#include "TestDayPlan.moc"
