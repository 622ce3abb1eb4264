// Tasks on the outputs of real, private PulseAudio servers: two null sinks on one server (each
// task heard on its own sink's monitor at its own volume, nothing of it on the other), and an
// RTP output whose sound a second server on the loopback receives.
#include "TestMedia.h"
#include "ZoneRig.h"
#include "store/AppFolder.h"
#include "store/Playlist.h"
#include "support/PrivateServices.h"

#include <QTemporaryDir>
#include <QUdpSocket>

using namespace zones;

namespace {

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
    QVERIFY(zones.WaitUntilListed());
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
    if (!zones.WaitUntilListed())
        return Rtp::NotHeard;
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
