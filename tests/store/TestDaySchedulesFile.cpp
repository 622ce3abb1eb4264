#include "StoreFixture.h"
#include "store/DaySchedules.h"

#include <QTest>

namespace {

const QString kFile = QStringLiteral("schedules.ini");

// Late-start Wednesdays, an A/B rotation and an exam week, as the dialog saves them.
ScheduleCalendar School()
{
    ScheduleCalendar calendar;
    calendar.names =
        QStringList{QStringLiteral("Late start"), QStringLiteral("Exam"), QStringLiteral("B day")};
    calendar.week[2] = QStringLiteral("Late start");
    calendar.rotation = true;
    calendar.anchor = QStringLiteral("2027-06-07");
    calendar.weekB[0] = QStringLiteral("B day");
    calendar.dates = {ParseDatedSchedule(QStringLiteral("2027-06-14..2027-06-18"), QStringLiteral("Exam")),
                      ParseDatedSchedule(QStringLiteral("2027-05-05"), QStringLiteral("Late start"))};
    return calendar;
}

const QByteArray kSchoolText = "[Names]\r\nName0=Late start\r\nName1=Exam\r\nName2=B day\r\n"
                               "[Week]\r\nWednesday=Late start\r\n"
                               "[Week B]\r\nAnchor=2027-06-07\r\nMonday=B day\r\n"
                               "[Dates]\r\n2027-06-14..2027-06-18=Exam\r\n2027-05-05=Late start\r\n";

} // namespace

class TestDaySchedulesFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void savedAsWrittenAndReadBack()
    {
        StoreFolder folder;
        QCOMPARE(LoadScheduleCalendar(), ScheduleCalendar{}); // no file: nothing made
        QVERIFY(SaveScheduleCalendar(School()));
        QCOMPARE(folder.read(kFile), kSchoolText);
        QCOMPARE(LoadScheduleCalendar(), School());
    }

    void read_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("dates"); // "key from to schedule"
        QTest::addColumn<QString>("anchor");
        QTest::newRow("Normal is not listed, nor a name twice")
            << QByteArray(
                   "[names]\r\nName0=Normal\r\nName1= Exam \r\nName2=exam\r\nName3=\r\nName4=Orals\r\n")
            << QStringList{"Exam", "Orals"} << QStringList{} << "";
        QTest::newRow("dates keep file order, a key written twice twice, a bad key as it stands")
            << QByteArray("[Dates]\r\n2027-06-16=Half day\r\nsoon=Exam\r\n2027-06-16=Orals\r\n"
                          "2027-06-14 .. 2027-06-18=Exam\r\n")
            << QStringList{}
            << QStringList{"2027-06-16 2027-06-16 2027-06-16 Half day", "soon   Exam",
                           "2027-06-16 2027-06-16 2027-06-16 Orals",
                           "2027-06-14 .. 2027-06-18 2027-06-14 2027-06-18 Exam"}
            << "";
        QTest::newRow("week B without an anchor is no rotation")
            << QByteArray("[Week B]\r\nMonday=B day\r\n") << QStringList{} << QStringList{} << "";
        QTest::newRow("an anchor that is no date is no rotation")
            << QByteArray("[Week B]\r\nAnchor=2027-02-30\r\n") << QStringList{} << QStringList{} << "";
    }
    void read()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, names);
        QFETCH(QStringList, dates);
        QFETCH(QString, anchor);
        StoreFolder folder;
        folder.write(kFile, text);
        const ScheduleCalendar calendar = LoadScheduleCalendar();
        QCOMPARE(calendar.names, names);
        QStringList read;
        for (const DatedSchedule& d : calendar.dates)
            read << QStringList{d.key, d.from, d.to, d.schedule}.join(u' ');
        QCOMPARE(read, dates);
        QCOMPARE(calendar.anchor, anchor);
        QCOMPARE(calendar.rotation, !anchor.isEmpty());
    }

    // Calendar subscriptions keep their own sections in the same file: a save of the schedules
    // leaves them as they are.
    void otherSectionsAreKept()
    {
        StoreFolder folder;
        folder.write(kFile, "[Subscriptions]\r\nUrl0=https://example.org/a.ics\r\n[Week]\r\nMonday=Old\r\n"
                            "[Subscription0]\r\nuid-1=Holiday\r\n");
        QVERIFY(SaveScheduleCalendar(School()));
        QCOMPARE(folder.read(kFile), kSchoolText + "[Subscriptions]\r\nUrl0=https://example.org/a.ics\r\n"
                                                   "[Subscription0]\r\nuid-1=Holiday\r\n");
    }

    void emptyCalendarRemovesTheFile()
    {
        StoreFolder folder;
        QVERIFY(SaveScheduleCalendar(School()));
        QVERIFY(SaveScheduleCalendar({}));
        QCOMPARE(folder.read(kFile), QByteArray("<missing>"));
        QVERIFY(SaveScheduleCalendar({})); // nothing to remove: no file is made
        QCOMPARE(folder.read(kFile), QByteArray("<missing>"));
    }
};

QTEST_GUILESS_MAIN(TestDaySchedulesFile)
#include "TestDaySchedulesFile.moc"
