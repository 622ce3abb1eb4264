#include "StoreFixture.h"
#include "store/AppFolderRule.h"
#include "store/CheckControl.h"
#include "store/Holidays.h"
#include "store/Playlist.h"
#include "store/ShutdownSetting.h"
#include "support/FilesUnder.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

namespace {

const QByteArray kMissing = "<missing>";

} // namespace

class TestStoreFiles : public QObject {
    Q_OBJECT

    std::unique_ptr<StoreFolder> m_folder;
    HolidayStore m_holidays;

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<StoreFolder>();
        m_holidays = HolidayStore();
    }
    void cleanup() { m_folder.reset(); }

    void writePlaylist_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QByteArray>("after");

        const QByteArray five = "[Song]\r\nSong name0=a\r\nSong name1=b\r\nSong name2=c\r\nSong name3=d\r\n"
                                "Song name4=e\r\n[Number of multimedia files]\r\nNumber=5\r\n";
        QTest::newRow("new file: Song first, then the count")
            << kMissing << QStringList{"/srv/bells/a.mp3", "http://radio/x"}
            << QByteArray("[Song]\r\nSong name0=/srv/bells/a.mp3\r\nSong name1=http://radio/x\r\n"
                          "[Number of multimedia files]\r\nNumber=2\r\n");
        QTest::newRow("three over five leave the stale keys")
            << five << QStringList{"x", "y", "z"}
            << QByteArray("[Song]\r\nSong name0=x\r\nSong name1=y\r\nSong name2=z\r\nSong name3=d\r\n"
                          "Song name4=e\r\n[Number of multimedia files]\r\nNumber=3\r\n");
        QStringList twenty;
        QByteArray longBefore = "[Song]\r\n", longAfter = "[Song]\r\n";
        for (int i = 0; i < 30; ++i) {
            const QByteArray n = QByteArray::number(i);
            longBefore += "Song name" + n + "=old" + n + "\r\n";
            longAfter += "Song name" + n + (i < 20 ? "=new" : "=old") + n + "\r\n";
            if (i < 20)
                twenty.append(QStringLiteral("new%1").arg(i));
        }
        QTest::newRow("twenty over thirty leave the stale keys")
            << longBefore + "[Number of multimedia files]\r\nNumber=30\r\n"
            << twenty << longAfter + "[Number of multimedia files]\r\nNumber=20\r\n";
        QTest::newRow("a long list into a file with only a count")
            << QByteArray("[Number of multimedia files]\r\nNumber=0\r\n") << twenty
            << "[Number of multimedia files]\r\nNumber=20\r\n" +
                   longAfter.left(longAfter.indexOf("Song name20"));
        QTest::newRow("empty list writes only the count")
            << kMissing << QStringList{} << QByteArray("[Number of multimedia files]\r\nNumber=0\r\n");
        QTest::newRow("a long path is written whole")
            << kMissing << QStringList{"/m/" + QString(300, u'p')}
            << "[Song]\r\nSong name0=/m/" + QByteArray(300, 'p') +
                   "\r\n[Number of multimedia files]\r\nNumber=1\r\n";
    }
    void writePlaylist()
    {
        QFETCH(QByteArray, before);
        QFETCH(QStringList, entries);
        QFETCH(QByteArray, after);
        if (before != kMissing)
            m_folder->write(QStringLiteral("bell.ini"), before);
        QVERIFY(WritePlaylist(QStringLiteral("bell"), entries));
        QCOMPARE(m_folder->read(QStringLiteral("bell.ini")), after);
        QCOMPARE(ReadPlaylist(QStringLiteral("bell")), entries);
    }

    void readPlaylist_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("no file") << kMissing << QStringList{};
        QTest::newRow("count above the keys gives empty entries")
            << QByteArray(
                   "[Song]\r\nSong name0=a\r\nSong name2=c\r\n[Number of multimedia files]\r\nNumber=4\r\n")
            << QStringList{"a", "", "c", ""};
        QTest::newRow("count in front of the keys") << QByteArray("[Number of multimedia files]\nNumber=1\n"
                                                                  "[Song]\nSong name0=a\n")
                                                    << QStringList{"a"};
        QTest::newRow("negative count") << QByteArray("[Number of multimedia files]\nNumber=-3\n[Song]\n"
                                                      "Song name0=a\n")
                                        << QStringList{};
    }
    void readPlaylist()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, expected);
        if (content != kMissing)
            m_folder->write(QStringLiteral("bell.ini"), content);
        QCOMPARE(ReadPlaylist(QStringLiteral("bell")), expected);
    }

    void absurdCountEndsQuickly()
    {
        m_folder->write(QStringLiteral("bell.ini"),
                        "[Song]\r\nSong name0=a\r\n[Number of multimedia files]\r\nNumber=2000000000\r\n");
        const QStringList entries = ReadPlaylist(QStringLiteral("bell"));
        QVERIFY(!entries.isEmpty() && entries.size() < 1000000);
        QCOMPARE(entries.front(), QStringLiteral("a"));
    }

    void playlistNamesStayInAppFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName"); // empty: only checked to fit

        QTest::newRow("plain name") << "morning bell"
                                    << "morning bell.ini";
        QTest::newRow("slash") << "a/b"
                               << "a%2Fb.ini";
        QTest::newRow("climbing out") << "../../etc/passwd"
                                      << "..%2F..%2Fetc%2Fpasswd.ini";
        QTest::newRow("dot") << "."
                             << "%2E.ini";
        QTest::newRow("dot dot") << ".."
                                 << "%2E%2E.ini";
        QTest::newRow("percent stays as typed") << "a%2Fb"
                                                << "a%2Fb.ini";
        QTest::newRow("would overwrite the task table") << "song"
                                                        << "%73ong.ini";
        QTest::newRow("would overwrite the settings, any case") << "Check Control"
                                                                << "%43heck Control.ini";
        QTest::newRow("overlong ASCII name") << QString(300, u'a') << QString();
        QTest::newRow("overlong name of two-byte characters") << QString(200, QChar(0xFC)) << QString();
        QTest::newRow("overlong name of slashes") << QString(120, u'/') << QString();
    }
    void playlistNamesStayInAppFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        const QString path = PlaylistPath(name);
        const QFileInfo info(path);
        QCOMPARE(info.absolutePath(), m_folder->path());
        if (!fileName.isEmpty())
            QCOMPARE(info.fileName(), fileName);
        QVERIFY(info.fileName().toUtf8().size() <= 255);
        QVERIFY(info.fileName().endsWith(QLatin1String(".ini")));

        QVERIFY(WritePlaylist(name, {QStringLiteral("x.mp3")}));
        QCOMPARE(ReadPlaylist(name), QStringList{"x.mp3"});
        QCOMPARE(FilesUnder(m_folder->path()), QStringList{info.fileName()});
        QVERIFY(DeletePlaylist(name));
        QCOMPARE(FilesUnder(m_folder->path()), QStringList{});
    }

    // Playlists that the Windows original wrote (a backup being imported) are found under the task's
    // name as it stands, and a playlist written here is the file the original would have written.
    void windowsFileNamesAreTheirOwn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("percent") << "50% volume";
        QTest::newRow("what looks like an escape") << "100%25 loud%2F";
        QTest::newRow("hash, ampersand, plus") << "#1 A&B C++";
        QTest::newRow("blanks inside and at the ends") << " morning  bell ";
        QTest::newRow("non-ASCII") << QString::fromUtf8("Glocke f\u00fcr die Aula \u65e9\u4e0a\u94c3\u58f0");
        QTest::newRow("other Windows-legal signs") << "bell (2) ~ $ ' ! @ ^ = , ; [ ] { } `";
        QTest::newRow("dots that are not the whole name") << "...bell.";
    }
    void windowsFileNamesAreTheirOwn()
    {
        QFETCH(QString, name);
        const QString fileName = name + QStringLiteral(".ini");
        m_folder->write(fileName,
                        "\xEF\xBB\xBF[Song]\r\nSong name0=D:\\bells\\a.mp3\r\n[Number of multimedia "
                        "files]\r\nNumber=1\r\n");
        QCOMPARE(ReadPlaylist(name), QStringList{"D:\\bells\\a.mp3"});
        QCOMPARE(QFileInfo(PlaylistPath(name)).fileName(), fileName);

        QVERIFY(WritePlaylist(name, {QStringLiteral("b.mp3"), QStringLiteral("c.mp3")}));
        QCOMPARE(FilesUnder(m_folder->path()), QStringList{fileName});
        QCOMPARE(ReadPlaylist(name), (QStringList{"b.mp3", "c.mp3"}));
        QVERIFY(DeletePlaylist(name));
        QCOMPARE(FilesUnder(m_folder->path()), QStringList{});
    }

    void overlongNamesStayApart()
    {
        const QString a = QString(300, u'a');
        QVERIFY(PlaylistPath(a) != PlaylistPath(a + u'b'));
        QCOMPARE(PlaylistPath(a), PlaylistPath(a));
    }

    // song.ini gives a line break back as a blank; the playlist must still be found under that name.
    void lineBreakInNameFindsSamePlaylist()
    {
        QCOMPARE(PlaylistPath(QStringLiteral("a\nb")), PlaylistPath(QStringLiteral("a b")));
        QCOMPARE(PlaylistPath(QString(300, u'\n')), PlaylistPath(QString(300, u' ')));
    }

    void saveHolidays_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("file");

        QTest::newRow("dates in box order, then the count")
            << QStringList{"2026-01-01", "2026-12-25"}
            << QByteArray("[Holiday]\r\nDate0=2026-01-01\r\nDate1=2026-12-25\r\n[The number of "
                          "date]\r\nquantity=2\r\n");
        QTest::newRow("the same date twice is kept twice")
            << QStringList{"2026-05-01", "2026-05-01"}
            << QByteArray("[Holiday]\r\nDate0=2026-05-01\r\nDate1=2026-05-01\r\n[The number of "
                          "date]\r\nquantity=2\r\n");
        QTest::newRow("no dates: only the count")
            << QStringList{} << QByteArray("[The number of date]\r\nquantity=0\r\n");
    }
    void saveHolidays()
    {
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, file);
        m_folder->write(QStringLiteral("date.ini"), "[Holiday]\r\nDate0=2020-01-01\r\nDate5=x\r\n"
                                                    "[The number of date]\r\nquantity=6\r\n");
        QVERIFY(m_holidays.Save(lines));
        QCOMPARE(m_folder->read(QStringLiteral("date.ini")), file);
        QCOMPARE(m_holidays.Dates(), lines);
        QVERIFY(!m_holidays.Contains(QStringLiteral("2020-01-01")));
        m_holidays = HolidayStore();
        QCOMPARE(m_holidays.Load(), lines);
        QCOMPARE(m_holidays.Dates(), lines);
    }

    void loadHolidays_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("probe");
        QTest::addColumn<bool>("holiday");

        QTest::newRow("no file") << kMissing << QStringList{} << "2026-12-25" << false;
        QTest::newRow("listed date") << QByteArray(
                                            "[Holiday]\nDate0=2026-12-25\n[The number of date]\nquantity=1\n")
                                     << QStringList{"2026-12-25"} << "2026-12-25" << true;
        QTest::newRow("dates past the count are not loaded")
            << QByteArray("[Holiday]\nDate0=2026-12-25\nDate1=2026-12-26\n[The number of date]\nquantity=1\n")
            << QStringList{"2026-12-25"} << "2026-12-26" << false;
        QTest::newRow("a missing key loads an empty line that never matches")
            << QByteArray("[Holiday]\nDate0=2026-12-25\n[The number of date]\nquantity=2\n")
            << QStringList{"2026-12-25", ""} << "" << false;
        QTest::newRow("whole-text comparison")
            << QByteArray("[Holiday]\nDate0=2026-12-25\n[The number of date]\nquantity=1\n")
            << QStringList{"2026-12-25"} << "2026-12-2" << false;
    }
    void loadHolidays()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, lines);
        QFETCH(QString, probe);
        QFETCH(bool, holiday);
        if (content != kMissing)
            m_folder->write(QStringLiteral("date.ini"), content);
        QCOMPARE(m_holidays.Load(), lines);
        QCOMPARE(m_holidays.Contains(probe), holiday);
    }

    void readCheckControl_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("checked");

        QTest::newRow("1 is checked") << QByteArray("Monday=1") << true;
        QTest::newRow("0 is unchecked") << QByteArray("Monday=0") << false;
        QTest::newRow("yes is unchecked") << QByteArray("Monday=yes") << false;
        QTest::newRow("11 is unchecked") << QByteArray("Monday=11") << false;
        QTest::newRow("empty is unchecked") << QByteArray("Monday=") << false;
        QTest::newRow("blanks around 1 are trimmed") << QByteArray("Monday = 1 ") << true;
        QTest::newRow("missing key is unchecked") << QByteArray("Friday=1") << false;
    }
    void readCheckControl()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, checked);
        m_folder->write(QStringLiteral("Check control.ini"), "[Check control]\r\n" + line + "\r\n");
        QCOMPARE(ReadCheckControl(QStringLiteral("Monday")), checked);
    }

    void writeCheckControlTouchesOneKey()
    {
        QVERIFY(!ReadCheckControl(QStringLiteral("sunday")));
        const QString file = QStringLiteral("Check control.ini");
        m_folder->write(file, "; by hand\r\n[Check control]\r\nMonday=1\r\nSaturday=1\r\n");
        QVERIFY(WriteCheckControl(QStringLiteral("sunday"), true));
        QCOMPARE(m_folder->read(file),
                 "; by hand\r\n[Check control]\r\nMonday=1\r\nSaturday=1\r\nsunday=1\r\n");
        QVERIFY(WriteCheckControl(QStringLiteral("sunday"), false));
        QCOMPARE(m_folder->read(file),
                 "; by hand\r\n[Check control]\r\nMonday=1\r\nSaturday=1\r\nsunday=0\r\n");
        QVERIFY(ReadCheckControl(QStringLiteral("Saturday")));
    }

    void shutdownTime()
    {
        QCOMPARE(LoadShutdownTime(), QString());
        QVERIFY(SaveShutdownTime(QStringLiteral("17:30:00")));
        QCOMPARE(m_folder->read(QStringLiteral("Timer time setting.ini")),
                 "[Timer time setting]\r\nShutdown time=17:30:00\r\n");
        QCOMPARE(LoadShutdownTime(), QStringLiteral("17:30:00"));
    }

    void systemFolders_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("system");

        QTest::newRow("/usr/bin") << "/usr/bin" << true;
        QTest::newRow("/usr/local/bin") << "/usr/local/bin" << true;
        QTest::newRow("/opt/tocsin") << "/opt/tocsin" << true;
        QTest::newRow("/lib64") << "/lib64" << true;
        QTest::newRow("/etc") << "/etc" << true;
        QTest::newRow("/sbin") << "/sbin" << true;
        QTest::newRow("the root") << "/" << true;
        QTest::newRow("a home folder") << "/home/staff/tocsin" << false;
        QTest::newRow("a name that only begins like usr") << "/usr2/tocsin" << false;
        QTest::newRow("a mounted stick") << "/media/staff/STICK/tocsin" << false;
    }
    void systemFolders()
    {
        QFETCH(QString, folder);
        QFETCH(bool, system);
        QCOMPARE(IsSystemFolder(folder), system);
    }

    void chooseAppFolder_data()
    {
        QTest::addColumn<QString>("executableFolder"); // relative to the test folder unless absolute
        QTest::addColumn<bool>("marked");              // a file "portable" stands beside the executable
        QTest::addColumn<bool>("portable");

        QTest::newRow("marked folder of its own: portable") << "exe" << true << true;
        QTest::newRow("writable build tree without the mark: data folder") << "exe" << false << false;
        QTest::newRow("installed under /usr/bin") << "/usr/bin" << false << false;
        QTest::newRow("folder that does not exist") << "gone" << false << false;
    }
    void chooseAppFolder()
    {
        QFETCH(QString, executableFolder);
        QFETCH(bool, marked);
        QFETCH(bool, portable);
        QDir(m_folder->path()).mkdir(QStringLiteral("exe"));
        if (marked)
            m_folder->write(QStringLiteral("exe/portable"), "");
        const QString exe =
            executableFolder.startsWith(u'/') ? executableFolder : m_folder->file(executableFolder);
        const QString data = m_folder->file(QStringLiteral("share/Tocsin"));
        QCOMPARE(ChooseAppFolder(exe, data), portable ? exe : data);
        QCOMPARE(QFileInfo(data).isDir(), !portable);
        // The probe file is gone again.
        QCOMPARE(FilesUnder(m_folder->path()), marked ? QStringList{"exe/portable"} : QStringList{});
    }

    void portableMarkMustBeAFile()
    {
        // A folder of that name is not the mark.
        QVERIFY(QDir(m_folder->path()).mkpath(QStringLiteral("exe/portable")));
        QVERIFY(!IsPortableFolder(m_folder->file(QStringLiteral("exe"))));
        m_folder->write(QStringLiteral("portable"), "");
        QVERIFY(IsPortableFolder(m_folder->path()));
    }
};

QTEST_GUILESS_MAIN(TestStoreFiles)
#include "TestStoreFiles.moc"
