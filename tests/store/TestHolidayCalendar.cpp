#include "StoreFixture.h"
#include "store/HolidayCalendar.h"
#include "store/Holidays.h"
#include "support/HostileCalendars.h"
#include "support/IcsText.h"

#include <QTest>
#include <ctime>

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
    void eventsByUid();
    void hostile_data();
    void hostile();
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
    QTest::newRow("empty description, location and summary, as exports write them")
        << Calendar("BEGIN:VEVENT\nUID:empty@test\nSUMMARY:\nDESCRIPTION:\nLOCATION:\nCATEGORIES:\n"
                    "DTSTART;VALUE=DATE:20261009\nDTEND;VALUE=DATE:20261010\nEND:VEVENT\n")
        << QStringList{"2026-10-09"} << 0;
    QTest::newRow("properties the import does not read may be malformed or huge")
        << Calendar(Event("Half term", "DTSTART;VALUE=DATE:20261026\nDTEND;VALUE=DATE:20261028\n"
                                       "X-ODD;=:1\nATTENDEE;ROLE:x\nDESCRIPTION:" +
                                           QByteArray(200000, 'x') +
                                           "\nBEGIN:VALARM\nTRIGGER:\nEND:VALARM\n") +
                    "BEGIN:VTODO\nDTSTART;VALUE=DATE:20261101\nEND:VTODO\n")
        << QStringList{"2026-10-26", "2026-10-27"} << 0;
    QTest::newRow("moved occurrences count only where they land in this year or the next")
        << Calendar(Event("Fair", "DTSTART;VALUE=DATE:20200610\nRRULE:FREQ=YEARLY\n") +
                    "BEGIN:VEVENT\nUID:Fair@test\nRECURRENCE-ID;VALUE=DATE:20250610\n"
                    "DTSTART;VALUE=DATE:20260105\nEND:VEVENT\n"
                    "BEGIN:VEVENT\nUID:Fair@test\nRECURRENCE-ID;VALUE=DATE:20270610\n"
                    "DTSTART;VALUE=DATE:20280110\nEND:VEVENT\n"
                    "BEGIN:VEVENT\nUID:Fair@test\nRECURRENCE-ID;VALUE=DATE:20210610\n"
                    "DTSTART;VALUE=DATE:20210611\nEND:VEVENT\n")
        << QStringList{"2026-01-05", "2026-06-10"} << 0;
}

void TestHolidayCalendar::wholeDays()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, dates);
    QFETCH(int, timed);
    const CalendarRead read = ReadCalendar(text, 2026);
    QCOMPARE(read.error, QString());
    QCOMPARE(CalendarDates(read.events), dates);
    QCOMPARE(read.timedEvents.size(), timed);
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
        << "the end date of the event \"Bad end\" cannot be read";
    QTest::newRow("a rule that cannot be read")
        << Calendar(Event("Bad rule", "DTSTART;VALUE=DATE:20260101\nRRULE:FREQ=SOMETIMES\n"))
        << "the repetition rule of the event \"Bad rule\" cannot be read";
    QTest::newRow("an empty excluded date")
        << Calendar(Event("Gap", "DTSTART;VALUE=DATE:20260101\nRRULE:FREQ=YEARLY\nEXDATE:\n"))
        << "the excluded dates of the event \"Gap\" cannot be read";
    QTest::newRow("a replaced occurrence that cannot be read")
        << Calendar(Event("Moved", "DTSTART;VALUE=DATE:20260101\nRECURRENCE-ID;VALUE=DATE:00000000\n"))
        << "the replaced occurrence of the event \"Moved\" cannot be read";
    QTest::newRow("an event without a start") << Calendar("BEGIN:VEVENT\nSUMMARY:Floating\nEND:VEVENT\n")
                                              << "the event \"Floating\" has no start date";
}

void TestHolidayCalendar::unusableText()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, error);
    const CalendarRead read = ReadCalendar(text, 2026);
    QCOMPARE(read.error, error);
    QVERIFY(read.events.isEmpty());
}

void TestHolidayCalendar::eventsByUid()
{
    const CalendarRead read = ReadCalendar(
        Calendar(Event("Sports day", "DTSTART;VALUE=DATE:20260612\nRRULE:FREQ=YEARLY\n"
                                     "CATEGORIES:School,Sport\n") +
                 "BEGIN:VEVENT\nUID:Sports day@test\nSUMMARY:Sports day (moved)\nCATEGORIES:Sport,Moved\n"
                 "RECURRENCE-ID;VALUE=DATE:20270612\nDTSTART;VALUE=DATE:20270614\nEND:VEVENT\n" +
                 Event("Assembly", "DTSTART:20260901T080000Z\n") +
                 "BEGIN:VEVENT\nUID:Assembly@test\nRECURRENCE-ID:20260902T080000Z\n"
                 "DTSTART:20260902T090000Z\nEND:VEVENT\n" +
                 Event("Closed", "DTSTART;VALUE=DATE:20261224\n")),
        2026);
    QCOMPARE(read.error, QString());
    QCOMPARE(read.events.size(), 2);
    QCOMPARE(read.events[0].uid, QStringLiteral("Sports day@test"));
    QCOMPARE(read.events[0].summary, QStringLiteral("Sports day"));
    QCOMPARE(read.events[0].categories, (QStringList{"School", "Sport", "Moved"}));
    QCOMPARE(read.events[0].days, (QList<QDate>{QDate(2026, 6, 12), QDate(2027, 6, 14)}));
    QCOMPARE(read.events[1].summary, QStringLiteral("Closed"));
    QCOMPARE(read.timedEvents, QStringList{"Assembly"});
}

// Calendars built to hang or flood the reader: each is read or refused on its own rule, and the
// one that only the time bound stops is stopped well inside it. The others get a budget no load
// reaches, so that a busy machine cannot turn their answer into the time bound's (how fast they
// are read is the calendar benchmark's business). The reader's own work is counted in the
// thread's processor time: on a busy machine one step of libical's search takes seconds of the
// wall clock, but never more of the processor.
void TestHolidayCalendar::hostile_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("budgetMs");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("boundMs"); // processor time; 0: not timed

    for (const HostileCalendar& c : HostileCalendars()) {
        const bool timeBound = c.error.contains(QStringLiteral("too complex"));
        QTest::newRow(c.name) << c.text << (timeBound ? 300 : 600'000) << c.error << c.days
                              << (timeBound ? 3000 : 0);
    }
}

void TestHolidayCalendar::hostile()
{
    QFETCH(QByteArray, text);
    QFETCH(int, budgetMs);
    QFETCH(QString, error);
    QFETCH(int, days);
    QFETCH(int, boundMs);
    const auto worked = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return std::chrono::milliseconds(std::chrono::seconds(now.tv_sec)) +
               std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::nanoseconds(now.tv_nsec));
    };
    const auto before = worked();
    const CalendarRead read = ReadCalendar(text, 2026, {std::chrono::milliseconds(budgetMs)});
    const qint64 workedMs = (worked() - before).count();
    if (boundMs > 0)
        QVERIFY2(workedMs < boundMs, qPrintable(QString::number(workedMs)));
    QCOMPARE(read.error, error);
    QCOMPARE(CalendarDates(read.events).size(), days);
}

void TestHolidayCalendar::fileOnDisk()
{
    StoreFolder folder;
    folder.write(QStringLiteral("school.ics"), Calendar(Event("Easter", "DTSTART;VALUE=DATE:20270329\n"
                                                                        "DTEND;VALUE=DATE:20270403\n")));
    const CalendarRead read = ReadCalendarFile(folder.file(QStringLiteral("school.ics")), 2026);
    QCOMPARE(CalendarDates(read.events),
             (QStringList{"2027-03-29", "2027-03-30", "2027-03-31", "2027-04-01", "2027-04-02"}));

    QVERIFY(ReadCalendarFile(folder.file(QStringLiteral("none.ics")), 2026)
                .error.startsWith("it cannot be read"));
    QCOMPARE(ReadCalendarFile(folder.path(), 2026).error, QStringLiteral("it is not a file"));
    folder.write(QStringLiteral("huge.ics"), QByteArray(16 * 1024 * 1024 + 1, ' '));
    QCOMPARE(ReadCalendarFile(folder.file(QStringLiteral("huge.ics")), 2026).error,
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
