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
    void anOutputThatIsNotThereSaysSoBeforehand();
    void aBellTocsinDidNotRing();
    void zoomFromTheMouseAndKeys();
    void exportWritesTheDayAsCsv();
    void aShortBellStaysInSight();
    void printGoesThroughThePrintDialog();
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
    QVERIFY2(
        f.window()->Timeline()->Bars().at(0).details.contains(QStringLiteral("started at 08:00:00, on time")),
        qPrintable(f.window()->Timeline()->Bars().at(0).details));
    QCOMPARE(
        f.window()->Timeline()->Bars().at(3).details,
        QStringLiteral("twin\n12:30:00 to 12:40:00, volume 60000 (92 %)\nWill not ring: \"lunch\", listed "
                       "earlier, starts at the same second"));
    QCOMPARE(f.window()->findChild<QLabel*>(QStringLiteral("summary"))->text(),
             QStringLiteral("Today: 4 bells \u2014 1 failed, 1 will not ring, 2 to come"));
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
    QCOMPARE(stopCampus->text(), QStringLiteral("Stop on Campus speakers"));
    QVERIFY(!window->findChild<QPushButton*>(QStringLiteral("stop:gone"))); // nothing there to stop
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

namespace {

void WritePlaylists(FrameFixture& f, const QStringList& names)
{
    for (const QString& name : names)
        f.view.write(name + QStringLiteral(".ini"),
                     "[Song]\r\nSong name0=/bells/x.wav\r\n[Number of multimedia files]\r\nNumber=1\r\n");
}

TodayScheduleDialog* OpenToday(FrameFixture& f)
{
    f.trigger(Command::TodaySchedule);
    auto* window = f.frame.findChild<TodayScheduleDialog*>();
    if (window && !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

// The form started over the files written, its first second handed out, the window opened.
TodayScheduleDialog* StartAndOpenToday(FrameFixture& f)
{
    f.start();
    f.view.timers().PollClock();
    return OpenToday(f);
}

const TimelineBar* BarNamed(TodayScheduleDialog* window, const QString& label)
{
    for (const TimelineBar& b : window->Timeline()->Bars())
        if (b.label == label)
            return &b;
    return nullptr;
}

} // namespace

// A task whose output the sound server does not list says beforehand that it will not ring, and
// its lane offers nothing to stop; lanes are named as the dialogs name outputs.
void TestTodaySchedule::anOutputThatIsNotThereSaysSoBeforehand()
{
    FrameFixture f;
    f.view.outputs.listed = {{"campus", "Campus speakers"}};
    f.view.write(
        QStringLiteral("song.ini"),
        SongIni({{"bell", "10:30:00", "10:30:10", "60000", "Every day", "Sequential play"},
                 {"yard", "10:40:00", "10:40:10", "40000", "Every day", "Sequential play", "campus"},
                 {"gym", "10:20:00", "10:20:10", "40000", "Every day", "Sequential play", "gym_speakers"}}));
    WritePlaylists(f, {"bell", "yard", "gym"});
    TodayScheduleDialog* window = StartAndOpenToday(f);
    QVERIFY(window);
    const TimelineBar* gym = BarNamed(window, QStringLiteral("10:20:00 gym"));
    QVERIFY(gym);
    QCOMPARE(gym->fill, BarStateColour(BarState::WillNotRing));
    QVERIFY2(gym->details.endsWith(QStringLiteral("\nWill not ring: output gym_speakers is not available")),
             qPrintable(gym->details));
    QCOMPARE(f.frame.StatusPane(1)->text(), QStringLiteral("Next: bell 10:30:00"));

    DayTimelineWidget* timeline = window->Timeline();
    QCOMPARE(timeline->LaneCaption(QString()), QStringLiteral("Default output"));
    QCOMPARE(timeline->LaneCaption(QStringLiteral("campus")), QStringLiteral("Campus speakers"));
    QCOMPARE(timeline->LaneCaption(QStringLiteral("gym_speakers")),
             QStringLiteral("gym_speakers (not available)"));
    QVERIFY(window->findChild<QPushButton*>(QStringLiteral("stop:campus")));
    QVERIFY(!window->findChild<QPushButton*>(QStringLiteral("stop:gym_speakers")));
}

// A past bell with no start in today's log is missed, in a colour of its own, and says why.
void TestTodaySchedule::aBellTocsinDidNotRing()
{
    FrameFixture f;
    f.view.write(QStringLiteral("song.ini"),
                 SongIni({{"early", "07:50:00", "07:50:10", "60000", "Every day", "Sequential play"},
                          {"assembly", "08:00:00", "08:20:00", "60000", "Every day", "Sequential play"}}));
    WritePlaylists(f, {"early", "assembly"});
    f.view.write(QStringLiteral("tocsin.log"),
                 "2026-12-23 08:00:00 task started: \"assembly\" (slot 1) at 2026-12-23 08:00:00, by start "
                 "second\n"
                 "2026-12-23 08:00:00 entry failed: /bells/x.wav (Resource not found.)\n");
    TodayScheduleDialog* window = StartAndOpenToday(f);
    QVERIFY(window);
    const TimelineBar* early = BarNamed(window, QStringLiteral("07:50:00 early"));
    QVERIFY(early);
    QCOMPARE(early->fill, BarStateColour(BarState::Missed));
    QVERIFY(BarStateColour(BarState::Missed) != BarStateColour(BarState::Failed));
    QVERIFY(BarStateColour(BarState::Missed) != BarStateColour(BarState::WillNotRing));
    QCOMPARE(
        early->details,
        QStringLiteral(
            "early\n07:50:00 to 07:50:10, volume 60000 (92 %)\nMissed: Tocsin was not running at 07:50:00"));
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("summary"))->text(),
             QStringLiteral("Today: 2 bells \u2014 1 failed, 1 missed"));
    bool inLegend = false;
    for (QLabel* label : window->findChildren<QLabel*>())
        inLegend = inLegend || label->text() == QStringLiteral("Missed");
    QVERIFY(inLegend);
}

// The zoom buttons, by mouse and by their keys: the whole day, school hours, and the next two
// hours, which follow the present second.
void TestTodaySchedule::zoomFromTheMouseAndKeys()
{
    Fixture f;
    f.tick(0s);
    TodayScheduleDialog* window = OpenToday(f);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    DayTimelineWidget* timeline = window->Timeline();
    const auto shown = [timeline] { return std::pair{timeline->Metrics().from, timeline->Metrics().to}; };
    const auto button = [window](const char* name) {
        return window->findChild<QPushButton*>(QString::fromLatin1(name));
    };
    for (const char* name : {"wholeDay", "schoolHours", "nextTwoHours"})
        QVERIFY2(button(name), name);
    QCOMPARE(shown(), (std::pair{0, 24 * 3600}));

    QTest::mouseClick(button("schoolHours"), Qt::LeftButton);
    QCOMPARE(shown(), (std::pair{6 * 3600, 18 * 3600}));
    QVERIFY(button("schoolHours")->isChecked());
    QVERIFY(!button("wholeDay")->isChecked());

    QTest::mouseClick(button("nextTwoHours"), Qt::LeftButton);
    QCOMPARE(shown(), (std::pair{10 * 3600, 12 * 3600}));
    QVERIFY(timeline->Layout().bars.at(2).bar.isEmpty());  // lunch, 12:30, lies beyond
    QVERIFY(!timeline->Layout().bars.at(1).bar.isEmpty()); // the break bell, 10:00:05
    QCOMPARE(timeline->Layout().bars.at(1).bar.left(), XOfSecond(timeline->Metrics(), 10 * 3600 + 5));
    f.tick(20min); // 10:20:00
    QCOMPARE(shown(), (std::pair{10 * 3600 + 15 * 60, 12 * 3600 + 20 * 60}));

    // A button's key clicks it as the mouse would, after showing it pressed for a moment.
    QTest::keyClick(window, Qt::Key_H, Qt::AltModifier);
    QTRY_COMPARE(shown(), (std::pair{0, 24 * 3600}));
    QVERIFY(button("wholeDay")->isChecked());
    QTest::keyClick(window, Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(shown(), (std::pair{6 * 3600, 18 * 3600}));
}

// The bell that rings now is a bar wide enough to see and lies over the present second's line,
// which carries the time.
void TestTodaySchedule::aShortBellStaysInSight()
{
    Fixture f;
    f.tick(0s);
    TodayScheduleDialog* window = OpenToday(f);
    QVERIFY(window);
    f.tick(10s); // 10:00:10, inside the 15 s break bell
    DayTimelineWidget* timeline = window->Timeline();
    const QRect bar = timeline->Layout().bars.at(1).bar;
    QVERIFY2(bar.width() >= 8, qPrintable(QString::number(bar.width())));
    const QImage shot = timeline->grab().toImage();
    const int x = XOfSecond(timeline->Metrics(), 10 * 3600 + 10);
    QVERIFY(bar.contains(QPoint(x, bar.center().y())));
    const QColor nowRed(220, 30, 30);
    QCOMPARE(shot.pixelColor(x, bar.top() - 2), nowRed); // the line runs above the bar
    for (int px = bar.left(); px <= bar.right(); ++px)
        QVERIFY2(shot.pixelColor(px, bar.center().y()) != nowRed, qPrintable(QString::number(px)));
    QCOMPARE(shot.pixelColor(bar.center()), BarStateColour(BarState::Playing));
    const QRect label = timeline->NowLabel(10 * 3600 + 10);
    QVERIFY(timeline->rect().contains(label));
    QVERIFY(label.width() >= timeline->fontMetrics().horizontalAdvance(QStringLiteral("10:00:10")));
    QCOMPARE(shot.pixelColor(label.left() + 1, label.top() + 1), nowRed);
    QVERIFY(label.bottom() < bar.top()); // the time is over the ruler, not over the bars
}

// Export… asks for a file (suggesting one named after the day) and writes the day as CSV,
// replacing what was there in one step; a file that cannot be written is named in a message.
void TestTodaySchedule::exportWritesTheDayAsCsv()
{
    FrameFixture f;
    f.view.outputs.listed = {{"campus", "Campus speakers"}};
    const QString odd = QStringLiteral("Bell, \"long\"");
    f.view.write(
        QStringLiteral("song.ini"),
        SongIni({{odd, "08:00:00", "08:00:10", "60000", "Every day", "Sequential play"},
                 {"plain", "11:00:00", "11:05:00", "40000", "Every day", "Sequential play", "campus"}}));
    WritePlaylists(f, {odd, "plain"});
    f.view.write(QStringLiteral("tocsin.log"),
                 "2026-12-23 08:00:00 task started: \"Bell, \"long\"\" (slot 0) at 2026-12-23 08:00:00, by "
                 "start second\n"
                 "2026-12-23 08:00:00 entry opened: /bells/x.wav\n"
                 "2026-12-23 08:00:10 task ended: end second 2026-12-23 08:00:10 of \"Bell, \"long\"\" (slot "
                 "0), playback stopped\n");
    TodayScheduleDialog* window = StartAndOpenToday(f);
    QVERIFY(window);
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("day.csv"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("what was there before\n");
    }
    auto* exportButton = window->findChild<QPushButton*>(QStringLiteral("export"));
    QVERIFY(exportButton);
    f.view.pickers.nextSaveFiles = {path};
    QTest::mouseClick(exportButton, Qt::LeftButton);
    QCOMPARE(f.view.pickers.lastSuggested, QStringLiteral("tocsin-2026-12-23.csv"));
    QFile csv(path);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QCOMPARE(
        csv.readAll(),
        QByteArray("Time,End,Name,Output,State,Reason\r\n"
                   "08:00:00,08:00:10,\"Bell, \"\"long\"\"\",Default output,Done,\"started at 08:00:00, on "
                   "time, ended at its end time 08:00:10\"\r\n"
                   "11:00:00,11:05:00,plain,Campus speakers,To come,starts at 11:00:00\r\n"));
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"day.csv"});
    QVERIFY(f.view.messages.shown.isEmpty());

    // Cancelled: nothing is written.
    QTest::mouseClick(exportButton, Qt::LeftButton);
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"day.csv"});

    const QString nowhere = out.filePath(QStringLiteral("no such folder/day.csv"));
    f.view.pickers.nextSaveFiles = {nowhere};
    QTest::mouseClick(exportButton, Qt::LeftButton);
    QCOMPARE(f.view.messages.shown.size(), 1);
    QVERIFY2(f.view.messages.shown.at(0).text.contains(nowhere),
             qPrintable(f.view.messages.shown.at(0).text));
    QCOMPARE(f.view.messages.shown.at(0).icon, MessageBoxes::Icon::Critical);
}

// Print… goes through the print dialog; answered with a PDF file, the day is printed there.
void TestTodaySchedule::printGoesThroughThePrintDialog()
{
    Fixture f;
    f.tick(0s);
    TodayScheduleDialog* window = OpenToday(f);
    QVERIFY(window);
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("day.pdf"));
    auto* print = window->findChild<QPushButton*>(QStringLiteral("print"));
    QVERIFY(print);
    QTest::mouseClick(print, Qt::LeftButton); // cancelled
    QCOMPARE(f.view.pickers.printDialogs, 1);
    QVERIFY(!QFile::exists(pdf));
    f.view.pickers.nextPrintFiles = {pdf};
    QTest::mouseClick(print, Qt::LeftButton);
    QCOMPARE(f.view.pickers.printDialogs, 2);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    QVERIFY(bytes.contains("/Type /Page"));
    QVERIFY(bytes.contains("/Subtype /Image")); // the time line as drawn
}

QTEST_MAIN(TestTodaySchedule)
#include "TestTodaySchedule.moc"
