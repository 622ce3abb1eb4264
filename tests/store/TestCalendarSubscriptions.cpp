#include "StoreFixture.h"
#include "store/CalendarSubscriptions.h"
#include "store/DaySchedules.h"

#include <QTest>

namespace {

using Kind = CalendarChoice::Kind;

CalendarEvent Event(const QString& uid, const QList<QDate>& days)
{
    return {uid, uid, {}, days};
}

} // namespace

// The subscriptions of schedules.ini and what one fetch changes in the holiday list.
class TestCalendarSubscriptions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void storedBesideTheDaySchedules();
    void update_data();
    void update();
};

// UIDs holding what an INI key cannot, or named like the section's own keys, come back as they were.
void TestCalendarSubscriptions::storedBesideTheDaySchedules()
{
    StoreFolder folder;
    folder.write(QStringLiteral("schedules.ini"), "[Names]\r\nName0=Exam\r\n[Dates]\r\n2027-05-05=Exam\r\n");
    const QList<CalendarSubscription> saved = {
        {QStringLiteral("webcal://example.org/a.ics"),
         {Kind::Skip, {}},
         {{QStringLiteral("a=b;c [x]@host"), {Kind::Holiday, {}}},
          {QStringLiteral("New"), {Kind::Schedule, QStringLiteral("Exam")}},
          {QStringLiteral(" padded "), {Kind::Skip, {}}}},
         {QStringLiteral("2026-12-24"), QStringLiteral("2026-12-25")},
         {QStringLiteral("2027-06-14..2027-06-18")}},
        {QStringLiteral("https://example.org/b.ics"), {}, {}, {}, {}},
    };
    QVERIFY(SaveCalendarSubscriptions(saved));
    QCOMPARE(LoadCalendarSubscriptions(), saved);
    const ScheduleCalendar schedules = LoadScheduleCalendar();
    QCOMPARE(schedules.names, QStringList{"Exam"});
    QCOMPARE(schedules.dates.size(), 1);

    // Fewer subscriptions leave no section of the old ones behind.
    QVERIFY(SaveCalendarSubscriptions({saved[1]}));
    QCOMPARE(LoadCalendarSubscriptions(), QList<CalendarSubscription>{saved[1]});
    QVERIFY(!folder.read(QStringLiteral("schedules.ini")).contains("Subscription1"));
    QVERIFY(SaveCalendarSubscriptions({}));
    QCOMPARE(folder.read(QStringLiteral("schedules.ini")),
             QByteArray("[Names]\r\nName0=Exam\r\n[Dates]\r\n2027-05-05=Exam\r\n"));
}

void TestCalendarSubscriptions::update_data()
{
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("owned");
    QTest::addColumn<int>("newRule"); // Kind of new events
    QTest::addColumn<QStringList>("holidays");
    QTest::addColumn<QStringList>("nowOwned");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("removed");

    // The calendar now: "known" (remembered Holiday) on 12-24 and 12-25, "fresh" (not seen) on 12-28.
    QTest::newRow("a new event follows the rule for new events")
        << QStringList{} << QStringList{} << int(Kind::Holiday)
        << QStringList{"2026-12-24", "2026-12-25", "2026-12-28"}
        << QStringList{"2026-12-24", "2026-12-25", "2026-12-28"} << 3 << 0;
    QTest::newRow("new events skipped")
        << QStringList{} << QStringList{"2026-12-24"} << int(Kind::Skip)
        << QStringList{"2026-12-24", "2026-12-25"} << QStringList{"2026-12-24", "2026-12-25"} << 1 << 0;
    QTest::newRow("a date typed by hand is not the subscription's, and stays when the event moves")
        << QStringList{"2026-12-25", "2026-12-31"} << QStringList{"2026-12-23"} << int(Kind::Skip)
        << QStringList{"2026-12-24", "2026-12-25", "2026-12-31"} << QStringList{"2026-12-24"} << 1 << 1;
}

void TestCalendarSubscriptions::update()
{
    QFETCH(QStringList, listed);
    QFETCH(QStringList, owned);
    QFETCH(int, newRule);
    QFETCH(QStringList, holidays);
    QFETCH(QStringList, nowOwned);
    QFETCH(int, added);
    QFETCH(int, removed);
    QStringList lines = listed + owned;
    lines.sort();
    const CalendarSubscription s{
        QStringLiteral("https://example.org/a.ics"),
        {static_cast<Kind>(newRule), {}},
        {{QStringLiteral("known"), {Kind::Holiday, {}}}, {QStringLiteral("gone"), {Kind::Holiday, {}}}},
        owned,
        {}};
    const SubscriptionUpdate u = UpdateSubscription(
        s,
        {Event("known", {QDate(2026, 12, 24), QDate(2026, 12, 25)}), Event("fresh", {QDate(2026, 12, 28)})},
        lines);
    QCOMPARE(u.holidays, holidays);
    QCOMPARE(u.subscription.added, nowOwned);
    QCOMPARE(u.added, added);
    QCOMPARE(u.removed, removed);
    QCOMPARE(u.subscription.choices.keys().size(), 2); // "gone" is forgotten, "fresh" remembered
    QCOMPARE(u.subscription.choices.value(QStringLiteral("fresh")).kind, static_cast<Kind>(newRule));
}

QTEST_GUILESS_MAIN(TestCalendarSubscriptions)
#include "TestCalendarSubscriptions.moc"
