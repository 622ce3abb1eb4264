#include "schedule/DaySchedule.h"

#include <QTest>

// Calendars are written as lines: "Mon=Name" .. "Sun=Name" for [Week], "B:Wed=Name" for
// [Week B], "Anchor=YYYY-MM-DD", and "YYYY-MM-DD=Name" or "YYYY-MM-DD..YYYY-MM-DD=Name" for
// [Dates], in file order.
static ScheduleCalendar CalendarOf(const QStringList& lines)
{
    static const QStringList days = {QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed"),
                                     QStringLiteral("Thu"), QStringLiteral("Fri"), QStringLiteral("Sat"),
                                     QStringLiteral("Sun")};
    ScheduleCalendar calendar;
    for (const QString& line : lines) {
        const QString key = line.section(u'=', 0, 0);
        const QString value = line.section(u'=', 1);
        if (key == QStringLiteral("Anchor")) {
            calendar.rotation = true;
            calendar.anchor = value;
        } else if (key.startsWith(QStringLiteral("B:"))) {
            calendar.weekB[static_cast<std::size_t>(days.indexOf(key.mid(2)))] = value;
        } else if (days.contains(key)) {
            calendar.week[static_cast<std::size_t>(days.indexOf(key))] = value;
        } else {
            calendar.dates.append(ParseDatedSchedule(key, value));
        }
    }
    return calendar;
}

class TestDaySchedule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void scheduleOfDate_data();
    void scheduleOfDate();
    void taskInSchedule_data();
    void taskInSchedule();
    void logText();
};

void TestDaySchedule::scheduleOfDate_data()
{
    QTest::addColumn<QStringList>("calendar");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("from");

    using S = DaySchedule::Source;
    const QStringList week = {QStringLiteral("Wed=Late start"), QStringLiteral("Fri=")};
    const QStringList ab = {QStringLiteral("Wed=Late start"), QStringLiteral("Anchor=2027-06-09"),
                            QStringLiteral("B:Wed=Late start B"), QStringLiteral("B:Mon=")};
    // 2027-06-07 is a Monday; the anchor is the Wednesday of that week.
    QTest::newRow("no schedules at all: Normal") << QStringList() << "2027-06-09"
                                                 << "Normal" << int(S::Default) << "";
    QTest::newRow("week: Wednesday") << week << "2027-06-09"
                                     << "Late start" << int(S::Week) << "";
    QTest::newRow("week: an empty day is Normal") << week << "2027-06-11"
                                                  << "Normal" << int(S::Default) << "";
    QTest::newRow("week: Thursday unset") << week << "2027-06-10"
                                          << "Normal" << int(S::Default) << "";
    QTest::newRow("A/B: anchor's week is A") << ab << "2027-06-09"
                                             << "Late start" << int(S::Week) << "";
    QTest::newRow("A/B: its Monday is A too") << ab << "2027-06-07"
                                              << "Normal" << int(S::Default) << "";
    QTest::newRow("A/B: next week is B") << ab << "2027-06-16"
                                         << "Late start B" << int(S::WeekB) << "";
    QTest::newRow("A/B: the week before is B") << ab << "2027-06-02"
                                               << "Late start B" << int(S::WeekB) << "";
    QTest::newRow("A/B: two weeks before is A") << ab << "2027-05-26"
                                                << "Late start" << int(S::Week) << "";
    QTest::newRow("A/B: Sunday closes week A") << ab << "2027-06-13"
                                               << "Normal" << int(S::Default) << "";
    QTest::newRow("A/B: B's empty day falls back to the week") << ab << "2027-06-14"
                                                               << "Normal" << int(S::Default) << "";
    // 30 weeks after the anchor's Monday.
    QTest::newRow("A/B: across a year end") << ab << "2028-01-05"
                                            << "Late start" << int(S::Week) << "";

    const QStringList dated = {QStringLiteral("Wed=Late start"),
                               QStringLiteral("2027-06-14..2027-06-18=Exam"),
                               QStringLiteral("2027-06-16=Half day"),
                               QStringLiteral("2027-06-15..2027-06-17=Orals"),
                               QStringLiteral("2027-06-21..2027-06-22=First"),
                               QStringLiteral("2027-06-21..2027-06-22=Second")};
    QTest::newRow("a range beats the week") << dated << "2027-06-14"
                                            << "Exam" << int(S::Dated) << "2027-06-14";
    QTest::newRow("range: last day included") << dated << "2027-06-18"
                                              << "Exam" << int(S::Dated) << "2027-06-14";
    QTest::newRow("range: the day after is the week's") << dated << "2027-06-23"
                                                        << "Late start" << int(S::Week) << "";
    QTest::newRow("nested: the narrower range wins") << dated << "2027-06-15"
                                                     << "Orals" << int(S::Dated) << "2027-06-15";
    QTest::newRow("nested: a single date beats both ranges") << dated << "2027-06-16"
                                                             << "Half day" << int(S::Dated) << "2027-06-16";
    QTest::newRow("equal ranges: the later line wins") << dated << "2027-06-22"
                                                       << "Second" << int(S::Dated) << "2027-06-21";
    QTest::newRow("a key that is no date never matches")
        << QStringList{QStringLiteral("next week=Exam"), QStringLiteral("2027-06-18..2027-06-14=Exam")}
        << "2027-06-16"
        << "Normal" << int(S::Default) << "";
    QTest::newRow("an entry naming nothing is Normal")
        << QStringList{QStringLiteral("Wed=Late start"), QStringLiteral("2027-06-16=")} << "2027-06-16"
        << "Normal" << int(S::Dated) << "2027-06-16";
    QTest::newRow("names are trimmed") << QStringList{QStringLiteral("Wed=  Late start ")} << "2027-06-16"
                                       << "Late start" << int(S::Week) << "";
}

void TestDaySchedule::scheduleOfDate()
{
    QFETCH(QStringList, calendar);
    QFETCH(QString, date);
    QFETCH(QString, name);
    QFETCH(int, source);
    QFETCH(QString, from);
    const DaySchedule day = ScheduleOfDate(CalendarOf(calendar), date);
    QCOMPARE(day.name, name);
    QCOMPARE(int(day.source), source);
    QCOMPARE(day.from, from);
}

void TestDaySchedule::taskInSchedule_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("schedule");
    QTest::addColumn<bool>("rings");
    QTest::newRow("no key: Normal") << ""
                                    << "Normal" << true;
    QTest::newRow("no key: not Exam") << ""
                                      << "Exam" << false;
    QTest::newRow("one of two") << "Normal,Exam"
                                << "Exam" << true;
    QTest::newRow("blanks around the names") << " Normal , Late start "
                                             << "Late start" << true;
    QTest::newRow("case does not matter") << "EXAM"
                                          << "exam" << true;
    QTest::newRow("Exam only is not Normal") << "Exam"
                                             << "Normal" << false;
    QTest::newRow("only commas: Normal") << " , ,"
                                         << "Normal" << true;
    QTest::newRow("a part of a name is not the name") << "Late start"
                                                      << "Late" << false;
}

void TestDaySchedule::taskInSchedule()
{
    QFETCH(QString, stored);
    QFETCH(QString, schedule);
    QFETCH(bool, rings);
    TaskRecord task;
    task.Schedule = stored;
    QCOMPARE(TaskInSchedule(task, schedule), rings);
}

void TestDaySchedule::logText()
{
    const ScheduleCalendar calendar =
        CalendarOf({QStringLiteral("Wed=Late start"), QStringLiteral("2027-06-14..2027-06-18=Exam"),
                    QStringLiteral("2027-06-25=Half day"), QStringLiteral("Anchor=2027-06-07"),
                    QStringLiteral("B:Thu=B day")});
    QCOMPARE(DayScheduleLogText(ScheduleOfDate(calendar, QStringLiteral("2027-06-15"))),
             QStringLiteral("day schedule: Exam, from 2027-06-14..2027-06-18"));
    QCOMPARE(DayScheduleLogText(ScheduleOfDate(calendar, QStringLiteral("2027-06-25"))),
             QStringLiteral("day schedule: Half day, from 2027-06-25"));
    QCOMPARE(DayScheduleLogText(ScheduleOfDate(calendar, QStringLiteral("2027-06-09"))),
             QStringLiteral("day schedule: Late start, from the week"));
    QCOMPARE(DayScheduleLogText(ScheduleOfDate(calendar, QStringLiteral("2027-07-01"))),
             QStringLiteral("day schedule: B day, from week B"));
    QCOMPARE(DayScheduleLogText(ScheduleOfDate(calendar, QStringLiteral("2027-06-10"))),
             QStringLiteral("day schedule: Normal, nothing set for the date"));
}

QTEST_GUILESS_MAIN(TestDaySchedule)
#include "TestDaySchedule.moc"
