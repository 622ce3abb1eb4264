#include "playback/TaskVolume.h"
#include "schedule/Decisions.h"
#include "support/TaskRows.h"

#include <QTest>

class TestDecisions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startCheck_data();
    void startCheck();
    void endCheck_data();
    void endCheck();
    void daySkip_data();
    void daySkip();
    void shutdownCheck_data();
    void shutdownCheck();
    void typeToVolume_data();
    void typeToVolume();
    void resume_data();
    void resume();
    void resumeKnowsWhatAlreadyRang_data();
    void resumeKnowsWhatAlreadyRang();
    void resumeReadsItsOwnOutputsLines_data();
    void resumeReadsItsOwnOutputsLines();
};

// 2026-12-07 is a Monday, 2026-12-06 a sunday.
void TestDecisions::startCheck_data()
{
    QTest::addColumn<QStringList>("tasks");
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("gapFrom");
    QTest::addColumn<QString>("gapTo");
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("inGap");
    const QStringList everyDay{"07:55:00|08:00:00|Every day"};
    QTest::newRow("every day at its second") << everyDay << "2026-12-07 07:55:00"
                                             << ""
                                             << "" << 0 << false;
    QTest::newRow("every day, one second late") << everyDay << "2026-12-07 07:55:01"
                                                << ""
                                                << "" << -1 << false;
    QTest::newRow("every day on a sunday") << everyDay << "2026-12-06 07:55:00"
                                           << ""
                                           << "" << 0 << false;
    const QStringList monWed{"07:55:00|08:00:00|MondayWednesday"};
    QTest::newRow("weekly on Monday") << monWed << "2026-12-07 07:55:00"
                                      << ""
                                      << "" << 0 << false;
    QTest::newRow("weekly on Wednesday") << monWed << "2026-12-09 07:55:00"
                                         << ""
                                         << "" << 0 << false;
    QTest::newRow("weekly not on Tuesday") << monWed << "2026-12-08 07:55:00"
                                           << ""
                                           << "" << -1 << false;
    QTest::newRow("capital Sunday never on a sunday")
        << QStringList{"07:55:00|08:00:00|Sunday"} << "2026-12-06 07:55:00"
        << ""
        << "" << -1 << false;
    QTest::newRow("lower-case sunday on a sunday")
        << QStringList{"07:55:00|08:00:00|MondaySaturdaysunday"} << "2026-12-06 07:55:00"
        << ""
        << "" << 0 << false;
    const QStringList dated{"2026-12-24 18:00:00|2026-12-24 18:30:00|Specify a date"};
    QTest::newRow("specified date on its date") << dated << "2026-12-24 18:00:00"
                                                << ""
                                                << "" << 0 << false;
    QTest::newRow("specified date, same time next day") << dated << "2026-12-25 18:00:00"
                                                        << ""
                                                        << "" << -1 << false;
    QTest::newRow("lowest slot wins")
        << QStringList{"07:00:00|07:01:00|Every day", "07:55:00|08:00:00|Friday",
                       "07:55:00|08:00:00|Every day", "07:55:00|08:10:00|Every day"}
        << "2026-12-07 07:55:00"
        << ""
        << "" << 2 << false;
    QTest::newRow("empty Device never starts") << QStringList{"07:55:00|08:00:00|"} << "2026-12-07 07:55:00"
                                               << ""
                                               << "" << -1 << false;
    QTest::newRow("empty slots never match")
        << QStringList{"", "", "", "07:55:00|08:00:00|Every day"} << "2026-12-07 07:55:00"
        << ""
        << "" << 3 << false;
    QTest::newRow("day names match case-sensitively only")
        << QStringList{"07:55:00|08:00:00|monday", "07:55:00|08:00:00|every day"} << "2026-12-07 07:55:00"
        << ""
        << "" << -1 << false;
    // The spring change: 02:00:00 .. 02:59:59 on 2026-03-29 never happen in Berlin.
    const QString from = "2026-03-29 02:00:00", to = "2026-03-29 02:59:59";
    QTest::newRow("start inside the gap runs after it")
        << QStringList{"02:30:00|04:00:00|Every day"} << "2026-03-29 03:00:00" << from << to << 0 << true;
    QTest::newRow("start on the gap's first second")
        << QStringList{"02:00:00|04:00:00|sunday"} << "2026-03-29 03:00:00" << from << to << 0 << true;
    QTest::newRow("dated start inside the gap")
        << QStringList{"2026-03-29 02:15:00|2026-03-29 05:00:00|Specify a date"} << "2026-03-29 03:00:00"
        << from << to << 0 << true;
    QTest::newRow("start at the gap's end is an ordinary match")
        << QStringList{"03:00:00|04:00:00|Every day"} << "2026-03-29 03:00:00" << from << to << 0 << false;
    QTest::newRow("a window wholly inside the gap does not start")
        << QStringList{"02:10:00|02:40:00|Every day"} << "2026-03-29 03:00:00" << from << to << -1 << false;
    QTest::newRow("gap start still needs its day")
        << QStringList{"02:30:00|04:00:00|Monday"} << "2026-03-29 03:00:00" << from << to << -1 << false;
    QTest::newRow("table order holds between gap and exact starts")
        << QStringList{"02:30:00|04:00:00|Every day", "03:00:00|04:00:00|Every day"} << "2026-03-29 03:00:00"
        << from << to << 0 << true;
    QTest::newRow("no gap, no gap start")
        << QStringList{"02:30:00|04:00:00|Every day"} << "2026-03-30 03:00:00"
        << ""
        << "" << -1 << false;
}

void TestDecisions::startCheck()
{
    QFETCH(QStringList, tasks);
    QFETCH(QString, now);
    QFETCH(QString, gapFrom);
    QFETCH(QString, gapTo);
    QFETCH(int, slot);
    QFETCH(bool, inGap);
    TickClock tick = TickAt(now);
    tick.skippedFrom = gapFrom;
    tick.skippedTo = gapTo;
    const StartMatch match = CheckStart(TaskRows(tasks), tick);
    QCOMPARE(match.slot, slot);
    QCOMPARE(match.inGap, inGap);
}

void TestDecisions::endCheck_data()
{
    QTest::addColumn<QStringList>("tasks");
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("gapFrom");
    QTest::addColumn<int>("slot");
    QTest::newRow("a Monday task's end stops playback on a Tuesday")
        << QStringList{"07:00:00|09:00:00|Every day", "07:55:00|08:00:00|Monday"} << "2026-12-08 08:00:00"
        << "" << 1;
    QTest::newRow("empty Device still ends") << QStringList{"07:55:00|08:00:00|"} << "2026-12-07 08:00:00"
                                             << "" << 0;
    QTest::newRow("dated end only on its date")
        << QStringList{"2026-12-24 18:00:00|2026-12-24 18:30:00|Specify a date"} << "2026-12-25 18:30:00"
        << "" << -1;
    QTest::newRow("start second is no end")
        << QStringList{"07:55:00|08:00:00|Every day"} << "2026-12-07 07:55:00"
        << "" << -1;
    QTest::newRow("empty slots never match")
        << QStringList{"", "", "07:00:00|08:00:00|Every day"} << "2026-12-07 08:00:00"
        << "" << 2;
    QTest::newRow("end inside the gap stops after it")
        << QStringList{"01:00:00|02:30:00|Every day"} << "2026-03-29 03:00:00"
        << "2026-03-29 02:00:00" << 0;
}

void TestDecisions::endCheck()
{
    QFETCH(QStringList, tasks);
    QFETCH(QString, now);
    QFETCH(QString, gapFrom);
    QFETCH(int, slot);
    TickClock tick = TickAt(now);
    if (!gapFrom.isEmpty()) {
        tick.skippedFrom = gapFrom;
        tick.skippedTo = gapFrom.left(11) + "02:59:59";
    }
    QCOMPARE(CheckEnd(TaskRows(tasks), tick), slot);
}

void TestDecisions::daySkip_data()
{
    QTest::addColumn<QString>("checkedBoxes"); // letters of WeekdayIndex: 0 Sun .. 6 Sat
    QTest::addColumn<QStringList>("holidays");
    QTest::addColumn<QString>("now");
    QTest::addColumn<int>("skip");
    QTest::newRow("Sun box on a sunday")
        << "0" << QStringList{} << "2026-12-06 10:00:00" << int(DaySkip::Weekday);
    QTest::newRow("Sun box on a Monday")
        << "0" << QStringList{} << "2026-12-07 10:00:00" << int(DaySkip::None);
    QTest::newRow("Mon and Fri boxes on a Friday")
        << "15" << QStringList{} << "2026-12-11 10:00:00" << int(DaySkip::Weekday);
    QTest::newRow("holiday") << "" << QStringList{"2026-12-24", "2026-12-25"} << "2026-12-25 10:00:00"
                             << int(DaySkip::Holiday);
    QTest::newRow("holiday matches the whole date text")
        << "" << QStringList{"2026-12-2", "2026-12-25 "} << "2026-12-25 10:00:00" << int(DaySkip::None);
    QTest::newRow("weekday box is looked at first")
        << "5" << QStringList{"2026-12-25"} << "2026-12-25 10:00:00" << int(DaySkip::Weekday);
    QTest::newRow("nothing checked") << "" << QStringList{} << "2026-12-25 10:00:00" << int(DaySkip::None);
}

void TestDecisions::daySkip()
{
    QFETCH(QString, checkedBoxes);
    QFETCH(QStringList, holidays);
    QFETCH(QString, now);
    QFETCH(int, skip);
    WeekdayBoxes boxes{};
    for (QChar c : checkedBoxes)
        boxes[static_cast<std::size_t>(c.digitValue())] = true;
    QCOMPARE(int(CheckDaySkip(boxes, holidays, TickAt(now))), skip);
}

void TestDecisions::shutdownCheck_data()
{
    QTest::addColumn<QString>("shutdownTime");
    QTest::addColumn<bool>("box");
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("gapFrom");
    QTest::addColumn<bool>("due");
    QTest::newRow("box on, at its second") << "17:30:00" << true << "2026-12-07 17:30:00"
                                           << "" << true;
    QTest::newRow("box off") << "17:30:00" << false << "2026-12-07 17:30:00"
                             << "" << false;
    QTest::newRow("a second later") << "17:30:00" << true << "2026-12-07 17:30:01"
                                    << "" << false;
    QTest::newRow("midnight") << "00:00:00" << true << "2026-12-08 00:00:00"
                              << "" << true;
    QTest::newRow("no time stored never shuts down") << "" << true << "2026-12-08 00:00:00"
                                                     << "" << false;
    QTest::newRow("a date-time text is no shutdown time")
        << "2026-12-07 17:30:00" << true << "2026-12-07 17:30:00"
        << "" << false;
    QTest::newRow("shutdown time inside the gap") << "02:30:00" << true << "2026-03-29 03:00:00"
                                                  << "2026-03-29 02:00:00" << true;
}

void TestDecisions::shutdownCheck()
{
    QFETCH(QString, shutdownTime);
    QFETCH(bool, box);
    QFETCH(QString, now);
    QFETCH(QString, gapFrom);
    QFETCH(bool, due);
    TickClock tick = TickAt(now);
    if (!gapFrom.isEmpty()) {
        tick.skippedFrom = gapFrom;
        tick.skippedTo = gapFrom.left(11) + "02:59:59";
    }
    QCOMPARE(CheckShutdown(shutdownTime, box, tick), due);
}

void TestDecisions::typeToVolume_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("volume");
    QTest::newRow("offered value") << "60000" << 60000;
    QTest::newRow("top of the scale") << "65535" << 65535;
    QTest::newRow("typed with a unit") << "30000 loud" << 30000;
    QTest::newRow("not a number") << "loud" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("negative is silence") << "-100" << 0;
    QTest::newRow("above the scale is its top") << "70000" << 65535;
    QTest::newRow("beyond int is its top") << "123456789012345" << 65535;
}

void TestDecisions::typeToVolume()
{
    QFETCH(QString, type);
    QFETCH(int, volume);
    QCOMPARE(TaskVolumeLevel(type), volume);
}

void TestDecisions::resume_data()
{
    QTest::addColumn<QStringList>("tasks");
    QTest::addColumn<QString>("now");
    QTest::addColumn<int>("slot");
    const QStringList morning{"08:00:00|09:00:00|Every day"};
    QTest::newRow("inside the window") << morning << "2026-12-07 08:10:00" << 0;
    QTest::newRow("on the start second") << morning << "2026-12-07 08:00:00" << 0;
    QTest::newRow("on the end second") << morning << "2026-12-07 09:00:00" << -1;
    QTest::newRow("before the start") << morning << "2026-12-07 07:59:59" << -1;
    QTest::newRow("after the end") << morning << "2026-12-07 10:00:00" << -1;
    QTest::newRow("not on a day it may play")
        << QStringList{"08:00:00|09:00:00|Tuesday"} << "2026-12-07 08:10:00" << -1;
    QTest::newRow("a later start replaced it")
        << QStringList{"08:00:00|09:00:00|Every day", "08:05:00|08:50:00|Every day"} << "2026-12-07 08:10:00"
        << 1;
    QTest::newRow("another task's end stopped it")
        << QStringList{"08:00:00|09:00:00|Every day", "07:00:00|08:05:00|Every day"} << "2026-12-07 08:10:00"
        << -1;
    QTest::newRow("a start on another's end second keeps playing")
        << QStringList{"07:00:00|08:00:00|Every day", "08:00:00|09:00:00|Every day"} << "2026-12-07 08:10:00"
        << 1;
    QTest::newRow("same start second: lowest slot")
        << QStringList{"08:00:00|08:30:00|Every day", "08:00:00|09:00:00|Every day"} << "2026-12-07 08:10:00"
        << 0;
    QTest::newRow("specified date on its date")
        << QStringList{"2026-12-07 08:00:00|2026-12-07 09:00:00|Specify a date"} << "2026-12-07 08:10:00"
        << 0;
    QTest::newRow("specified date on another date")
        << QStringList{"2026-12-06 08:00:00|2026-12-06 09:00:00|Specify a date"} << "2026-12-07 08:10:00"
        << -1;
    // The window is read on today's texts: an end before the start holds no second of today.
    QTest::newRow("crossing midnight: the window on today's texts is empty")
        << QStringList{"23:00:00|01:00:00|Every day"} << "2026-12-07 23:30:00" << -1;
    QTest::newRow("end equal to the start (the Add dialog's defaults) never resumes")
        << QStringList{"08:00:00|08:00:00|Every day"} << "2026-12-07 15:00:00" << -1;
    QTest::newRow("end before the start never resumes")
        << QStringList{"08:00:00|07:00:00|Every day"} << "2026-12-07 08:10:00" << -1;
    QTest::newRow("no end stored never resumes")
        << QStringList{"08:00:00||Every day"} << "2026-12-07 08:10:00" << -1;
    QTest::newRow("crossing midnight: yesterday's start is not resumed")
        << QStringList{"23:00:00|01:00:00|Every day"} << "2026-12-07 00:30:00" << -1;
    QTest::newRow("malformed start never resumes")
        << QStringList{"8:00:00|09:00:00|Every day"} << "2026-12-07 08:10:00" << -1;
    QTest::newRow("empty table") << QStringList{"", ""} << "2026-12-07 08:10:00" << -1;
}

void TestDecisions::resume()
{
    QFETCH(QStringList, tasks);
    QFETCH(QString, now);
    QFETCH(int, slot);
    QCOMPARE(CheckResume(TaskRows(tasks), TickAt(now)), slot);
}

void TestDecisions::resumeKnowsWhatAlreadyRang_data()
{
    QTest::addColumn<QStringList>("log"); // today's lines, "HH:MM:SS event"
    QTest::addColumn<int>("slot");
    const QString started = "task started: \"task0\" (slot 0) at 2026-12-07 08:00:00, by start second";
    QTest::newRow("nothing logged: resumed") << QStringList{} << 0;
    QTest::newRow("started, still playing at the crash: resumed") << QStringList{"08:00:00 " + started} << 0;
    QTest::newRow("its Sequential pass finished: not again")
        << QStringList{"08:00:00 " + started, "08:02:00 pass finished: \"task0\""} << -1;
    QTest::newRow("the user stopped it: not again")
        << QStringList{"08:00:00 " + started, "08:01:00 task ended: \"task0\" by the stop button"} << -1;
    QTest::newRow("finished, then rung afresh after a correction: resumed")
        << QStringList{"08:00:00 " + started, "08:02:00 pass finished: \"task0\"",
                       "08:20:00 task started: \"task0\" (slot 0) at 2026-12-07 08:20:00, by resume"}
        << 0;
    QTest::newRow("its pass stamped before the start by a clock set back a little: not again")
        << QStringList{"08:00:00 " + started, "07:59:35 pass finished: \"task0\""} << -1;
    QTest::newRow("stopped, stamped before the start by a clock set back a little: not again")
        << QStringList{"08:00:00 " + started, "07:59:50 task ended: \"task0\" by the stop button"} << -1;
    QTest::newRow("an earlier occurrence's start and pass: resumed")
        << QStringList{"07:00:00 task started: \"task0\" (slot 0) at 2026-12-07 07:00:00, by start second",
                       "07:00:03 pass finished: \"task0\""}
        << 0;
    QTest::newRow("finished before this occurrence began: resumed")
        << QStringList{"07:30:00 pass finished: \"task0\""} << 0;
    QTest::newRow("stamped ahead of now by a clock that was fast: resumed")
        << QStringList{"08:45:00 pass finished: \"task0\""} << 0;
    QTest::newRow("another task's pass: resumed") << QStringList{"08:02:00 pass finished: \"task1\""} << 0;
}

// A task on another output: only that output's lines tell whether its occurrence is over; a task
// of the same name may play on the default output.
void TestDecisions::resumeReadsItsOwnOutputsLines_data()
{
    QTest::addColumn<QStringList>("log"); // today's lines, "HH:MM:SS event"
    QTest::addColumn<int>("slot");
    const QString started =
        "task started: \"task0\" (slot 0) on output \"hall\" at 2026-12-07 08:00:00, by start second";
    QTest::newRow("its pass finished on its output: not again")
        << QStringList{"08:00:00 " + started, "08:02:00 pass finished: \"task0\" on output \"hall\""} << -1;
    QTest::newRow("stopped on its output: not again")
        << QStringList{"08:00:00 " + started,
                       "08:01:00 task ended: \"task0\" by the stop button on output \"hall\""}
        << -1;
    QTest::newRow("the same name's pass on the default output: resumed")
        << QStringList{"08:00:00 " + started, "08:02:00 pass finished: \"task0\""} << 0;
    QTest::newRow("the same name's pass on a third output: resumed")
        << QStringList{"08:00:00 " + started, "08:02:00 pass finished: \"task0\" on output \"yard\""} << 0;
}

void TestDecisions::resumeReadsItsOwnOutputsLines()
{
    QFETCH(QStringList, log);
    QFETCH(int, slot);
    QString text;
    for (const QString& line : log)
        text += "2026-12-07 " + line + "\n";
    const QList<AsRunEvent> today = ParseAsRunText(text, "2026-12-07");
    const QList<TaskRecord> tasks = TaskRows({"08:00:00|09:00:00|Every day|hall"});
    QCOMPARE(CheckResume(tasks, TickAt("2026-12-07 08:30:00"), today), slot);
    QCOMPARE(OccurrenceDone(tasks.first(), TickAt("2026-12-07 08:30:00"), today), slot < 0);
}

void TestDecisions::resumeKnowsWhatAlreadyRang()
{
    QFETCH(QStringList, log);
    QFETCH(int, slot);
    QString text;
    for (const QString& line : log)
        text += "2026-12-07 " + line + "\n";
    const QList<AsRunEvent> today = ParseAsRunText(text, "2026-12-07");
    QCOMPARE(today.size(), log.size());
    const QList<TaskRecord> tasks = TaskRows({"08:00:00|09:00:00|Every day"});
    QCOMPARE(CheckResume(tasks, TickAt("2026-12-07 08:30:00"), today), slot);
    QCOMPARE(OccurrenceDone(tasks.first(), TickAt("2026-12-07 08:30:00"), today), slot < 0);
}

QTEST_APPLESS_MAIN(TestDecisions)
#include "TestDecisions.moc"
