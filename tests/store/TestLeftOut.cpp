#include "StoreFixture.h"
#include "store/DaySchedules.h"
#include "store/Holidays.h"
#include "store/LeftOut.h"
#include "store/Playlist.h"
#include "store/TaskStore.h"

#include <QTest>

namespace {

constexpr int kCap = 100000; // what the store reads of a table at most

QByteArray Holidays(int n)
{
    QByteArray text = "[Holiday]\r\n";
    for (int i = 0; i < n; ++i)
        text += "Date" + QByteArray::number(i) + "=2026-01-01\r\n";
    return text + "[The number of date]\r\nquantity=" + QByteArray::number(n) + "\r\n";
}

QByteArray Tasks(int n)
{
    QByteArray text;
    for (int i = 0; i < n; ++i)
        text += "[FileInfo" + QByteArray::number(i) + "]\r\nName=t" + QByteArray::number(i) + "\r\n";
    return text;
}

QByteArray Playlist(int n)
{
    QByteArray text = "[Song]\r\n";
    for (int i = 0; i < n; ++i)
        text += "Song name" + QByteArray::number(i) + "=/srv/a.wav\r\n";
    return text + "[Number of multimedia files]\r\nNumber=" + QByteArray::number(n) + "\r\n";
}

} // namespace

// A file the store could not read whole is never replaced by a save, and is named with what was
// left out of it.
class TestLeftOut : public QObject {
    Q_OBJECT

    TaskStore m_tasks;
    HolidayStore m_holidays;

private Q_SLOTS:
    void cutFileIsKept_data()
    {
        QTest::addColumn<QString>("table"); // "holidays", "tasks", "playlist" or "schedules"
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("leftOut"); // in the start-up notice
        QTest::addColumn<int>("read");        // rows of the table that were read
        QTest::newRow("one holiday past the cap")
            << "holidays" << Holidays(kCap + 1) << "only the first 100000 of its 100001 holidays were read"
            << kCap;
        QTest::newRow("one task past the cap")
            << "tasks" << Tasks(kCap + 1) << "only the first 100000 of its 100001 tasks were read" << kCap;
        QTest::newRow("one playlist entry past the cap")
            << "playlist" << Playlist(kCap + 1) << "only the first 100000 of its 100001 entries were read"
            << kCap;
        QTest::newRow("lines past the line limit")
            << "holidays" << Holidays(1) + QByteArray(IniDocument::kMaxLines, '\n')
            << "the file has more than 2097152 lines: the lines past that were not read" << 1;
        QTest::newRow("day schedules past the line limit")
            << "schedules"
            << "[Dates]\r\n2027-06-14=Exam\r\n" + QByteArray(IniDocument::kMaxLines, '\n')
            << "the file has more than 2097152 lines: the lines past that were not read" << 1;
        // A hand edit added dates and left the count as it was.
        QByteArray pastQuantity = Holidays(5);
        pastQuantity.replace("quantity=5", "quantity=2");
        QTest::newRow("dates past the file's own quantity")
            << "holidays" << pastQuantity
            << "it holds 3 more dates than its quantity of 2, and those were not read" << 2;
        QTest::newRow("UTF-16 with an unpaired surrogate")
            << "holidays" << QByteArray("\xFF\xFE[\0H\0\x3D\xD8]\0\n\0", 12)
            << "the file's UTF-16 text is broken (an unpaired surrogate): nothing of it was read" << 0;
    }
    void cutFileIsKept()
    {
        QFETCH(QString, table);
        QFETCH(QByteArray, text);
        QFETCH(QString, leftOut);
        QFETCH(int, read);
        StoreFolder folder;
        const QString name = table == QLatin1String("holidays")    ? QStringLiteral("date.ini")
                             : table == QLatin1String("tasks")     ? QStringLiteral("song.ini")
                             : table == QLatin1String("schedules") ? QStringLiteral("schedules.ini")
                                                                   : QStringLiteral("Bell.ini");
        folder.write(name, text);

        WriteResult saved;
        if (table == QLatin1String("holidays")) {
            QCOMPARE(m_holidays.Load().size(), read);
            saved = m_holidays.Save(m_holidays.Dates() + QStringList{QStringLiteral("2027-01-01")});
        } else if (table == QLatin1String("tasks")) {
            m_tasks.Load();
            QCOMPARE(m_tasks.Rows().size(), read);
            TaskRecord added;
            added.Name = QStringLiteral("new");
            saved = m_tasks.Save(m_tasks.Rows() + QList<TaskRecord>{added});
        } else if (table == QLatin1String("schedules")) {
            ScheduleCalendar calendar = LoadScheduleCalendar();
            QCOMPARE(calendar.dates.size(), read);
            calendar.names.append(QStringLiteral("Exam"));
            saved = SaveScheduleCalendar(calendar);
        } else {
            const QStringList entries = ReadPlaylist(QStringLiteral("Bell"));
            QCOMPARE(entries.size(), read);
            saved =
                WritePlaylist(QStringLiteral("Bell"), entries + QStringList{QStringLiteral("/srv/b.wav")});
        }
        const QString path = folder.file(name);
        const QStringList notices = LeftOutNotices();
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices[0].contains(path) && notices[0].contains(leftOut), qPrintable(notices[0]));

        QVERIFY(!saved.ok);
        QCOMPARE(saved.file, path);
        QVERIFY2(saved.message.contains(path), qPrintable(saved.message));
        QVERIFY(folder.read(name) == text); // not one byte changed
    }

    // Read whole again (the file was mended): nothing is told, and saves go through.
    void mendedFileIsNoLongerNamed()
    {
        StoreFolder folder;
        folder.write(QStringLiteral("date.ini"), Holidays(kCap + 1));
        m_holidays.Load();
        QCOMPARE(LeftOutNotices().size(), 1);
        folder.write(QStringLiteral("date.ini"), Holidays(2));
        QCOMPARE(m_holidays.Load().size(), 2);
        QVERIFY(LeftOutNotices().isEmpty());
        QVERIFY(m_holidays.Save(m_holidays.Dates() + QStringList{QStringLiteral("2027-01-01")}));
    }
};

QTEST_GUILESS_MAIN(TestLeftOut)
#include "TestLeftOut.moc"
