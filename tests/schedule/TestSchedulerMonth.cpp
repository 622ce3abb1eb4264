#include "platform/Clock.h"
#include "schedule/SchedulerCore.h"
#include "schedule/TimerHost.h"
#include "support/FakeClock.h"
#include "support/FakeSchedulerHost.h"
#include "support/TaskRows.h"

#include <QDate>
#include <QTest>
#include <algorithm>

using namespace std::chrono;

// A month of seconds, one poll per second, in a zone with clock changes (TZ=Europe/Berlin):
// the calls the view receives must be exactly those a calendar says, each once.
class TestSchedulerMonth : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void month_data();
    void month();
};

namespace {

const QStringList kTasks{
    "07:55:00|08:00:00|Every day",
    "12:00:00|12:05:00|MondayWednesday",
    "02:30:00|03:30:00|Every day", // in the spring gap once, in the repeated hour once
    "2026-04-01 18:00:00|2026-04-01 18:30:00|Specify a date",
    "2026-10-25 02:45:00|2026-10-25 04:00:00|Specify a date",
    "09:00:00|09:10:00|Sunday", // capital S: never
    "10:00:00|10:10:00|sunday",
    "07:55:00|08:10:00|Every day", // loses to slot 0 every day
    "",
    "23:59:59|00:00:00|Friday", // its end falls on the switched-off Saturday
};
const QStringList kHolidays{"2026-04-03", "2026-11-01"};

struct Expected {
    QString time;
    int order; // ends before starts in one second
    QString call;
};

// What a calendar says for one day, written from the table above by hand-made rules.
QList<Expected> DayCalls(const QDate& day)
{
    const QString date = day.toString("yyyy-MM-dd");
    if (day.dayOfWeek() == Qt::Saturday || kHolidays.contains(date))
        return {};
    const auto start = [&](int slot, const QString& time) {
        return Expected{time, 1, QStringLiteral("start %1 start second %2 %3").arg(slot).arg(date, time)};
    };
    const auto stop = [&](const QString& time) { return Expected{time, 0, "stop " + date + " " + time}; };
    QList<Expected> calls{start(0, "07:55:00"), stop("08:00:00"), stop("08:10:00"), stop("12:05:00"),
                          stop("03:30:00"),     stop("09:10:00"), stop("10:10:00"), stop("00:00:00")};
    if (date == "2026-03-29")
        calls << Expected{"03:00:00", 1, "start 2 after the clocks went forward 2026-03-29 03:00:00"};
    else
        calls << start(2, "02:30:00");
    if (day.dayOfWeek() == Qt::Monday || day.dayOfWeek() == Qt::Wednesday)
        calls << start(1, "12:00:00");
    if (day.dayOfWeek() == Qt::Sunday)
        calls << start(6, "10:00:00");
    if (day.dayOfWeek() == Qt::Friday)
        calls << start(9, "23:59:59");
    if (date == "2026-04-01")
        calls << start(3, "18:00:00") << stop("18:30:00");
    if (date == "2026-10-25")
        calls << start(4, "02:45:00") << stop("04:00:00");
    std::sort(calls.begin(), calls.end(), [](const Expected& a, const Expected& b) {
        return std::tie(a.time, a.order) < std::tie(b.time, b.order);
    });
    return calls;
}

} // namespace

void TestSchedulerMonth::month_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::newRow("spring change") << QDate(2026, 3, 15) << QDate(2026, 4, 14);
    QTest::newRow("autumn change") << QDate(2026, 10, 10) << QDate(2026, 11, 9);
}

void TestSchedulerMonth::month()
{
    QFETCH(QDate, first);
    QFETCH(QDate, last);

    const std::time_t begin = LocalSecond(first.toString("yyyy-MM-dd") + " 00:00:00");
    const std::time_t end = LocalSecond(last.addDays(1).toString("yyyy-MM-dd") + " 00:00:00");
    FakeClock clock(system_clock::from_time_t(begin) + 3ms);
    TimerHost timers(clock);
    FakeSchedulerHost host;
    const QList<TaskRecord> tasks = TaskRows(kTasks);
    const QStringList holidays = kHolidays;
    host.boxes[6] = true; // no playback on Saturdays
    QObject context;
    host.Follow(timers, &context);
    SchedulerCore core(host, tasks, holidays);
    core.SetOutputPlayers(&host);
    connect(&timers, &TimerHost::Timer, &core, &SchedulerCore::OnTimer);
    connect(&timers, &TimerHost::ClockStepped, &core, &SchedulerCore::OnClockStepped);
    connect(&timers, &TimerHost::ClockCorrected, &core, &SchedulerCore::OnClockCorrected);

    for (TimerId id : {TimerId::StartCheck, TimerId::EndCheck, TimerId::ShutdownCheck, TimerId::ResumeCheck})
        timers.SetTimer(id, 1000);
    timers.PollClock();
    for (std::time_t t = begin + 1; t < end; ++t) {
        clock.advance(1s);
        timers.PollClock();
    }

    QStringList expected;
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        for (const Expected& call : DayCalls(day))
            expected << call.call;
    }
    QCOMPARE(host.calls.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QCOMPARE(host.calls.at(i), expected.at(i));
}

QTEST_GUILESS_MAIN(TestSchedulerMonth)
#include "TestSchedulerMonth.moc"
