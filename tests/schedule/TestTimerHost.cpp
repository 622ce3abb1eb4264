#include "platform/Clock.h"
#include "schedule/TimerHost.h"
#include "support/FakeClock.h"
#include "support/TaskRows.h"

#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

using namespace std::chrono;

namespace {

Clock::TimePoint At(const QString& dateTime, milliseconds into = 500ms)
{
    return system_clock::from_time_t(LocalSecond(dateTime)) + into;
}

QList<qint64> Repeat(qint64 ms, int times)
{
    return QList<qint64>(times, ms);
}

// Between two polls a second passes; someone sets the clock back by `seconds` meanwhile.
qint64 Back(qint64 seconds)
{
    return 1000 - seconds * 1000;
}

struct Event {
    int id;
    TickClock tick;
};

// Records every event of a TimerHost; a test may hook one id to act inside the handler.
struct Recorder {
    explicit Recorder(TimerHost& host)
    {
        QObject::connect(&host, &TimerHost::Timer, &context, [this](TimerId id, const TickClock& tick) {
            events.append(Event{static_cast<int>(id), tick});
            if (onEvent)
                onEvent(id, tick);
        });
        QObject::connect(&host, &TimerHost::ClockCorrected, &context, [this](const TickClock&) {
            ++corrections;
            events.append(Event{-1, {}});
        });
    }
    QList<Event> Of(TimerId id) const
    {
        QList<Event> out;
        for (const Event& e : events)
            if (e.id == static_cast<int>(id))
                out.append(e);
        return out;
    }
    QObject context;
    QList<Event> events;
    int corrections = 0;
    std::function<void(TimerId, const TickClock&)> onEvent;
};

void StartSchedulerTimers(TimerHost& host)
{
    for (TimerId id : {TimerId::StartCheck, TimerId::EndCheck, TimerId::ShutdownCheck, TimerId::ResumeCheck})
        host.SetTimer(id, 1000);
}

} // namespace

class TestTimerHost : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachSecondOnce_data();
    void eachSecondOnce();
    void everyStepIsReportedWithItsSize_data();
    void everyStepIsReportedWithItsSize();
    void startedInsideTheRepeatedHour_data();
    void startedInsideTheRepeatedHour();
    void orderWithinOneSecond();
    void stopAndStartInsideHandler();
    void killedIdMissesSecondsAndResumesAtThePresent();
    void heldSecondsComeOnRelease_data();
    void heldSecondsComeOnRelease();
    void reentrantPollHandsOutNothingTwice();
    void plainTimer();
};

void TestTimerHost::eachSecondOnce_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QList<qint64>>("steps"); // ms the clock moves before each poll
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("caughtUp");
    QTest::addColumn<int>("corrections");
    QTest::addColumn<QString>("gap"); // skippedFrom..skippedTo of the one second after a gap

    QTest::newRow("steady ticks") << "2026-12-07 07:59:58" << QList<qint64>{0, 1000, 1000, 1000} << 4
                                  << "2026-12-07 07:59:58"
                                  << "2026-12-07 08:00:01" << 0 << 0 << "";
    QTest::newRow("two polls in one second")
        << "2026-12-07 07:59:58" << QList<qint64>{0, 200, 200} << 1 << "2026-12-07 07:59:58"
        << "2026-12-07 07:59:58" << 0 << 0 << "";
    QTest::newRow("late tick catches up in order")
        << "2026-12-07 07:59:58" << QList<qint64>{0, 2400} << 3 << "2026-12-07 07:59:58"
        << "2026-12-07 08:00:00" << 1 << 0 << "";
    QTest::newRow("forward ten minutes catches up")
        << "2026-12-07 07:55:00" << QList<qint64>{0, 600000} << 601 << "2026-12-07 07:55:00"
        << "2026-12-07 08:05:00" << 599 << 0 << "";
    QTest::newRow("forward three hours still catches up")
        << "2026-12-07 07:00:00" << QList<qint64>{0, 3 * 3600000} << 10801 << "2026-12-07 07:00:00"
        << "2026-12-07 10:00:00" << 10799 << 0 << "";
    QTest::newRow("forward three hours between two polls still catches up")
        << "2026-12-07 07:00:00" << QList<qint64>{0, 1000 + 3 * 3600000} << 10802 << "2026-12-07 07:00:00"
        << "2026-12-07 10:00:01" << 10800 << 0 << "";
    QTest::newRow("forward a day is a correction")
        << "2026-12-07 07:55:00" << QList<qint64>{0, 86400000} << 2 << "2026-12-07 07:55:00"
        << "2026-12-08 07:55:00" << 0 << 1 << "";
    QTest::newRow("back a day is a correction")
        << "2026-12-07 07:55:00" << QList<qint64>{0, Back(86400), 1000} << 3 << "2026-12-07 07:55:00"
        << "2026-12-06 07:55:02" << 0 << 1 << "";
    QTest::newRow("small step back waits for the clock to pass")
        << "2026-12-07 08:00:00" << QList<qint64>{0, 1000, Back(30), 28000, 1000, 1000} << 3
        << "2026-12-07 08:00:00"
        << "2026-12-07 08:00:02" << 0 << 0 << "";
    QTest::newRow("small step back of exactly 60 s still waits")
        << "2026-12-07 08:00:00" << (QList<qint64>{0, 1000, Back(60)} + Repeat(1000, 60)) << 3
        << "2026-12-07 08:00:00"
        << "2026-12-07 08:00:02" << 0 << 0 << "";
    QTest::newRow("back 61 s is a correction: evaluated afresh")
        << "2026-12-07 08:00:00" << QList<qint64>{0, 1000, Back(61), 1000} << 4 << "2026-12-07 08:00:00"
        << "2026-12-07 07:59:02" << 0 << 1 << "";
    QTest::newRow("back two hours (a clock that was fast set right) is a correction")
        << "2026-12-07 10:00:00" << QList<qint64>{0, 1000, Back(7200), 1000} << 4 << "2026-12-07 10:00:00"
        << "2026-12-07 08:00:03" << 0 << 1 << "";
    QTest::newRow("two small steps back adding up past 60 s are a correction")
        << "2026-12-07 08:00:00" << QList<qint64>{0, 1000, Back(40), 1000, Back(40)} << 3
        << "2026-12-07 08:00:00"
        << "2026-12-07 07:58:44" << 0 << 1 << "";
    QTest::newRow("autumn: the repeated hour is evaluated once")
        << "2026-10-25 01:59:59" << (QList<qint64>{0} + Repeat(1000, 7201)) << 3602 << "2026-10-25 01:59:59"
        << "2026-10-25 03:00:00" << 0 << 0 << "";
    QTest::newRow("spring: the gap is named on the second after it")
        << "2026-03-29 01:59:58" << QList<qint64>{0, 1000, 1000, 1000} << 4 << "2026-03-29 01:59:58"
        << "2026-03-29 03:00:01" << 0 << 0 << "2026-03-29 02:00:00..2026-03-29 02:59:59";
    QTest::newRow("spring: caught up across the gap")
        << "2026-03-29 01:50:00" << QList<qint64>{0, 20 * 60000} << 1201 << "2026-03-29 01:50:00"
        << "2026-03-29 03:10:00" << 1199 << 0 << "2026-03-29 02:00:00..2026-03-29 02:59:59";
}

void TestTimerHost::eachSecondOnce()
{
    QFETCH(QString, start);
    QFETCH(QList<qint64>, steps);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, caughtUp);
    QFETCH(int, corrections);
    QFETCH(QString, gap);

    FakeClock clock(At(start));
    TimerHost host(clock);
    Recorder recorder(host);
    StartSchedulerTimers(host);
    for (qint64 ms : steps) {
        clock.advance(milliseconds(ms));
        host.PollClock();
    }

    const QList<Event> ends = recorder.Of(TimerId::EndCheck);
    QCOMPARE(ends.size(), count);
    QCOMPARE(ends.first().tick.dateTimeText, first);
    QCOMPARE(ends.last().tick.dateTimeText, last);
    QCOMPARE(recorder.corrections, corrections);
    int late = 0;
    QStringList gaps;
    QString previous;
    for (const Event& e : recorder.events) {
        if (e.id == -1) {
            previous.clear(); // a correction may go back in time
            continue;
        }
        if (e.id != 1)
            continue;
        QVERIFY2(e.tick.dateTimeText > previous, qPrintable(e.tick.dateTimeText + " after " + previous));
        previous = e.tick.dateTimeText;
        late += e.tick.caughtUp ? 1 : 0;
        if (!e.tick.skippedFrom.isEmpty())
            gaps << e.tick.skippedFrom + ".." + e.tick.skippedTo;
    }
    QCOMPARE(late, caughtUp);
    QCOMPARE(gaps.join(','), gap);
}

void TestTimerHost::everyStepIsReportedWithItsSize_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QList<qint64>>("steps");
    QTest::addColumn<QStringList>("reported"); // "<kind> <seconds> at <present second>"
    QTest::newRow("steady ticks: nothing")
        << "2026-12-07 07:59:58" << QList<qint64>{0, 1000, 1000} << QStringList{};
    QTest::newRow("a late tick: one second caught up")
        << "2026-12-07 07:59:58" << QList<qint64>{0, 2400} << QStringList{"catch-up 1 at 08:00:00"};
    QTest::newRow("two hours of suspend")
        << "2026-12-07 17:00:00" << QList<qint64>{0, 7200000} << QStringList{"catch-up 7199 at 19:00:00"};
    QTest::newRow("forward a day") << "2026-12-07 07:55:00" << QList<qint64>{0, 1000 + 86400000}
                                   << QStringList{"correction 86400 at 07:55:01"};
    QTest::newRow("back 30 s waits") << "2026-12-07 08:00:00" << QList<qint64>{0, 1000, Back(30), 1000, 1000}
                                     << QStringList{"wait -30 at 07:59:32"};
    QTest::newRow("back two hours") << "2026-12-07 10:00:00" << QList<qint64>{0, 1000, Back(7200)}
                                    << QStringList{"correction -7200 at 08:00:02"};
    QTest::newRow("back 61 s: a correction") << "2026-12-07 08:00:00" << QList<qint64>{0, 1000, Back(61)}
                                             << QStringList{"correction -61 at 07:59:01"};
    QTest::newRow("a second small step while waiting")
        << "2026-12-07 08:00:00" << QList<qint64>{0, 1000, Back(40), 1000, Back(40)}
        << QStringList{"wait -40 at 07:59:22", "correction -40 at 07:58:44"};
    QTest::newRow("the repeated autumn hour is no step")
        << "2026-10-25 02:59:59" << (QList<qint64>{0} + Repeat(1000, 3)) << QStringList{};
    QTest::newRow("the spring gap is no step")
        << "2026-03-29 01:59:59" << (QList<qint64>{0} + Repeat(1000, 3)) << QStringList{};
}

void TestTimerHost::everyStepIsReportedWithItsSize()
{
    QFETCH(QString, start);
    QFETCH(QList<qint64>, steps);
    QFETCH(QStringList, reported);
    FakeClock clock(At(start));
    TimerHost host(clock);
    QStringList seen;
    QObject context;
    QObject::connect(&host, &TimerHost::ClockStepped, &context,
                     [&seen](ClockStep step, long long seconds, const TickClock& tick) {
                         const char* kind = step == ClockStep::CatchUp ? "catch-up"
                                            : step == ClockStep::Wait  ? "wait"
                                                                       : "correction";
                         seen << QStringLiteral("%1 %2 at %3").arg(kind).arg(seconds).arg(tick.timeText);
                     });
    StartSchedulerTimers(host);
    for (qint64 ms : steps) {
        clock.advance(milliseconds(ms));
        host.PollClock();
    }
    QCOMPARE(seen, reported);
}

// A program (re)started during the repeated autumn hour: the texts of its first pass have
// been shown already, so a bell of that hour does not ring a second time.
void TestTimerHost::startedInsideTheRepeatedHour_data()
{
    QTest::addColumn<int>("after"); // seconds after 01:59:58 summer time (Berlin, 2026-10-25)
    QTest::addColumn<QStringList>("handedOut");
    QTest::newRow("first pass: as always") << 3600 << QStringList{"02:59:58", "02:59:59"};
    QTest::newRow("second pass: nothing until the hour is over")
        << 7200 << QStringList{"03:00:00", "03:00:01"};
    QTest::newRow("after the repeated hour: as always")
        << 7202 << QStringList{"03:00:00", "03:00:01", "03:00:02", "03:00:03"};
}

void TestTimerHost::startedInsideTheRepeatedHour()
{
    QFETCH(int, after);
    QFETCH(QStringList, handedOut);
    FakeClock clock(At("2026-10-25 01:59:58") + seconds(after));
    TimerHost host(clock);
    Recorder recorder(host);
    StartSchedulerTimers(host);
    for (qint64 ms : {0, 1000, 1000, 1000}) {
        clock.advance(milliseconds(ms));
        host.PollClock();
    }
    QStringList seen;
    for (const Event& e : recorder.Of(TimerId::EndCheck))
        seen << e.tick.timeText;
    QCOMPARE(seen, handedOut);
}

void TestTimerHost::orderWithinOneSecond()
{
    FakeClock clock(At("2026-12-07 08:00:00"));
    TimerHost host(clock);
    Recorder recorder(host);
    StartSchedulerTimers(host);
    host.PollClock();
    clock.advance(2s);
    host.PollClock();
    QList<int> ids;
    QStringList seconds;
    for (const Event& e : recorder.events) {
        ids << e.id;
        seconds << e.tick.timeText;
    }
    QCOMPARE(ids, (QList<int>{1, 0, 3, 6, 1, 0, 3, 6, 1, 0, 3, 6}));
    QCOMPARE(seconds.mid(0, 4), QStringList(4, "08:00:00"));
    QCOMPARE(seconds.mid(8, 4), QStringList(4, "08:00:02"));
}

void TestTimerHost::stopAndStartInsideHandler()
{
    // A task start stops timer 0 and starts it again while loading the playlist; a shutdown
    // stops 1, 3 and 0 from inside the shutdown check. Neither may double or lose a second.
    FakeClock clock(At("2026-12-07 08:00:00"));
    TimerHost host(clock);
    Recorder recorder(host);
    StartSchedulerTimers(host);
    recorder.onEvent = [&](TimerId id, const TickClock& tick) {
        if (id == TimerId::StartCheck && tick.timeText == "08:00:01") {
            host.KillTimer(TimerId::StartCheck);
            host.SetTimer(TimerId::StartCheck, 1000);
        }
        if (id == TimerId::ShutdownCheck && tick.timeText == "08:00:02") {
            for (TimerId stopped : {TimerId::EndCheck, TimerId::ShutdownCheck, TimerId::StartCheck})
                host.KillTimer(stopped);
        }
    };
    host.PollClock();
    for (int i = 0; i < 3; ++i) {
        clock.advance(1s);
        host.PollClock();
    }
    QStringList seen;
    for (const Event& e : recorder.events)
        seen << QString::number(e.id) + "@" + e.tick.timeText.right(2);
    QCOMPARE(seen, (QStringList{"1@00", "0@00", "3@00", "6@00", "1@01", "0@01", "3@01", "6@01", "1@02",
                                "0@02", "3@02", "6@02", "6@03"}));
    QVERIFY(!host.IsRunning(TimerId::StartCheck));
    QVERIFY(host.IsRunning(TimerId::ResumeCheck));
}

void TestTimerHost::killedIdMissesSecondsAndResumesAtThePresent()
{
    FakeClock clock(At("2026-12-07 08:00:00"));
    TimerHost host(clock);
    Recorder recorder(host);
    host.SetTimer(TimerId::StartCheck, 1000);
    host.PollClock();
    host.KillTimer(TimerId::StartCheck);
    QVERIFY(!host.IsRunning(TimerId::StartCheck));
    clock.advance(10s);
    host.PollClock();
    host.SetTimer(TimerId::StartCheck, 1000);
    host.PollClock(); // the same second again: nothing new
    clock.advance(1s);
    host.PollClock();
    QStringList seen;
    for (const Event& e : recorder.Of(TimerId::StartCheck))
        seen << e.tick.timeText;
    QCOMPARE(seen, (QStringList{"08:00:00", "08:00:10", "08:00:11"}));
}

void TestTimerHost::heldSecondsComeOnRelease_data()
{
    QTest::addColumn<QList<qint64>>("held"); // ms the clock moves before each poll while held
    QTest::addColumn<QStringList>("after");  // the seconds each id gets from the release on
    QTest::addColumn<int>("caughtUp");       // how many of them are marked caught up
    QTest::addColumn<int>("corrections");
    QTest::newRow("held 5 s: caught up in order, once")
        << Repeat(1000, 5)
        << QStringList{"08:00:02", "08:00:03", "08:00:04", "08:00:05", "08:00:06", "08:00:07"} << 4 << 0;
    QTest::newRow("set back 30 s while held: waits, nothing twice")
        << QList<qint64>{1000, Back(30)} + Repeat(1000, 32)
        << QStringList{"08:00:02", "08:00:03", "08:00:04", "08:00:05", "08:00:06"} << 3 << 0;
    QTest::newRow("corrected while held: afresh from the present")
        << QList<qint64>{1000, Back(7200), 1000} << QStringList{"06:00:04", "06:00:05"} << 0 << 1;
}

void TestTimerHost::heldSecondsComeOnRelease()
{
    // A shutdown holds the seconds while it waits for the answer; a refusal releases them.
    QFETCH(QList<qint64>, held);
    QFETCH(QStringList, after);
    QFETCH(int, caughtUp);
    QFETCH(int, corrections);
    FakeClock clock(At("2026-12-07 08:00:00"));
    TimerHost host(clock);
    Recorder recorder(host);
    int polls = 0;
    QObject::connect(&host, &TimerHost::Polled, &recorder.context, [&polls] { ++polls; });
    StartSchedulerTimers(host);
    host.PollClock();
    clock.advance(1s);
    host.PollClock(); // 08:00:01
    host.HoldSeconds();
    const qsizetype before = recorder.events.size();
    polls = 0;
    for (qint64 ms : held) {
        clock.advance(milliseconds(ms));
        host.PollClock();
    }
    QCOMPARE(polls, held.size()); // the thread still shows it is alive
    QCOMPARE(recorder.events.size(), before);
    host.ReleaseSeconds();
    QCOMPARE(recorder.events.size(), before); // from the event loop, not inside the call
    host.PollClock();
    clock.advance(1s);
    host.PollClock();

    QStringList ids;
    int marked = 0;
    for (qsizetype i = before; i < recorder.events.size(); ++i) {
        const Event& e = recorder.events.at(i);
        if (e.id >= 0)
            ids << QString::number(e.id);
        marked += e.id == static_cast<int>(TimerId::StartCheck) && e.tick.caughtUp ? 1 : 0;
    }
    QStringList seen;
    for (const Event& e : recorder.Of(TimerId::StartCheck).mid(2))
        seen << e.tick.timeText;
    QCOMPARE(seen, after);
    QStringList order;
    for (qsizetype i = 0; i < after.size(); ++i)
        order += QStringList{"1", "0", "3", "6"};
    QCOMPARE(ids, order);
    QCOMPARE(marked, caughtUp);
    QCOMPARE(recorder.corrections, corrections);
}

void TestTimerHost::reentrantPollHandsOutNothingTwice()
{
    // A modal box opened by a handler runs the event loop, and with it the ticker: so the ticker's
    // timer must already be armed while handlers run, and the nested poll (called here by hand)
    // must leave nothing for the outer one to hand out again.
    FakeClock clock(At("2026-12-07 08:00:00"));
    TimerHost host(clock);
    Recorder recorder(host);
    host.SetTimer(TimerId::EndCheck, 1000);
    host.PollClock();
    auto* tickerTimer = host.findChild<QTimer*>();
    QVERIFY(tickerTimer != nullptr);
    int unarmed = 0;
    recorder.onEvent = [&](TimerId, const TickClock& tick) {
        unarmed += tickerTimer->isActive() ? 0 : 1;
        if (tick.timeText == "08:00:02")
            host.PollClock();
    };
    clock.advance(5s);
    tickerTimer->stop(); // as when its single shot has just fired
    host.PollClock();
    QStringList seen;
    for (const Event& e : recorder.Of(TimerId::EndCheck))
        seen << e.tick.timeText;
    QCOMPARE(seen, (QStringList{"08:00:00", "08:00:01", "08:00:02", "08:00:03", "08:00:04", "08:00:05"}));
    QCOMPARE(unarmed, 0);
}

void TestTimerHost::plainTimer()
{
    FakeClock clock(At("2026-12-07 08:00:00"));
    TimerHost host(clock);
    Recorder recorder(host);
    host.FireTimer(TimerId::DefaultOutput);
    QVERIFY(recorder.events.isEmpty()); // not running
    host.SetTimer(TimerId::DefaultOutput, 3000);
    QVERIFY(host.IsRunning(TimerId::DefaultOutput));
    // A coarse timer may fire 150 ms early; the playlist poll must keep its period.
    const QList<QTimer*> timers = host.findChildren<QTimer*>();
    QVERIFY(std::any_of(timers.begin(), timers.end(), [](const QTimer* t) {
        return t->isActive() && t->interval() == 3000 && t->timerType() == Qt::PreciseTimer;
    }));
    clock.advance(3s);
    host.FireTimer(TimerId::DefaultOutput);
    QCOMPARE(recorder.events.size(), 1);
    QCOMPARE(recorder.events.at(0).id, 9);
    QCOMPARE(recorder.events.at(0).tick.timeText, QString("08:00:03"));
    host.SetTimer(TimerId::DefaultOutput, 3000); // restarting a running id keeps it running
    QVERIFY(host.IsRunning(TimerId::DefaultOutput));
    host.KillTimer(TimerId::DefaultOutput);
    QVERIFY(!host.IsRunning(TimerId::DefaultOutput));
    host.FireTimer(TimerId::DefaultOutput);
    QCOMPARE(recorder.events.size(), 1);
    host.PollClock(); // id 9 is not a ticker id
    QCOMPARE(recorder.events.size(), 1);
}

QTEST_GUILESS_MAIN(TestTimerHost)
#include "TestTimerHost.moc"
