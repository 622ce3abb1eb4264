#include "platform/AsRunLog.h"
#include "platform/Clock.h"
#include "schedule/SchedulerCore.h"
#include "schedule/TimerHost.h"
#include "support/FakeClock.h"
#include "support/SchedulerRig.h"
#include "support/TaskRows.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono;

namespace {

using Rig = SchedulerRig;

} // namespace

class TestSchedulerCore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void scenario_data();
    void scenario();
    void outputs_data();
    void outputs();
    void editsReachEveryOutput();
    void playlistAdvanceStopsOnSkippedDays();
    void logSaysWhatHappenedOnceADay();
    void clockStepsAndSkippedShutdownAreLogged();
};

void TestSchedulerCore::scenario_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("tasks");
    QTest::addColumn<QString>("checkedBoxes"); // WeekdayIndex digits
    QTest::addColumn<QStringList>("holidays");
    QTest::addColumn<QString>("shutdownTime");
    QTest::addColumn<QList<qint64>>("steps");
    QTest::addColumn<QStringList>("calls");

    const QList<qint64> threeSeconds{0, 1000, 1000};
    QTest::newRow("back-to-back tasks keep playing")
        << "2026-12-07 07:59:59" << QStringList{"07:59:59|08:00:00|Every day", "08:00:00|08:00:01|Every day"}
        << "" << QStringList{} << "" << threeSeconds
        << QStringList{"start 0 start second 2026-12-07 07:59:59", "stop 2026-12-07 08:00:00",
                       "start 1 start second 2026-12-07 08:00:00", "stop 2026-12-07 08:00:01"};
    QTest::newRow("shutdown at its second")
        << "2026-12-07 17:29:59" << QStringList{} << "" << QStringList{} << "17:30:00" << threeSeconds
        << QStringList{"shutdown 2026-12-07 17:30:00"};
    QTest::newRow("Sun box skips tasks and the shutdown")
        << "2026-12-06 17:29:59" << QStringList{"17:30:00|17:40:00|Every day"} << "0" << QStringList{}
        << "17:30:00" << threeSeconds << QStringList{};
    QTest::newRow("holiday skips tasks and the shutdown")
        << "2026-12-25 17:29:59" << QStringList{"17:30:00|17:40:00|Every day"} << ""
        << QStringList{"2026-12-25"} << "17:30:00" << threeSeconds << QStringList{};
    QTest::newRow("a box for another day skips nothing")
        << "2026-12-07 17:29:59" << QStringList{"17:30:00|17:40:00|Every day"} << "0"
        << QStringList{"2026-12-24"} << "17:30:00" << threeSeconds
        << QStringList{"start 0 start second 2026-12-07 17:30:00", "shutdown 2026-12-07 17:30:00"};
    QTest::newRow("resume at start-up inside the window, once")
        << "2026-12-07 08:10:00" << QStringList{"08:00:00|09:00:00|Every day", "07:00:00|08:10:02|Friday"}
        << "" << QStringList{} << "" << QList<qint64>{0, 1000, 1000, 1000}
        << QStringList{"start 0 resume 2026-12-07 08:10:00", "stop 2026-12-07 08:10:02"};
    QTest::newRow("no resume on a skipped day")
        << "2026-12-07 08:10:00" << QStringList{"08:00:00|09:00:00|Every day"} << "1" << QStringList{} << ""
        << threeSeconds << QStringList{};
    QTest::newRow("no resume after the window")
        << "2026-12-07 09:10:00" << QStringList{"08:00:00|09:00:00|Every day"} << "" << QStringList{} << ""
        << threeSeconds << QStringList{};
    QTest::newRow("a clock correction resumes again")
        << "2026-12-07 07:00:00" << QStringList{"08:00:00|09:00:00|Every day"} << "" << QStringList{} << ""
        << QList<qint64>{0, (24 * 3600 + 5400) * 1000LL, 1000}
        << QStringList{"start 0 resume 2026-12-08 08:30:00"};
    QTest::newRow("a forward step catches up start and end in order")
        << "2026-12-07 07:54:00" << QStringList{"07:55:00|08:00:00|Every day"} << "" << QStringList{} << ""
        << QList<qint64>{0, 600000}
        << QStringList{"start 0 catch-up 2026-12-07 07:55:00", "stop 2026-12-07 08:00:00"};
    QTest::newRow("woken from suspend past the shutdown second: bells caught up, no shutdown")
        << "2026-12-07 17:00:00" << QStringList{"17:10:00|17:20:00|Every day"} << "" << QStringList{}
        << "17:30:00" << QList<qint64>{0, 7200 * 1000}
        << QStringList{"start 0 catch-up 2026-12-07 17:10:00", "stop 2026-12-07 17:20:00"};
    QTest::newRow("shutdown second handed out 59 s late still acts")
        << "2026-12-07 17:29:30" << QStringList{} << "" << QStringList{} << "17:30:00"
        << QList<qint64>{0, 89000} << QStringList{"shutdown 2026-12-07 17:30:00"};
    QTest::newRow("shutdown second handed out 60 s late is skipped")
        << "2026-12-07 17:29:30" << QStringList{} << "" << QStringList{} << "17:30:00"
        << QList<qint64>{0, 90000} << QStringList{};
    QTest::newRow("a clock two hours fast set right: the 08:30 bell rings at the true 08:30")
        << "2026-12-07 10:00:00" << QStringList{"08:30:00|08:40:00|Every day"} << "" << QStringList{} << ""
        << QList<qint64>{0, 1000, -5403 * 1000, 1000, 1000, 1000}
        << QStringList{"start 0 start second 2026-12-07 08:30:00"};
    QTest::newRow("set back into a window: the task resumes at once")
        << "2026-12-07 10:00:00" << QStringList{"08:00:00|09:00:00|Every day"} << "" << QStringList{} << ""
        << QList<qint64>{0, 1000, -5401 * 1000, 1000} << QStringList{"start 0 resume 2026-12-07 08:30:00"};
    QTest::newRow("set back 60 s: the bell just rung is not rung twice")
        << "2026-12-07 08:00:58" << QStringList{"08:01:00|08:05:00|Every day"} << "" << QStringList{} << ""
        << QList<qint64>{0, 1000, 1000, 1000, 1000 - 60000} + QList<qint64>(62, 1000)
        << QStringList{"start 0 start second 2026-12-07 08:01:00"};
    QTest::newRow("set back 61 s: a correction, the bell rings again at its second")
        << "2026-12-07 08:00:58" << QStringList{"08:01:00|08:05:00|Every day"} << "" << QStringList{} << ""
        << QList<qint64>{0, 1000, 1000, 1000, 1000 - 61000} + QList<qint64>(62, 1000)
        << QStringList{"start 0 start second 2026-12-07 08:01:00",
                       "start 0 start second 2026-12-07 08:01:00"};
    QTest::newRow("spring-gap start runs at 03:00:00")
        << "2026-03-29 01:59:59" << QStringList{"02:30:00|04:00:00|Every day"} << "" << QStringList{} << ""
        << threeSeconds << QStringList{"start 0 after the clocks went forward 2026-03-29 03:00:00"};
}

void TestSchedulerCore::scenario()
{
    QFETCH(QString, start);
    QFETCH(QStringList, tasks);
    QFETCH(QString, checkedBoxes);
    QFETCH(QStringList, holidays);
    QFETCH(QString, shutdownTime);
    QFETCH(QList<qint64>, steps);
    QFETCH(QStringList, calls);

    Rig rig(start, tasks, holidays);
    for (QChar c : checkedBoxes)
        rig.host.boxes[static_cast<std::size_t>(c.digitValue())] = true;
    rig.host.shutdownTime = shutdownTime;
    rig.host.shutdownBox = true;
    rig.Run(steps);
    QCOMPARE(rig.host.calls, calls);
}

// Tasks on two or three outputs, second by second: each output keeps the rules of one.
void TestSchedulerCore::outputs_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("tasks");
    QTest::addColumn<QString>("checkedBoxes");
    QTest::addColumn<QString>("shutdownTime");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("overlapping windows: an end stops its own output only")
        << "2026-12-07 07:59:59"
        << QStringList{"08:00:00|08:00:02|Every day", "08:00:01|08:00:03|Every day|campus"} << ""
        << "" << 5
        << QStringList{"start 0 start second 2026-12-07 08:00:00",
                       "start 1 start second 2026-12-07 08:00:01 on campus", "stop 2026-12-07 08:00:02",
                       "stop 2026-12-07 08:00:03 on campus"};
    QTest::newRow("a shared start second: the first slot of each output starts")
        << "2026-12-07 08:00:00"
        << QStringList{"08:00:00|08:00:01|Every day|campus", "08:00:00|08:00:01|Every day",
                       "08:00:00|08:00:01|Every day|campus", "08:00:00|08:00:01|Monday|hall",
                       "08:00:00|08:00:01|Tuesday|yard"}
        << ""
        << "" << 2
        << QStringList{"start 1 start second 2026-12-07 08:00:00",
                       "start 0 start second 2026-12-07 08:00:00 on campus",
                       "start 3 start second 2026-12-07 08:00:00 on hall",
                       "stop 2026-12-07 08:00:01",
                       "stop 2026-12-07 08:00:01 on campus",
                       "stop 2026-12-07 08:00:01 on hall",
                       "stop 2026-12-07 08:00:01 on yard"}; // an end has no day test
    QTest::newRow("a start on an output replaces only what plays there")
        << "2026-12-07 08:00:00"
        << QStringList{"08:00:00|08:00:09|Every day", "08:00:00|08:00:09|Every day|campus",
                       "08:00:01|08:00:02|Every day|campus"}
        << ""
        << "" << 3
        << QStringList{"start 0 start second 2026-12-07 08:00:00",
                       "start 1 start second 2026-12-07 08:00:00 on campus",
                       "start 2 start second 2026-12-07 08:00:01 on campus",
                       "stop 2026-12-07 08:00:02 on campus"};
    QTest::newRow("the shutdown comes once, whatever plays where")
        << "2026-12-07 08:00:00"
        << QStringList{"08:00:00|08:00:09|Every day", "08:00:00|08:00:09|Every day|campus"} << ""
        << "08:00:01" << 2
        << QStringList{"start 0 start second 2026-12-07 08:00:00",
                       "start 1 start second 2026-12-07 08:00:00 on campus", "shutdown 2026-12-07 08:00:01"};
    // On the whole table the campus task's end at 08:00:25 would be the latest event, and the
    // default output's bell would not come back.
    QTest::newRow("resume looks at each output's own tasks")
        << "2026-12-07 08:00:30"
        << QStringList{"08:00:00|09:00:00|Every day", "08:00:10|09:00:00|Every day|campus",
                       "08:00:20|08:00:25|Every day|campus"}
        << ""
        << "" << 1 << QStringList{"start 0 resume 2026-12-07 08:00:30"};
    QTest::newRow("a switched-off day is off on every output")
        << "2026-12-07 08:00:00"
        << QStringList{"08:00:00|08:00:01|Every day", "08:00:00|08:00:01|Every day|campus"} << "1"
        << "" << 2 << QStringList{};
}

void TestSchedulerCore::outputs()
{
    QFETCH(QString, start);
    QFETCH(QStringList, tasks);
    QFETCH(QString, checkedBoxes);
    QFETCH(QString, shutdownTime);
    QFETCH(int, seconds);
    QFETCH(QStringList, calls);

    Rig rig(start, tasks, {});
    for (QChar c : checkedBoxes)
        rig.host.boxes[static_cast<std::size_t>(c.digitValue())] = true;
    rig.host.shutdownTime = shutdownTime;
    rig.host.shutdownBox = true;
    QList<qint64> steps{0};
    for (int i = 1; i < seconds; ++i)
        steps << 1000;
    rig.Run(steps);
    QCOMPARE(rig.host.calls, calls);
}

// The per-output tables are kept between seconds; an edit of the table, in place or by a
// reload, must reach them by the next second, and the log names the output.
void TestSchedulerCore::editsReachEveryOutput()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FakeClock logClock;
    AsRunLog log(logClock, dir.filePath("tocsin.log"));
    Rig rig("2026-12-07 07:59:58", {"08:00:00|08:00:01|Every day|campus", "08:00:02|08:00:03|Every day"}, {},
            &log);
    rig.Run({0});
    rig.tasks[0].Output = QStringLiteral("hall");
    rig.Run({1000, 1000, 1000});
    rig.tasks = TaskRows({"08:00:00|08:00:01|Every day", "08:00:02|08:00:03|Every day|campus"});
    rig.Run({1000, 1000});
    QCOMPARE(rig.host.calls, (QStringList{"start 0 start second 2026-12-07 08:00:00 on hall",
                                          "stop 2026-12-07 08:00:01 on hall",
                                          "start 1 start second 2026-12-07 08:00:02 on campus",
                                          "stop 2026-12-07 08:00:03 on campus"}));
    QCOMPARE(rig.host.prepared, QStringList{"campus"}); // the players stand ready for the table as it is
    QFile file(dir.filePath("tocsin.log"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY2(text.contains("task started: \"task0\" (slot 0) on output \"hall\" at 2026-12-07 08:00:00, by "
                           "start second"),
             qPrintable(text));
    QVERIFY2(text.contains("task ended: end second 2026-12-07 08:00:03 of \"task1\" (slot 1) on output "
                           "\"campus\", playback stopped"),
             qPrintable(text));
}

void TestSchedulerCore::playlistAdvanceStopsOnSkippedDays()
{
    Rig rig("2026-12-24 23:59:58", {}, {"2026-12-25"});
    rig.Run({0});
    rig.timers.SetTimer(TimerId::DefaultOutput, 3000);
    rig.timers.SetTimer(OutputTimer(1), 3000); // an output's own advance timer
    rig.timers.FireTimer(TimerId::DefaultOutput);
    rig.timers.FireTimer(OutputTimer(1));
    QCOMPARE(rig.core.TodayName(), QString("Thursday"));
    rig.clock.advance(3s); // now on the holiday
    rig.timers.FireTimer(TimerId::DefaultOutput);
    rig.timers.FireTimer(OutputTimer(1));
    QCOMPARE(rig.host.calls, (QStringList{"advance 2026-12-24 23:59:58", "timer 101 2026-12-24 23:59:58"}));
    QCOMPARE(rig.core.TodayName(), QString("Thursday"));
}

void TestSchedulerCore::logSaysWhatHappenedOnceADay()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("tocsin.log");
    FakeClock logClock;
    AsRunLog log(logClock, path);
    Rig rig("2026-12-06 23:59:58", {"00:00:01|00:00:02|Every day", "00:00:03|00:00:04|Every day"}, {}, &log);
    rig.host.boxes[0] = true; // no playback on sundays
    QObject::connect(&rig.timers, &TimerHost::Timer, &rig.context, [&](TimerId id, const TickClock& tick) {
        if (id == TimerId::ResumeCheck && tick.timeText == "00:00:03")
            rig.host.playing = false; // the second task's playlist runs out at once
    });
    rig.Run({0, 1000, 1000, 1000, 1000, 1000, 1000, 1000});

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 5);
    QVERIFY2(lines[0].endsWith("day skipped: sunday 2026-12-06 is switched off"), qPrintable(lines[0]));
    QVERIFY2(lines[1].endsWith("task started: \"task0\" (slot 0) at 2026-12-07 00:00:01, by start second"),
             qPrintable(lines[1]));
    QVERIFY2(lines[2].endsWith(
                 "task ended: end second 2026-12-07 00:00:02 of \"task0\" (slot 0), playback stopped"),
             qPrintable(lines[2]));
    QVERIFY2(lines[4].endsWith(
                 "task ended: end second 2026-12-07 00:00:04 of \"task1\" (slot 1), its playlist had "
                 "already finished"),
             qPrintable(lines[4]));
}

// The staff must be able to explain a silent stretch or a bell rung again from the log alone.
void TestSchedulerCore::clockStepsAndSkippedShutdownAreLogged()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("tocsin.log");
    Rig rig("2026-12-07 17:00:00", {}, {}, nullptr);
    AsRunLog log(rig.clock, path);
    SchedulerCore core(rig.host, rig.tasks, rig.holidays, &log);
    QObject::connect(&rig.timers, &TimerHost::Timer, &core, &SchedulerCore::OnTimer);
    QObject::connect(&rig.timers, &TimerHost::ClockStepped, &core, &SchedulerCore::OnClockStepped);
    rig.host.shutdownTime = "17:30:00";
    rig.host.shutdownBox = true;
    // Two hours of suspend, a small step back, then the clock set back two hours (a second
    // passes between two polls).
    rig.Run({0, 7200 * 1000, 1000, 1000 - 30 * 1000, 1000, 1000 - 7200 * 1000});

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    for (QString& line : lines)
        line = line.mid(20); // the stamp
    QCOMPARE(lines,
             (QStringList{
                 "clock step: 7199 s late at 2026-12-07 19:00:00, the seconds passed are evaluated now",
                 "shutdown skipped: the clock reached 17:30:00 5400 s late",
                 "clock step: back 30 s at 2026-12-07 18:59:32, seconds already evaluated are not "
                 "evaluated again",
                 "clock corrected: back 7200 s, now 2026-12-07 16:59:34, evaluated afresh from here",
             }));
}

QTEST_GUILESS_MAIN(TestSchedulerCore)
#include "TestSchedulerCore.moc"
