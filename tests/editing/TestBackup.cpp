#include "EditingFixture.h"
#include "support/FakeDialogs.h"
#include "view/Backup.h"

#include <QDirIterator>
#include <QTest>

class TestBackup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void backupFillsNewFolder();
    void backupTwiceReplacesCopies();
    void importCopiesBackAndTakesEffect();
    void importFromFolderWithoutIniFiles();
    void emptyChoiceStopsSilently();
    void failuresAreNamed_data();
    void failuresAreNamed();
    void linkAtTargetIsReplacedNotFollowed();
    void backupIntoDataFolderSkipsItself();
    void fullDiskKeepsEarlierCopies();

private:
    void Write(const QString& path, const QByteArray& bytes);
    QByteArray Read(const QString& path);
    // Every file below folder, relative, with its bytes.
    QMap<QString, QByteArray> Tree(const QString& folder);

    std::unique_ptr<EditingFolder> m_folder;
    std::unique_ptr<QTemporaryDir> m_elsewhere;
    FakeMessageBoxes m_messages;
    FakeFilePickers m_pickers;
};

const QString kBackedUp = QStringLiteral("The scheduled playback task has been backed up");
const QString kImported = QStringLiteral("The timed playback task has been imported.");

void TestBackup::init()
{
    m_folder = std::make_unique<EditingFolder>();
    m_elsewhere = std::make_unique<QTemporaryDir>();
    m_messages = FakeMessageBoxes{};
    m_pickers = FakeFilePickers{};
    Write(m_folder->path("song.ini"), "[FileInfo0]\r\nName=Bell\r\n");
    Write(m_folder->path("Bell.ini"), "[Song]\r\nSong name0=/media/bell.mp3\r\n");
    Write(m_folder->path("Check control.ini"), "[Check]\r\nMonday=1\r\n");
    Write(m_folder->path("old.ini/inner.ini"), "inner");
    Write(m_folder->path("old.ini/notes.txt"), "not data");
    Write(m_folder->path("tocsin.log"), "log");
    Write(m_folder->path("misc/hidden.ini"), "not visited");
}

void TestBackup::cleanup()
{
    m_folder.reset();
    m_elsewhere.reset();
}

void TestBackup::Write(const QString& path, const QByteArray& bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray TestBackup::Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QMap<QString, QByteArray> TestBackup::Tree(const QString& folder)
{
    QMap<QString, QByteArray> tree;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        tree.insert(QDir(folder).relativeFilePath(path), Read(path));
    }
    return tree;
}

void TestBackup::backupFillsNewFolder()
{
    const QString target = m_elsewhere->path() + "/backup";
    m_pickers.nextDirectories = {target};
    Backup::OnBackup(nullptr, m_messages, m_pickers);
    QCOMPARE(
        m_pickers.lastCaption,
        QStringLiteral("Which directory do you want to back up the timed playback task to? , please choose"));
    QCOMPARE(m_messages.shown.size(), 1);
    QCOMPARE(m_messages.shown[0].text, kBackedUp);
    QCOMPARE(m_messages.shown[0].caption, QString());
    const QMap<QString, QByteArray> expected = {
        {"song.ini", "[FileInfo0]\r\nName=Bell\r\n"},
        {"Bell.ini", "[Song]\r\nSong name0=/media/bell.mp3\r\n"},
        {"Check control.ini", "[Check]\r\nMonday=1\r\n"},
        {"old.ini/inner.ini", "inner"},
    };
    QCOMPARE(Tree(target), expected);
}

void TestBackup::backupTwiceReplacesCopies()
{
    const QString target = m_elsewhere->path();
    m_pickers.nextDirectories = {target, target};
    Backup::OnBackup(nullptr, m_messages, m_pickers);
    Write(m_folder->path("song.ini"), "[FileInfo0]\r\nName=Changed\r\n");
    Backup::OnBackup(nullptr, m_messages, m_pickers);
    QCOMPARE(m_messages.shown.size(), 2);
    QCOMPARE(m_messages.shown[1].text, kBackedUp);
    QCOMPARE(Read(target + "/song.ini"), QByteArray("[FileInfo0]\r\nName=Changed\r\n"));
    QCOMPARE(Tree(target).size(), 4); // no temporary files left behind
}

void TestBackup::importCopiesBackAndTakesEffect()
{
    QVERIFY(WriteTasks({Task("Old")}));
    const QString source = m_elsewhere->path();
    Write(source + "/song.ini", "[FileInfo0]\r\nName=Imported\r\n");
    Write(source + "/date.ini", "[Date]\r\n");
    Write(source + "/readme.txt", "skip");
    m_pickers.nextDirectories = {source};
    // Read again once the files are in place, before the user is told it is done.
    QStringList seen;
    Backup::OnImport(nullptr, m_messages, m_pickers, [&] {
        seen.append(QString::fromLatin1(Read(m_folder->path("song.ini"))));
        seen.append(QString::number(m_messages.shown.size()));
    });
    QCOMPARE(seen, QStringList({"[FileInfo0]\r\nName=Imported\r\n", "0"}));
    QCOMPARE(m_pickers.lastCaption,
             QStringLiteral("Please select the directory with scheduled playing task storage"));
    QCOMPARE(m_messages.shown.size(), 1);
    QCOMPARE(m_messages.shown[0].text, kImported);
    QCOMPARE(Read(m_folder->path("song.ini")), QByteArray("[FileInfo0]\r\nName=Imported\r\n"));
    QCOMPARE(Read(m_folder->path("date.ini")), QByteArray("[Date]\r\n"));
    QVERIFY(!QFile::exists(m_folder->path("readme.txt")));
    QCOMPARE(Read(m_folder->path("Bell.ini")), QByteArray("[Song]\r\nSong name0=/media/bell.mp3\r\n"));
}

void TestBackup::importFromFolderWithoutIniFiles()
{
    const QMap<QString, QByteArray> before = Tree(m_folder->dir.path());
    Write(m_elsewhere->path() + "/readme.txt", "nothing here");
    m_pickers.nextDirectories = {m_elsewhere->path()};
    Backup::OnImport(nullptr, m_messages, m_pickers, {});
    QCOMPARE(m_messages.shown.size(), 1);
    QCOMPARE(m_messages.shown[0].text, kImported);
    QCOMPARE(Tree(m_folder->dir.path()), before);
}

void TestBackup::emptyChoiceStopsSilently()
{
    const QMap<QString, QByteArray> before = Tree(m_folder->dir.path());
    Backup::OnBackup(nullptr, m_messages, m_pickers);
    Backup::OnImport(nullptr, m_messages, m_pickers, {});
    QVERIFY(m_messages.shown.isEmpty());
    QCOMPARE(Tree(m_folder->dir.path()), before);
}

void TestBackup::failuresAreNamed_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("named");
    QTest::newRow("target file is a folder") << "song-folder" << QStringList{"song.ini"};
    QTest::newRow("link in the data folder") << "link" << QStringList{"outside.ini"};
    QTest::newRow("folder link at the target") << "folder-link" << QStringList{"old.ini"};
    QTest::newRow("target under a plain file")
        << "under-file" << QStringList{"song.ini", "Bell.ini", "Check control.ini", "inner.ini"};
}

void TestBackup::failuresAreNamed()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, named);
    QString target = m_elsewhere->path() + "/backup";
    const QString outside = m_elsewhere->path() + "/secret.txt";
    Write(outside, "secret");
    if (setup == "song-folder")
        Write(target + "/song.ini/keep", "x");
    if (setup == "link")
        QVERIFY(QFile::link(outside, m_folder->path("outside.ini")));
    if (setup == "under-file")
        target = outside + "/backup";
    const QString outsideFolder = m_elsewhere->path() + "/outside";
    if (setup == "folder-link") {
        QVERIFY(QDir().mkpath(target));
        QVERIFY(QDir().mkpath(outsideFolder));
        QVERIFY(QFile::link(outsideFolder, target + "/old.ini"));
    }
    m_pickers.nextDirectories = {target};
    Backup::OnBackup(nullptr, m_messages, m_pickers);

    QCOMPARE(m_messages.shown.size(), 1);
    const QString text = m_messages.shown[0].text;
    QVERIFY2(text != kBackedUp, qPrintable(text));
    for (const QString& n : named)
        QVERIFY2(text.contains(n), qPrintable(text));
    if (setup != "under-file")
        QCOMPARE(Read(target + "/Bell.ini"), QByteArray("[Song]\r\nSong name0=/media/bell.mp3\r\n"));
    QVERIFY(!QFile::exists(target + "/outside.ini"));
    QCOMPARE(Read(outside), QByteArray("secret"));
    QVERIFY(QDir(outsideFolder).isEmpty());
}

void TestBackup::linkAtTargetIsReplacedNotFollowed()
{
    const QString target = m_elsewhere->path() + "/backup";
    const QString outside = m_elsewhere->path() + "/elsewhere.ini";
    Write(outside, "untouched");
    QVERIFY(QDir().mkpath(target));
    QVERIFY(QFile::link(outside, target + "/song.ini"));
    m_pickers.nextDirectories = {target};
    Backup::OnBackup(nullptr, m_messages, m_pickers);
    QCOMPARE(m_messages.shown.value(0).text, kBackedUp);
    QCOMPARE(Read(outside), QByteArray("untouched"));
    QVERIFY(!QFileInfo(target + "/song.ini").isSymLink());
    QCOMPARE(Read(target + "/song.ini"), QByteArray("[FileInfo0]\r\nName=Bell\r\n"));
}

void TestBackup::backupIntoDataFolderSkipsItself()
{
    // A backup folder named like a data file inside the data folder is not copied into itself.
    const QString target = m_folder->path("copies.ini");
    m_pickers.nextDirectories = {target};
    Backup::OnBackup(nullptr, m_messages, m_pickers);
    QCOMPARE(m_messages.shown.value(0).text, kBackedUp);
    const QStringList copied = Tree(target).keys();
    QCOMPARE(copied, QStringList({"Bell.ini", "Check control.ini", "old.ini/inner.ini", "song.ini"}));
}

void TestBackup::fullDiskKeepsEarlierCopies()
{
    const QString target = m_elsewhere->path();
    m_pickers.nextDirectories = {target, target};
    Backup::OnBackup(nullptr, m_messages, m_pickers);
    const QMap<QString, QByteArray> first = Tree(target);
    Write(m_folder->path("song.ini"), "[FileInfo0]\r\nName=Changed\r\n");
    {
        DiskFull full;
        Backup::OnBackup(nullptr, m_messages, m_pickers);
    }
    QCOMPARE(m_messages.shown.size(), 2);
    const QString text = m_messages.shown[1].text;
    QVERIFY2(text != kBackedUp && text.contains("song.ini") && text.contains("inner.ini"), qPrintable(text));
    QCOMPARE(Tree(target), first); // whole earlier copies, no half-written or temporary files
}

QTEST_MAIN(TestBackup)
#include "TestBackup.moc"
