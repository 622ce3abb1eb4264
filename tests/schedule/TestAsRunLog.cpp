#include "platform/AsRunLog.h"
#include "platform/Clock.h"
#include "schedule/Calendar.h"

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

QTEST_GUILESS_MAIN(TestAsRunLog)
#include "TestAsRunLog.moc"
