// What the sound server does beside a playing output: a zone's sink unloaded mid-entry (its
// stream must not go on at the default loudspeakers) and a server stopped with SIGSTOP across a
// bell's start second (nothing on the UI thread waits for it, and the late sound is said).
#include "TestMedia.h"
#include "ZoneRig.h"
#include "platform/Clock.h"
#include "platform/PulseMixer.h"
#include "platform/PulseWatch.h"
#include "store/AppFolder.h"
#include "store/Playlist.h"
#include "support/PrivateServices.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <thread>

using namespace zones;

namespace {

// The most a call on the UI thread may take while the server does not answer.
constexpr qint64 kMostPauseNs = 5'000'000;
// The event loop as a whole: a busy machine may take the processor from it now and then, but a call
// that waits on the stopped server (half a second each) would show.
constexpr double kMostLoopPauseMs = 50;
constexpr auto kStopped = 2500ms;
// The test media's tone amplitude, heard as it is on a sink at full volume.
constexpr double kFullLevel = 3000;
// What may reach another sink between the server's move and the watch's end of the stream (a
// click; the announcement itself would be seconds).
constexpr double kMostMovedMs = 100;

// The event loop alone for this long (QTest::qWait sleeps between its looks, which a probe would
// take for pauses).
void RunLoopFor(std::chrono::milliseconds length)
{
    QEventLoop loop;
    QTimer::singleShot(length, &loop, &QEventLoop::quit);
    loop.exec();
}

// The longest the UI thread's event loop went without serving a 1 ms timer.
struct LoopProbe {
    LoopProbe()
    {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [this] { Tick(); });
        last.start();
        timer.start();
    }
    void Tick()
    {
        longest = std::max(longest, last.nsecsElapsed());
        last.start();
    }
    double LongestMs()
    {
        Tick();
        return double(longest) / 1e6;
    }
    QTimer timer;
    QElapsedTimer last;
    qint64 longest = 0;
};

QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestServerTrouble : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void removedSinkSilencesItsOutputOnly_data();
    void removedSinkSilencesItsOutputOnly();
    void stoppedServerHoldsNoCallAndTheLateBellIsSaid();
    void connectedWatchSleepsUntilTheServerSpeaks();

private:
    bool StartServer(PrivatePulse::Server kind = PrivatePulse::Server::PulseAudio);
    QString LogText() const { return ReadText(m_folder->filePath("tocsin.log")); }

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<PrivatePulse> m_pulse;
    SystemClock m_wallClock;
    std::unique_ptr<AsRunLog> m_log;
};

void TestServerTrouble::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    SetAppFolderOverride(m_folder->path());
    QVERIFY(testmedia::MakeWav(m_folder->filePath("long.wav"), 12000ms, 440));
    QVERIFY(WritePlaylist("Long", {m_folder->filePath("long.wav")}));
    m_log = std::make_unique<AsRunLog>(m_wallClock, m_folder->filePath("tocsin.log"));
}

bool TestServerTrouble::StartServer(PrivatePulse::Server kind)
{
    m_pulse = std::make_unique<PrivatePulse>(m_folder->filePath("server"), kind);
    return m_pulse->start();
}

void TestServerTrouble::cleanup()
{
    if (m_pulse && m_pulse->pid() > 0) // a test that stopped it may have failed before going on
        ::kill(pid_t(m_pulse->pid()), SIGCONT);
    m_pulse.reset();
}

void TestServerTrouble::removedSinkSilencesItsOutputOnly_data()
{
    QTest::addColumn<bool>("pipeWire");
    QTest::newRow("PulseAudio") << false;
    QTest::newRow("PipeWire's PulseAudio server") << true;
}

// The server moves the streams of a sink that goes away to the default sink; a zone's must end
// instead, said in the log, while the default output plays on.
void TestServerTrouble::removedSinkSilencesItsOutputOnly()
{
    QFETCH(bool, pipeWire);
    QVERIFY(StartServer(pipeWire ? PrivatePulse::Server::PipeWire : PrivatePulse::Server::PulseAudio));
    const QString module = m_pulse
                               ->pactl({"load-module", "module-null-sink", "sink_name=campus", "rate=44100",
                                        "sink_properties=device.description=Campus"})
                               .trimmed();
    QVERIFY(!module.isEmpty());
    QVERIFY(m_pulse->pactlSucceeds({"set-default-sink", "tocsin_test"}));
    Zones zones(m_pulse->server(), {Task("Long", "65535", "campus")}, m_log.get());
    QVERIFY(zones.WaitUntilListed());

    Recording campus{m_pulse->record("campus.monitor")};
    Recording loudspeakers{m_pulse->record("tocsin_test.monitor")};
    QVERIFY(campus.process && loudspeakers.process);
    zones.StartSecond();
    QVERIFY(zones.players.IsPlayingOn("campus"));
    // Two seconds of the announcement on its own sink, then the sink goes.
    qsizetype onset = -1;
    QVERIFY2(ReadUntil(
                 [&] {
                     onset = campus.Onset(440);
                     return onset >= 0 && campus.samples.size() >= onset + 2 * kRate;
                 },
                 {&campus, &loudspeakers}),
             "the announcement on its own sink");
    QVERIFY(m_pulse->pactlSucceeds({"unload-module", module}));
    QTRY_VERIFY_WITH_TIMEOUT(!zones.players.IsPlayingOn("campus"), 5000);

    // What the loudspeakers got from the start second to well past the unload.
    loudspeakers.Read();
    const qsizetype unloadedAt = loudspeakers.samples.size();
    QVERIFY(
        ReadUntil([&] { return loudspeakers.samples.size() >= unloadedAt + 3 * kRate; }, {&loudspeakers}));
    // The server moves the stream before anyone is told, so the few milliseconds until the watch
    // ends it may come out; the rest of the announcement (seconds of it) must not.
    double heardMs = 0;
    for (qsizetype at = 0; at + kBlock <= loudspeakers.samples.size(); at += kBlock)
        heardMs += 100 * ToneLevel(loudspeakers.samples.mid(at, kBlock), 440) / kFullLevel;
    qInfo("the announcement on the default sink: %.1f ms of it at full level", heardMs);
    QVERIFY2(heardMs < kMostMovedMs,
             qPrintable(QStringLiteral("%1 ms of it on the default sink").arg(heardMs)));

    const QString log = LogText();
    QVERIFY2(QRegularExpression(
                 QStringLiteral("entry failed: .*long\\.wav \\(output lost: .*\\) on output \"campus\""))
                 .match(log)
                 .hasMatch(),
             qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral("playback stopped: \"Long\" on output \"campus\"")),
             qPrintable(log));
    // Gone from the list at once, so a later bell there fails rather than waits.
    QVERIFY(!zones.outputs.List().contains(SoundOutput{"campus", "Campus"}));
}

// A bell due while the server is stopped: the start second and the dialogs' list of outputs wait
// for nothing, the volume the server missed is set once it answers, and the log says how late
// the sound could begin.
void TestServerTrouble::stoppedServerHoldsNoCallAndTheLateBellIsSaid()
{
    QVERIFY(StartServer());
    QVERIFY(m_pulse->pactlSucceeds({"load-module", "module-null-sink", "sink_name=hall", "rate=44100"}));
    QVERIFY(m_pulse->pactlSucceeds({"set-sink-volume", "hall", "65536"}));
    Zones zones(m_pulse->server(), {Task("Long", "40000", "hall")}, m_log.get());
    QVERIFY(zones.WaitUntilListed());
    zones.players.Prepare({"hall"});
    QTest::qWait(500); // the output's engine and mixer made and connected while the server answers

    QCOMPARE(::kill(pid_t(m_pulse->pid()), SIGSTOP), 0);
    LoopProbe probe;
    QElapsedTimer call;
    call.start();
    zones.StartSecond();
    const qint64 start = call.nsecsElapsed();
    qint64 listing = 0;
    QList<SoundOutput> listed;
    for (int i = 0; i < 10; ++i) {
        call.start();
        listed = zones.outputs.List();
        listing = std::max(listing, call.nsecsElapsed());
        RunLoopFor(20ms);
    }
    QVERIFY(zones.players.IsPlayingOn("hall"));
    RunLoopFor(kStopped);
    const double stoppedPause = probe.LongestMs();
    QCOMPARE(::kill(pid_t(m_pulse->pid()), SIGCONT), 0);
    LoopProbe answered;
    RunLoopFor(1000ms); // the server's answers, the late sound and the volume come in
    qInfo("with the server stopped: start second %.3f ms, longest list of outputs %.3f ms, longest pause of "
          "the event loop %.1f ms while stopped, %.1f ms once it answered",
          double(start) / 1e6, double(listing) / 1e6, stoppedPause, answered.LongestMs());
    QVERIFY(std::any_of(listed.begin(), listed.end(), [](const SoundOutput& o) { return o.name == "hall"; }));
    QVERIFY2(start <= kMostPauseNs, qPrintable(QString::number(start)));
    QVERIFY2(listing <= kMostPauseNs, qPrintable(QString::number(listing)));
    QVERIFY2(stoppedPause <= kMostLoopPauseMs, qPrintable(QString::number(stoppedPause)));

    QTRY_COMPARE_WITH_TIMEOUT(m_pulse->sinkVolumes("hall").value(0), PulseMixer::toPulse(40000), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(LogText().contains(QStringLiteral("entry started late: ")), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(LogText().contains(QStringLiteral("volume set: 40000 on output \"hall\", ")),
                             10000);
    const QString log = LogText();
    const QRegularExpressionMatch late =
        QRegularExpression(
            QStringLiteral("entry started late: its sound began ([0-9.]+) s after it was opened: "
                           ".*long\\.wav on output \"hall\""))
            .match(log);
    QVERIFY2(late.hasMatch(), qPrintable(log));
    QVERIFY2(late.captured(1).toDouble() >= 2.0, qPrintable(late.captured(0)));
    QVERIFY2(log.contains(QStringLiteral("volume not set: 40000 on output \"hall\"")), qPrintable(log));
}

namespace {
// This process's threads and how often each has been switched in, from /proc.
QHash<QString, qint64> ThreadSwitches()
{
    QHash<QString, qint64> switches;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(tid + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        qint64 count = 0;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                count += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        switches.insert(tid, count);
    }
    return switches;
}
} // namespace

// A bell computer idles all day: once connected, the watch's thread sleeps until the server has
// something to say, instead of waking on a timer.
void TestServerTrouble::connectedWatchSleepsUntilTheServerSpeaks()
{
    QVERIFY(StartServer());
    const QHash<QString, qint64> before = ThreadSwitches();
    PulseWatch watch(m_pulse->server(), [](const QString&, const QString&) {});
    QTRY_VERIFY_WITH_TIMEOUT(watch.Listed(), zones::kWaitMs);
    QTest::qWait(200); // the replies to the first questions are in
    QHash<QString, qint64> started = ThreadSwitches();
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        started.remove(it.key());
    QVERIFY(!started.isEmpty());
    std::this_thread::sleep_for(3s);
    const QHash<QString, qint64> after = ThreadSwitches();
    qint64 woken = 0;
    for (auto it = started.cbegin(); it != started.cend(); ++it)
        woken += after.value(it.key(), it.value()) - it.value();
    QVERIFY2(woken <= 1, qPrintable(QStringLiteral("the watch woke %1 times in 3 s").arg(woken)));
    QVERIFY(!watch.Sinks().isEmpty());
}

QTEST_GUILESS_MAIN(TestServerTrouble)
#include "TestServerTrouble.moc"
