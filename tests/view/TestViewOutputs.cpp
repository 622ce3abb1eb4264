// Tasks on the sound server's other outputs, played by the real form over fake engines: each
// output plays its own task at its own volume, the default output goes on as it always did.
#include "ViewFixture.h"
#include "playback/Playback.h"
#include "playback/TaskPlayback.h"
#include "schedule/TimerHost.h"
#include "store/Playlist.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {

void Tick(ViewFixture& f)
{
    f.clock.advance(1s);
    f.timers().PollClock();
}

// Two bells at 10:00:01: one on the default output, one on "campus"; the campus one ends first.
MainForm& StartTwoBells(ViewFixture& f, const QString& campusEnd = QStringLiteral("10:00:03"))
{
    f.outputs.listed = {{"campus", "Campus speakers"}, {"hall", "Hall"}};
    f.write(QStringLiteral("song.ini"),
            SongIni({{"Main", "10:00:01", "10:00:05", "30000", "Every day", "Loop Playback"},
                     {"Yard", "10:00:01", campusEnd, "50000", "Every day", "Loop Playback", "campus"}}));
    if (!WritePlaylist(QStringLiteral("Main"), {QStringLiteral("/media/main.wav")}) ||
        !WritePlaylist(QStringLiteral("Yard"), {QStringLiteral("/media/yard.wav")}))
        qFatal("cannot write the playlists");
    MainForm& view = f.start();
    Tick(f); // 10:00:01
    return view;
}

} // namespace

class TestViewOutputs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachOutputPlaysItsOwnTaskAtItsOwnVolume();
    void anEndStopsOnlyItsOwnOutput();
    void stopButtonServesTheDefaultOutput();
    void shutdownSilencesEveryOutput();
    void anOutputThatIsNotThereRingsNowhere();
};

void TestViewOutputs::eachOutputPlaysItsOwnTaskAtItsOwnVolume()
{
    ViewFixture f;
    StartTwoBells(f);
    QCOMPARE(f.media.opened, QStringList{"/media/main.wav"});
    QCOMPARE(f.mixer.sets, QList<std::uint32_t>{30000});
    QCOMPARE(f.outputs.engines.keys(), QStringList{"campus"});
    QCOMPARE(f.outputs.engines["campus"]->opened, QStringList{"/media/yard.wav"});
    QCOMPARE(f.outputs.mixers["campus"]->sets, QList<std::uint32_t>{50000});
    // The form's own controls keep showing the default output's task.
    QCOMPARE(f.playback().TaskName(), QStringLiteral("Main"));
    QCOMPARE(f.host->Playback().PlaybackOn("campus")->TaskName(), QStringLiteral("Yard"));
    const QByteArray log = f.read(QStringLiteral("tocsin.log"));
    QVERIFY2(log.contains("task started: \"Yard\" (slot 1) on output \"campus\" at 2026-12-23 10:00:01"),
             log.constData());
}

void TestViewOutputs::anEndStopsOnlyItsOwnOutput()
{
    ViewFixture f;
    StartTwoBells(f);
    Tick(f);
    Tick(f); // 10:00:03: the campus bell's end
    QVERIFY(!f.outputs.engines["campus"]->active);
    QVERIFY(!f.host->Playback().IsPlayingOn("campus"));
    QVERIFY(f.media.active);
    QVERIFY(f.timers().IsRunning(TimerId::DefaultOutput));
}

void TestViewOutputs::stopButtonServesTheDefaultOutput()
{
    ViewFixture f;
    MainForm& view = StartTwoBells(f);
    QTest::mouseClick(view.Control(FormId::StopPlaying), Qt::LeftButton);
    QVERIFY(!f.media.active);
    QVERIFY(f.outputs.engines["campus"]->active);
    QVERIFY(f.host->Playback().IsPlayingOn("campus"));
}

void TestViewOutputs::shutdownSilencesEveryOutput()
{
    ViewFixture f;
    f.power.offOk = true;
    f.write(QStringLiteral("Check control.ini"), "[Check control]\r\nWhether to perform shutdown time=1\r\n");
    f.write(QStringLiteral("Timer time setting.ini"), "[Timer time setting]\r\nShutdown time=10:00:02\r\n");
    StartTwoBells(f, QStringLiteral("10:00:30"));
    QVERIFY(f.outputs.engines["campus"]->active);
    Tick(f); // 10:00:02
    QCOMPARE(f.power.powerOffs, 1);
    QVERIFY(!f.media.active);
    QVERIFY(!f.outputs.engines["campus"]->active);
    QVERIFY(!f.host->Playback().IsPlayingOn("campus"));
}

void TestViewOutputs::anOutputThatIsNotThereRingsNowhere()
{
    ViewFixture f;
    f.outputs.listed = {{"hall", "Hall"}};
    f.write(QStringLiteral("song.ini"),
            SongIni({{"Yard", "10:00:01", "10:00:09", "50000", "Every day", "Loop Playback", "campus"}}));
    QVERIFY(WritePlaylist(QStringLiteral("Yard"), {QStringLiteral("/media/yard.wav")}));
    f.start();
    Tick(f);
    QVERIFY(f.media.opened.isEmpty());
    QVERIFY(f.mixer.sets.isEmpty());
    // Its player may stand ready, but opens nothing and sets no volume.
    QVERIFY(!f.outputs.engines.contains("campus") || f.outputs.engines["campus"]->opened.isEmpty());
    QVERIFY(!f.outputs.mixers.contains("campus") || f.outputs.mixers["campus"]->sets.isEmpty());
    QVERIFY(!f.host->Playback().IsPlayingOn("campus"));
    const QByteArray log = f.read(QStringLiteral("tocsin.log"));
    QVERIFY2(log.contains("entry failed: output campus is not available"), log.constData());
}

QTEST_MAIN(TestViewOutputs)
#include "TestViewOutputs.moc"
