#include "StoreFixture.h"
#include "store/HolidayCalendar.h"
#include "store/Holidays.h"
#include "support/IcsText.h"

#include <QTest>

namespace {

const auto Calendar = IcsCalendar;
const auto Event = IcsEvent;

const QByteArray kBerlinZone =
    "BEGIN:VTIMEZONE\nTZID:Europe/Berlin\n"
    "BEGIN:DAYLIGHT\nTZOFFSETFROM:+0100\nTZOFFSETTO:+0200\nTZNAME:CEST\n"
    "DTSTART:19700329T020000\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\nEND:DAYLIGHT\n"
    "BEGIN:STANDARD\nTZOFFSETFROM:+0200\nTZOFFSETTO:+0100\nTZNAME:CET\n"
    "DTSTART:19701025T030000\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\nEND:STANDARD\n"
    "END:VTIMEZONE\n";

} // namespace

// What an .ics file gives the holiday list: whole days only, recurrences for this year and
// the next, and nothing at all from a file that cannot be read whole.
class TestHolidayCalendar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wholeDays_data();
    void wholeDays();
    void unusableText_data();
    void unusableText();
    void fileOnDisk();
    void merge_data();
    void merge();
};

void TestHolidayCalendar::wholeDays_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<int>("timed");

    QTest::newRow("one all-day event")
        << Calendar(Event("Christmas", "DTSTART;VALUE=DATE:20261225\nDTEND;VALUE=DATE:20261226\n"))
        << QStringList{"2026-12-25"} << 0;
    QTest::newRow("no end date is one day")
        << Calendar(Event("Day", "DTSTART;VALUE=DATE:20260601\n")) << QStringList{"2026-06-01"} << 0;
    QTest::newRow("multi-day across a month and year end, end date not included")
        << Calendar(Event("Winter break", "DTSTART;VALUE=DATE:20261228\nDTEND;VALUE=DATE:20270104\n"))
        << QStringList{"2026-12-28", "2026-12-29", "2026-12-30", "2026-12-31",
                       "2027-01-01", "2027-01-02", "2027-01-03"}
        << 0;
    QTest::newRow("multi-day by duration")
        << Calendar(Event("Autumn break", "DTSTART;VALUE=DATE:20261030\nDURATION:P3D\n"))
        << QStringList{"2026-10-30", "2026-10-31", "2026-11-01"} << 0;
    QTest::newRow("yearly rule with an excluded year, this year and the next only")
        << Calendar(Event("Labour Day", "DTSTART;VALUE=DATE:20200501\nDTEND;VALUE=DATE:20200502\n"
                                        "RRULE:FREQ=YEARLY\nEXDATE;VALUE=DATE:20270501\n"))
        << QStringList{"2026-05-01"} << 0;
    QTest::newRow("yearly rule by weekday, two excluded dates on one line")
        << Calendar(Event("Thanksgiving", "DTSTART;VALUE=DATE:20201126\n"
                                          "RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=4TH\n"
                                          "EXDATE;VALUE=DATE:20261126,20301128\n"))
        << QStringList{"2027-11-25"} << 0;
    QTest::newRow("multi-day yearly occurrence runs past the year's end")
        << Calendar(Event("New Year", "DTSTART;VALUE=DATE:20251231\nDTEND;VALUE=DATE:20260102\n"
                                      "RRULE:FREQ=YEARLY\n"))
        << QStringList{"2026-12-31", "2027-01-01", "2027-12-31", "2028-01-01"} << 0;
    QTest::newRow("weekly rule with a count, and an extra date")
        << Calendar(Event("Project days", "DTSTART;VALUE=DATE:20260302\nRRULE:FREQ=WEEKLY;COUNT=3\n"
                                          "RDATE;VALUE=DATE:20260401\n"))
        << QStringList{"2026-03-02", "2026-03-09", "2026-03-16", "2026-04-01"} << 0;
    QTest::newRow("rule ending on a date-time")
        << Calendar(Event("Fridays off", "DTSTART;VALUE=DATE:20260102\n"
                                         "RRULE:FREQ=WEEKLY;UNTIL=20260116T000000Z\n"))
        << QStringList{"2026-01-02", "2026-01-09", "2026-01-16"} << 0;
    QTest::newRow("time zone and timed events are left out")
        << Calendar(kBerlinZone +
                    Event("Staff meeting", "DTSTART;TZID=Europe/Berlin:20261201T150000\n"
                                           "DTEND;TZID=Europe/Berlin:20261201T160000\n") +
                    Event("Assembly", "DTSTART:20261202T080000Z\nDTEND:20261202T090000Z\n"
                                      "RRULE:FREQ=DAILY;COUNT=5\n") +
                    Event("Open day", "DTSTART;VALUE=DATE:20261203\nDTEND;VALUE=DATE:20261204\n"))
        << QStringList{"2026-12-03"} << 2;
    QTest::newRow("folded lines and a folded date")
        << Calendar("BEGIN:VEVENT\nUID:fold@test\nSUMMARY:A very long name that a\n  publisher folded\n"
                    "DTSTART;VALU\n E=DATE:2026\n\t0704\nEND:VEVENT\n")
        << QStringList{"2026-07-04"} << 0;
    QTest::newRow("cancelled event and cancelled occurrence add nothing")
        << Calendar(Event("Called off", "DTSTART;VALUE=DATE:20260905\nSTATUS:CANCELLED\n") +
                    Event("Sports day", "DTSTART;VALUE=DATE:20260612\nRRULE:FREQ=YEARLY\n") +
                    "BEGIN:VEVENT\nUID:Sports day@test\nRECURRENCE-ID;VALUE=DATE:20270612\n"
                    "DTSTART;VALUE=DATE:20270612\nSTATUS:CANCELLED\nEND:VEVENT\n")
        << QStringList{"2026-06-12"} << 0;
    QTest::newRow("moved occurrence takes its new date")
        << Calendar(Event("Founders day", "DTSTART;VALUE=DATE:20260320\nRRULE:FREQ=YEARLY\n") +
                    "BEGIN:VEVENT\nUID:Founders day@test\nRECURRENCE-ID;VALUE=DATE:20270320\n"
                    "DTSTART;VALUE=DATE:20270322\nEND:VEVENT\n")
        << QStringList{"2026-03-20", "2027-03-22"} << 0;
    QTest::newRow("overlapping events give each day once, in order")
        << Calendar(Event("B", "DTSTART;VALUE=DATE:20260803\nDTEND;VALUE=DATE:20260806\n") +
                    Event("A", "DTSTART;VALUE=DATE:20260801\nDTEND;VALUE=DATE:20260805\n"))
        << QStringList{"2026-08-01", "2026-08-02", "2026-08-03", "2026-08-04", "2026-08-05"} << 0;
    QTest::newRow("byte-order mark and two calendars")
        << "\xEF\xBB\xBF" + Calendar(Event("One", "DTSTART;VALUE=DATE:20260101\n")) +
               Calendar(Event("Two", "DTSTART;VALUE=DATE:20260102\n"))
        << QStringList{"2026-01-01", "2026-01-02"} << 0;
    QTest::newRow("a calendar with no events") << Calendar({}) << QStringList{} << 0;
}

void TestHolidayCalendar::wholeDays()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, dates);
    QFETCH(int, timed);
    const CalendarHolidays read = ReadCalendarHolidays(text, 2026);
    QCOMPARE(read.error, QString());
    QCOMPARE(read.dates, dates);
    QCOMPARE(read.timedEvents, timed);
}

void TestHolidayCalendar::unusableText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error");

    const QString notCalendar = QStringLiteral("it is not an iCalendar file");
    QTest::newRow("empty") << QByteArray() << notCalendar;
    QTest::newRow("plain text") << QByteArray("Holidays 2026:\n25 December\n") << notCalendar;
    QTest::newRow("an INI file") << QByteArray("[Holiday]\r\nDate0=2026-12-25\r\n") << notCalendar;
    QTest::newRow("cut off before its end")
        << Calendar(Event("Christmas", "DTSTART;VALUE=DATE:20261225\n")).chopped(15) << notCalendar;
    QTest::newRow("an event without a calendar")
        << QByteArray("BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20261225\r\nEND:VEVENT\r\n") << notCalendar;
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << notCalendar;
    QTest::newRow("a date that does not exist") << Calendar(Event("Good", "DTSTART;VALUE=DATE:20260101\n") +
                                                            Event("Bad", "DTSTART;VALUE=DATE:20261345\n"))
                                                << "the event \"Bad\" has a date that does not exist";
    QTest::newRow("an end date that cannot be read")
        << Calendar(Event("Bad end", "DTSTART;VALUE=DATE:20261224\nDTEND;VALUE=DATE:2026x\n"))
        << "the event \"Bad end\" cannot be read (Can't parse as DATE value in DTEND property. "
           "Removing entire property: 2026x)";
    QTest::newRow("a rule that cannot be read")
        << Calendar(Event("Bad rule", "DTSTART;VALUE=DATE:20260101\nRRULE:FREQ=SOMETIMES\n"))
        << "the event \"Bad rule\" cannot be read (Can't parse as RECUR value in RRULE property. "
           "Removing entire property: FREQ=SOMETIMES)";
    QTest::newRow("an event without a start") << Calendar("BEGIN:VEVENT\nSUMMARY:Floating\nEND:VEVENT\n")
                                              << "the event \"Floating\" has no start date";
}

void TestHolidayCalendar::unusableText()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, error);
    const CalendarHolidays read = ReadCalendarHolidays(text, 2026);
    QCOMPARE(read.error, error);
    QCOMPARE(read.dates, QStringList());
}

void TestHolidayCalendar::fileOnDisk()
{
    StoreFolder folder;
    folder.write(QStringLiteral("school.ics"), Calendar(Event("Easter", "DTSTART;VALUE=DATE:20270329\n"
                                                                        "DTEND;VALUE=DATE:20270403\n")));
    const CalendarHolidays read = ReadCalendarHolidaysFile(folder.file(QStringLiteral("school.ics")), 2026);
    QCOMPARE(read.dates, (QStringList{"2027-03-29", "2027-03-30", "2027-03-31", "2027-04-01", "2027-04-02"}));

    QVERIFY(ReadCalendarHolidaysFile(folder.file(QStringLiteral("none.ics")), 2026)
                .error.startsWith("it cannot be read"));
    QCOMPARE(ReadCalendarHolidaysFile(folder.path(), 2026).error, QStringLiteral("it is not a file"));
    folder.write(QStringLiteral("huge.ics"), QByteArray(16 * 1024 * 1024 + 1, ' '));
    QCOMPARE(ReadCalendarHolidaysFile(folder.file(QStringLiteral("huge.ics")), 2026).error,
             QStringLiteral("it is too large to be a calendar"));
}

void TestHolidayCalendar::merge_data()
{
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("already");

    QTest::newRow("into an empty list") << QStringList{} << QStringList{"2026-12-24", "2026-12-25"}
                                        << QStringList{"2026-12-24", "2026-12-25"} << 2 << 0;
    QTest::newRow("some already listed, result sorted")
        << QStringList{"2026-12-25", "2026-01-01"} << QStringList{"2026-05-01", "2026-12-25"}
        << QStringList{"2026-01-01", "2026-05-01", "2026-12-25"} << 1 << 1;
    QTest::newRow("a listed date typed in twice stays once")
        << QStringList{"2026-12-25", "2026-12-25"} << QStringList{"2026-12-26"}
        << QStringList{"2026-12-25", "2026-12-26"} << 1 << 0;
    QTest::newRow("the same date from two files counts once")
        << QStringList{} << QStringList{"2026-12-26", "2026-12-26"} << QStringList{"2026-12-26"} << 1 << 0;
}

void TestHolidayCalendar::merge()
{
    QFETCH(QStringList, listed);
    QFETCH(QStringList, dates);
    QFETCH(QStringList, lines);
    QFETCH(int, added);
    QFETCH(int, already);
    const HolidayMerge m = MergeHolidays(listed, dates);
    QCOMPARE(m.lines, lines);
    QCOMPARE(m.added, added);
    QCOMPARE(m.alreadyListed, already);
}

QTEST_GUILESS_MAIN(TestHolidayCalendar)
#include "TestHolidayCalendar.moc"
