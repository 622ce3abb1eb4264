#include "FrameFixture.h"
#include "app/Commands.h"
#include "controls/DayTimelineWidget.h"
#include "editing/TaskDialog.h"
#include "schedule/TimerHost.h"
#include "view/TodayScheduleDialog.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace std::chrono_literals;

namespace {

// The fixture's clock stands at 2026-12-23 10:00:00, a Wednesday.
const QByteArray kDay =
    SongIni({{"assembly", "08:00:00", "08:20:00", "60000", "Every day", "Sequential play"},
             {"break bell", "10:00:05", "10:00:20", "60000", "Every day", "Sequential play"},
             {"lunch", "12:30:00", "12:35:00", "60000", "Wednesday", "Loop Playback"},
             {"twin", "12:30:00", "12:40:00", "60000", "Every day", "Loop Playback"},
             {"friday", "13:00:00", "13:05:00", "60000", "Friday", "Loop Playback"}});

struct Fixture : FrameFixture {
    Fixture()
    {
        view.write(QStringLiteral("song.ini"), kDay);
        for (const char* name : {"assembly", "break bell", "lunch", "twin"})
            view.write(QString::fromLatin1(name) + QStringLiteral(".ini"),
                       "[Song]\r\nSong name0=/bells/x.wav\r\n[Number of multimedia files]\r\nNumber=1\r\n");
        view.write(QStringLiteral("tocsin.log"),
                   "2026-12-23 08:00:00 task started: \"assembly\" (slot 0) at 2026-12-23 08:00:00, by start "
                   "second\n"
                   "2026-12-23 08:00:00 entry failed: /bells/x.wav (Resource not found.)\n");
        start();
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
    }
    void tick(std::chrono::seconds by = 1s)
    {
        view.clock.advance(by);
        view.timers().PollClock();
    }
    QString nextPane() const { return frame.StatusPane(1)->text(); }
    TodayScheduleDialog* window() const { return frame.findChild<TodayScheduleDialog*>(); }
    // "name=colour" of every bar the window shows.
    QStringList bars() const
    {
        QStringList out;
        for (const TimelineBar& b : window()->Timeline()->Bars())
            out << b.label + u'=' + b.fill.name();
        return out;
    }
};

} // namespace

// View(&V) > "Today's schedule": the day of the stored tasks as the scheduler will run it and
// as the log says it ran, kept up to date by the ticker, and the next bell in the status bar.
class TestTodaySchedule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nextBellInTheStatusBar();
    void ctrlTOpensTheDay();
    void opensWithinTheScreen();
    void followsTheTicker();
    void doubleClickModifies();
    void closedWindowIsGone();
    void outputsHaveLanesAndStopButtons();
    void aFailureShowsOnItsOwnOutputsLane();
    void playingIsPreparedBeforeTheBell();
    void anExamDayAndTheDaysAround();
};

void TestTodaySchedule::nextBellInTheStatusBar()
{
    Fixture f;
    f.tick(0s);
    QCOMPARE(f.nextPane(), QStringLiteral("Next: break bell 10:00:05"));
    f.tick(5s); // the break bell starts
    QCOMPARE(f.nextPane(), QStringLiteral("Next: lunch 12:30:00"));
    f.tick(3h);
    QCOMPARE(f.nextPane(), QString()); // nothing left today
}

void TestTodaySchedule::ctrlTOpensTheDay()
{
    Fixture f;
    f.tick(0s);
    QVERIFY(!f.window());
    QTest::keyClick(&f.frame, Qt::Key_T, Qt::ControlModifier);
    QVERIFY(f.window());
    QVERIFY(QTest::qWaitForWindowExposed(f.window()));
    QCOMPARE(f.window()->windowTitle(), QStringLiteral("Today's schedule"));
    const QString red = BarStateColour(BarState::Failed).name();
    const QString blue = BarStateColour(BarState::ToCome).name();
    const QString grey = BarStateColour(BarState::WillNotRing).name();
    QCOMPARE(f.bars(), (QStringList{"08:00:00 assembly=" + red, "10:00:05 break bell=" + blue,
                                    "12:30:00 lunch=" + blue, "12:30:00 twin=" + grey}));
    QCOMPARE(f.window()->Timeline()->NowSecond(), 10 * 3600);
    QVERIFY(f.window()->Timeline()->Bars().at(0).details.contains(QStringLiteral("Resource not found.")));
    QVERIFY2(f.window()->Timeline()->Bars().at(0).details.contains(QStringLiteral("volume 60000 (92 %)")),
             qPrintable(f.window()->Timeline()->Bars().at(0).details));
}

void TestTodaySchedule::opensWithinTheScreen()
{
    Fixture f;
    f.tick(0s);
    QTest::keyClick(&f.frame, Qt::Key_T, Qt::ControlModifier);
    QVERIFY(QTest::qWaitForWindowExposed(f.window()));
    const QRect available = f.window()->screen()->availableGeometry();
    QVERIFY2(available.contains(f.window()->frameGeometry()),
             qPrintable(QStringLiteral("%1x%2 on a %3x%4 screen")
                            .arg(f.window()->frameGeometry().width())
                            .arg(f.window()->frameGeometry().height())
                            .arg(available.width())
                            .arg(available.height())));
}

void TestTodaySchedule::followsTheTicker()
{
    Fixture f;
    f.tick(0s);
    f.trigger(Command::TodaySchedule);
    QVERIFY(QTest::qWaitForWindowExposed(f.window()));
    f.tick(5s);
    QCOMPARE(f.window()->Timeline()->NowSecond(), 10 * 3600 + 5);
    QCOMPARE(f.bars().at(1), "10:00:05 break bell=" + BarStateColour(BarState::Playing).name());
    f.tick(15s); // its end second
    QCOMPARE(f.bars().at(1), "10:00:05 break bell=" + BarStateColour(BarState::Done).name());
    QCOMPARE(f.window()->Timeline()->NowSecond(), 10 * 3600 + 20);
}

void TestTodaySchedule::doubleClickModifies()
{
    Fixture f;
    f.tick(0s);
    f.trigger(Command::ShowToday); // the table hides the Friday task; any shown task will do
    f.trigger(Command::TodaySchedule);
    DayTimelineWidget* timeline = f.window()->Timeline();
    QVERIFY(QTest::qWaitForWindowExposed(f.window()));
    QString name;
    QTimer::singleShot(0, [&name] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            if (auto* edit =
                    dialog->findChild<QLineEdit*>(TaskDialog::ControlName(TaskDialogId::Name))) // the name
                name = edit->text();
            dialog->reject();
        }
    });
    QTest::mouseDClick(timeline, Qt::LeftButton, {}, timeline->Layout().bars.at(2).bar.center());
    QCOMPARE(name, QStringLiteral("lunch"));
}

void TestTodaySchedule::closedWindowIsGone()
{
    Fixture f;
    f.tick(0s);
    f.trigger(Command::TodaySchedule);
    QPointer<TodayScheduleDialog> window = f.window();
    QVERIFY(window);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
    f.tick(5s); // seconds go on with no window to draw
    QCOMPARE(f.nextPane(), QStringLiteral("Next: lunch 12:30:00"));
}

// Tasks on other outputs: a lane each, a task on an output the server does not list is shown as
// failed, and each output other than the default one has its own stop button.
void TestTodaySchedule::outputsHaveLanesAndStopButtons()
{
    FrameFixture f;
    f.view.outputs.listed = {{"campus", "Campus speakers"}};
    f.view.write(QStringLiteral("song.ini"),
                 SongIni({{"bell", "10:00:05", "10:00:30", "60000", "Every day", "Loop Playback"},
                          {"yard", "10:00:05", "10:00:30", "40000", "Every day", "Loop Playback", "campus"},
                          {"hall", "10:00:05", "10:00:30", "40000", "Every day", "Loop Playback", "gone"}}));
    for (const char* name : {"bell", "yard", "hall"})
        f.view.write(QString::fromLatin1(name) + QStringLiteral(".ini"),
                     "[Song]\r\nSong name0=/bells/x.wav\r\n[Number of multimedia files]\r\nNumber=1\r\n");
    f.start();
    f.frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.frame));
    f.view.clock.advance(5s);
    f.view.timers().PollClock(); // 10:00:05: all three start
    f.trigger(Command::TodaySchedule);
    auto* window = f.frame.findChild<TodayScheduleDialog*>();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const auto stateOf = [window](const QString& lane) {
        for (const TimelineBar& b : window->Timeline()->Bars())
            if (b.lane == lane)
                return b.fill.name();
        return QString();
    };
    const QString playing = BarStateColour(BarState::Playing).name();
    QCOMPARE(stateOf(QString()), playing);
    QCOMPARE(stateOf("campus"), playing);
    QCOMPARE(stateOf("gone"), BarStateColour(BarState::Failed).name());

    auto* stopCampus = window->findChild<QPushButton*>(QStringLiteral("stop:campus"));
    QVERIFY(stopCampus);
    QCOMPARE(stopCampus->text(), QStringLiteral("Stop on campus"));
    QVERIFY(window->findChild<QPushButton*>(QStringLiteral("stop:gone")));
    QVERIFY(!window->findChild<QPushButton*>(QStringLiteral("stop:")));
    QTest::mouseClick(stopCampus, Qt::LeftButton);
    QVERIFY(!f.view.outputs.engines["campus"]->active);
    QVERIFY(f.view.media.active); // the default output plays on
    QCOMPARE(stateOf("campus"), BarStateColour(BarState::Done).name());
    QVERIFY(f.view.read(QStringLiteral("tocsin.log")).contains("task ended: \"yard\" by the stop button"));
}

// Three outputs play at once and each starts after the one before; an entry of the first fails
// after the others started, then one of the default output's after the last output's start. The
// log the players wrote gives each failure to the task on its own output.
void TestTodaySchedule::aFailureShowsOnItsOwnOutputsLane()
{
    FrameFixture f;
    f.view.outputs.listed = {{"campus", "Campus speakers"}, {"hall", "Hall"}};
    f.view.write(QStringLiteral("song.ini"),
                 SongIni({{"bell", "10:00:06", "10:00:30", "60000", "Every day", "Loop Playback"},
                          {"yard", "10:00:05", "10:00:30", "40000", "Every day", "Loop Playback", "campus"},
                          {"music", "10:00:07", "10:00:30", "40000", "Every day", "Loop Playback", "hall"}}));
    for (const char* name : {"bell", "yard", "music"})
        f.view.write(QString::fromLatin1(name) + QStringLiteral(".ini"),
                     "[Song]\r\nSong name0=/bells/x.wav\r\n[Number of multimedia files]\r\nNumber=1\r\n");
    f.start();
    f.frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.frame));
    for (int s = 0; s < 7; ++s) { // to 10:00:07: yard, then bell, then music start
        f.view.clock.advance(1s);
        f.view.timers().PollClock();
    }
    QVERIFY(f.view.outputs.engines.contains("campus"));
    Q_EMIT f.view.outputs.engines["campus"]->Failed(QStringLiteral("Could not read"));
    Q_EMIT f.view.media.Failed(QStringLiteral("Resource not found."));
    f.trigger(Command::TodaySchedule);
    auto* window = f.frame.findChild<TodayScheduleDialog*>();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const auto barOn = [window](const QString& lane) {
        for (const TimelineBar& b : window->Timeline()->Bars())
            if (b.lane == lane)
                return b;
        return TimelineBar{};
    };
    const QString failed = BarStateColour(BarState::Failed).name();
    QCOMPARE(barOn(QString()).label + u'=' + barOn(QString()).fill.name(), "10:00:06 bell=" + failed);
    QVERIFY2(barOn(QString()).details.contains("Resource not found."), qPrintable(barOn(QString()).details));
    QCOMPARE(barOn("campus").label + u'=' + barOn("campus").fill.name(), "10:00:05 yard=" + failed);
    QVERIFY2(barOn("campus").details.contains("Could not read"), qPrintable(barOn("campus").details));
    QCOMPARE(barOn("hall").label + u'=' + barOn("hall").fill.name(),
             "10:00:07 music=" + BarStateColour(BarState::Playing).name());
    // The default output's lines read as they always did.
    const QByteArray log = f.view.read(QStringLiteral("tocsin.log"));
    QVERIFY2(log.contains(" entry failed: /bells/x.wav (Could not read) on output \"campus\"\n"),
             log.constData());
    QVERIFY2(log.contains(" entry failed: /bells/x.wav (Resource not found.)\n"), log.constData());
    QVERIFY2(log.contains(" entry opened: /bells/x.wav\n"), log.constData());
}

// The media framework is loaded when a bell comes near, not at start-up, and before the bell's
// second, so that its sound costs no set-up.
void TestTodaySchedule::playingIsPreparedBeforeTheBell()
{
    Fixture f; // 10:00:00, the break bell at 10:00:05
    f.tick(1s);
    QVERIFY(f.view.media.prepared > 0);
    QVERIFY(f.view.media.opened.isEmpty());
    f.tick(4s);
    QCOMPARE(f.view.media.opened, QStringList{QStringLiteral("/bells/x.wav")});
    f.tick(20s); // the break bell has ended; lunch is at 12:30
    const int prepared = f.view.media.prepared;
    f.tick(60s);
    f.tick(60s);
    QCOMPARE(f.view.media.prepared, prepared);
    f.tick(2h + 25min); // 12:27:25
    QVERIFY(f.view.media.prepared > prepared);
}

// 2026-12-23 runs "Exam" by a range: the status bar says so, the window's heading says where it
// comes from, and its picker shows the days around as they will run.
void TestTodaySchedule::anExamDayAndTheDaysAround()
{
    FrameFixture f;
    f.view.write(QStringLiteral("song.ini"),
                 SongIni({{"normal bell", "11:00:00", "11:00:10", "60000", "Every day", "Sequential play"},
                          {"exam bell", "11:30:00", "11:30:10", "60000", "Every day", "Sequential play", "",
                           "Exam"}}));
    f.view.write(QStringLiteral("schedules.ini"),
                 "[Names]\r\nName0=Exam\r\n[Dates]\r\n2026-12-21..2026-12-23=Exam\r\n");
    for (const char* name : {"normal bell", "exam bell"})
        f.view.write(QString::fromLatin1(name) + QStringLiteral(".ini"),
                     "[Song]\r\nSong name0=/bells/x.wav\r\n[Number of multimedia files]\r\nNumber=1\r\n");
    f.view.write(QStringLiteral("date.ini"),
                 "[Holiday]\r\nDate0=2026-12-25\r\n[The number of date]\r\nquantity=1\r\n");
    f.start();
    f.view.timers().PollClock();
    QCOMPARE(f.frame.StatusPane(1)->text(), QStringLiteral("Today: Exam   Next: exam bell 11:30:00"));

    f.trigger(Command::TodaySchedule);
    auto* window = f.frame.findChild<TodayScheduleDialog*>();
    QVERIFY(window);
    const auto heading = [&] { return window->Timeline()->Heading(); };
    const auto names = [&] {
        QStringList out;
        for (const TimelineBar& b : window->Timeline()->Bars())
            out << b.label;
        return out;
    };
    QCOMPARE(heading(), QStringLiteral("Wednesday 2026-12-23 \u2014 Exam (21\u201323 December)"));
    QCOMPARE(names(), QStringList{"11:30:00 exam bell"});

    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("tomorrow")), Qt::LeftButton);
    QCOMPARE(heading(), QStringLiteral("Thursday 2026-12-24 \u2014 Normal"));
    QCOMPARE(names(), QStringList{"11:00:00 normal bell"});
    QCOMPARE(window->Timeline()->NowSecond(), -1);
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("nextDay")), Qt::LeftButton);
    QCOMPARE(heading(),
             QStringLiteral("Friday 2026-12-25 \u2014 Normal: it is a holiday, nothing rings that day"));
    QCOMPARE(window->Timeline()->Bars().at(0).details,
             QStringLiteral(
                 "normal bell\n11:00:00 to 11:00:10, volume 60000 (92 %)\nWill not ring: it is a holiday"));

    auto* day = window->findChild<QDateEdit*>(QStringLiteral("day"));
    day->setFocus();
    QTest::keyClick(day, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(day, QStringLiteral("2026-12-21"));
    QCOMPARE(heading(), QStringLiteral("Monday 2026-12-21 \u2014 Exam (21\u201323 December)"));
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("today")), Qt::LeftButton);
    QCOMPARE(day->date(), QDate(2026, 12, 23));
    QCOMPARE(window->Timeline()->NowSecond(), 10 * 3600);
    QCOMPARE(f.frame.StatusPane(1)->text(), QStringLiteral("Today: Exam   Next: exam bell 11:30:00"));
}

QTEST_MAIN(TestTodaySchedule)
#include "TestTodaySchedule.moc"
