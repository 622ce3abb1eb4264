// "Ring now" from the Operation menu, the task table's menu and a bar of Today's schedule, driven
// with the mouse: the task plays at once as its start second would, until its end second.
#include "FrameFixture.h"
#include "app/Commands.h"
#include "app/ManagedMode.h"
#include "app/StatusNotes.h"
#include "controls/DayTimelineWidget.h"
#include "controls/TaskListWidget.h"
#include "playback/Playback.h"
#include "view/FormLayout.h"
#include "view/TodayScheduleDialog.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

using namespace std::chrono_literals;

namespace {

// The fixture's clock stands at 2026-12-23 10:00:00, a Wednesday. The yard bell's window lies
// ahead (nothing resumes it at start-up); its end second, 10:00:05, comes round first.
const QByteArray kTasks =
    SongIni({{"assembly", "08:00:00", "08:20:00", "60000", "Every day", "Sequential play"},
             {"yard bell", "10:30:00", "10:00:05", "20000", "Every day", "Loop Playback", "campus"}});
constexpr int kYardBell = 1;

struct Fixture : FrameFixture {
    explicit Fixture(bool managed = false)
    {
        view.write(QStringLiteral("song.ini"), kTasks);
        for (const char* name : {"assembly", "yard bell"})
            view.write(QString::fromLatin1(name) + QStringLiteral(".ini"),
                       "[Song]\r\nSong name0=/bells/a.wav\r\nSong name1=/bells/b.wav\r\n"
                       "[Number of multimedia files]\r\nNumber=2\r\n");
        if (managed)
            view.write(QLatin1String(ManagedMode::kFileName), {});
        view.outputs.listed = {{QStringLiteral("campus"), QStringLiteral("Campus speakers")}};
        start();
        placeForm();
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        mode = std::make_unique<ManagedMode>(view.folder.path(), frame, *view.view, notes);
        tick(0s);
    }
    void tick(std::chrono::seconds by = 1s)
    {
        view.clock.advance(by);
        view.timers().PollClock();
    }
    TaskListWidget* list() const
    {
        return qobject_cast<TaskListWidget*>(view.view->Control(FormId::TaskList));
    }
    QPoint rowPoint(int row) const { return list()->visualRect(list()->model()->index(row, 1)).center(); }
    void clickRow(int row) const { QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rowPoint(row)); }
    // A right-click as the window system reports it: the press, the context-menu event, the release.
    static void rightClick(QWidget* widget, QPoint at)
    {
        QTest::mousePress(widget, Qt::RightButton, {}, at);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &menu);
        QTest::mouseRelease(widget, Qt::RightButton, {}, at);
    }
    // Clicks the item of this name in the popup menu now open.
    static void clickInPopup(const QString& itemName)
    {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction* item = menu->findChild<QAction*>(itemName);
        QVERIFY(item);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        QTRY_VERIFY(!menu->isVisible());
    }
    // Operation(&O) opened with a click on the menu bar, then "Ring now" clicked.
    void ringFromOperationMenu()
    {
        QMenuBar* bar = frame.menuBar();
        QAction* operation = bar->actions().at(0);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(operation).center());
        QMenu* menu = operation->menu();
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {},
                          menu->actionGeometry(frame.Action(Command::RingNow)).center());
        QTRY_VERIFY(!menu->isVisible());
    }
    // A right-click on the task's bar in Today's schedule, then "Ring now" in its menu.
    void ringFromTodayBar(int slot)
    {
        trigger(Command::TodaySchedule);
        auto* window = frame.findChild<TodayScheduleDialog*>();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        DayTimelineWidget* timeline = window->Timeline();
        QPoint at(-1, -1);
        for (const PlacedBar& placed : timeline->Layout().bars)
            if (timeline->Bars().at(placed.index).id == slot)
                at = placed.bar.center();
        QVERIFY(at.x() >= 0);
        rightClick(timeline, at);
        clickInPopup(QStringLiteral("ringNow"));
    }
    void ring(const QString& from, int row)
    {
        if (from == u"Operation menu") {
            clickRow(row);
            ringFromOperationMenu();
        } else if (from == u"task table menu") {
            rightClick(list()->viewport(), rowPoint(row));
            clickInPopup(QStringLiteral("ringNow"));
        } else {
            ringFromTodayBar(row);
        }
    }

    QLabel pane{QStringLiteral("Ready")};
    StatusNotes notes{pane};
    std::unique_ptr<ManagedMode> mode;
};

} // namespace

class TestRingNow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ringsAsItsStartSecondWouldUntilItsEnd_data();
    void ringsAsItsStartSecondWouldUntilItsEnd();
    void stopEndsARing();
    void nothingPickedIsTold();
};

void TestRingNow::ringsAsItsStartSecondWouldUntilItsEnd_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("managed");
    for (const char* from : {"Operation menu", "task table menu", "Today bar menu"})
        QTest::addRow("%s", from) << QString::fromLatin1(from) << false;
    // The schedule kept elsewhere: editing is off, trying a bell is not.
    QTest::newRow("Operation menu, schedule managed elsewhere") << "Operation menu" << true;
    QTest::newRow("task table menu, schedule managed elsewhere") << "task table menu" << true;
}

void TestRingNow::ringsAsItsStartSecondWouldUntilItsEnd()
{
    QFETCH(QString, from);
    QFETCH(bool, managed);
    Fixture f(managed);
    QCOMPARE(f.mode->IsManaged(), managed);
    const QPointer<FakeMediaEngine> campus = f.view.outputs.engines.value("campus"); // made at start-up
    QVERIFY(campus && campus->opened.isEmpty());
    f.ring(from, kYardBell);
    // On its own output, at its volume, in its play mode; the default output stays silent.
    QVERIFY(campus);
    QCOMPARE(campus->opened, QStringList{"/bells/a.wav"});
    QVERIFY(campus->active);
    QCOMPARE(f.view.outputs.mixers["campus"]->sets, QList<std::uint32_t>{20000});
    const TaskPlayback* playing = f.view.host->Playback().PlaybackOn(QStringLiteral("campus"));
    QVERIFY(playing);
    QCOMPARE(playing->TaskName(), QStringLiteral("yard bell"));
    QCOMPARE(playing->Model().Mode(), PlayMode::Loop);
    QVERIFY(f.view.media.opened.isEmpty());
    const QByteArray log = f.view.read(QStringLiteral("tocsin.log"));
    QVERIFY2(
        log.contains(
            "task started: \"yard bell\" (slot 1) on output \"campus\" at 2026-12-23 10:00:00, by request"),
        log.constData());
    // It plays on through the seconds before its end second, and stops on that one.
    f.tick(4s); // 10:00:04
    QVERIFY(campus->active);
    f.tick(); // 10:00:05
    QVERIFY(!campus->active);
    QVERIFY(!f.view.host->Playback().IsPlayingOn(QStringLiteral("campus")));
}

void TestRingNow::stopEndsARing()
{
    Fixture f;
    f.ring(QStringLiteral("task table menu"), 0); // the assembly, on the default output
    QCOMPARE(f.view.media.opened, QStringList{"/bells/a.wav"});
    QVERIFY(f.view.media.active);
    QTest::mouseClick(f.view.view->Control(FormId::StopPlaying), Qt::LeftButton);
    QVERIFY(!f.view.media.active);
    f.tick(3s); // no poll brings it back
    QVERIFY(!f.view.media.active);
    QCOMPARE(f.view.media.opened.size(), 1);
}

void TestRingNow::nothingPickedIsTold()
{
    Fixture f;
    f.ringFromOperationMenu();
    QCOMPARE(f.view.messages.shown.size(), 1);
    QCOMPARE(f.view.messages.shown[0].text, QStringLiteral("Click the task to ring in the table first."));
    QVERIFY(f.view.media.opened.isEmpty());
    QVERIFY(f.view.outputs.engines.value("campus")->opened.isEmpty());
}

QTEST_MAIN(TestRingNow)
#include "TestRingNow.moc"
