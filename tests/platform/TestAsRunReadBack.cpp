#include "platform/AsRunLog.h"
#include "platform/AsRunReadBack.h"
#include "platform/Clock.h"
#include "support/FakeClock.h"
#include "support/LocalTime.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <sys/stat.h>

// The address sanitizer's allocation hooks: present in the sanitizer build the test script makes.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                                         void (*onFree)(const volatile void*))
    __attribute__((weak));

using Kind = AsRunEvent::Kind;
Q_DECLARE_METATYPE(AsRunEvent::Kind)

namespace {

const QString kToday = QStringLiteral("2026-12-07");

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// "kind|task|slot|second|how|entry|reason" of each event, to compare whole read-backs at a glance.
QStringList Digest(const QList<AsRunEvent>& events)
{
    QStringList out;
    for (const AsRunEvent& e : events)
        out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                   .arg(int(e.kind))
                   .arg(e.task)
                   .arg(e.slot)
                   .arg(e.second, e.how, e.entry, e.reason);
    return out;
}

// The largest single allocation of the process while watched.
std::atomic<bool> g_watching{false};
std::atomic<size_t> g_largest{0};

void OnMalloc(const volatile void*, size_t size)
{
    if (!g_watching.load())
        return;
    size_t seen = g_largest.load();
    while (size > seen && !g_largest.compare_exchange_weak(seen, size)) {
    }
}

void OnFree(const volatile void*) {}

} // namespace

class TestAsRunReadBack : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachLine_data();
    void eachLine();
    void namesComeBackAsWritten();
    void outputNamedAfterTheSlot();
    void onlyTodayAndWholeLines();
    void entriesBelongToTheTaskStartedBefore();
    void eachOutputsLinesBelongToItsOwnTask();
    void rotationDuringTheDayLosesNothing();
    void nothingToReadGivesNothing();
    void readingBackHoldsOnlyToday();
};

void TestAsRunReadBack::eachLine_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("task");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("reason");

    QTest::newRow("started at its start second")
        << "task started: \"Morning bell\" (slot 3) at 2026-12-07 07:55:00, by start second" << Kind::Started
        << "Morning bell" << 3 << "2026-12-07 07:55:00"
        << "start second"
        << ""
        << "";
    QTest::newRow("started by catch-up") << "task started: \"A\" (slot 0) at 2026-12-07 07:54:58, by catch-up"
                                         << Kind::Started << "A" << 0 << "2026-12-07 07:54:58"
                                         << "catch-up"
                                         << ""
                                         << "";
    QTest::newRow("started after the spring gap")
        << "task started: \"A\" (slot 1) at 2026-03-29 03:00:00, by after the clocks went forward"
        << Kind::Started << "A" << 1 << "2026-03-29 03:00:00"
        << "after the clocks went forward"
        << ""
        << "";
    QTest::newRow("name holding quotes and a slot of its own")
        << "task started: \"Say \"hi\" (slot 9) now\" (slot 2) at 2026-12-07 08:00:00, by resume"
        << Kind::Started << "Say \"hi\" (slot 9) now" << 2 << "2026-12-07 08:00:00"
        << "resume"
        << ""
        << "";
    QTest::newRow("ended by its end second")
        << "task ended: end second 2026-12-07 08:00:00 of \"Morning bell\" (slot 3), playback stopped"
        << Kind::Ended << "Morning bell" << 3 << "2026-12-07 08:00:00"
        << ""
        << ""
        << "";
    QTest::newRow("stopped by the user") << "task ended: \"Morning bell\" by the stop button"
                                         << Kind::StoppedByUser << "Morning bell" << -1 << ""
                                         << ""
                                         << ""
                                         << "";
    QTest::newRow("pass finished") << "pass finished: \"Morning bell\"" << Kind::PassFinished
                                   << "Morning bell" << -1 << ""
                                   << ""
                                   << ""
                                   << "";
    QTest::newRow("entry failed, parentheses in entry and reason")
        << "entry failed: /bells/gong (1).wav (Could not open resource (No such file))" << Kind::EntryFailed
        << "" << -1 << ""
        << ""
        << "/bells/gong (1).wav"
        << "Could not open resource (No such file)";
    QTest::newRow("entry opened") << "entry opened: http://radio/x" << Kind::EntryOpened << "" << -1 << ""
                                  << ""
                                  << "http://radio/x"
                                  << "";
    QTest::newRow("playlist missing")
        << "playlist missing: /data/A.ini" << Kind::PlaylistMissing << "" << -1 << ""
        << ""
        << "/data/A.ini"
        << "";
    QTest::newRow("escaped control characters come back")
        << "task started: \"Bell\\x1b[31m\\x7f\" (slot 0) at 2026-12-07 08:00:00, by start second"
        << Kind::Started << "Bell\x1b[31m\x7f" << 0 << "2026-12-07 08:00:00"
        << "start second"
        << ""
        << "";
    QTest::newRow("a backslash of the name is kept")
        << "pass finished: \"C:\\x41\\bells\"" << Kind::PassFinished << "C:\\x41\\bells" << -1 << ""
        << ""
        << ""
        << "";
}

void TestAsRunReadBack::eachLine()
{
    QFETCH(QString, event);
    QFETCH(Kind, kind);
    QFETCH(QString, task);
    QFETCH(int, slot);
    QFETCH(QString, second);
    QFETCH(QString, how);
    QFETCH(QString, entry);
    QFETCH(QString, reason);
    const QList<AsRunEvent> events = ParseAsRunText(kToday + " 08:00:01 " + event + "\n", kToday);
    QCOMPARE(events.size(), 1);
    const AsRunEvent& e = events.first();
    QCOMPARE(e.kind, kind);
    QCOMPARE(e.stamp, kToday + " 08:00:01");
    QCOMPARE(e.task, task);
    QCOMPARE(e.slot, slot);
    QCOMPARE(e.second, second);
    QCOMPARE(e.how, how);
    QCOMPARE(e.entry, entry);
    QCOMPARE(e.reason, reason);
}

// What the log writer escapes, the reader restores: a name full of control characters still
// names its task.
void TestAsRunReadBack::namesComeBackAsWritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tocsin.log");
    FakeClock clock(std::chrono::system_clock::from_time_t(LocalTime(2026, 12, 7, 8, 0, 0)));
    AsRunLog log(clock, path);
    const QStringList names{QStringLiteral("Bell\x1b[31m red"), QString("tab\there") + QChar(0x7f),
                            QString("C1 ") + QChar(0x9b) + "2J", QStringLiteral("back\\slash \\x41 kept")};
    for (const QString& name : names)
        log.Write(QStringLiteral("pass finished: \"%1\"").arg(name));
    QStringList read;
    for (const AsRunEvent& e : ReadTodaysEvents(path, kToday))
        read << e.task;
    QCOMPARE(read, names);
}

void TestAsRunReadBack::outputNamedAfterTheSlot()
{
    const QString text =
        "2026-12-07 08:00:00 task started: \"Hall\" (slot 4) on output \"hall sink\" at 2026-12-07 08:00:00, "
        "by catch-up\n"
        "2026-12-07 08:05:00 task ended: end second 2026-12-07 08:05:00 of \"Hall\" (slot 4) on output "
        "\"hall sink\", playback stopped\n"
        "2026-12-07 08:06:00 task started: \"Yard\" (slot 5) at 2026-12-07 08:06:00, by start second\n";
    const QList<AsRunEvent> events = ParseAsRunText(text, kToday);
    QCOMPARE(Digest(events),
             (QStringList{"0|Hall|4|2026-12-07 08:00:00|catch-up||", "1|Hall|4|2026-12-07 08:05:00|||",
                          "0|Yard|5|2026-12-07 08:06:00|start second||"}));
    QCOMPARE(events[0].output, QStringLiteral("hall sink"));
    QCOMPARE(events[1].output, QStringLiteral("hall sink"));
    QCOMPARE(events[2].output, QString());
}

void TestAsRunReadBack::onlyTodayAndWholeLines()
{
    const QString text =
        "2026-12-06 23:59:59 pass finished: \"Yesterday\"\n"
        "2026-12-07 00:00:00 shutdown requested at 2026-12-07 00:00:00\n"
        "garbage without a stamp\n"
        "2026-12-07 07:00:00 task started: \"Cut short\" (slot 0) at 2026-12-07 07:0\n"
        "2026-12-07 07:00:01 task started: \"Cut\" (slot x) at 2026-12-07 07:00:00, by resume\n"
        "2026-12-07 08:00:00 pass finished: \"Today\"\n"
        "2026-12-08 08:00:00 pass finished: \"Tomorrow\"\n"
        "2026-12-07 09:00:00 pass finished: \"Written halfway"; // kill -9 mid-write
    QCOMPARE(Digest(ParseAsRunText(text, kToday)), QStringList{"2|Today|-1||||"});
}

void TestAsRunReadBack::entriesBelongToTheTaskStartedBefore()
{
    const QString text =
        "2026-12-07 07:00:00 entry opened: /before.wav\n"
        "2026-12-07 08:00:00 task started: \"A\" (slot 0) at 2026-12-07 08:00:00, by start second\n"
        "2026-12-07 08:00:00 playlist empty: /data/A.ini\n"
        "2026-12-07 09:00:00 task started: \"B\" (slot 1) at 2026-12-07 09:00:00, by start second\n"
        "2026-12-07 09:00:00 entry opened: /b.wav\n"
        "2026-12-07 09:00:00 entry failed: /b.wav (gone)\n";
    QStringList tasks;
    for (const AsRunEvent& e : ParseAsRunText(text, kToday))
        tasks << e.task;
    QCOMPARE(tasks, (QStringList{"", "A", "A", "B", "B", "B"}));
}

// Two outputs play at once and their lines interleave: each line belongs to the task started
// last on the output it names, whichever task started last overall. The default output's lines
// read as they always did.
void TestAsRunReadBack::eachOutputsLinesBelongToItsOwnTask()
{
    const QString text =
        "2026-12-07 08:00:00 task started: \"Music\" (slot 1) on output \"hall\" at 2026-12-07 08:00:00, by "
        "start second\n"
        "2026-12-07 08:00:00 entry opened: /music/a.mp3 on output \"hall\"\n"
        "2026-12-07 08:00:05 task started: \"Bell\" (slot 0) at 2026-12-07 08:00:05, by start second\n"
        "2026-12-07 08:00:05 entry opened: /bells/bell.wav\n"
        "2026-12-07 08:00:06 entry failed: /music/a.mp3 (Could not read (I/O)) on output \"hall\"\n"
        "2026-12-07 08:00:07 task started: \"Yard\" (slot 2) on output \"yard\" at 2026-12-07 08:00:07, by "
        "start second\n"
        "2026-12-07 08:00:07 entry failed: output yard is not available\n"
        "2026-12-07 08:00:08 entry failed: /bells/bell.wav (Resource not found.)\n"
        "2026-12-07 08:00:09 pass finished: \"Music\" on output \"hall\"\n"
        "2026-12-07 08:00:10 playlist empty: /data/Music.ini on output \"hall\"\n"
        "2026-12-07 08:00:12 task ended: \"Music\" by the stop button on output \"hall\"\n"
        "2026-12-07 08:00:13 pass finished: \"Bell\"\n";
    QStringList read;
    for (const AsRunEvent& e : ParseAsRunText(text, kToday))
        read << QStringLiteral("%1|%2|%3|%4|%5").arg(int(e.kind)).arg(e.task, e.output, e.entry, e.reason);
    QCOMPARE(read, (QStringList{"0|Music|hall||", "4|Music|hall|/music/a.mp3|", "0|Bell|||",
                                "4|Bell||/bells/bell.wav|", "5|Music|hall|/music/a.mp3|Could not read (I/O)",
                                "0|Yard|yard||", "5|Yard|yard|output yard is not available|",
                                "5|Bell||/bells/bell.wav|Resource not found.", "2|Music|hall||",
                                "7|Music|hall|/data/Music.ini|", "3|Music|hall||", "2|Bell|||"}));
}

void TestAsRunReadBack::rotationDuringTheDayLosesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tocsin.log");
    QVERIFY(WriteFile(path + ".1", "2026-12-07 08:00:00 pass finished: \"Old copy\"\n"
                                   "2026-12-07 08:00:01 pass finished: \"Cut by the"));
    QVERIFY(WriteFile(path, "2026-12-07 09:00:00 task ended: \"Current\" by the stop button\n"));
    QCOMPARE(Digest(ReadTodaysEvents(path, kToday)), (QStringList{"2|Old copy|-1||||", "3|Current|-1||||"}));
}

void TestAsRunReadBack::nothingToReadGivesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tocsin.log");
    QVERIFY(ReadTodaysEvents(path, kToday).isEmpty());
    QVERIFY(ReadTodaysEvents(QString(), kToday).isEmpty());
    // A pipe in the log's place would block the reader until someone wrote to it.
    QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    QVERIFY(ReadTodaysEvents(path, kToday).isEmpty());
}

// The log and its old copy near their rotation size, nearly all of it earlier days: reading today's
// lines back (for every plan of the day) holds no buffer the size of the files, so the heap does
// not grow with the log.
void TestAsRunReadBack::readingBackHoldsOnlyToday()
{
    if (!__sanitizer_install_malloc_and_free_hooks)
        QSKIP("needs the address sanitizer's allocation hooks (a TOCSIN_SANITIZE build)");
    static const bool hooked = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
    QVERIFY(hooked);
    QTemporaryDir dir;
    const QString path = dir.filePath("tocsin.log");
    QByteArray earlier;
    for (int i = 0; i < 10000; ++i)
        earlier += "2026-12-06 08:00:00 task started: \"Earlier\" (slot 0) at 2026-12-06 08:00:00, by start "
                   "second\n";
    QVERIFY(WriteFile(path + ".1", earlier + "2026-12-07 00:00:01 pass finished: \"Old copy\"\n"));
    QVERIFY(WriteFile(path, earlier + "2026-12-07 09:00:00 pass finished: \"Current\"\n"));

    g_largest = 0;
    g_watching = true;
    const QList<AsRunEvent> events = ReadTodaysEvents(path, kToday);
    g_watching = false;
    QCOMPARE(Digest(events), (QStringList{"2|Old copy|-1||||", "2|Current|-1||||"}));
    QVERIFY2(g_largest < 64 * 1024, qPrintable(QStringLiteral("largest allocation %1 bytes").arg(g_largest)));
}

QTEST_GUILESS_MAIN(TestAsRunReadBack)
#include "TestAsRunReadBack.moc"
