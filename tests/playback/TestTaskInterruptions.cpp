#include "FifoEntry.h"
#include "TaskPlaybackFixture.h"

using namespace std::chrono_literals;

// What cuts into a playing task: a slow or blocking entry, a stop, a newer task.
class TestTaskInterruptions : public TaskPlaybackFixture {
    Q_OBJECT
private Q_SLOTS:
    void init() { Start(); }
    void cleanup() { Stop(); }
    void slowStreamIsNotSkipped();
    void stopWhilePlaying_data();
    void stopWhilePlaying();
    void newTaskReplacesPlayingOne();
    void blockingEntryIsPassedOver();
    void bellAfterBlockingEntryStartsOnItsSecond();
};

void TestTaskInterruptions::slowStreamIsNotSkipped()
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

void TestTaskInterruptions::stopWhilePlaying_data()
{
    QTest::addColumn<bool>("button");
    QTest::addColumn<QString>("logged");
    QTest::newRow("stop button") << true
                                 << QStringLiteral("task ended: \"%1\" by the stop button").arg(kTask);
    QTest::newRow("end second") << false << QStringLiteral("playback stopped: \"%1\"").arg(kTask);
}

void TestTaskInterruptions::stopWhilePlaying()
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
    QVERIFY(!m_timers->IsRunning(TimerId::DefaultOutput));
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

void TestTaskInterruptions::newTaskReplacesPlayingOne()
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
    // "12000abc" is no volume: the computer's stays as the last task set it, and the log says why.
    QCOMPARE(m_mixer.sets.last(), 30000u);
    QCOMPARE(m_view.taskText, QStringLiteral("Noon"));
}

// An entry that never opens (a FIFO nobody writes to) holds nothing up: the advance returns at
// once, the entry fails when the engine gives up on it, and the pass goes on.
void TestTaskInterruptions::blockingEntryIsPassedOver()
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
    QVERIFY(!m_timers->IsRunning(TimerId::DefaultOutput)); // the pass is over
    QVERIFY2(!LogText().contains(QStringLiteral("entry failed: %1 ").arg(entries[1])), qPrintable(LogText()));
}

// A bell due 5 s after a task whose entry blocks starts on its second and plays.
void TestTaskInterruptions::bellAfterBlockingEntryStartsOnItsSecond()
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

QTEST_GUILESS_MAIN(TestTaskInterruptions)
#include "TestTaskInterruptions.moc"
