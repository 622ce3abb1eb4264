#include "platform/PulseMixer.h"
#include "support/PrivateServices.h"

#include <QElapsedTimer>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace std::chrono_literals;

// The PulseAudio adapter against a null-sink server of the test's own.
class TestMixer : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<PrivatePulse> m_pulse;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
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
        QTest::newRow("largest unsigned is clamped") << std::numeric_limits<quint32>::max() << 65536u << 65535;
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

    void leavesMuteAlone_data()
    {
        QTest::addColumn<QString>("mute");
        QTest::newRow("muted stays muted at volume 0") << "1";
        QTest::newRow("unmuted stays unmuted at volume 0") << "0";
    }
    void leavesMuteAlone()
    {
        QFETCH(QString, mute);
        QVERIFY(m_pulse->pactlSucceeds({"set-sink-mute", "@DEFAULT_SINK@", mute}));
        PulseMixer mixer(m_pulse->server());
        QCOMPARE(mixer.SetMasterVolume(0), 0);
        QCOMPARE(mixer.SetMasterVolume(30000), 0);
        QCOMPARE(m_pulse->pactl({"get-sink-mute", "@DEFAULT_SINK@"}).trimmed(),
                 mute == "1" ? QString("Mute: yes") : QString("Mute: no"));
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

QTEST_GUILESS_MAIN(TestMixer)
#include "TestMixer.moc"
