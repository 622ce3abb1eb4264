#include "ViewFixture.h"
#include "playback/PlayerWidget.h"
#include "schedule/TimerHost.h"
#include "store/Playlist.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QTimeEdit>

using namespace std::chrono_literals;

// The form's scheduler end to end: stored files, the fake clock's seconds, and what plays.
class TestViewSchedule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void noTimerBeforeStartUp();
    void firstTickSeesStoredState_data();
    void firstTickSeesStoredState();
    void taskPlaysFromItsSecondToItsEnd();
    void oneSecondTaskIsHeard();
    void stopButton();
    void embeddedPlayerFollowsTheScheduledTask();
    void playModeClickSteersThePlayingTask_data();
    void playModeClickSteersThePlayingTask();
    void shutdown_data();
    void shutdown();
    void refusalBoxNobodyAnswers();
    void acceptedShutdownThatNeverCame();
    void lateAnswerToShutdown_data();
    void lateAnswerToShutdown();
    void clicksCountFromTheNextEvent_data();
    void clicksCountFromTheNextEvent();
    void restartInsideTheWindow_data();
    void restartInsideTheWindow();
};

namespace {

const QByteArray kBellAt1 =
    SongIni({{"Bell", "10:00:01", "10:00:30", "30000", "Every day", "Loop Playback"}});

void Tick(ViewFixture& f, std::chrono::seconds by = 1s)
{
    f.clock.advance(by);
    f.timers().PollClock();
}

} // namespace

void TestViewSchedule::noTimerBeforeStartUp()
{
    ViewFixture f;
    MainForm& view = f.make();
    for (TimerId id : {TimerId::StartCheck, TimerId::EndCheck, TimerId::ShutdownCheck, TimerId::ResumeCheck,
                       TimerId::DefaultOutput})
        QVERIFY(!f.timers().IsRunning(id));
    view.OnInitialUpdate();
    for (TimerId id : {TimerId::StartCheck, TimerId::EndCheck, TimerId::ShutdownCheck, TimerId::ResumeCheck})
        QVERIFY(f.timers().IsRunning(id));
    QVERIFY(!f.timers().IsRunning(TimerId::DefaultOutput));
    // Slow answers are not waited for before the window is shown: asked from the event loop.
    QCOMPARE(f.screenSaver.inhibits, 0);
    QCOMPARE(f.mixer.reads, 0);
    QTRY_COMPARE(f.screenSaver.inhibits, 1);
    QCOMPARE(f.mixer.reads, 1);
}

void TestViewSchedule::firstTickSeesStoredState_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<bool>("shutsDown");
    QTest::newRow("tasks loaded: the bell starts") << "" << QByteArray() << true << false;
    QTest::newRow("holidays loaded: today is off")
        << "date.ini" << QByteArray("[Holiday]\r\nDate0=2026-12-23\r\n[The number of date]\r\nquantity=1\r\n")
        << false << false;
    QTest::newRow("weekday boxes loaded: Wednesday is off")
        << "Check control.ini" << QByteArray("[Check control]\r\nWednesday=1\r\n") << false << false;
    QTest::newRow("shutdown time and box loaded")
        << "Timer time setting.ini" << QByteArray("[Timer time setting]\r\nShutdown time=10:00:01\r\n")
        << true << true;
}

void TestViewSchedule::firstTickSeesStoredState()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, text);
    QFETCH(bool, starts);
    QFETCH(bool, shutsDown);
    ViewFixture f;
    f.write(QStringLiteral("song.ini"), kBellAt1);
    f.write(QStringLiteral("Check control.ini"), "[Check control]\r\nWhether to perform shutdown time=1\r\n");
    if (!file.isEmpty())
        f.write(file, file == QLatin1String("Check control.ini")
                          ? text + "Whether to perform shutdown time=1\r\n"
                          : text);
    f.start();
    Tick(f);
    QCOMPARE(f.playback().TaskName(), starts ? QStringLiteral("Bell") : QString());
    QCOMPARE(f.power.powerOffs, shutsDown ? 1 : 0);
}

void TestViewSchedule::taskPlaysFromItsSecondToItsEnd()
{
    ViewFixture f;
    f.write(QStringLiteral("song.ini"), kBellAt1);
    QVERIFY(WritePlaylist(QStringLiteral("Bell"),
                          {QStringLiteral("/media/a.mp3"), QStringLiteral("/media/b.mp3")}));
    MainForm& view = f.start();
    f.timers().PollClock(); // 10:00:00: nothing yet
    QVERIFY(f.playback().TaskName().isEmpty());

    Tick(f); // 10:00:01
    QCOMPARE(f.playback().TaskName(), QStringLiteral("Bell"));
    QVERIFY(f.timers().IsRunning(TimerId::DefaultOutput));
    QVERIFY(f.control<QRadioButton>(FormId::LoopRadio)->isChecked());
    auto* playlist = f.control<QListWidget>(FormId::Playlist);
    QCOMPARE(playlist->count(), 2);
    // The first entry opens in the start second itself, not at the first poll.
    QCOMPARE(f.media.opened, QStringList{QStringLiteral("/media/a.mp3")});
    QVERIFY(f.read(QStringLiteral("tocsin.log")).contains("10:00:01 entry opened: /media/a.mp3"));
    QCOMPARE(f.control<QLineEdit>(FormId::CurrentTask)->text(), QStringLiteral("Bell"));
    QCOMPARE(f.mixer.sets, QList<std::uint32_t>{30000});
    QCOMPARE(f.control<QSlider>(FormId::VolumeSlider)->value(), 30000);
    QCOMPARE(f.control<QLabel>(FormId::VolumeLabel)->text(), QStringLiteral("30000"));

    f.clock.advance(3s);
    f.timers().FireTimer(TimerId::DefaultOutput); // a is still playing: the poll leaves it
    QCOMPARE(f.media.opened, QStringList{QStringLiteral("/media/a.mp3")});
    f.media.active = false; // a ended
    f.clock.advance(3s);
    f.timers().FireTimer(TimerId::DefaultOutput);
    QCOMPARE(f.media.opened, (QStringList{QStringLiteral("/media/a.mp3"), QStringLiteral("/media/b.mp3")}));

    Tick(f, 26s); // 10:00:30: the seconds up to the end second are caught up in order
    QVERIFY(!f.timers().IsRunning(TimerId::DefaultOutput));
    QCOMPARE(view.Player().currentPosition(), 0.0);
}

void TestViewSchedule::oneSecondTaskIsHeard()
{
    ViewFixture f;
    f.write(QStringLiteral("song.ini"),
            SongIni({{"Short", "10:00:01", "10:00:02", "30000", "Every day", "Sequential play"}}));
    QVERIFY(WritePlaylist(QStringLiteral("Short"), {QStringLiteral("/media/bell.wav")}));
    MainForm& view = f.start();
    Tick(f); // 10:00:01
    QCOMPARE(f.media.opened, QStringList{QStringLiteral("/media/bell.wav")});
    QVERIFY(view.Player().currentPosition() > 0);
    Tick(f); // 10:00:02: its end second stops it
    QCOMPARE(view.Player().currentPosition(), 0.0);
    QVERIFY(!f.timers().IsRunning(TimerId::DefaultOutput));
    const QByteArray log = f.read(QStringLiteral("tocsin.log"));
    QVERIFY2(log.contains("10:00:01 entry opened: /media/bell.wav"), log.constData());
}

void TestViewSchedule::stopButton()
{
    ViewFixture f;
    f.write(QStringLiteral("song.ini"), kBellAt1);
    QVERIFY(WritePlaylist(QStringLiteral("Bell"), {QStringLiteral("/media/a.mp3")}));
    MainForm& view = f.start();
    Tick(f);
    QVERIFY(view.Player().currentPosition() > 0);
    QTest::mouseClick(view.Control(FormId::StopPlaying), Qt::LeftButton);
    QVERIFY(!f.timers().IsRunning(TimerId::DefaultOutput));
    QCOMPARE(view.Player().currentPosition(), 0.0);
    QVERIFY2(f.timers().IsRunning(TimerId::StartCheck), "the scheduler goes on");
}

// The player in the form shows what the scheduler plays on the default output, not only what its
// own play button started: its position moves with the bell's.
void TestViewSchedule::embeddedPlayerFollowsTheScheduledTask()
{
    ViewFixture f;
    f.write(QStringLiteral("song.ini"), kBellAt1);
    QVERIFY(WritePlaylist(QStringLiteral("Bell"), {QStringLiteral("/media/a.mp3")}));
    MainForm& view = f.start();
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto* slider = view.Player().findChild<QSlider*>();
    QVERIFY(slider);
    auto* time = view.Player().findChild<QLabel*>();
    QVERIFY(time);
    QCOMPARE(time->text(), QStringLiteral("0:00"));
    f.media.duration = 95;
    Tick(f); // 10:00:01: the scheduler starts the bell
    QCOMPARE(f.media.opened, QStringList{QStringLiteral("/media/a.mp3")});
    QCOMPARE(slider->maximum(), 95);
    for (const double at : {12.4, 71.0}) {
        f.media.position = at;
        QTRY_COMPARE(slider->value(), static_cast<int>(at));
    }
    QCOMPARE(time->text(), QStringLiteral("1:11"));
    Tick(f, 29s); // 10:00:30: its end second
    QCOMPARE(slider->value(), 0);
    QCOMPARE(time->text(), QStringLiteral("0:00"));
}

void TestViewSchedule::playModeClickSteersThePlayingTask_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<FormId>("radio");
    QTest::addColumn<bool>("playsOn");
    QTest::newRow("Loop clicked in a Sequential pass: the one entry plays again")
        << "Sequential play" << FormId::LoopRadio << true;
    QTest::newRow("Sequential clicked in a Loop task: the pass ends after the entry")
        << "Loop Playback" << FormId::SequentialRadio << false;
}

void TestViewSchedule::playModeClickSteersThePlayingTask()
{
    QFETCH(QString, mode);
    QFETCH(FormId, radio);
    QFETCH(bool, playsOn);
    ViewFixture f;
    f.write(QStringLiteral("song.ini"),
            SongIni({{"Bell", "10:00:01", "10:00:30", "30000", "Every day", mode}}));
    QVERIFY(WritePlaylist(QStringLiteral("Bell"), {QStringLiteral("/media/a.mp3")}));
    f.start();
    Tick(f);
    QCOMPARE(f.media.opened.size(), qsizetype(1));
    QTest::mouseClick(f.control<QRadioButton>(radio), Qt::LeftButton);
    QVERIFY(f.control<QRadioButton>(radio)->isChecked());
    f.media.active = false; // a ended
    // A Loop task counted nothing yet: its first Sequential poll plays the entry once more.
    const int polls = mode == QLatin1String("Loop Playback") ? 2 : 1;
    for (int i = 0; i < polls; ++i) {
        f.clock.advance(3s);
        f.timers().FireTimer(TimerId::DefaultOutput);
        f.media.active = false;
    }
    QCOMPARE(f.timers().IsRunning(TimerId::DefaultOutput), playsOn);
    QCOMPARE(f.media.opened.size(), qsizetype(playsOn ? 2 : polls));
}

void TestViewSchedule::shutdown_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::newRow("accepted: timers stay stopped") << true;
    QTest::newRow("refused: timers start again and the user is told") << false;
}

void TestViewSchedule::shutdown()
{
    QFETCH(bool, accepted);
    ViewFixture f;
    f.power.offOk = accepted;
    f.write(QStringLiteral("song.ini"), kBellAt1);
    f.write(QStringLiteral("Check control.ini"), "[Check control]\r\nWhether to perform shutdown time=1\r\n");
    f.write(QStringLiteral("Timer time setting.ini"), "[Timer time setting]\r\nShutdown time=10:00:02\r\n");
    QVERIFY(WritePlaylist(QStringLiteral("Bell"), {QStringLiteral("/media/a.mp3")}));
    MainForm& view = f.start();
    Tick(f);
    QVERIFY(view.Player().currentPosition() > 0);
    Tick(f); // 10:00:02
    QCOMPARE(f.power.powerOffs, 1);
    QCOMPARE(view.Player().currentPosition(), 0.0);
    QVERIFY(!f.timers().IsRunning(TimerId::DefaultOutput));
    for (TimerId id : {TimerId::StartCheck, TimerId::EndCheck, TimerId::ShutdownCheck})
        QCOMPARE(f.timers().IsRunning(id), !accepted);
    if (accepted) {
        QVERIFY(f.messages.shown.isEmpty());
        return;
    }
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.messages.shown[0].text.contains(QStringLiteral("not allowed")));
    QVERIFY(f.read(QStringLiteral("tocsin.log")).contains("shutdown refused"));
}

void TestViewSchedule::refusalBoxNobodyAnswers()
{
    // The refusal box stays open for a day: the bells go on, and the next day's refusal is
    // logged without a second box on top of the first.
    ViewFixture f;
    f.power.offOk = false;
    f.write(QStringLiteral("song.ini"),
            SongIni({{"Bell", "10:00:01", "10:00:30", "30000", "Every day", "Loop Playback"},
                     {"Later", "10:00:10", "10:00:20", "30000", "Every day", "Loop Playback"}}));
    f.write(QStringLiteral("Check control.ini"), "[Check control]\r\nWhether to perform shutdown time=1\r\n");
    f.write(QStringLiteral("Timer time setting.ini"), "[Timer time setting]\r\nShutdown time=10:00:02\r\n");
    QVERIFY(WritePlaylist(QStringLiteral("Bell"), {QStringLiteral("/media/bell.mp3")}));
    QVERIFY(WritePlaylist(QStringLiteral("Later"), {QStringLiteral("/media/later.mp3")}));
    f.start();
    int boxesWhileOpen = -1;
    QStringList openedWhileOpen;
    f.messages.whileOpen = [&] {
        Tick(f, 8s); // 10:00:10
        openedWhileOpen = f.media.opened;
        while (f.clock.now() < At("2026-12-24 09:59:00"))
            Tick(f, 30s);
        while (f.clock.now() < At("2026-12-24 10:00:05"))
            Tick(f);
        boxesWhileOpen = f.messages.shown.size();
    };
    Tick(f);
    Tick(f); // 10:00:02: refused, and the box stays open until whileOpen returns
    QCOMPARE(f.power.powerOffs, 2);
    QCOMPARE(openedWhileOpen.count(QStringLiteral("/media/later.mp3")), 1);
    QCOMPARE(boxesWhileOpen, 1);
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.read(QStringLiteral("tocsin.log")).count("shutdown refused"), 2);
    for (TimerId id : {TimerId::StartCheck, TimerId::EndCheck, TimerId::ShutdownCheck})
        QVERIFY(f.timers().IsRunning(id));
}

void TestViewSchedule::acceptedShutdownThatNeverCame()
{
    // logind took the request, but something (an inhibitor, a hung unit) keeps the computer on:
    // the bells go on, and one whose second came meanwhile is caught up.
    ViewFixture f;
    f.write(QStringLiteral("song.ini"),
            SongIni({{"Later", "10:01:00", "10:05:00", "30000", "Every day", "Loop Playback"}}));
    f.write(QStringLiteral("Check control.ini"), "[Check control]\r\nWhether to perform shutdown time=1\r\n");
    f.write(QStringLiteral("Timer time setting.ini"), "[Timer time setting]\r\nShutdown time=10:00:02\r\n");
    QVERIFY(WritePlaylist(QStringLiteral("Later"), {QStringLiteral("/media/later.mp3")}));
    f.start();
    Tick(f);
    Tick(f); // 10:00:02: accepted
    QCOMPARE(f.power.powerOffs, 1);
    QVERIFY(!f.timers().IsRunning(TimerId::StartCheck));
    Tick(f, 120s);
    QVERIFY(f.media.opened.isEmpty());
    f.timers().FireTimer(TimerId::PowerOffOverdue);
    f.timers().PollClock();
    for (TimerId id : {TimerId::StartCheck, TimerId::EndCheck, TimerId::ShutdownCheck})
        QVERIFY(f.timers().IsRunning(id));
    QVERIFY(!f.timers().IsRunning(TimerId::PowerOffOverdue));
    QCOMPARE(f.media.opened, QStringList{QStringLiteral("/media/later.mp3")});
    QVERIFY(f.read(QStringLiteral("tocsin.log")).contains("shutdown accepted, but the computer is still on"));
    QCOMPARE(f.power.powerOffs, 1);
}

void TestViewSchedule::lateAnswerToShutdown_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::newRow("refused after 5 s: the seconds of the wait are caught up") << false;
    QTest::newRow("accepted after 5 s: nothing rings") << true;
}

void TestViewSchedule::lateAnswerToShutdown()
{
    // logind may take up to its time-out to answer. A refusal must not lose the bells whose
    // start or end second came while the question was open.
    QFETCH(bool, accepted);
    ViewFixture f;
    f.power.offOk = accepted;
    f.power.offAnswersLater = true;
    f.write(QStringLiteral("song.ini"),
            SongIni({{"Bell", "10:00:05", "10:00:30", "30000", "Every day", "Loop Playback"},
                     {"Short", "10:00:03", "10:00:04", "30000", "Every day", "Sequential play"}}));
    f.write(QStringLiteral("Check control.ini"), "[Check control]\r\nWhether to perform shutdown time=1\r\n");
    f.write(QStringLiteral("Timer time setting.ini"), "[Timer time setting]\r\nShutdown time=10:00:02\r\n");
    QVERIFY(WritePlaylist(QStringLiteral("Bell"), {QStringLiteral("/media/bell.mp3")}));
    QVERIFY(WritePlaylist(QStringLiteral("Short"), {QStringLiteral("/media/short.wav")}));
    MainForm& view = f.start();
    Tick(f);
    Tick(f); // 10:00:02: the shutdown is asked for
    QCOMPARE(f.power.powerOffs, 1);
    for (int i = 0; i < 5; ++i)
        Tick(f); // up to 10:00:07, no answer yet
    QVERIFY(f.media.opened.isEmpty());
    f.power.answerOff();
    f.timers().PollClock();
    Tick(f);
    Tick(f); // 10:00:09

    const QByteArray log = f.read(QStringLiteral("tocsin.log"));
    QCOMPARE(f.power.powerOffs, 1);
    for (TimerId id : {TimerId::StartCheck, TimerId::EndCheck, TimerId::ShutdownCheck})
        QCOMPARE(f.timers().IsRunning(id), !accepted);
    if (accepted) {
        QVERIFY2(!log.contains("task started"), log.constData());
        QVERIFY(f.media.opened.isEmpty());
        QVERIFY(f.playback().TaskName().isEmpty());
        return;
    }
    // Each once, at its own second, in order; the short one also ended at its own second.
    QCOMPARE(f.media.opened,
             (QStringList{QStringLiteral("/media/short.wav"), QStringLiteral("/media/bell.mp3")}));
    QCOMPARE(log.count("task started"), 2);
    QVERIFY2(log.contains("task started: \"Short\" (slot 1) at 2026-12-23 10:00:03, by catch-up"),
             log.constData());
    QVERIFY2(log.contains("task ended: end second 2026-12-23 10:00:04 of \"Short\""), log.constData());
    QVERIFY2(log.contains("task started: \"Bell\" (slot 0) at 2026-12-23 10:00:05, by catch-up"),
             log.constData());
    QCOMPARE(f.playback().TaskName(), QStringLiteral("Bell"));
    QVERIFY(view.Player().currentPosition() > 0);
}

void TestViewSchedule::clicksCountFromTheNextEvent_data()
{
    QTest::addColumn<QList<FormId>>("clicks"); // controls clicked at 10:00:00, in order
    QTest::addColumn<bool>("starts");
    QTest::addColumn<bool>("shutsDown");
    QTest::newRow("nothing clicked") << QList<FormId>{} << true << false;
    QTest::newRow("Wed ticked") << QList<FormId>{FormId::HolidayCheck, FormId::Wednesday} << false << false;
    QTest::newRow("Wed ticked and unticked")
        << QList<FormId>{FormId::HolidayCheck, FormId::Wednesday, FormId::Wednesday} << true << false;
    QTest::newRow("today added as a holiday")
        << QList<FormId>{FormId::HolidayCheck, FormId::AddHoliday} << false << false;
    QTest::newRow("shutdown time set, box ticked")
        << QList<FormId>{FormId::SaveShutdown, FormId::ShutdownBox} << true << true;
    QTest::newRow("shutdown time set, box left") << QList<FormId>{FormId::SaveShutdown} << true << false;
}

void TestViewSchedule::clicksCountFromTheNextEvent()
{
    // The scheduler reads the boxes, the holiday table and the shutdown time at every event, so
    // a click made just before a start second decides that second.
    QFETCH(QList<FormId>, clicks);
    QFETCH(bool, starts);
    QFETCH(bool, shutsDown);
    ViewFixture f;
    f.write(QStringLiteral("song.ini"), kBellAt1);
    MainForm& view = f.start();
    f.messages.answers = {MessageBoxes::Answer::Yes};
    qobject_cast<QTimeEdit*>(view.Control(FormId::ShutdownTime))->setTime(QTime(10, 0, 1));
    for (FormId id : clicks) {
        QWidget* w = view.Control(id);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, w->height() / 2));
    }
    Tick(f); // 10:00:01
    QCOMPARE(f.playback().TaskName(), starts ? QStringLiteral("Bell") : QString());
    QCOMPARE(f.power.powerOffs, shutsDown ? 1 : 0);
}

void TestViewSchedule::restartInsideTheWindow_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("end");    // the task's end time; it starts at 10:00:01
    QTest::addColumn<QString>("before"); // how the first run left it: "playing", "pass over", "stopped"
    QTest::addColumn<bool>("resumed");
    QTest::newRow("Sequential still playing at the crash: resumed") << "Sequential play"
                                                                    << "10:00:30"
                                                                    << "playing" << true;
    QTest::newRow("Sequential pass already over: not rung again") << "Sequential play"
                                                                  << "10:00:30"
                                                                  << "pass over" << false;
    QTest::newRow("Loop stopped by the user: not rung again") << "Loop Playback"
                                                              << "10:00:30"
                                                              << "stopped" << false;
    QTest::newRow("Loop still playing at the crash: resumed") << "Loop Playback"
                                                              << "10:00:30"
                                                              << "playing" << true;
    QTest::newRow("end equal to the start (the Add dialog's defaults): never resumed")
        << "Sequential play"
        << "10:00:01"
        << "pass over" << false;
}

void TestViewSchedule::restartInsideTheWindow()
{
    // The first run dies without a word (kill -9); only what it wrote on its way is left.
    QFETCH(QString, mode);
    QFETCH(QString, end);
    QFETCH(QString, before);
    QFETCH(bool, resumed);
    ViewFixture f;
    f.write(QStringLiteral("song.ini"), SongIni({{"Bell", "10:00:01", end, "30000", "Every day", mode}}));
    QVERIFY(WritePlaylist(QStringLiteral("Bell"),
                          {QStringLiteral("/media/a.mp3"), QStringLiteral("/media/b.mp3")}));
    MainForm& first = f.start();
    f.timers().PollClock(); // 10:00:00
    Tick(f);                // 10:00:01: the first entry opens
    QCOMPARE(f.media.opened.size(), 1);
    if (before == "pass over") {
        for (int poll = 0; poll < 2; ++poll) { // the second entry, then the end of the pass
            f.media.active = false;
            f.clock.advance(3s);
            f.timers().FireTimer(TimerId::DefaultOutput);
        }
        QCOMPARE(f.media.opened.size(), 2);
        QVERIFY(!f.timers().IsRunning(TimerId::DefaultOutput));
    } else if (before == "stopped") {
        QTest::mouseClick(first.Control(FormId::StopPlaying), Qt::LeftButton);
    }
    const std::unique_ptr<SchedulingHost> crashedHost = std::move(f.host);
    const std::unique_ptr<MainForm> crashed = std::move(f.view);
    for (TimerId id : {TimerId::StartCheck, TimerId::EndCheck, TimerId::ShutdownCheck, TimerId::ResumeCheck,
                       TimerId::DefaultOutput})
        crashedHost->Timers().KillTimer(id); // a dead process ticks no more
    f.media.active = false;                  // and its sound died with it

    f.clock.advance(5s);
    f.start();
    f.timers().PollClock();
    QCOMPARE(f.playback().TaskName(), resumed ? QStringLiteral("Bell") : QString());
    QCOMPARE(f.read(QStringLiteral("tocsin.log")).count("by resume"), resumed ? 1 : 0);
}

QTEST_MAIN(TestViewSchedule)
#include "TestViewSchedule.moc"
