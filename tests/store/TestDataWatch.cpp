#include "platform/IniFile.h"
#include "store/DataWatch.h"
#include "store/StoreFixture.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Another program's write: plain bytes, not through the INI layer.
void WriteOutside(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The watch over a folder of its own, on a clock the test moves; the folder's notifications are
// not waited for: each look is asked for.
struct Watched {
    StoreFolder folder;
    qint64 ms = 0;
    DataWatch watch{folder.path(), [this] { return ms; }};
    QSignalSpy changed{&watch, &DataWatch::Changed};

    // Looks at the folder at each of these moments; the names reported, in order.
    QStringList lookAt(std::initializer_list<qint64> moments)
    {
        for (const qint64 at : moments) {
            ms = at;
            watch.Check();
        }
        QStringList names;
        for (const QList<QVariant>& signal : changed)
            names.append(QFileInfo(signal.at(0).toString()).fileName());
        changed.clear();
        return names;
    }
};

} // namespace

class TestDataWatch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void namesOfTheStore_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::newRow("tasks") << "song.ini" << int(DataFile::Tasks);
        QTest::newRow("holidays") << "date.ini" << int(DataFile::Holidays);
        QTest::newRow("boxes") << "Check control.ini" << int(DataFile::Boxes);
        QTest::newRow("shutdown time") << "Timer time setting.ini" << int(DataFile::ShutdownTime);
        QTest::newRow("day schedules") << "schedules.ini" << int(DataFile::DaySchedules);
        QTest::newRow("playlist") << "Morning bell.ini" << int(DataFile::Playlist);
        QTest::newRow("Syncthing temporary") << ".syncthing.song.ini.tmp" << int(DataFile::None);
        QTest::newRow("rsync temporary") << ".song.ini.Xa3b9c" << int(DataFile::None);
        QTest::newRow("our own save's temporary") << "song.ini.Xa3b9c" << int(DataFile::None);
        QTest::newRow("Syncthing conflict")
            << "song.sync-conflict-20270102-101500-ABCDEFG.ini" << int(DataFile::None);
        QTest::newRow("conflicted copy") << "song (conflicted copy 2027-01-02).ini" << int(DataFile::None);
        QTest::newRow("editor backup") << "song.ini~" << int(DataFile::None);
        QTest::newRow("log") << "tocsin.log" << int(DataFile::None);
        QTest::newRow("managed") << "managed" << int(DataFile::None);
    }
    void namesOfTheStore()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QCOMPARE(int(DataFileOf(name)), kind);
    }

    // Reported once, a second after the last change; a change inside that second starts it again.
    void reportedOnceItStandsStill()
    {
        Watched w;
        w.folder.write("song.ini", "[FileInfo0]\r\nName=Alpha\r\n");
        w.watch.Start();
        WriteOutside(w.folder.file("song.ini"), "[FileInfo0]\r\nName=Beta\r\n");
        QCOMPARE(w.lookAt({0, 500, 999}), QStringList());
        QVERIFY(w.watch.Waiting());
        // Written again (a copy still running): the second starts anew.
        WriteOutside(w.folder.file("song.ini"), "[FileInfo0]\r\nName=Beta\r\nTime=08:00:00\r\n");
        QCOMPARE(w.lookAt({1200, 2100}), QStringList());
        QCOMPARE(w.lookAt({2200}), QStringList{"song.ini"});
        QCOMPARE(w.lookAt({3300, 9000}), QStringList());
        QVERIFY(!w.watch.Waiting());
    }

    void createdAndRemovedFilesAreReported()
    {
        Watched w;
        w.folder.write("date.ini", "[The number of date]\r\nquantity=0\r\n");
        w.watch.Start();
        WriteOutside(w.folder.file("Bell.ini"), "[Song]\r\n");
        QVERIFY(QFile::remove(w.folder.file("date.ini")));
        QCOMPARE(w.lookAt({0}), QStringList());
        QStringList names = w.lookAt({1000});
        names.sort();
        QCOMPARE(names, QStringList({"Bell.ini", "date.ini"}));
    }

    // What this process wrote itself is what its tables hold already; another program's write
    // after it still counts, even when it puts back the text we had replaced.
    void ownWritesAreNotReported()
    {
        Watched w;
        w.folder.write("Check control.ini", "[Check]\r\nMonday=0\r\n");
        w.folder.write("Bell.ini", "[Song]\r\nSong name0=/media/bell.mp3\r\n");
        w.watch.Start();
        QVERIFY(IniWriteString(w.folder.file("Check control.ini"), "Check", "Monday", "1"));
        QVERIFY(IniDeleteFile(w.folder.file("Bell.ini")));
        QCOMPARE(w.lookAt({0, 1000, 2000}), QStringList());
        WriteOutside(w.folder.file("Check control.ini"), "[Check]\r\nMonday=0\r\n");
        QCOMPARE(w.lookAt({3000, 4000}), QStringList{"Check control.ini"});
        // Our write, then another program's before the second is up: theirs is what stands.
        QVERIFY(IniWriteString(w.folder.file("Check control.ini"), "Check", "Monday", "1"));
        QCOMPARE(w.lookAt({5000}), QStringList());
        WriteOutside(w.folder.file("Check control.ini"), "[Check]\r\nMonday=0\r\nTuesday=1\r\n");
        QCOMPARE(w.lookAt({5500, 6500}), QStringList{"Check control.ini"});
    }

    // A sync engine writes a temporary file and renames it over the real one; its temporary and
    // conflict files are never the store's.
    void syncEngineFilesAreIgnored()
    {
        Watched w;
        w.folder.write("song.ini", "[FileInfo0]\r\nName=Alpha\r\n");
        w.watch.Start();
        WriteOutside(w.folder.file(".syncthing.song.ini.tmp"), "[FileInfo0]\r\nName=Central\r\n");
        WriteOutside(w.folder.file("song.sync-conflict-20270102-101500-ABCDEFG.ini"), "[FileInfo0]\r\n");
        WriteOutside(w.folder.file(".song.ini.Xa3b9c"), "[FileInfo0]\r\n");
        WriteOutside(w.folder.file("song.ini~"), "[FileInfo0]\r\n");
        QCOMPARE(w.lookAt({0, 1000, 2000}), QStringList());
        QVERIFY(!w.watch.Waiting());
        QVERIFY(QFile::rename(w.folder.file(".syncthing.song.ini.tmp"), w.folder.file("song.ini.new")));
        QVERIFY(std::rename(QFile::encodeName(w.folder.file("song.ini.new")).constData(),
                            QFile::encodeName(w.folder.file("song.ini")).constData()) == 0);
        QCOMPARE(w.lookAt({3000, 4000}), QStringList{"song.ini"});
    }

    // The folder's own notifications start the looks; nothing is reported before the second.
    void notificationsStartTheLooks()
    {
        Watched w;
        w.folder.write("song.ini", "[FileInfo0]\r\nName=Alpha\r\n");
        w.watch.Start();
        QVERIFY(!w.watch.Waiting());
        WriteOutside(w.folder.file("song.ini"), "[FileInfo0]\r\nName=Beta\r\n");
        QTRY_VERIFY(w.watch.Waiting());
        QCOMPARE(w.changed.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestDataWatch)
#include "TestDataWatch.moc"
