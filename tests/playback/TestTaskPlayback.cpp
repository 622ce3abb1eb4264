#include "FifoEntry.h"
#include "TestHttpServer.h"
#include "TestMedia.h"
#include "platform/AsRunLog.h"
#include "platform/AsRunReadBack.h"
#include "platform/Clock.h"
#include "platform/GstMediaEngine.h"
#include "playback/EnginePlayer.h"
#include "playback/TaskPlayback.h"
#include "schedule/Calendar.h"
#include "schedule/TimerHost.h"
#include "store/AppFolder.h"
#include "store/Playlist.h"
#include "store/TaskStore.h"
#include "support/FakeMixer.h"

#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <memory>

using namespace std::chrono_literals;

namespace {

const QString kTask = QStringLiteral("Morning bell");

class FakeView final : public PlaybackView {
public:
    PlayMode CheckedPlayMode() const override { return mode; }
    void CheckPlayMode(PlayMode m) override { mode = m; }
    QStringList PlaylistLines() const override { return lines; }
    void SetPlaylistLines(const QStringList& l) override { lines = l; }
    void SelectPlaylistLine(int index) override { selected = index; }
    void SetCurrentTaskText(const QString& text) override { taskText = text; }
    void ShowStatusText(const QString& text) override { status = text; }
    void ShowVolume(unsigned long v) override { volume = v; }

    PlayMode mode = PlayMode::Sequential;
    QStringList lines;
    int selected = -1;
    QString taskText;
    QString status;
    unsigned long volume = 0;
};

// The real player, noting every entry it is asked to open.
class RecordingPlayer final : public MediaPlayer {
public:
    explicit RecordingPlayer(MediaPlayer& inner) : m_inner(inner) {}
    void close() override { m_inner.close(); }
    double currentPosition() const override { return m_inner.currentPosition(); }
    void setAutoStart(bool on) override
    {
        autoStart = on;
        m_inner.setAutoStart(on);
    }
    void setURL(const QString& entry) override
    {
        QVERIFY(autoStart); // set before every URL
        opened.append(entry);
        m_inner.setURL(entry);
    }
    QStringList opened;
    bool autoStart = false;

private:
    MediaPlayer& m_inner;
};

TaskRecord Task(const QString& mode, const QString& volume = QStringLiteral("30000"))
{
    return TaskRecord{kTask,    QStringLiteral("07:55:00"),  QStringLiteral("08:00:00"),
                      volume,   QStringLiteral("Every day"), mode,
                      QString()};
}

} // namespace

class TestTaskPlayback : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void firstEntryPlaysAtTheStart_data();
    void firstEntryPlaysAtTheStart();
    void sequentialPass_data();
    void sequentialPass();
    void loopContinuesPastTheEnd();
    void randomKeepsTheBoxOrder();
    void switchToLoopMidTask();
    void modeWordSetsTheRadios_data();
    void modeWordSetsTheRadios();
    void slowStreamIsNotSkipped();
    void stopWhilePlaying_data();
    void stopWhilePlaying();
    void newTaskReplacesPlayingOne();
    void blockingEntryIsPassedOver();
    void bellAfterBlockingEntryStartsOnItsSecond();
    void emptyPlaylistPlaysNothing_data();
    void emptyPlaylistPlaysNothing();
    void mutedOutputIsNoted_data();
    void mutedOutputIsNoted();

private:
    QString Media(const QString& name, std::chrono::milliseconds length);
    void Playlist(const QStringList& entries) { QVERIFY(WritePlaylist(kTask, entries).ok); }
    // The poll, as timer 9 would run it, once the playing entry is over.
    void AdvanceWhenOver();
    QString LogText() const;
    QList<AsRunEvent> LoggedEvents(AsRunEvent::Kind kind) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestHttpServer> m_http;
    FakeClock m_clock;
    std::unique_ptr<AsRunLog> m_log;
    std::unique_ptr<TimerHost> m_timers;
    std::unique_ptr<GstMediaEngine> m_engine;
    std::unique_ptr<EnginePlayer> m_enginePlayer;
    std::unique_ptr<RecordingPlayer> m_player;
    FakeView m_view;
    FakeMixer m_mixer;
    std::unique_ptr<TaskPlayback> m_playback;
};

void TestTaskPlayback::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    SetAppFolderOverride(m_dir->path());
    m_http = std::make_unique<TestHttpServer>();
    m_log = std::make_unique<AsRunLog>(m_clock, m_dir->filePath(QStringLiteral("tocsin.log")));
    m_timers = std::make_unique<TimerHost>(m_clock);
    m_engine = std::make_unique<GstMediaEngine>(kNullSink, kNullSink);
    m_enginePlayer = std::make_unique<EnginePlayer>(*m_engine, m_log.get());
    m_player = std::make_unique<RecordingPlayer>(*m_enginePlayer);
    m_view = FakeView{};
    m_mixer = FakeMixer{};
    m_playback = std::make_unique<TaskPlayback>(m_view, *m_player, m_mixer, *m_timers, m_log.get());
}

void TestTaskPlayback::cleanup()
{
    m_playback.reset();
    m_player.reset();
    m_enginePlayer.reset();
    m_engine.reset();
    m_timers.reset();
    m_http.reset();
}

QString TestTaskPlayback::Media(const QString& name, std::chrono::milliseconds length)
{
    const QString path = m_dir->filePath(name);
    if (!testmedia::MakeWav(path, length))
        qWarning("could not write %s", qPrintable(path));
    return path;
}

void TestTaskPlayback::AdvanceWhenOver()
{
    QTRY_COMPARE_WITH_TIMEOUT(m_player->currentPosition(), 0.0, kEndTimeoutMs);
    m_playback->AdvancePlayback();
}

QString TestTaskPlayback::LogText() const
{
    QFile file(m_dir->filePath(QStringLiteral("tocsin.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QList<AsRunEvent> TestTaskPlayback::LoggedEvents(AsRunEvent::Kind kind) const
{
    const QString today = FormatTime(std::chrono::system_clock::to_time_t(m_clock.now()), "%Y-%m-%d");
    QList<AsRunEvent> events = ReadTodaysEvents(m_dir->filePath(QStringLiteral("tocsin.log")), today);
    events.removeIf([kind](const AsRunEvent& e) { return e.kind != kind; });
    return events;
}

void TestTaskPlayback::firstEntryPlaysAtTheStart_data()
{
    QTest::addColumn<QString>("word");
    QTest::newRow("sequential") << "Sequential play";
    QTest::newRow("loop") << "Loop Playback";
    QTest::newRow("random") << "Random Playback";
}

void TestTaskPlayback::firstEntryPlaysAtTheStart()
{
    QFETCH(QString, word);
    const QString bell = Media(QStringLiteral("bell.wav"), 2s);
    Playlist({bell});
    m_playback->StartTask(Task(word));
    // Before any poll: the entry is open, at the task's volume, with its title showing.
    QCOMPARE(m_player->opened, QStringList{bell});
    QCOMPARE(m_mixer.sets, QList<std::uint32_t>{30000});
    QCOMPARE(m_view.taskText, kTask);
    QCOMPARE(m_view.status, QString(16, ' ') + MediaTitle(bell) + QString(16, ' '));
    QCOMPARE(LogText().count(QStringLiteral("entry opened: ") + bell), 1);

    // A task whose end second comes one second after its start is heard until then.
    QTRY_VERIFY(m_enginePlayer->engine().Position() > 0.1);
    m_playback->StopPlayback();
    QCOMPARE(m_player->currentPosition(), 0.0);
    QCOMPARE(m_player->opened.size(), 1);
}

void TestTaskPlayback::sequentialPass_data()
{
    QTest::addColumn<QStringList>("entries"); // a file name, "missing.wav", "http:<name>" or empty
    QTest::addColumn<bool>("lastStillPlays"); // at the advance that ends the pass
    QTest::newRow("three entries") << QStringList{"e1.wav", "e2.wav", "long.wav"} << true;
    QTest::newRow("one entry plays once") << QStringList{"long.wav"} << true;
    QTest::newRow("failing entry skipped and counted")
        << QStringList{"e1.wav", "missing.wav", "long.wav"} << true;
    QTest::newRow("address answering 404 skipped")
        << QStringList{"e1.wav", "http:gone.wav", "long.wav"} << true;
    QTest::newRow("empty entry (a count above the file's keys) skipped and counted")
        << QStringList{"e1.wav", "", "long.wav"} << true;
    QTest::newRow("last entry shorter than the poll is not rung twice")
        << QStringList{"e1.wav", "e2.wav"} << false;
    QTest::newRow("single failing entry is tried once") << QStringList{"missing.wav"} << false;
}

void TestTaskPlayback::sequentialPass()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, lastStillPlays);
    Media(QStringLiteral("e1.wav"), 200ms);
    Media(QStringLiteral("e2.wav"), 200ms);
    Media(QStringLiteral("long.wav"), 3s);
    for (QString& e : entries)
        e = e.startsWith(QLatin1String("http:")) ? m_http->Url(e.mid(5))
            : e.isEmpty()                        ? e
                                                 : m_dir->filePath(e);
    Playlist(entries);

    m_view.mode = PlayMode::Loop; // the task's word decides
    m_playback->StartTask(Task(QStringLiteral("Sequential play")));
    QCOMPARE(m_view.mode, PlayMode::Sequential);
    QVERIFY(m_timers->IsRunning(kAdvanceTimer));

    // The first entry starts with the task, each next one at the poll after it ended.
    for (int i = 0; i < entries.size(); ++i) {
        if (i > 0)
            AdvanceWhenOver();
        QCOMPARE(m_player->opened, entries.mid(0, i + 1));
        QCOMPARE(m_playback->PlayIndex(), i + 1);
        QCOMPARE(m_view.lines, entries.mid(i + 1) + entries.mid(0, i + 1));
        QCOMPARE(m_view.selected, 0);
    }
    QCOMPARE(m_view.taskText, kTask);
    QCOMPARE(m_playback->CurrentTaskText(), kTask);
    QCOMPARE(m_view.status, QString(16, ' ') + MediaTitle(entries.last()) + QString(16, ' '));
    QCOMPARE(m_playback->StatusText(), m_view.status);
    QCOMPARE(m_mixer.sets, QList<std::uint32_t>(entries.size(), 30000));
    QCOMPARE(m_view.volume, 30000ul);
    QCOMPARE(m_playback->VolumeText(), QStringLiteral("30000"));

    if (lastStillPlays)
        QVERIFY(m_player->currentPosition() > 0.0);
    else
        QTRY_COMPARE_WITH_TIMEOUT(m_player->currentPosition(), 0.0, kEndTimeoutMs);
    m_playback->AdvancePlayback();
    QVERIFY(!m_timers->IsRunning(kAdvanceTimer));
    QCOMPARE(m_playback->PlayIndex(), 0);
    QCOMPARE(m_playback->PlayCount(), entries.size());
    QCOMPARE(m_view.lines, entries);
    QCOMPARE(m_view.selected, 0);
    QCOMPARE(m_player->opened.size(), entries.size());
    // The last entry is left to play to its end.
    QCOMPARE(m_player->currentPosition() > 0.0, lastStillPlays);

    // The log keeps what a restart needs to know: the pass is over, and what failed and why.
    const QList<AsRunEvent> finished = LoggedEvents(AsRunEvent::Kind::PassFinished);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().task, kTask);
    QCOMPARE(LoggedEvents(AsRunEvent::Kind::EntryOpened).size(), entries.size());
    for (const AsRunEvent& failed : LoggedEvents(AsRunEvent::Kind::EntryFailed)) {
        QVERIFY2(entries.contains(failed.entry), qPrintable(failed.entry));
        QVERIFY(!failed.reason.isEmpty());
    }
}

void TestTaskPlayback::loopContinuesPastTheEnd()
{
    const QStringList entries{Media(QStringLiteral("e1.wav"), 200ms), Media(QStringLiteral("e2.wav"), 200ms)};
    Playlist(entries);
    m_playback->StartTask(Task(QStringLiteral("Loop Playback")));
    QCOMPARE(m_view.mode, PlayMode::Loop);
    for (int i = 0; i < 4; ++i)
        AdvanceWhenOver();
    QCOMPARE(m_player->opened, (QStringList{entries[0], entries[1], entries[0], entries[1], entries[0]}));
    QVERIFY(m_timers->IsRunning(kAdvanceTimer));
    QCOMPARE(m_playback->PlayIndex(), 0);
    QCOMPARE(m_view.lines, (QStringList{entries[1], entries[0]}));
}

void TestTaskPlayback::randomKeepsTheBoxOrder()
{
    const QStringList entries{Media(QStringLiteral("e1.wav"), 100ms), Media(QStringLiteral("e2.wav"), 100ms),
                              Media(QStringLiteral("e3.wav"), 100ms)};
    Playlist(entries);
    std::srand(7);
    m_playback->StartTask(Task(QStringLiteral("Random Playback")));
    QCOMPARE(m_view.mode, PlayMode::Random);
    for (int i = 0; i < 6; ++i) {
        if (i > 0)
            AdvanceWhenOver();
        QVERIFY(m_view.selected >= 0 && m_view.selected < entries.size());
        QCOMPARE(m_player->opened.last(), entries.at(m_view.selected));
        QCOMPARE(m_view.lines, entries);
    }
    QVERIFY(m_timers->IsRunning(kAdvanceTimer));
    QCOMPARE(m_playback->PlayIndex(), 0);
}

void TestTaskPlayback::switchToLoopMidTask()
{
    const QStringList entries{Media(QStringLiteral("e1.wav"), 200ms), Media(QStringLiteral("e2.wav"), 200ms)};
    Playlist(entries);
    m_playback->StartTask(Task(QStringLiteral("Sequential play")));
    AdvanceWhenOver();
    m_view.mode = PlayMode::Loop; // the user's click; each advance reads the radios anew
    AdvanceWhenOver();
    AdvanceWhenOver();
    QCOMPARE(m_player->opened, entries + entries);
    QVERIFY(m_timers->IsRunning(kAdvanceTimer));
}

void TestTaskPlayback::modeWordSetsTheRadios_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<PlayMode>("before");
    QTest::addColumn<PlayMode>("after");
    QTest::newRow("random over loop") << "Random Playback" << PlayMode::Loop << PlayMode::Random;
    QTest::newRow("sequential over random") << "Sequential play" << PlayMode::Random << PlayMode::Sequential;
    QTest::newRow("loop over sequential") << "Loop Playback" << PlayMode::Sequential << PlayMode::Loop;
    QTest::newRow("unknown word keeps the radios") << "Shuffle" << PlayMode::Loop << PlayMode::Loop;
}

void TestTaskPlayback::modeWordSetsTheRadios()
{
    QFETCH(QString, word);
    QFETCH(PlayMode, before);
    QFETCH(PlayMode, after);
    m_view.mode = before;
    m_playback->StartTask(Task(word));
    QCOMPARE(m_view.mode, after);
    QCOMPARE(m_playback->TaskMode(), word);
    QVERIFY(m_timers->IsRunning(kStartCheckTimer)); // stopped while loading, running again after
}

void TestTaskPlayback::slowStreamIsNotSkipped()
{
    m_http->Add("late.wav", testmedia::WavBytes(300ms));
    const QStringList entries{m_http->Url(QStringLiteral("slow/late.wav")),
                              Media(QStringLiteral("e2.wav"), 200ms)};
    Playlist(entries);
    m_playback->StartTask(Task(QStringLiteral("Sequential play")));
    QTRY_COMPARE(m_http->SlowRequests(), 1);

    // Polls while the stream is still loading leave it alone.
    m_playback->AdvancePlayback();
    m_playback->AdvancePlayback();
    QCOMPARE(m_player->opened, entries.mid(0, 1));

    m_http->ReleaseSlow();
    AdvanceWhenOver();
    QCOMPARE(m_player->opened, entries);
    QVERIFY2(!LogText().contains(QStringLiteral("entry failed")), qPrintable(LogText()));
}

void TestTaskPlayback::stopWhilePlaying_data()
{
    QTest::addColumn<bool>("button");
    QTest::addColumn<QString>("logged");
    QTest::newRow("stop button") << true
                                 << QStringLiteral("task ended: \"%1\" by the stop button").arg(kTask);
    QTest::newRow("end second") << false << QStringLiteral("playback stopped: \"%1\"").arg(kTask);
}

void TestTaskPlayback::stopWhilePlaying()
{
    QFETCH(bool, button);
    QFETCH(QString, logged);
    Playlist({Media(QStringLiteral("long.wav"), 5s)});
    m_playback->StartTask(Task(QStringLiteral("Loop Playback")));
    QTRY_VERIFY(m_enginePlayer->engine().Position() > 0.1);
    const QStringList lines = m_view.lines;
    const QString status = m_view.status;

    button ? m_playback->OnStopPlaying() : m_playback->StopPlayback();
    QCOMPARE(m_player->currentPosition(), 0.0);
    QVERIFY(!m_timers->IsRunning(kAdvanceTimer));
    QCOMPARE(m_view.lines, lines);
    QCOMPARE(m_view.status, status);
    QCOMPARE(m_view.taskText, kTask);
    QCOMPARE(LogText().count(logged), 1);
    QCOMPARE(LoggedEvents(AsRunEvent::Kind::StoppedByUser).size(), button ? 1 : 0);

    // Another end second later: nothing more to stop, nothing more noted.
    const QString log = LogText();
    m_playback->StopPlayback();
    QCOMPARE(LogText(), log);
    QCOMPARE(m_player->opened.size(), 1);
}

void TestTaskPlayback::newTaskReplacesPlayingOne()
{
    const QString long5s = Media(QStringLiteral("long.wav"), 5s);
    Playlist({long5s});
    m_playback->StartTask(Task(QStringLiteral("Loop Playback")));
    QTRY_VERIFY(m_enginePlayer->engine().Position() > 0.5);

    const QStringList next{Media(QStringLiteral("e1.wav"), 1s)};
    QVERIFY(WritePlaylist(QStringLiteral("Noon"), next).ok);
    TaskRecord noon = Task(QStringLiteral("Sequential play"), QStringLiteral("12000abc"));
    noon.Name = QStringLiteral("Noon");
    m_playback->StartTask(noon);
    // What played stops at once: the new task's first entry replaces it from its beginning.
    QCOMPARE(m_player->opened, (QStringList{long5s, next.first()}));
    QVERIFY(m_enginePlayer->engine().Position() < 0.5);
    QCOMPARE(m_view.lines, next);
    QCOMPARE(m_playback->TaskName(), QStringLiteral("Noon"));
    QCOMPARE(m_playback->TaskVolume(), 12000);
    QCOMPARE(m_mixer.sets.last(), 12000u);
    QCOMPARE(m_view.taskText, QStringLiteral("Noon"));
}

// An entry that never opens (a FIFO nobody writes to) holds nothing up: the advance returns at
// once, the entry fails when the engine gives up on it, and the pass goes on.
void TestTaskPlayback::blockingEntryIsPassedOver()
{
    m_engine->SetOpenLimit(1s);
    const QString blocking = m_dir->filePath(QStringLiteral("bell.wav"));
    FifoEntry fifo(blocking, 5s); // the writer would only free a caller blocked in open()
    QVERIFY(fifo.ok());
    const QStringList entries{blocking, Media(QStringLiteral("e1.wav"), 200ms)};
    Playlist(entries);
    m_playback->StartTask(Task(QStringLiteral("Sequential play")));
    m_playback->AdvancePlayback();
    QVERIFY2(!fifo.WriterCame(), "the advance waited for the FIFO's writer");
    QVERIFY(m_player->currentPosition() > 0.0); // opening counts as playing

    AdvanceWhenOver();
    QCOMPARE(m_player->opened, entries);
    QVERIFY(LogText().contains(QStringLiteral("entry failed: %1 (did not open within 1 s)\n").arg(blocking)));
    AdvanceWhenOver();
    QVERIFY(!m_timers->IsRunning(kAdvanceTimer)); // the pass is over
    QVERIFY2(!LogText().contains(QStringLiteral("entry failed: %1 ").arg(entries[1])), qPrintable(LogText()));
}

// A bell due 5 s after a task whose entry blocks starts on its second and plays.
void TestTaskPlayback::bellAfterBlockingEntryStartsOnItsSecond()
{
    const QString blocking = m_dir->filePath(QStringLiteral("stuck.wav"));
    FifoEntry fifo(blocking, 4s);
    QVERIFY(fifo.ok());
    Playlist({blocking});
    m_playback->StartTask(Task(QStringLiteral("Loop Playback")));
    m_playback->AdvancePlayback();
    QVERIFY(m_player->currentPosition() > 0.0);

    m_clock.advance(5s); // the bell's start second, well inside the 10 s the entry may take
    const QString bell = Media(QStringLiteral("bell.wav"), 300ms);
    QVERIFY(WritePlaylist(QStringLiteral("Noon"), {bell}).ok);
    TaskRecord noon = Task(QStringLiteral("Sequential play"));
    noon.Name = QStringLiteral("Noon");
    m_playback->StartTask(noon);
    m_playback->AdvancePlayback();
    QVERIFY2(!fifo.WriterCame(), "starting the bell waited for the blocked entry");
    QCOMPARE(m_player->opened, (QStringList{blocking, bell}));

    QTRY_COMPARE_WITH_TIMEOUT(m_player->currentPosition(), 0.0, kEndTimeoutMs);
    const QString log = LogText();
    QVERIFY2(!log.contains(QStringLiteral("entry failed")), qPrintable(log)); // the bell played out
    const std::time_t due = std::chrono::system_clock::to_time_t(m_clock.now());
    QVERIFY2(log.contains(FormatTime(due, "%Y-%m-%d %H:%M:%S") + QStringLiteral(" entry opened: ") + bell),
             qPrintable(log));
}

void TestTaskPlayback::emptyPlaylistPlaysNothing_data()
{
    QTest::addColumn<bool>("file");
    QTest::addColumn<QString>("logged");
    QTest::newRow("no playlist file") << false << "playlist missing: ";
    QTest::newRow("playlist of no entries") << true << "playlist empty: ";
}

void TestTaskPlayback::emptyPlaylistPlaysNothing()
{
    QFETCH(bool, file);
    QFETCH(QString, logged);
    if (file)
        Playlist({});
    m_playback->StartTask(Task(QStringLiteral("Sequential play")));
    QCOMPARE(LogText().count(logged + PlaylistPath(kTask)), 1);
    m_playback->AdvancePlayback();
    m_playback->AdvancePlayback();
    QVERIFY(m_view.lines.isEmpty());
    QVERIFY(m_player->opened.isEmpty());
    QVERIFY(m_mixer.sets.isEmpty());
    QVERIFY(m_timers->IsRunning(kAdvanceTimer));
    QCOMPARE(m_playback->TaskName(), kTask);
    QCOMPARE(m_playback->TaskVolume(), 30000);
}

void TestTaskPlayback::mutedOutputIsNoted_data()
{
    QTest::addColumn<bool>("mixer");
    QTest::addColumn<int>("mute");
    QTest::addColumn<bool>("noted");
    QTest::newRow("muted output is noted") << true << 1 << true;
    QTest::newRow("audible output is not") << true << 0 << false;
    QTest::newRow("no mixer, nothing to say") << false << 1 << false;
}

void TestTaskPlayback::mutedOutputIsNoted()
{
    QFETCH(bool, mixer);
    QFETCH(int, mute);
    QFETCH(bool, noted);
    m_mixer.present = mixer;
    m_mixer.mute = mute;
    const QString entry = Media(QStringLiteral("e1.wav"), 200ms);
    Playlist({entry});
    m_playback->StartTask(Task(QStringLiteral("Loop Playback")));
    QCOMPARE(m_player->opened, QStringList{entry}); // the entry plays all the same
    QCOMPARE(m_mixer.sets, QList<std::uint32_t>{30000});
    QCOMPARE(LogText().contains(QStringLiteral("entry started while the output is muted: %1\n").arg(entry)),
             noted);
}

QTEST_GUILESS_MAIN(TestTaskPlayback)
#include "TestTaskPlayback.moc"
