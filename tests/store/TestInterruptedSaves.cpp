#include "store/InterruptedSaves.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// What a killed save leaves behind is cleared at start-up; everything else stays.
class TestInterruptedSaves : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void leftovers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind"); // "file", "link" or "folder"
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("removed");
        QTest::newRow("a save's temporary file, two minutes old") << "song.ini.Ab3xY9"
                                                                  << "file" << 120 << true;
        QTest::newRow("a playlist's, with blanks in the name") << "Morning bell.ini.q1W2e3"
                                                               << "file" << 61 << true;
        QTest::newRow("an import's hidden temporary file") << ".date.ini.ZZ00zz"
                                                           << "file" << 3600 << true;
        QTest::newRow("the folder probe's") << ".tocsin-probe-a1B2c3"
                                            << "file" << 120 << true;
        QTest::newRow("younger than a minute: a save under way") << "song.ini.Ab3xY9"
                                                                 << "file" << 10 << false;
        QTest::newRow("the data file itself") << "song.ini"
                                              << "file" << 3600 << false;
        QTest::newRow("seven characters after the name") << "song.ini.backup1"
                                                         << "file" << 3600 << false;
        QTest::newRow("not an INI file's") << "notes.txt.Ab3xY9"
                                           << "file" << 3600 << false;
        QTest::newRow("the log") << "tocsin.log"
                                 << "file" << 3600 << false;
        QTest::newRow("a link named like one") << "song.ini.Ab3xY9"
                                               << "link" << 3600 << false;
        QTest::newRow("a folder named like one") << "song.ini.Ab3xY9"
                                                 << "folder" << 3600 << false;
    }
    void leftovers()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(int, ageSeconds);
        QFETCH(bool, removed);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        const QDateTime now = QDateTime::currentDateTime();
        QFile target(dir.filePath(QStringLiteral("target")));
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.close();
        if (kind == QLatin1String("file")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[FileInfo0]\r\nName=half a save\r\n");
            QVERIFY(file.flush()); // else closing would set the time anew
            QVERIFY(file.setFileTime(now.addSecs(-ageSeconds), QFileDevice::FileModificationTime));
        } else if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("target")), path));
        } else {
            QVERIFY(QDir(dir.path()).mkdir(name));
        }

        const QStringList gone = RemoveInterruptedSaves(dir.path(), now);
        QCOMPARE(gone, removed ? QStringList{name} : QStringList{});
        QCOMPARE(QFileInfo::exists(path) || QFileInfo(path).isSymLink(), !removed);
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("target"))));
    }
};

QTEST_GUILESS_MAIN(TestInterruptedSaves)
#include "TestInterruptedSaves.moc"
