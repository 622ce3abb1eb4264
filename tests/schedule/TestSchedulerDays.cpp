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

// A school's calendar: Wednesdays start late, week B's Wednesdays later still (2027-06-07 is
// the Monday of week A), and 14-18 June is the exam week.
ScheduleCalendar SchoolCalendar()
{
    ScheduleCalendar calendar;
    calendar.names =
        QStringList{QStringLiteral("Late start"), QStringLiteral("Late B"), QStringLiteral("Exam")};
    calendar.week[2] = QStringLiteral("Late start");
    calendar.rotation = true;
    calendar.anchor = QStringLiteral("2027-06-07");
    calendar.weekB[2] = QStringLiteral("Late B");
    calendar.dates.append(
        ParseDatedSchedule(QStringLiteral("2027-06-14..2027-06-18"), QStringLiteral("Exam")));
    return calendar;
}

// The shared rig with the school's calendar in force from the start.
struct Rig : SchedulerRig {
    Rig(const QString& start, const QStringList& rows, const QStringList& holidayList = {},
        AsRunLog* log = nullptr)
        : SchedulerRig(start, rows, holidayList, log)
    {
        core.SetDaySchedules(&calendar);
    }
    ScheduleCalendar calendar = SchoolCalendar();
};

QList<qint64> Seconds(int n)
{
    QList<qint64> steps{0};
    for (int i = 0; i < n; ++i)
        steps.append(1000);
    return steps;
}

} // namespace

class TestSchedulerDays : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void scenario_data();
    void scenario();
    void aNewCalendarCountsFromTheNextSecond();
    void logSaysTheDaysScheduleAtStartAndMidnight();
    void noCalendarKeepsTheLogAsItWas();
};

void TestSchedulerDays::scenario_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("tasks");
    QTest::addColumn<QStringList>("holidays");
    QTest::addColumn<QList<qint64>>("steps");
    QTest::addColumn<QStringList>("calls");

    const QStringList day = {"09:00:00|09:00:03|Every day", "09:00:01|09:00:05|Every day||Exam",
                             "09:00:02|09:00:04|Every day||Normal, exam"};
    QTest::newRow("exam day: the exam tasks ring, a normal task's end stops nothing")
        << "2027-06-14 08:59:59" << day << QStringList{} << Seconds(7)
        << QStringList{"start 1 start second 2027-06-14 09:00:01", "start 2 start second 2027-06-14 09:00:02",
                       "stop 2027-06-14 09:00:04", "stop 2027-06-14 09:00:05"};
    QTest::newRow("the Monday after: the normal ones")
        << "2027-06-21 08:59:59" << day << QStringList{} << Seconds(7)
        << QStringList{"start 0 start second 2027-06-21 09:00:00", "start 2 start second 2027-06-21 09:00:02",
                       "stop 2027-06-21 09:00:03", "stop 2027-06-21 09:00:04"};
    QTest::newRow("a holiday inside the exam week rings nothing")
        << "2027-06-16 08:59:59" << day << QStringList{"2027-06-16"} << Seconds(7) << QStringList{};
    QTest::newRow("restart inside an exam task's window resumes it, not the normal one")
        << "2027-06-15 09:30:00"
        << QStringList{"09:00:00|11:00:00|Every day", "09:10:00|11:00:00|Every day||Exam"} << QStringList{}
        << Seconds(2) << QStringList{"start 1 resume 2027-06-15 09:30:00"};
    const QStringList wednesday = {"08:00:00|08:00:03|Every day", "08:00:01|08:00:03|Every day||Late start",
                                   "08:00:02|08:00:03|Every day||Late B"};
    QTest::newRow("Wednesday of week A: the late start")
        << "2027-06-23 07:59:59" << wednesday << QStringList{} << Seconds(5)
        << QStringList{"start 1 start second 2027-06-23 08:00:01", "stop 2027-06-23 08:00:03"};
    QTest::newRow("Wednesday of week B: week B's bells")
        << "2027-06-30 07:59:59" << wednesday << QStringList{} << Seconds(5)
        << QStringList{"start 2 start second 2027-06-30 08:00:02", "stop 2027-06-30 08:00:03"};
    QTest::newRow("catch-up across midnight: each second by its own date")
        << "2027-06-13 23:59:00"
        << QStringList{"23:59:30|23:59:40|Every day", "00:00:10|00:00:20|Every day||Exam",
                       "00:00:15|00:00:25|Every day"}
        << QStringList{} << QList<qint64>{0, 120000}
        << QStringList{"start 0 catch-up 2027-06-13 23:59:30", "stop 2027-06-13 23:59:40",
                       "start 1 catch-up 2027-06-14 00:00:10", "stop 2027-06-14 00:00:20"};
    QTest::newRow("a normal task playing into an exam day ends on its own end second")
        << "2027-06-13 23:59:58" << QStringList{"23:59:59|00:00:02|Every day"} << QStringList{} << Seconds(5)
        << QStringList{"start 0 start second 2027-06-13 23:59:59", "stop 2027-06-14 00:00:02"};
}

void TestSchedulerDays::scenario()
{
    QFETCH(QString, start);
    QFETCH(QStringList, tasks);
    QFETCH(QStringList, holidays);
    QFETCH(QList<qint64>, steps);
    QFETCH(QStringList, calls);

    Rig rig(start, tasks, holidays);
    rig.Run(steps);
    QCOMPARE(rig.host.calls, calls);
}

void TestSchedulerDays::aNewCalendarCountsFromTheNextSecond()
{
    Rig rig("2027-06-21 08:59:59", {"09:00:00|09:00:01|Every day", "09:00:02|09:00:03|Every day||Exam"});
    rig.Run({0, 1000});
    rig.calendar.dates.append(ParseDatedSchedule(QStringLiteral("2027-06-21"), QStringLiteral("Exam")));
    rig.core.SetDaySchedules(&rig.calendar);
    for (int i = 0; i < 3; ++i) {
        rig.clock.advance(1000ms);
        rig.timers.PollClock();
    }
    QCOMPARE(rig.host.calls,
             (QStringList{"start 0 start second 2027-06-21 09:00:00", "stop 2027-06-21 09:00:01",
                          "start 1 start second 2027-06-21 09:00:02", "stop 2027-06-21 09:00:03"}));
}

void TestSchedulerDays::logSaysTheDaysScheduleAtStartAndMidnight()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tocsin.log");
    FakeClock logClock;
    AsRunLog log(logClock, path);
    Rig rig("2027-06-13 23:59:58", {}, {}, &log);
    rig.Run(Seconds(4));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0].endsWith("day schedule: Normal, nothing set for the date"), qPrintable(lines[0]));
    QVERIFY2(lines[1].endsWith("day schedule: Exam, from 2027-06-14..2027-06-18"), qPrintable(lines[1]));
}

void TestSchedulerDays::noCalendarKeepsTheLogAsItWas()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tocsin.log");
    FakeClock logClock;
    AsRunLog log(logClock, path);
    Rig rig("2027-06-13 23:59:58", {}, {}, &log);
    rig.calendar = {};
    rig.Run(Seconds(4));
    QVERIFY(!QFile::exists(path));
}

QTEST_GUILESS_MAIN(TestSchedulerDays)
#include "TestSchedulerDays.moc"
