#include "schedule/Calendar.h"
#include "support/LocalTime.h"

#include <QTest>
#include <climits>

class TestCalendar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void weekdayIndex_data();
    void weekdayIndex();
    void leapYear_data();
    void leapYear();
    void tickClock_data();
    void tickClock();
    void dayNumber_data();
    void dayNumber();
    void parseDateTime_data();
    void parseDateTime();
    void addDaysKeepsWallTimeExceptAcrossDst();
    void leadingInt_data();
    void leadingInt();
};

void TestCalendar::weekdayIndex_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("name");
    QTest::newRow("2026-12-06 is a lower-case sunday") << 2026 << 12 << 6 << "sunday";
    QTest::newRow("2000-02-29 leap by 400") << 2000 << 2 << 29 << "Tuesday";
    QTest::newRow("2024-02-29") << 2024 << 2 << 29 << "Thursday";
    QTest::newRow("2018-06-01") << 2018 << 6 << 1 << "Friday";
    QTest::newRow("2100-03-01 not leap by 100") << 2100 << 3 << 1 << "Monday";
    QTest::newRow("1900-03-01") << 1900 << 3 << 1 << "Thursday";
    QTest::newRow("0001-01-01 p = 0") << 1 << 1 << 1 << "Monday";
    QTest::newRow("2026-12-31 last of year") << 2026 << 12 << 31 << "Thursday";
    QTest::newRow("2027-01-01 first of year") << 2027 << 1 << 1 << "Friday";
    QTest::newRow("2024-03-01 after a leap day") << 2024 << 3 << 1 << "Friday";
    QTest::newRow("month 13 does not read past the table") << 2026 << 13 << 1 << "Friday";
}

void TestCalendar::weekdayIndex()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, name);
    const int index = WeekdayIndex(year, month, day);
    QVERIFY(index >= 0 && index < 7);
    QCOMPARE(WeekdayNames[static_cast<std::size_t>(index)], name);
}

void TestCalendar::leapYear_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("leap");
    QTest::newRow("2000 by 400") << 2000 << true;
    QTest::newRow("2024 by 4") << 2024 << true;
    QTest::newRow("2100 by 100") << 2100 << false;
    QTest::newRow("1900 by 100") << 1900 << false;
    QTest::newRow("2023 plain") << 2023 << false;
}

void TestCalendar::leapYear()
{
    QFETCH(int, year);
    QFETCH(bool, leap);
    QCOMPARE(IsLeapYear(year), leap);
    QCOMPARE(MonthDays(year)[2], leap ? 29 : 28);
    QCOMPARE(MonthDays(year)[0], 0);
}

void TestCalendar::tickClock_data()
{
    QTest::addColumn<qint64>("time");
    QTest::addColumn<QString>("timeText");
    QTest::addColumn<QString>("dateText");
    QTest::addColumn<QString>("weekday");
    QTest::newRow("sunday morning bell") << qint64(LocalTime(2026, 12, 6, 7, 55, 0)) << "07:55:00"
                                         << "2026-12-06"
                                         << "sunday";
    QTest::newRow("last second of a day") << qint64(LocalTime(2026, 12, 6, 23, 59, 59)) << "23:59:59"
                                          << "2026-12-06"
                                          << "sunday";
    QTest::newRow("midnight belongs to the new day") << qint64(LocalTime(2026, 12, 7, 0, 0, 0)) << "00:00:00"
                                                     << "2026-12-07"
                                                     << "Monday";
    QTest::newRow("summer time") << qint64(LocalTime(2026, 7, 1, 12, 0, 0)) << "12:00:00"
                                 << "2026-07-01"
                                 << "Wednesday";
}

void TestCalendar::tickClock()
{
    QFETCH(qint64, time);
    QFETCH(QString, timeText);
    QFETCH(QString, dateText);
    QFETCH(QString, weekday);
    const TickClock tick = MakeTickClock(static_cast<std::time_t>(time));
    QCOMPARE(tick.timeText, timeText);
    QCOMPARE(tick.dateText, dateText);
    QCOMPARE(tick.dateTimeText, dateText + ' ' + timeText);
    QCOMPARE(tick.weekdayName, weekday);
    QCOMPARE(FormatTime(static_cast<std::time_t>(time), "%H:%M:%S"), timeText);
}

void TestCalendar::dayNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::newRow("date-time text") << "2026-12-06 07:55:00" << 20261206;
    QTest::newRow("date text") << "2026-12-06" << 20261206;
    QTest::newRow("time text stops at its first colon") << "07:55:00" << 7;
    QTest::newRow("no digits") << "Every day" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("cut date") << "2026-1" << 20261;
}

void TestCalendar::dayNumber()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    QCOMPARE(DayNumber(text), number);
    if (text.size() >= 10)
        QCOMPARE(DayNumber(text.left(4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt()), number);
}

void TestCalendar::parseDateTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("date-time text") << "2026-12-06 07:55:00" << qint64(LocalTime(2026, 12, 6, 7, 55, 0));
    QTest::newRow("blanks match any white space")
        << "2026-12-06 \t  07:55:00" << qint64(LocalTime(2026, 12, 6, 7, 55, 0));
    QTest::newRow("date and a blank: midnight") << "2026-12-06 " << qint64(LocalTime(2026, 12, 6, 0, 0, 0));
    QTest::newRow("date alone: midnight") << "2026-12-06" << qint64(LocalTime(2026, 12, 6, 0, 0, 0));
    QTest::newRow("summer time decided by the library")
        << "2026-07-01 12:00:00" << qint64(LocalTime(2026, 7, 1, 12, 0, 0));
    QTest::newRow("time cut short") << "2026-12-06 07" << qint64(LocalTime(2026, 12, 6, 7, 0, 0));
    QTest::newRow("not a date: the epoch") << "Every day" << qint64(0);
    QTest::newRow("time text alone: the epoch") << "07:55:00" << qint64(0);
    QTest::newRow("empty: the epoch") << "" << qint64(0);
}

void TestCalendar::parseDateTime()
{
    QFETCH(QString, text);
    QFETCH(qint64, expected);
    QCOMPARE(qint64(ParseDateTime(text)), expected);
}

void TestCalendar::addDaysKeepsWallTimeExceptAcrossDst()
{
    const std::time_t start = LocalTime(2026, 12, 6, 7, 55, 0);
    QCOMPARE(FormatTime(AddDays(start, 8), "%Y-%m-%d %H:%M:%S"), QString("2026-12-14 07:55:00"));
    QCOMPARE(FormatTime(AddDays(start, -6), "%Y-%m-%d %H:%M:%S"), QString("2026-11-30 07:55:00"));
    // Whole 24-hour days: across the spring change the wall clock moves on by an hour.
    QCOMPARE(FormatTime(AddDays(LocalTime(2026, 3, 28, 12, 0, 0), 1), "%Y-%m-%d %H:%M:%S"),
             QString("2026-03-29 13:00:00"));
}

void TestCalendar::leadingInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "60000" << 60000;
    QTest::newRow("trailing text") << "30000abc" << 30000;
    QTest::newRow("leading blanks and sign") << "  +12" << 12;
    QTest::newRow("negative") << "-5" << -5;
    QTest::newRow("no digits") << "loud" << 0;
    QTest::newRow("sign alone") << "-" << 0;
    QTest::newRow("saturates high") << "99999999999999999999" << INT_MAX;
    QTest::newRow("saturates low") << "-99999999999999999999" << INT_MIN;
}

void TestCalendar::leadingInt()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(LeadingInt(text), value);
}

QTEST_APPLESS_MAIN(TestCalendar)
#include "TestCalendar.moc"
