#include "support/FilesUnder.h"
#include "view/EarlierData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray kSong = "[FileInfo0]\r\nName=bell\r\nTime=07:55:00\r\n";
const QByteArray kBellList =
    "[Song]\r\nSong name0=/srv/bell.wav\r\n[Number of multimedia files]\r\nNumber=1\r\n";
const QByteArray kHolidays = "[Holiday]\r\nDate0=2026-12-25\r\n";

void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class TestEarlierData : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_exe, m_data;

    void SeedEarlierVersion()
    {
        Write(m_exe + "/tocsin", "program");
        Write(m_exe + "/song.ini", kSong);
        Write(m_exe + "/bell.ini", kBellList);
        Write(m_exe + "/date.ini", kHolidays);
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_exe = m_dir->filePath("build/src");
        m_data = m_dir->filePath("home/.local/share/Tocsin");
    }

    void copiedOnceAsAWholeSet_data()
    {
        QTest::addColumn<QStringList>("alreadyThere"); // files of the data folder before; "-" for no folder

        QTest::newRow("no data folder yet") << QStringList{"-"};
        QTest::newRow("empty data folder") << QStringList{};
        QTest::newRow("data folder holding only a log") << QStringList{"tocsin.log"};
    }
    void copiedOnceAsAWholeSet()
    {
        QFETCH(QStringList, alreadyThere);
        SeedEarlierVersion();
        if (alreadyThere != QStringList{"-"})
            QVERIFY(QDir().mkpath(m_data));
        for (const QString& name : alreadyThere)
            if (name != "-")
                Write(m_data + '/' + name, "kept");

        const EarlierDataCopy copy = CopyEarlierData(m_exe, m_data);
        QVERIFY(copy.Happened());
        QCOMPARE(copy.problem, QString());
        QCOMPARE(copy.files, (QStringList{"bell.ini", "date.ini", "song.ini"}));
        QCOMPARE(Read(m_data + "/song.ini"), kSong);
        QCOMPARE(Read(m_data + "/bell.ini"), kBellList);
        QCOMPARE(Read(m_data + "/date.ini"), kHolidays);
        if (alreadyThere.contains("tocsin.log"))
            QCOMPARE(Read(m_data + "/tocsin.log"), QByteArray("kept"));
        // The originals stay; no staging folder is left beside the data folder.
        QCOMPARE(FilesUnder(m_exe), (QStringList{"bell.ini", "date.ini", "song.ini", "tocsin"}));
        QCOMPARE(QDir(m_dir->filePath("home/.local/share"))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"Tocsin"});
        QVERIFY(copy.Notice().contains(m_data));
        QVERIFY(copy.Notice().contains(m_exe));
        QVERIFY(copy.Notice().contains("bell.ini, date.ini, song.ini"));

        // Said once: the next start finds data in the data folder and copies nothing.
        Write(m_exe + "/song.ini", "changed in the build tree");
        const EarlierDataCopy again = CopyEarlierData(m_exe, m_data);
        QVERIFY(!again.Happened());
        QCOMPARE(again.Notice(), QString());
        QCOMPARE(Read(m_data + "/song.ini"), kSong);
    }

    void nothingToCopy_data()
    {
        QTest::addColumn<QString>("setup");

        QTest::newRow("data folder has a task table of its own") << "data song";
        QTest::newRow("data folder has only a playlist") << "data playlist";
        QTest::newRow("executable folder holds no data file") << "bare exe";
        QTest::newRow("executable folder is the data folder (portable)") << "portable";
        QTest::newRow("executable folder does not exist") << "no exe";
    }
    void nothingToCopy()
    {
        QFETCH(QString, setup);
        if (setup != "bare exe" && setup != "no exe")
            SeedEarlierVersion();
        else if (setup == "bare exe")
            Write(m_exe + "/tocsin", "program");
        if (setup == "data song")
            Write(m_data + "/song.ini", "newer");
        if (setup == "data playlist")
            Write(m_data + "/bell.ini", "newer");
        const QString data = setup == "portable" ? m_exe : m_data;
        const QStringList before = FilesUnder(data);

        const EarlierDataCopy copy = CopyEarlierData(m_exe, data);
        QVERIFY(!copy.Happened());
        QCOMPARE(copy.Notice(), QString());
        QCOMPARE(FilesUnder(data), before);
        if (setup.startsWith("data"))
            QCOMPARE(Read(m_data + '/' + before.first()), QByteArray("newer"));
    }

    void allOrNothingWhenOneFileCannotBeCopied()
    {
        SeedEarlierVersion();
        QVERIFY(QFile::link(m_dir->filePath("elsewhere.ini"), m_exe + "/link.ini"));
        QVERIFY(QDir().mkpath(m_data));
        Write(m_data + "/tocsin.log", "kept");

        const EarlierDataCopy copy = CopyEarlierData(m_exe, m_data);
        QVERIFY(copy.Happened());
        QVERIFY(copy.problem.contains("link.ini"));
        QCOMPARE(copy.files, QStringList{});
        QCOMPARE(FilesUnder(m_data), QStringList{"tocsin.log"});
        QVERIFY(copy.Notice().contains("could not copy"));
        QVERIFY(copy.Notice().contains(m_exe));
    }
};

QTEST_GUILESS_MAIN(TestEarlierData)
#include "TestEarlierData.moc"
