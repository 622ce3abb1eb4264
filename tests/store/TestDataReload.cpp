#include "platform/AsRunLog.h"
#include "platform/Clock.h"
#include "store/DataReload.h"
#include "store/Holidays.h"
#include "store/Settings.h"
#include "store/StoreFixture.h"
#include "store/TaskStore.h"
#include "support/FakeClock.h"

#include <QSignalSpy>
#include <QTest>

namespace {

TaskRecord Task(const QString& name, const QString& start = QStringLiteral("08:00:00"))
{
    return {name,
            start,
            QStringLiteral("08:00:10"),
            QStringLiteral("30000"),
            QStringLiteral("Every day"),
            QStringLiteral("Sequential play"),
            QString()};
}

QByteArray SongText(const QList<TaskRecord>& tasks)
{
    QByteArray text;
    for (int i = 0; i < tasks.size(); ++i)
        text += "[FileInfo" + QByteArray::number(i) + "]\r\nName=" + tasks[i].Name.toUtf8() +
                "\r\nTime=" + tasks[i].Start.toUtf8() + "\r\nDuration=" + tasks[i].End.toUtf8() +
                "\r\nType=" + tasks[i].Volume.toUtf8() + "\r\nDevice=" + tasks[i].Days.toUtf8() +
                "\r\nRecurrence=" + tasks[i].PlayMode.toUtf8() + "\r\nNotes=\r\n";
    return text;
}

// UTF-16 with an unpaired surrogate: the INI layer cannot read it whole.
QByteArray BrokenUtf16()
{
    return QByteArray("\xFF\xFE[\0F\0\x00\xD8]\0\r\0\n\0", 14);
}

// The reloader over a folder of its own, with the tables of a running program.
struct Reloader {
    StoreFolder folder;
    FakeClock clock;
    AsRunLog log{clock, folder.file("tocsin.log")};
    Settings settings;
    ScheduleCalendar calendar;
    TaskStore storedTasks;
    HolidayStore storedHolidays;
    DataReload reload{
        settings, storedTasks, storedHolidays, log,
        DataReload::DaySchedulesInForce{[this]() -> const ScheduleCalendar& { return calendar; },
                                        [this](const ScheduleCalendar& c) { calendar = c; }}};
    QSignalSpy tasks{&reload, &DataReload::TasksReplaced};
    QSignalSpy holidays{&reload, &DataReload::HolidaysReplaced};
    QSignalSpy boxes{&reload, &DataReload::SettingsReplaced};
    QSignalSpy refused{&reload, &DataReload::Refused};

    void changed(const QString& name, DataFile kind) { reload.Reload(folder.file(name), kind); }
    // The log's events, without their time.
    QStringList logged() const
    {
        QStringList events;
        for (const QString& line :
             QString::fromUtf8(folder.read("tocsin.log")).split(u'\n', Qt::SkipEmptyParts))
            events.append(line.mid(20));
        return events;
    }
};

} // namespace

class TestDataReload : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // In force at once (the scheduler reads the table in place), logged with what changed; the
    // same text again changes nothing and says nothing.
    void changedTasksAreReplacedAndLogged()
    {
        Reloader r;
        QVERIFY(r.storedTasks.Save({Task("Alpha"), Task("Charlie")}));
        const QList<TaskRecord> outside{Task("Alpha", "09:00:00"), Task("Delta")};
        r.folder.write("song.ini", SongText(outside));
        r.changed("song.ini", DataFile::Tasks);
        QCOMPARE(r.storedTasks.Rows(), outside);
        QCOMPARE(r.tasks.size(), 1);
        QCOMPARE(r.logged(), QStringList{"reloaded song.ini (changed outside Tocsin): 2 tasks, were 2; added "
                                         "\"Delta\"; removed \"Charlie\"; changed \"Alpha\""});
        r.changed("song.ini", DataFile::Tasks);
        QCOMPARE(r.tasks.size(), 1);
        QCOMPARE(r.logged().size(), 1);
        // A whole new table names its first ten tasks only.
        QList<TaskRecord> many;
        for (int i = 0; i < 2000; ++i)
            many.append(Task(QStringLiteral("T%1").arg(i)));
        r.folder.write("song.ini", SongText(many));
        r.changed("song.ini", DataFile::Tasks);
        QCOMPARE(r.logged().last(),
                 QStringLiteral("reloaded song.ini (changed outside Tocsin): 2000 tasks, were 2; "
                                "added \"T0\", \"T1\", \"T2\", \"T3\", \"T4\", \"T5\", "
                                "\"T6\", \"T7\", \"T8\", \"T9\" and 1990 more; removed "
                                "\"Alpha\", \"Delta\""));
    }

    // A file that cannot be read whole never replaces what is in force: logged each time, told
    // once until it reads whole again.
    void fileNotReadWholeKeepsWhatIsInForce_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("partial");
        QTest::addColumn<QByteArray>("mended");
        QTest::newRow("song.ini") << "song.ini" << int(DataFile::Tasks) << BrokenUtf16()
                                  << SongText({Task("Mended")});
        QTest::newRow("date.ini past its quantity")
            << "date.ini" << int(DataFile::Holidays)
            << QByteArray("[Holiday]\r\nDate0=2027-01-06\r\nDate1=2027-01-07\r\n[The number of "
                          "date]\r\nquantity=1\r\n")
            << QByteArray("[Holiday]\r\nDate0=2027-01-06\r\n[The number of date]\r\nquantity=1\r\n");
        QTest::newRow("schedules.ini") << "schedules.ini" << int(DataFile::DaySchedules) << BrokenUtf16()
                                       << QByteArray("[Names]\r\nName0=Exam\r\n");
        QTest::newRow("Check control.ini") << "Check control.ini" << int(DataFile::Boxes) << BrokenUtf16()
                                           << QByteArray("[Check control]\r\nMonday=1\r\n");
    }
    void fileNotReadWholeKeepsWhatIsInForce()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(QByteArray, partial);
        QFETCH(QByteArray, mended);
        Reloader r;
        QVERIFY(r.storedTasks.Save({Task("Alpha")}));
        QVERIFY(r.storedHolidays.Save({"2027-01-01"}));
        r.calendar.names = QStringList{"Normal week"};
        const QList<TaskRecord> tasks = r.storedTasks.Rows();
        const QStringList holidays = r.storedHolidays.Dates();
        const ScheduleCalendar calendar = r.calendar;

        r.folder.write(name, partial);
        r.changed(name, DataFile(kind));
        r.changed(name, DataFile(kind));
        QCOMPARE(r.storedTasks.Rows(), tasks);
        QCOMPARE(r.storedHolidays.Dates(), holidays);
        QCOMPARE(r.calendar, calendar);
        QVERIFY(!r.settings.IsChecked(Settings::Box::Monday));
        QCOMPARE(r.tasks.size() + r.holidays.size() + r.boxes.size(), 0);
        QCOMPARE(r.refused.size(), 1);
        QVERIFY(r.refused.at(0).at(0).toString().contains(r.folder.file(name)));
        QCOMPARE(r.logged().size(), 2);
        QVERIFY2(r.logged().at(0).startsWith("reload refused: " + name +
                                             " changed outside Tocsin and could not "
                                             "be read whole ("),
                 qPrintable(r.logged().at(0)));

        r.folder.write(name, mended);
        r.changed(name, DataFile(kind));
        QCOMPARE(r.tasks.size() + r.holidays.size() + r.boxes.size() + int(r.calendar != calendar), 1);
        QVERIFY(r.logged().last().startsWith("reloaded " + name));
        // Broken again: told again.
        r.folder.write(name, partial);
        r.changed(name, DataFile(kind));
        QCOMPARE(r.refused.size(), 2);
    }

    void holidaysBoxesAndShutdownTimeAreReplaced()
    {
        Reloader r;
        r.folder.write("date.ini", "[Holiday]\r\nDate0=2027-01-06\r\nDate1=2027-04-02\r\n[The number of "
                                   "date]\r\nquantity=2\r\n");
        r.changed("date.ini", DataFile::Holidays);
        QCOMPARE(r.storedHolidays.Dates(), QStringList({"2027-01-06", "2027-04-02"}));
        QCOMPARE(r.holidays.size(), 1);

        r.folder.write("Check control.ini",
                       "[Check control]\r\nMonday=1\r\nWhether to perform shutdown time=1\r\n");
        r.changed("Check control.ini", DataFile::Boxes);
        QVERIFY(r.settings.IsChecked(Settings::Box::Monday));
        QVERIFY(r.settings.IsChecked(Settings::Box::Shutdown));
        r.folder.write("Timer time setting.ini", "[Timer time setting]\r\nShutdown time=17:30:00\r\n");
        r.changed("Timer time setting.ini", DataFile::ShutdownTime);
        QCOMPARE(r.boxes.size(), 2);
        QCOMPARE(
            r.logged(),
            QStringList({"reloaded date.ini (changed outside Tocsin): 2 holidays, were 0",
                         "reloaded Check control.ini (changed outside Tocsin): Whether to perform shutdown "
                         "time=1, Monday=1",
                         "reloaded Timer time setting.ini (changed outside Tocsin): shutdown time "
                         "\"17:30:00\", was \"\""}));
    }

    // As after an import: every table read again at once.
    void everyTableAtOnce()
    {
        Reloader r;
        r.folder.write("song.ini", SongText({Task("Imported")}));
        r.folder.write("date.ini", "[Holiday]\r\nDate0=2027-01-06\r\n[The number of date]\r\nquantity=1\r\n");
        r.folder.write("schedules.ini", "[Names]\r\nName0=Exam\r\n[Week]\r\nMonday=Exam\r\n");
        r.reload.ReloadAll();
        QCOMPARE(r.storedTasks.Rows(), QList<TaskRecord>{Task("Imported")});
        QCOMPARE(r.storedHolidays.Dates(), QStringList{"2027-01-06"});
        QCOMPARE(r.calendar.names, QStringList{"Exam"});
        QCOMPARE(r.calendar.week[0], QStringLiteral("Exam"));
        QCOMPARE(r.refused.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestDataReload)
#include "TestDataReload.moc"
