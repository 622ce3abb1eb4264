#include "platform/AsRunLog.h"
#include "platform/Clock.h"
#include "platform/TestIniWriteFailure.h"
#include "schedule/Calendar.h"
#include "support/FakeClock.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace std::chrono;

class TestAsRunLog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lineForm();
    void rotatesKeepingOneOldCopy();
    void pipeIsNotWaitedFor();
    void fullDiskKeepsTheEvents();
    void keptEventsAreBounded();
    void userToldOncePerRun();
    void linkOutOfTheFolderIsNotFollowed();
    void controlCharactersEscaped_data();
    void controlCharactersEscaped();
    void longLineShortened_data();
    void longLineShortened();
};

static QStringList Lines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

void TestAsRunLog::lineForm()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tocsin.log");
    FakeClock clock(system_clock::from_time_t(ParseDateTime("2026-12-06 07:55:00")) + 999ms);
    AsRunLog log(clock, path);
    log.Write("entry failed: no such file\nsecond line of the reason");
    log.Write("task started: \"Glocke\" ü");
    QCOMPARE(Lines(path),
             (QStringList{"2026-12-06 07:55:00 entry failed: no such file second line of the reason",
                          "2026-12-06 07:55:00 task started: \"Glocke\" ü"}));
}

void TestAsRunLog::rotatesKeepingOneOldCopy()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tocsin.log");
    FakeClock clock(system_clock::from_time_t(ParseDateTime("2026-12-06 07:55:00")));
    const qint64 maxBytes = 300;
    AsRunLog log(clock, path, maxBytes);
    for (int i = 0; i < 100; ++i) {
        log.Write(QStringLiteral("event %1").arg(i, 3, 10, QChar('0')));
        QVERIFY(QFileInfo(path).size() <= maxBytes);
    }
    QVERIFY(!QFileInfo::exists(path + ".2"));
    const QStringList current = Lines(path), old = Lines(path + ".1");
    QVERIFY(!old.isEmpty());
    QVERIFY(current.last().endsWith("event 099"));
    // Nothing lost between the old copy and the current file.
    const int lastOld = old.last().right(3).toInt();
    QCOMPARE(current.first().right(3).toInt(), lastOld + 1);
}

// Opening a named pipe for writing blocks until a reader comes: the log must never hold up a bell.
void TestAsRunLog::pipeIsNotWaitedFor()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tocsin.log");
    QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    FakeClock clock;
    AsRunLog log(clock, path);
    log.Write("task started");
    QVERIFY(!QFileInfo(path).isFile());
}

// A log of its own at 07:55:00 on a day of the test's zone.
struct LogFolder {
    QTemporaryDir dir;
    QString path = dir.filePath("tocsin.log");
    FakeClock clock{system_clock::from_time_t(ParseDateTime("2026-12-06 07:55:00"))};
    AsRunLog log{clock, path};
};

// A full disk: nothing is lost while the events fit in memory, and the f.log says what happened.
void TestAsRunLog::fullDiskKeepsTheEvents()
{
    LogFolder f;
    f.log.Write("before");
    {
        FileSizeLimit full;
        f.log.Write("task started: \"Morning\"");
        f.clock.advance(5s);
        f.log.Write("entry opened: /srv/bell.wav");
        f.log.Write("task ended: \"Morning\"");
    }
    QCOMPARE(Lines(f.path), QStringList{"2026-12-06 07:55:00 before"}); // no torn line either
    f.clock.advance(60s);
    f.log.Write("after");
    QCOMPARE(Lines(f.path),
             (QStringList{"2026-12-06 07:55:00 before", "2026-12-06 07:55:00 task started: \"Morning\"",
                          "2026-12-06 07:55:05 entry opened: /srv/bell.wav",
                          "2026-12-06 07:55:05 task ended: \"Morning\"",
                          "2026-12-06 07:56:05 3 events could not be logged until now",
                          "2026-12-06 07:56:05 after"}));
    f.log.Write("later");
    QCOMPARE(Lines(f.path).size(), 7); // said once
}

void TestAsRunLog::keptEventsAreBounded()
{
    LogFolder f;
    {
        FileSizeLimit full;
        for (int i = 0; i < 1000; ++i)
            f.log.Write(QStringLiteral("event %1").arg(i));
    }
    f.log.Write("after");
    const QStringList lines = Lines(f.path);
    QCOMPARE(lines.size(), AsRunLog::kMaxPendingLines + 2);
    QCOMPARE(lines.first(),
             QStringLiteral("2026-12-06 07:55:00 event %1").arg(1000 - AsRunLog::kMaxPendingLines));
    QCOMPARE(lines.at(lines.size() - 3), QStringLiteral("2026-12-06 07:55:00 event 999"));
    QCOMPARE(lines.at(lines.size() - 2),
             QStringLiteral("2026-12-06 07:55:00 1000 events could not be logged until now"));
}

void TestAsRunLog::userToldOncePerRun()
{
    LogFolder f;
    QStringList told;
    f.log.OnFirstWriteFailure([&told](const QString& reason) { told.append(reason); });
    f.log.Write("fine");
    for (int round = 0; round < 2; ++round) {
        FileSizeLimit full;
        f.log.Write("lost for now");
        f.log.Write("lost for now too");
    }
    f.log.Write("fine again");
    QCOMPARE(told.size(), 1);
    QVERIFY(!told.first().isEmpty());
}

// The log appends through a link only into its own folder (a link to /etc/passwd, say, is refused).
void TestAsRunLog::linkOutOfTheFolderIsNotFollowed()
{
    QTemporaryDir outside;
    const QString target = outside.filePath("passwd");
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("root:x:0:0\n");
    file.close();
    LogFolder f;
    QVERIFY(QFile::link(target, f.path));
    QStringList told;
    f.log.OnFirstWriteFailure([&told](const QString& reason) { told.append(reason); });
    f.log.Write("task started: \"Morning\"");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("root:x:0:0\n"));
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(target), qPrintable(told.first()));
}

void TestAsRunLog::controlCharactersEscaped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");
    QTest::newRow("escape sequence") << QStringLiteral("\x1b[2J\x1b[31mBell")
                                     << QStringLiteral("\\x1b[2J\\x1b[31mBell");
    QTest::newRow("delete") << QStringLiteral("Be\x7fll") << QStringLiteral("Be\\x7fll");
    QTest::newRow("bell, tab, NUL") << QString::fromUtf16(u"a\x07"
                                                          u"b\tc\0d",
                                                          7)
                                    << QStringLiteral("a\\x07b\\x09c\\x00d");
    QTest::newRow("C1 control") << QStringLiteral("a\u009b31mb") << QStringLiteral("a\\u009b31mb");
    QTest::newRow("other text as it stands")
        << QStringLiteral("Glocke ü 鐘 \\ /") << QStringLiteral("Glocke ü 鐘 \\ /");
}

void TestAsRunLog::controlCharactersEscaped()
{
    QFETCH(QString, name);
    QFETCH(QString, written);
    LogFolder f;
    f.log.Write(QStringLiteral("task started: \"%1\"").arg(name));
    QCOMPARE(Lines(f.path),
             QStringList{QStringLiteral("2026-12-06 07:55:00 task started: \"%1\"").arg(written)});
}

void TestAsRunLog::longLineShortened_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("piece"); // what the name is made of, as written
    QTest::newRow("100 KB task name") << QString(100 * 1024, u'x') << "x";
    QTest::newRow("not cut inside a character") << QString(3000, QChar(0x9418)) << QStringLiteral("\u9418");
    QTest::newRow("not cut inside an escape") << QString(3000, QChar(0x1b)) << "\\x1b";
}

void TestAsRunLog::longLineShortened()
{
    QFETCH(QString, name);
    QFETCH(QString, piece);
    LogFolder f;
    f.log.Write(QStringLiteral("task started: ") + name);
    f.log.Write("next");
    QFile file(f.path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray first = file.readLine();
    QVERIFY2(first.size() <= 4096, qPrintable(QString::number(first.size())));
    QVERIFY(first.size() > 4000);
    QVERIFY(first.endsWith(QStringLiteral("…\n").toUtf8()));
    QString body =
        QString::fromUtf8(first).chopped(2).mid(QStringLiteral("2026-12-06 07:55:00 task started: ").size());
    QVERIFY(!body.isEmpty());
    QCOMPARE(body.replace(piece, QString()), QString()); // whole pieces only
    QCOMPARE(QString::fromUtf8(file.readLine()), QStringLiteral("2026-12-06 07:55:00 next\n"));
}

QTEST_GUILESS_MAIN(TestAsRunLog)
#include "TestAsRunLog.moc"
