#include "ViewFixture.h"
#include "schedule/TimerHost.h"
#include "store/Playlist.h"

using Icon = MessageBoxes::Icon;

// What the form tells about its data folder: once, in one box, and never a second box while
// one is still open.
class TestViewDataFolder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dataFolderProblemToldOnce_data();
    void dataFolderProblemToldOnce();
    void earlierDataToldWithTheFolderProblems_data();
    void earlierDataToldWithTheFolderProblems();
    void dataFolderBoxNobodyAnswers();
};

void TestViewDataFolder::dataFolderProblemToldOnce_data()
{
    QTest::addColumn<QStringList>("folders"); // made where a data file belongs, so it cannot be read
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<QStringList>("named"); // what the one message names; empty: no message
    QTest::newRow("all well") << QStringList{} << true << QStringList{};
    QTest::newRow("song.ini unreadable") << QStringList{"song.ini"} << true << QStringList{"song.ini"};
    QTest::newRow("two files unreadable, one message")
        << QStringList{"date.ini", "Timer time setting.ini"} << true
        << QStringList{"date.ini", "Timer time setting.ini"};
    QTest::newRow("folder takes no files") << QStringList{} << false << QStringList{"cannot save files"};
}

void TestViewDataFolder::dataFolderProblemToldOnce()
{
    QFETCH(QStringList, folders);
    QFETCH(bool, folderWritable);
    QFETCH(QStringList, named);
    ViewFixture f;
    for (const QString& name : folders)
        f.blockWrites(name);
    if (!folderWritable) {
        // Below a plain file nothing can ever be created.
        f.write(QStringLiteral("plain"), "x");
        SetAppFolderOverride(f.folder.filePath(QStringLiteral("plain/data")));
    }
    f.start();
    QVERIFY2(f.messages.shown.isEmpty(), "told once the window is up, not during start-up");
    QCoreApplication::processEvents();
    QCOMPARE(f.messages.shown.size(), named.isEmpty() ? 0 : 1);
    for (const QString& part : named)
        QVERIFY2(f.messages.shown[0].text.contains(part), qPrintable(f.messages.shown[0].text));
    QVERIFY2(f.timers().IsRunning(TimerId::EndCheck), "the scheduler runs on with what could be loaded");
    QCoreApplication::processEvents();
    QCOMPARE(f.messages.shown.size(), named.isEmpty() ? 0 : 1);
}

void TestViewDataFolder::earlierDataToldWithTheFolderProblems_data()
{
    QTest::addColumn<QString>("problem");     // of the copy
    QTest::addColumn<bool>("songUnreadable"); // a problem of the data folder as well
    QTest::addColumn<int>("icon");

    QTest::newRow("copied: good news") << QString() << false << int(Icon::Information);
    QTest::newRow("not copied") << QStringLiteral("a.ini: it is a symbolic link") << false
                                << int(Icon::Warning);
    QTest::newRow("copied, but song.ini unreadable: one box") << QString() << true << int(Icon::Warning);
}

void TestViewDataFolder::earlierDataToldWithTheFolderProblems()
{
    QFETCH(QString, problem);
    QFETCH(bool, songUnreadable);
    QFETCH(int, icon);
    ViewFixture f;
    if (songUnreadable)
        f.blockWrites(QStringLiteral("song.ini"));
    EarlierDataCopy copied{QStringLiteral("/srv/build/src"), f.folder.path(),
                           problem.isEmpty() ? QStringList{"date.ini", "song.ini"} : QStringList{}, problem};
    f.make().OnInitialUpdate(copied);
    QCoreApplication::processEvents();
    QCOMPARE(f.messages.shown.size(), 1);
    const QString text = f.messages.shown[0].text;
    QVERIFY2(text.contains(copied.Notice()), qPrintable(text));
    QCOMPARE(text.contains(QStringLiteral("song.ini: it is not a regular file")), songUnreadable);
    QCOMPARE(int(f.messages.shown[0].icon), icon);
    QVERIFY2(f.read(QStringLiteral("tocsin.log")).contains("data folder: " + copied.Notice().toUtf8()),
             f.read(QStringLiteral("tocsin.log")).constData());
}

void TestViewDataFolder::dataFolderBoxNobodyAnswers()
{
    using namespace std::chrono_literals;
    ViewFixture f;
    f.blockWrites(QStringLiteral("date.ini"));
    f.write(QStringLiteral("song.ini"),
            SongIni({{"Bell", "10:00:03", "10:00:30", "30000", "Every day", "Loop Playback"}}));
    QVERIFY(WritePlaylist(QStringLiteral("Bell"), {QStringLiteral("/media/bell.mp3")}));
    bool playedWhileOpen = false;
    int boxesWhileOpen = -1;
    f.messages.whileOpen = [&] {
        for (int i = 0; i < 3; ++i) {
            f.clock.advance(1s);
            f.timers().PollClock();
        }
        playedWhileOpen = f.media.opened.contains(QStringLiteral("/media/bell.mp3"));
        f.view->Warnings().ReportDataFolder(QStringLiteral("a second problem"));
        boxesWhileOpen = f.messages.shown.size();
    };
    f.start();
    QCoreApplication::processEvents();
    QVERIFY2(playedWhileOpen, "the bell rang while the box was open");
    QCOMPARE(boxesWhileOpen, 1);
    QCOMPARE(f.messages.shown.size(), 1);
    const QByteArray log = f.read(QStringLiteral("tocsin.log"));
    QVERIFY2(log.contains("data folder: Tocsin cannot read") && log.contains("data folder: a second problem"),
             log.constData());
    // Once answered, the next problem has a box of its own again.
    f.view->Warnings().ReportDataFolder(QStringLiteral("a third problem"));
    QCOMPARE(f.messages.shown.size(), 2);
}

QTEST_MAIN(TestViewDataFolder)
#include "TestViewDataFolder.moc"
