#include "TaskPlaybackFixture.h"

#include <cstdlib>

using namespace std::chrono_literals;

// A task's pass through its playlist in each play mode, from its start to its end.
class TestTaskPlayback : public TaskPlaybackFixture {
    Q_OBJECT
private Q_SLOTS:
    void init() { Start(); }
    void cleanup() { Stop(); }
    void firstEntryPlaysAtTheStart_data();
    void firstEntryPlaysAtTheStart();
    void sequentialPass_data();
    void sequentialPass();
    void loopContinuesPastTheEnd();
    void randomKeepsTheBoxOrder();
    void switchToLoopMidTask();
    void modeWordSetsTheRadios_data();
    void modeWordSetsTheRadios();
    void emptyPlaylistPlaysNothing_data();
    void emptyPlaylistPlaysNothing();
    void mutedOutputIsNoted_data();
    void mutedOutputIsNoted();
};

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

    m_playback->SetPlayMode(PlayMode::Loop); // the task's word decides
    m_playback->StartTask(Task(QStringLiteral("Sequential play")));
    QCOMPARE(m_view.mode, PlayMode::Sequential);
    QVERIFY(m_timers->IsRunning(TimerId::DefaultOutput));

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
    // Each entry's volume is asked for before it opens, so its first sound is not at the last task's.
    for (int i = 0; i < entries.size(); ++i)
        QCOMPARE(m_player->setsBeforeOpen.value(i), i + 1);
    QCOMPARE(m_view.volume, 30000ul);
    QCOMPARE(m_playback->VolumeText(), QStringLiteral("30000"));

    if (lastStillPlays) {
        // The pass is not over while its last entry still sounds: a crash now must leave no
        // "pass finished" behind, or the restart would never ring the bell again.
        QVERIFY(m_player->currentPosition() > 0.0);
        m_playback->AdvancePlayback();
        QVERIFY(m_timers->IsRunning(TimerId::DefaultOutput));
        QVERIFY(LoggedEvents(AsRunEvent::Kind::PassFinished).isEmpty());
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_player->currentPosition(), 0.0, kEndTimeoutMs);
    m_playback->AdvancePlayback();
    QVERIFY(!m_timers->IsRunning(TimerId::DefaultOutput));
    QCOMPARE(m_playback->PlayIndex(), 0);
    QCOMPARE(m_playback->PlayCount(), entries.size());
    QCOMPARE(m_view.lines, entries);
    QCOMPARE(m_view.selected, 0);
    QCOMPARE(m_player->opened.size(), entries.size());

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
    QVERIFY(m_timers->IsRunning(TimerId::DefaultOutput));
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
    QVERIFY(m_timers->IsRunning(TimerId::DefaultOutput));
    QCOMPARE(m_playback->PlayIndex(), 0);
}

void TestTaskPlayback::switchToLoopMidTask()
{
    const QStringList entries{Media(QStringLiteral("e1.wav"), 200ms), Media(QStringLiteral("e2.wav"), 200ms)};
    Playlist(entries);
    m_playback->StartTask(Task(QStringLiteral("Sequential play")));
    AdvanceWhenOver();
    m_playback->SetPlayMode(PlayMode::Loop); // the user's click; each advance reads the mode anew
    AdvanceWhenOver();
    AdvanceWhenOver();
    QCOMPARE(m_player->opened, entries + entries);
    QVERIFY(m_timers->IsRunning(TimerId::DefaultOutput));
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
    m_playback->SetPlayMode(before);
    m_playback->StartTask(Task(word));
    QCOMPARE(m_view.mode, after);
    QCOMPARE(m_playback->TaskMode(), word);
    QVERIFY(m_timers->IsRunning(TimerId::StartCheck)); // stopped while loading, running again after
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
    QVERIFY(m_timers->IsRunning(TimerId::DefaultOutput));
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
