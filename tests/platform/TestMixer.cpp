#include "platform/AlsaMixer.h"
#include "platform/AsRunLog.h"
#include "platform/Clock.h"
#include "platform/MasterVolume.h"
#include "platform/MixerWorker.h"
#include "platform/PulseMixer.h"
#include "support/FakeMixer.h"
#include "support/PrivateServices.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <limits>

using namespace std::chrono_literals;

// Rows about values read and set through the card get a generous budget: the plugin's own
// connection to the server can take longer than the product's budget on a loaded machine, and
// the budget itself is judged by the rows that are about it.
constexpr auto kValueBudget = 5s;
// The most a mixer call through the worker may hold its caller (the UI thread).
constexpr qint64 kMostPauseNs = 5'000'000;

// The mixer adapters against a null-sink server of the test's own; ALSA reaches it through the
// pulse control plugin, named "testmixer" in an ALSA configuration of the test's own.
class TestMixer : public QObject {
    Q_OBJECT

public:
    explicit TestMixer(const QTemporaryDir& dir) : m_dir(dir) {}

private:
    const QTemporaryDir& m_dir;
    std::unique_ptr<PrivatePulse> m_pulse;

private Q_SLOTS:
    void initTestCase()
    {
        m_pulse = std::make_unique<PrivatePulse>(m_dir.path());
        QVERIFY(m_pulse->start());
    }
    void cleanupTestCase() { m_pulse.reset(); }

    void everyValueRoundTrips()
    {
        for (std::uint32_t v = 0; v <= 65535; ++v) {
            if (PulseMixer::fromPulse(PulseMixer::toPulse(v)) != int(v))
                QFAIL(qPrintable(QString("value %1 does not come back").arg(v)));
        }
        QCOMPARE(PulseMixer::toPulse(65535), 65536u); // full scale is 100%, not more
    }

    void setAndRead_data()
    {
        QTest::addColumn<quint32>("value");
        QTest::addColumn<quint32>("pulse");
        QTest::addColumn<int>("read");
        QTest::newRow("silent") << 0u << 0u << 0;
        QTest::newRow("lowest step") << 1u << 1u << 1;
        QTest::newRow("a task's 30000") << 30000u << 30000u << 30000;
        QTest::newRow("half") << 32768u << 32769u << 32768;
        QTest::newRow("full") << 65535u << 65536u << 65535;
        QTest::newRow("above full is clamped, never amplified") << 65536u << 65536u << 65535;
        QTest::newRow("largest unsigned is clamped")
            << std::numeric_limits<quint32>::max() << 65536u << 65535;
    }
    void setAndRead()
    {
        QFETCH(quint32, value);
        QFETCH(quint32, pulse);
        QFETCH(int, read);
        PulseMixer mixer(m_pulse->server());
        QCOMPARE(mixer.SetMasterVolume(value), 0);
        QCOMPARE(m_pulse->sinkVolumes(), QList<quint32>({pulse, pulse}));
        QCOMPARE(mixer.GetMasterVolume(), read);
        // A second adapter sees the same value: it was stored by the server, not by us.
        QCOMPARE(PulseMixer(m_pulse->server()).GetMasterVolume(), read);
    }

    void readsTheLoudestChannelAndSetsAllAlike()
    {
        QVERIFY(m_pulse->pactlSucceeds({"set-sink-volume", "@DEFAULT_SINK@", "20000", "40000"}));
        PulseMixer mixer(m_pulse->server());
        QCOMPARE(mixer.GetMasterVolume(), PulseMixer::fromPulse(40000));
        QCOMPARE(mixer.SetMasterVolume(10000), 0);
        QCOMPARE(m_pulse->sinkVolumes(), QList<quint32>({10000, 10000}));
    }

    // The switch is reported, never changed: a task's volume 0 is silence, not a mute.
    void leavesMuteAloneAndReportsIt_data()
    {
        QTest::addColumn<bool>("alsa");
        QTest::addColumn<bool>("muted");
        QTest::newRow("server: muted stays muted") << false << true;
        QTest::newRow("server: unmuted stays unmuted") << false << false;
        QTest::newRow("card: muted stays muted") << true << true;
        QTest::newRow("card: unmuted stays unmuted") << true << false;
    }
    void leavesMuteAloneAndReportsIt()
    {
        QFETCH(bool, alsa);
        QFETCH(bool, muted);
        QVERIFY(m_pulse->pactlSucceeds({"set-sink-mute", "@DEFAULT_SINK@", muted ? "1" : "0"}));
        std::unique_ptr<Mixer> mixer;
        if (alsa)
            mixer = std::make_unique<AlsaMixer>("testmixer", "Master", kValueBudget);
        else
            mixer = std::make_unique<PulseMixer>(m_pulse->server());
        QCOMPARE(mixer->LastMuteSeen(), -1); // nothing asked yet
        QCOMPARE(mixer->SetMasterVolume(0), 0);
        QCOMPARE(mixer->LastMuteSeen(), int(muted));
        QCOMPARE(mixer->SetMasterVolume(30000), 0);
        QCOMPARE(mixer->GetMasterVolume(), 30000);
        QCOMPARE(mixer->LastMuteSeen(), int(muted));
        QCOMPARE(m_pulse->pactl({"get-sink-mute", "@DEFAULT_SINK@"}).trimmed(),
                 muted ? QString("Mute: yes") : QString("Mute: no"));
        m_pulse->pactl({"set-sink-mute", "@DEFAULT_SINK@", "0"});
    }

    // The budget bounds each call whatever the server does; a generous margin keeps this about
    // blocking, not about speed.
    void noAnswerGivesMinusOneWithinTheBudget_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::newRow("no server at the address") << false;
        QTest::newRow("server accepts but never speaks") << true;
    }
    void noAnswerGivesMinusOneWithinTheBudget()
    {
        QFETCH(bool, listening);
        const QString socket = m_dir.filePath(listening ? "silent" : "absent");
        QLocalServer silent;
        if (listening)
            QVERIFY(silent.listen(socket));
        PulseMixer mixer("unix:" + socket, 300ms);
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(mixer.GetMasterVolume(), -1);
        QCOMPARE(mixer.SetMasterVolume(100), -1);
        QVERIFY2(timer.elapsed() < 1500, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(mixer.LastMuteSeen(), -1);
    }

    void alsaSetAndRead_data()
    {
        QTest::addColumn<quint32>("value");
        QTest::addColumn<int>("read");
        QTest::newRow("silent") << 0u << 0;
        QTest::newRow("a task's 30000") << 30000u << 30000;
        QTest::newRow("full") << 65535u << 65535;
        QTest::newRow("above full is clamped") << 70000u << 65535;
    }
    void alsaSetAndRead()
    {
        QFETCH(quint32, value);
        QFETCH(int, read);
        AlsaMixer mixer("testmixer", "Master", kValueBudget);
        QCOMPARE(mixer.SetMasterVolume(value), 0);
        const QList<quint32> volumes = m_pulse->sinkVolumes();
        QCOMPARE(volumes.size(), 2);
        QCOMPARE(volumes.at(0), volumes.at(1));
        QCOMPARE(PulseMixer::fromPulse(volumes.at(0)), read);
        QCOMPARE(mixer.GetMasterVolume(), read);
    }

    // A volume set and read back at once, as a task's start does: the second call must not find
    // the first one's worker still holding the mixer.
    void alsaCallsBackToBackAllAnswer()
    {
        AlsaMixer mixer("testmixer", "Master", kValueBudget);
        for (int i = 0; i < 100; ++i) {
            const int set = mixer.SetMasterVolume(20000);
            const int read = mixer.GetMasterVolume();
            if (set != 0 || read != 20000)
                QFAIL(qPrintable(QString("call %1: set %2, read %3").arg(i).arg(set).arg(read)));
        }
    }

    void alsaMappingRoundTrips_data()
    {
        QTest::addColumn<long>("low");
        QTest::addColumn<long>("high");
        QTest::newRow("a card's 0..31") << 0L << 31L;
        QTest::newRow("a card's -10239..0") << -10239L << 0L;
        QTest::newRow("the pulse plugin's 0..65536") << 0L << 65536L;
    }
    void alsaMappingRoundTrips()
    {
        QFETCH(long, low);
        QFETCH(long, high);
        QCOMPARE(AlsaMixer::toRaw(0, low, high), low);
        QCOMPARE(AlsaMixer::toRaw(65535, low, high), high);
        QCOMPARE(AlsaMixer::toRaw(1000000, low, high), high);
        // Whichever scale is the finer one, every step of the coarser one comes back unchanged.
        if (high - low <= 65535) {
            for (long raw = low; raw <= high; ++raw) {
                if (AlsaMixer::toRaw(std::uint32_t(AlsaMixer::fromRaw(raw, low, high)), low, high) != raw)
                    QFAIL(qPrintable(QString("raw %1 does not come back").arg(raw)));
            }
        } else {
            for (std::uint32_t v = 0; v <= 65535; ++v) {
                if (AlsaMixer::fromRaw(AlsaMixer::toRaw(v, low, high), low, high) != int(v))
                    QFAIL(qPrintable(QString("value %1 does not come back").arg(v)));
            }
        }
    }

    void alsaWithoutTheMixerGivesMinusOne_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("element");
        QTest::newRow("no such card") << "tocsin-no-such-card"
                                      << "Master";
        QTest::newRow("no such control") << "testmixer"
                                         << "Tocsin No Such Control";
    }
    void alsaWithoutTheMixerGivesMinusOne()
    {
        QFETCH(QString, card);
        QFETCH(QString, element);
        AlsaMixer mixer(card, element);
        QCOMPARE(mixer.GetMasterVolume(), -1);
        QCOMPARE(mixer.SetMasterVolume(100), -1);
    }

    // alsa-lib has no deadlines of its own: a card whose server never answers must not hold the
    // caller past the budget, nor a second caller while the first call is still stuck.
    void alsaGivesUpAfterItsBudget()
    {
        QLocalServer silent;
        QVERIFY(silent.listen(m_dir.filePath("silent")));
        AlsaMixer mixer("silentmixer", "Master", 200ms);
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(mixer.GetMasterVolume(), -1);
        QCOMPARE(mixer.SetMasterVolume(100), -1);
        QVERIFY2(timer.elapsed() < 1500, qPrintable(QString::number(timer.elapsed())));
    }

    void masterVolumeFallsBack_data()
    {
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<int>("read");
        QTest::addColumn<int>("setResult");
        QTest::addColumn<int>("fallbackSets");
        QTest::addColumn<int>("mute"); // the server's switch is on, the card's off
        QTest::newRow("sound server answers, card untouched") << true << true << 100 << 0 << 0 << 0;
        QTest::newRow("no server, the card answers") << false << true << 200 << 0 << 1 << 1;
        QTest::newRow("neither answers") << false << false << -1 << -1 << 1 << -1;
    }
    void masterVolumeFallsBack()
    {
        QFETCH(bool, first);
        QFETCH(bool, fallback);
        QFETCH(int, read);
        QFETCH(int, setResult);
        QFETCH(int, fallbackSets);
        QFETCH(int, mute);
        auto server = std::make_unique<FakeMixer>();
        auto card = std::make_unique<FakeMixer>();
        server->present = first;
        server->value = 100;
        card->present = fallback;
        card->value = 200;
        card->mute = 1;
        FakeMixer* cardSeen = card.get();
        MasterVolume volume(std::move(server), std::move(card));
        QCOMPARE(volume.GetMasterVolume(), read);
        QCOMPARE(volume.LastMuteSeen(), mute);
        QCOMPARE(volume.SetMasterVolume(300), setResult);
        QCOMPARE(cardSeen->sets.size(), fallbackSets);
        QCOMPARE(volume.LastMuteSeen(), mute);
    }

    void masterVolumeReachesTheCardWhenTheServerIsAway()
    {
        MasterVolume volume(std::make_unique<PulseMixer>("unix:" + m_dir.filePath("absent")),
                            std::make_unique<AlsaMixer>("testmixer", "Master", kValueBudget));
        QCOMPARE(volume.SetMasterVolume(30000), 0);
        QCOMPARE(m_pulse->sinkVolumes(), QList<quint32>({30000, 30000}));
        QCOMPARE(volume.GetMasterVolume(), 30000);
    }

    // Through the worker (the UI thread's mixer): the test's server is stopped with SIGSTOP, so it
    // keeps its socket and never answers, as a hung server would.
    void setsAndReadsThroughTheWorker()
    {
        MixerWorker mixer(std::make_unique<PulseMixer>(m_pulse->server()));
        QTRY_VERIFY(mixer.Idle());
        mixer.SetMasterVolume(23456);
        QTRY_COMPARE(m_pulse->sinkVolumes(), QList<quint32>(2, PulseMixer::toPulse(23456)));
        // Read back by the worker, then answered at once.
        mixer.GetMasterVolume();
        QTRY_VERIFY(mixer.Idle());
        QCOMPARE(mixer.GetMasterVolume(), 23456);
    }

    void hungServerCostsTheCallerNothing()
    {
        const QString logPath = m_dir.filePath(QStringLiteral("tocsin.log"));
        SystemClock clock;
        AsRunLog log(clock, logPath);
        MixerWorker mixer(std::make_unique<PulseMixer>(m_pulse->server()), QStringLiteral("hall"), &log);
        QSignalSpy failed(&mixer, &MixerWorker::SetFailed);
        QTRY_VERIFY(mixer.Idle());
        PulseMixer direct(m_pulse->server());
        QCOMPARE(direct.GetMasterVolume() >= 0, true);

        QCOMPARE(::kill(pid_t(m_pulse->pid()), SIGSTOP), 0);
        QElapsedTimer directCall;
        directCall.start();
        direct.SetMasterVolume(1000);
        qInfo("a call made on the caller's thread waited %lld ms on the stopped server",
              directCall.elapsed());

        qint64 longest = 0;
        QElapsedTimer call;
        for (int i = 1; i <= 20; ++i) {
            call.start();
            mixer.SetMasterVolume(std::uint32_t(1000 * i));
            mixer.GetMasterVolume();
            longest = std::max(longest, call.nsecsElapsed());
            QTest::qWait(20);
        }
        qInfo("longest call through the worker: %.3f ms", double(longest) / 1e6);
        QVERIFY2(longest <= kMostPauseNs, qPrintable(QString::number(longest)));
        // The worker's own call ran into the mixer's budget: said, not lost in silence.
        QTRY_VERIFY_WITH_TIMEOUT(!failed.isEmpty(), 5000);
        QCOMPARE(::kill(pid_t(m_pulse->pid()), SIGCONT), 0);

        mixer.SetMasterVolume(34567);
        QTRY_COMPARE_WITH_TIMEOUT(m_pulse->sinkVolumes(), QList<quint32>(2, PulseMixer::toPulse(34567)),
                                  10000);
        QFile written(logPath);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().contains("volume not set: "));
    }
    void survivesTheServerRestarting()
    {
        PulseMixer mixer(m_pulse->server());
        QCOMPARE(mixer.SetMasterVolume(12345), 0);
        m_pulse->stop();
        QCOMPARE(mixer.GetMasterVolume(), -1);
        QVERIFY(m_pulse->start());
        QCOMPARE(mixer.SetMasterVolume(23456), 0);
        QCOMPARE(m_pulse->sinkVolumes(), QList<quint32>({23456, 23456}));

        // Restarted behind our back, between two calls on a live connection.
        m_pulse->stop();
        QVERIFY(m_pulse->start());
        QCOMPARE(mixer.SetMasterVolume(34567), 0);
        QCOMPARE(mixer.GetMasterVolume(), 34567);
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    // alsa-lib reads its configuration once, at its first use: point it at ours before that.
    QFile config(dir.filePath("asound.conf"));
    if (!config.open(QIODevice::WriteOnly))
        return 1;
    config.write(
        "</usr/share/alsa/alsa.conf>\nctl.testmixer { type pulse server \"unix:" + dir.path().toUtf8() +
        "/pulse/native\" }\n"
        "ctl.silentmixer { type pulse server \"unix:" +
        dir.path().toUtf8() + "/silent\" }\n");
    config.close();
    qputenv("ALSA_CONFIG_PATH", config.fileName().toUtf8());
    qunsetenv("PULSE_SERVER");
    TestMixer test(dir);
    return QTest::qExec(&test, argc, argv);
}
#include "TestMixer.moc"
