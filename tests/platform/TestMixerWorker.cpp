#include "platform/AsRunLog.h"
#include "platform/Clock.h"
#include "platform/MixerWorker.h"
#include "platform/PulseMixer.h"
#include "support/PrivateServices.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

using namespace std::chrono_literals;

namespace {

// The most a mixer call may hold its caller (the UI thread), whatever the server does.
constexpr qint64 kMostPauseNs = 5'000'000;

} // namespace

// The mixer's worker against a null-sink server of the test's own, which the test stops
// (SIGSTOP: it keeps its socket and never answers) as a hung server would be.
class TestMixerWorker : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    std::unique_ptr<PrivatePulse> m_pulse;

private Q_SLOTS:
    void initTestCase()
    {
        m_pulse = std::make_unique<PrivatePulse>(m_dir.path());
        QVERIFY(m_pulse->start());
    }
    void cleanupTestCase() { m_pulse.reset(); }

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
};

QTEST_GUILESS_MAIN(TestMixerWorker)
#include "TestMixerWorker.moc"
