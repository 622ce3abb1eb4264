// Every output plays through the same player type over the real engine (null sinks): a task
// started on one output plays there alone, in that output's model, and the end of each entry is
// told with its output and how it ended.
#include "TestMedia.h"
#include "platform/Clock.h"
#include "platform/GstMediaEngine.h"
#include "platform/SoundOutputs.h"
#include "playback/Playback.h"
#include "playback/TaskPlayback.h"
#include "schedule/TimerHost.h"
#include "store/AppFolder.h"
#include "store/Playlist.h"
#include "store/TaskStore.h"
#include "support/FakeMixer.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace std::chrono_literals;

namespace {

// Two outputs, each a real engine into a null sink.
class NullSinkOutputs final : public SoundOutputs {
public:
    QList<SoundOutput> List() override { return {{"campus", "Campus"}, {"hall", "Hall"}}; }
    std::unique_ptr<MediaEngine> MakeEngine(const QString&) override
    {
        return std::make_unique<GstMediaEngine>(kNullSink, kNullSink);
    }
    std::unique_ptr<Mixer> MakeMixer(const QString&) override { return std::make_unique<FakeMixer>(); }
};

struct Ended {
    QString output;
    QString entry;
    EntryEnd how;
};

} // namespace

class TestPlayback : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void entryEndIsToldWithItsOutput_data();
    void entryEndIsToldWithItsOutput();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    FakeClock m_clock;
    std::unique_ptr<TimerHost> m_timers;
    std::unique_ptr<GstMediaEngine> m_engine;
    FakeMixer m_mixer;
    NullSinkOutputs m_outputs;
    QList<TaskRecord> m_tasks;
    std::unique_ptr<Playback> m_playback;
};

void TestPlayback::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    SetAppFolderOverride(m_dir->path());
    m_timers = std::make_unique<TimerHost>(m_clock);
    m_engine = std::make_unique<GstMediaEngine>(kNullSink, kNullSink);
    m_playback = std::make_unique<Playback>(*m_engine, m_mixer, *m_timers, m_tasks, nullptr, &m_outputs);
}

void TestPlayback::cleanup()
{
    m_playback.reset();
    m_engine.reset();
    m_timers.reset();
}

void TestPlayback::entryEndIsToldWithItsOutput_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("media"); // "" for a file that is not there
    QTest::addColumn<int>("stop");      // 0: none, 1: the end second, 2: the stop button
    QTest::addColumn<EntryEnd>("how");
    QTest::newRow("default output, played to its end") << ""
                                                       << "200ms" << 0 << EntryEnd::EndOfStream;
    QTest::newRow("default output, missing file") << ""
                                                  << "" << 0 << EntryEnd::Failed;
    QTest::newRow("default output, stop button") << ""
                                                 << "5s" << 2 << EntryEnd::Closed;
    QTest::newRow("other output, played to its end") << "campus"
                                                     << "200ms" << 0 << EntryEnd::EndOfStream;
    QTest::newRow("other output, missing file") << "campus"
                                                << "" << 0 << EntryEnd::Failed;
    QTest::newRow("other output, end second") << "campus"
                                              << "5s" << 1 << EntryEnd::Closed;
}

void TestPlayback::entryEndIsToldWithItsOutput()
{
    QFETCH(QString, output);
    QFETCH(QString, media);
    QFETCH(int, stop);
    QFETCH(EntryEnd, how);
    const QString entry = m_dir->filePath(QStringLiteral("bell.wav"));
    if (!media.isEmpty())
        QVERIFY(testmedia::MakeWav(entry, media == QLatin1String("5s") ? 5000ms : 200ms));
    QVERIFY(WritePlaylist(QStringLiteral("Bell"), {entry}).ok);
    QList<Ended> ended;
    connect(m_playback.get(), &Playback::EntryEnded, this,
            [&ended](const QString& o, const QString& e, EntryEnd h) {
                ended.append({o, e, h});
            });

    m_playback->StartOn(output,
                        {QStringLiteral("Bell"), QStringLiteral("08:00:00"), QStringLiteral("08:10:00"),
                         QStringLiteral("30000"), QStringLiteral("Every day"),
                         QStringLiteral("Sequential play"), QString(), output});
    // It plays on its own output, in that output's model, and nowhere else.
    const QString other = output.isEmpty() ? QStringLiteral("campus") : QString();
    QVERIFY(m_playback->IsPlayingOn(output));
    QVERIFY(!m_playback->IsPlayingOn(other));
    QCOMPARE(m_playback->PlaybackOn(output)->Model().TaskName(), QStringLiteral("Bell"));
    QCOMPARE(m_playback->PlaybackOn(output)->Model().Playlist(), QStringList{entry});
    QCOMPARE(m_playback->DefaultModel().TaskName().isEmpty(), !output.isEmpty());

    if (stop == 1)
        m_playback->StopPlaybackOn(output);
    else if (stop == 2)
        m_playback->StopByUserOn(output);
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), qsizetype(1), kEndTimeoutMs);
    QCOMPARE(ended.first().output, output);
    QCOMPARE(ended.first().entry, entry);
    QCOMPARE(ended.first().how, how);
    // Told once: a stop after the end tells nothing more.
    m_playback->StopPlaybackOn(output);
    QCOMPARE(ended.size(), qsizetype(1));
}

QTEST_GUILESS_MAIN(TestPlayback)
#include "TestPlayback.moc"
