// Tasks on the outputs of real, private PulseAudio servers: two null sinks on one server (each
// task heard on its own sink's monitor at its own volume, nothing of it on the other), and an
// RTP output whose sound a second server on the loopback receives.
#include "TestMedia.h"
#include "platform/Clock.h"
#include "platform/PulseOutputs.h"
#include "playback/Playback.h"
#include "schedule/Calendar.h"
#include "schedule/SchedulerCore.h"
#include "schedule/TimerHost.h"
#include "store/AppFolder.h"
#include "store/Playlist.h"
#include "support/FakeClock.h"
#include "support/PrivateServices.h"
#include "support/SilentDefaultHost.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>
#include <cmath>

using namespace std::chrono;
using namespace std::chrono_literals;

namespace {

constexpr int kRate = 8000; // what PrivatePulse::record delivers
constexpr int kBlock = kRate / 10;
constexpr double kHeard = 200; // tone amplitude on the 16-bit scale; the media's full level is 3000
constexpr int kWaitMs = 15000;

// Amplitude of one frequency in a run of samples (Goertzel).
double ToneLevel(const QList<qint16>& samples, double hz)
{
    if (samples.isEmpty())
        return 0;
    const double coefficient = 2 * std::cos(2 * M_PI * hz / kRate);
    double s1 = 0;
    double s2 = 0;
    for (qint16 x : samples) {
        const double s0 = x + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    return 2 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(samples.size());
}

// Samples of a running parec, as far as they have come.
struct Recording {
    std::unique_ptr<QProcess> process;
    QList<qint16> samples{};
    void Read()
    {
        const QByteArray bytes = process->readAllStandardOutput();
        pending += bytes;
        const qsizetype n = pending.size() / 2;
        for (qsizetype i = 0; i < n; ++i)
            samples.append(static_cast<qint16>(static_cast<quint8>(pending[2 * i]) |
                                               (static_cast<quint8>(pending[2 * i + 1]) << 8)));
        pending.remove(0, n * 2);
    }
    // The first 100 ms block, from `from` on, in which this tone is heard; -1 when none is.
    qsizetype Onset(double hz, qsizetype from = 0) const
    {
        for (qsizetype at = from; at + kBlock <= samples.size(); at += kBlock)
            if (ToneLevel(samples.mid(at, kBlock), hz) > kHeard)
                return at;
        return -1;
    }
    QByteArray pending{};
};

TaskRecord Task(const QString& name, const QString& volume, const QString& output)
{
    return {name, "08:00:00", "08:10:00", volume, "Every day", "Loop Playback", {}, output};
}

// The scheduler with the other outputs' players over a real server, one second before 08:00:00.
struct Zones {
    Zones(const QString& server, const QList<TaskRecord>& table)
        : clock(system_clock::from_time_t(ParseDateTime("2026-12-07 07:59:59")) + 500ms), timers(clock),
          outputs(server), tasks(table), players(host.engine, host.mixer, timers, tasks, nullptr, &outputs),
          core(host, tasks, holidays)
    {
        QObject::connect(&timers, &TimerHost::Timer, &core, &SchedulerCore::OnTimer);
        core.SetOutputPlayers(&players);
        for (TimerId id :
             {TimerId::StartCheck, TimerId::EndCheck, TimerId::ShutdownCheck, TimerId::ResumeCheck})
            timers.SetTimer(id, 1000);
        timers.PollClock();
    }
    // Hands out 08:00:00, the start second of every task.
    void StartSecond()
    {
        clock.advance(1s);
        timers.PollClock();
    }
    FakeClock clock;
    TimerHost timers;
    PulseOutputs outputs;
    QList<TaskRecord> tasks;
    QStringList holidays;
    SilentDefaultHost host;
    Playback players;
    SchedulerCore core;
};

// An even UDP port nobody uses now (RTP wants an even one).
int FreeEvenPort()
{
    for (int attempt = 0; attempt < 50; ++attempt) {
        QUdpSocket socket;
        if (socket.bind(QHostAddress::LocalHost, 0) && socket.localPort() % 2 == 0)
            return socket.localPort();
    }
    return 0;
}

bool ReadUntil(const std::function<bool()>& done, std::initializer_list<Recording*> recordings)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > kWaitMs)
            return false;
        QTest::qWait(20);
        for (Recording* r : recordings)
            r->Read();
    }
    return true;
}

} // namespace

class TestOutputsOnPulse : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void twoSinksEachHearItsOwnTask();
    void rtpOutputIsHeardAtTheReceiver();

private:
    enum class Rtp { Heard, NotHeard, ReceiverDied };
    Rtp RunRtpOnce(qint64* onsetMs);

    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestOutputsOnPulse::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    SetAppFolderOverride(m_folder->path());
    QVERIFY(testmedia::MakeWav(m_folder->filePath("low.wav"), 4000ms, 440));
    QVERIFY(testmedia::MakeWav(m_folder->filePath("high.wav"), 4000ms, 1000));
    QVERIFY(WritePlaylist("Low", {m_folder->filePath("low.wav")}));
    QVERIFY(WritePlaylist("High", {m_folder->filePath("high.wav")}));
}

void TestOutputsOnPulse::twoSinksEachHearItsOwnTask()
{
    PrivatePulse pulse(m_folder->filePath("server"));
    QVERIFY(pulse.start());
    for (const char* sink : {"campus", "hall"})
        QVERIFY(pulse.pactlSucceeds({"load-module", "module-null-sink", QStringLiteral("sink_name=") + sink,
                                     "rate=44100",
                                     QStringLiteral("sink_properties=device.description=Zone_") + sink}));
    Zones zones(pulse.server(), {Task("Low", "65535", "campus"), Task("High", "40000", "hall")});
    const QList<SoundOutput> listed = zones.outputs.List();
    QVERIFY(listed.contains(SoundOutput{"campus", "Zone_campus"}));
    QVERIFY(listed.contains(SoundOutput{"hall", "Zone_hall"}));

    Recording campus{pulse.record("campus.monitor")};
    Recording hall{pulse.record("hall.monitor")};
    QVERIFY(campus.process && hall.process);
    zones.StartSecond();
    QVERIFY(zones.players.IsPlayingOn("campus") && zones.players.IsPlayingOn("hall"));
    QCOMPARE(pulse.sinkVolumes("campus").value(0), 65536U);
    QCOMPARE(pulse.sinkVolumes("hall").value(0), PulseMixer::toPulse(40000));

    // Each tone measured over a second once it is heard; the other tone must be absent there.
    qsizetype low = -1;
    qsizetype high = -1;
    QVERIFY2(ReadUntil(
                 [&] {
                     low = campus.Onset(440);
                     high = hall.Onset(1000);
                     return low >= 0 && high >= 0 && campus.samples.size() >= low + 2 * kRate &&
                            hall.samples.size() >= high + 2 * kRate;
                 },
                 {&campus, &hall}),
             "both tones on their own monitors");
    const QList<qint16> campusSecond = campus.samples.mid(low + kBlock, kRate);
    const QList<qint16> hallSecond = hall.samples.mid(high + kBlock, kRate);
    const double campusLow = ToneLevel(campusSecond, 440);
    const double hallHigh = ToneLevel(hallSecond, 1000);
    QVERIFY2(ToneLevel(campusSecond, 1000) < kHeard / 4, "the hall's task is not heard on campus");
    QVERIFY2(ToneLevel(hallSecond, 440) < kHeard / 4, "the campus task is not heard in the hall");
    QVERIFY2(hall.Onset(440) < 0 && campus.Onset(1000) < 0, "nothing of the other task at any time");
    // 40000 of 65535 on PulseAudio's cubic scale is about 0.23 of the full amplitude.
    const double ratio = hallHigh / campusLow;
    qInfo("campus 440 Hz %.0f, hall 1000 Hz %.0f, ratio %.3f", campusLow, hallHigh, ratio);
    QVERIFY2(ratio > 0.12 && ratio < 0.4, qPrintable(QStringLiteral("hall/campus level %1").arg(ratio)));
}

TestOutputsOnPulse::Rtp TestOutputsOnPulse::RunRtpOnce(qint64* onsetMs)
{
    const int port = FreeEvenPort();
    if (port == 0)
        return Rtp::NotHeard;
    // The receiver listens first, so the sender's first announcement reaches it.
    PrivatePulse receiver(m_folder->filePath("receiver"));
    PrivatePulse sender(m_folder->filePath("sender"));
    if (!receiver.start() || !sender.start())
        return Rtp::NotHeard;
    const bool loaded =
        receiver.pactlSucceeds({"load-module", "module-null-sink", "sink_name=speaker", "rate=48000"}) &&
        receiver.pactlSucceeds({"load-module", "module-rtp-recv", "sink=speaker", "sap_address=127.0.0.1"}) &&
        sender.pactlSucceeds({"load-module", "module-null-sink", "sink_name=campus", "rate=48000"}) &&
        sender.pactlSucceeds({"load-module", "module-rtp-send", "source=campus.monitor",
                              "destination_ip=127.0.0.1", QStringLiteral("port=%1").arg(port), "loop=1"});
    if (!loaded)
        return receiver.running() ? Rtp::NotHeard : Rtp::ReceiverDied;
    QElapsedTimer waited;
    waited.start();
    while (!receiver.pactl({"list", "short", "sink-inputs"}).contains("module-rtp-recv")) {
        if (!receiver.running())
            return Rtp::ReceiverDied;
        if (waited.elapsed() > kWaitMs)
            return Rtp::NotHeard;
        QTest::qWait(50);
    }

    Zones zones(sender.server(), {Task("Low", "65535", "campus")});
    Recording speaker{receiver.record("speaker.monitor")};
    if (!speaker.process)
        return Rtp::NotHeard;
    // Only what arrives after the start second counts.
    QTest::qWait(200);
    speaker.Read();
    const qsizetype before = speaker.samples.size() - speaker.samples.size() % kBlock;
    QElapsedTimer sinceStart;
    sinceStart.start();
    zones.StartSecond();
    qsizetype onset = -1;
    while (onset < 0 && sinceStart.elapsed() < kWaitMs && receiver.running()) {
        QTest::qWait(10);
        speaker.Read();
        onset = speaker.Onset(440, before);
    }
    *onsetMs = sinceStart.elapsed();
    if (onset >= 0)
        return Rtp::Heard;
    return receiver.running() ? Rtp::NotHeard : Rtp::ReceiverDied;
}

// PulseAudio 16's module-rtp-recv now and then aborts on an assertion of its own; a receiver that
// died is run once more rather than taken for a fault of ours.
void TestOutputsOnPulse::rtpOutputIsHeardAtTheReceiver()
{
    qint64 onsetMs = 0;
    Rtp result = RunRtpOnce(&onsetMs);
    if (result == Rtp::ReceiverDied) {
        qInfo("the RTP receiver died; running again once");
        result = RunRtpOnce(&onsetMs);
    }
    QVERIFY2(result == Rtp::Heard, result == Rtp::ReceiverDied ? "the receiver died twice" : "not heard");
    qInfo("heard at the receiver %lld ms after the start second", static_cast<long long>(onsetMs));
    QVERIFY2(onsetMs < 2000, qPrintable(QStringLiteral("heard %1 ms after the start second").arg(onsetMs)));
}

QTEST_GUILESS_MAIN(TestOutputsOnPulse)
#include "TestOutputsOnPulse.moc"
