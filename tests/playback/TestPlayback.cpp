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
#include "support/FakeClock.h"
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
    void nextEntryStartsAsThePreviousEnds_data();
    void nextEntryStartsAsThePreviousEnds();
    void failingListWaitsForThePoll();

private:
    void Start(const QString& output, const QString& mode, const QStringList& entries);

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

// Within this the 3 s poll has not come: whatever started meanwhile started as the one before ended.
constexpr int kBeforeThePollMs = 2500;

void TestPlayback::Start(const QString& output, const QString& mode, const QStringList& entries)
{
    QVERIFY(WritePlaylist(QStringLiteral("Music"), entries).ok);
    m_playback->StartOn(output,
                        {QStringLiteral("Music"), QStringLiteral("08:00:00"), QStringLiteral("08:10:00"),
                         QStringLiteral("30000"), QStringLiteral("Every day"), mode, QString(), output});
}

void TestPlayback::nextEntryStartsAsThePreviousEnds_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("firstMissing");
    QTest::addColumn<int>("ends"); // entries that end before the poll: all a sequential pass has
    QTest::newRow("sequential, default output") << ""
                                                << "Sequential play" << false << 2;
    QTest::newRow("loop, default output") << ""
                                          << "Loop Playback" << false << 4;
    QTest::newRow("random, other output") << "campus"
                                          << "Random Playback" << false << 4;
    QTest::newRow("loop, a missing file is passed over at once") << "hall"
                                                                 << "Loop Playback" << true << 3;
}

// The next entry of a music programme starts when the one before ends (or fails), not at the next
// 3 s poll; a sequential pass is over, and its output silent, as soon as its last entry has ended.
void TestPlayback::nextEntryStartsAsThePreviousEnds()
{
    QFETCH(QString, output);
    QFETCH(QString, mode);
    QFETCH(bool, firstMissing);
    QFETCH(int, ends);
    const QString a = m_dir->filePath(QStringLiteral("a.wav"));
    const QString b = m_dir->filePath(QStringLiteral("b.wav"));
    QVERIFY(testmedia::MakeWav(a, 300ms));
    QVERIFY(testmedia::MakeWav(b, 300ms));
    QList<Ended> ended;
    connect(m_playback.get(), &Playback::EntryEnded, this,
            [&ended](const QString& o, const QString& e, EntryEnd h) {
                ended.append({o, e, h});
            });
    Start(output, mode, {firstMissing ? m_dir->filePath(QStringLiteral("missing.wav")) : a, b});

    QTRY_VERIFY_WITH_TIMEOUT(ended.size() >= ends, kBeforeThePollMs);
    QCOMPARE(ended.first().how, firstMissing ? EntryEnd::Failed : EntryEnd::EndOfStream);
    for (const Ended& e : ended)
        QCOMPARE(e.output, output);
    if (mode == QLatin1String("Sequential play")) {
        QVERIFY(!m_playback->IsPlayingOn(output));
        QCOMPARE(ended.size(), qsizetype(2));
        QCOMPARE(ended.at(1).entry, b);
    } else {
        QVERIFY(m_playback->IsPlayingOn(output));
    }
}

// Entries that all fail are tried one after another once, then at the poll's pace: a list of
// missing files fills neither the log nor the processor.
void TestPlayback::failingListWaitsForThePoll()
{
    Start(QString(), QStringLiteral("Loop Playback"),
          {m_dir->filePath(QStringLiteral("gone1.wav")), m_dir->filePath(QStringLiteral("gone2.wav"))});
    int failed = 0;
    connect(m_playback.get(), &Playback::EntryEnded, this, [&failed] { ++failed; });
    QTRY_COMPARE(failed, 2);
    QTest::qWait(500);
    QCOMPARE(failed, 2);
    QVERIFY(m_playback->IsPlayingOn(QString()));
}

QTEST_GUILESS_MAIN(TestPlayback)
#include "TestPlayback.moc"
