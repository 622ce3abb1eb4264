// What a screen reader reads of the painted controls and the task table.
#include "controls/ControlAccessibility.h"
#include "controls/DayTimelineWidget.h"
#include "controls/DigitClockWidget.h"
#include "controls/ScrollingTextWidget.h"
#include "controls/TaskListWidget.h"
#include "platform/Clock.h"
#include "support/FakeClock.h"
#include "support/LocalTime.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

namespace {

QAccessibleInterface* Reader(QObject* control)
{
    return QAccessible::queryAccessibleInterface(control);
}

TimelineBar Bar(int id, int start, int end, const char* label, const char* details)
{
    TimelineBar bar;
    bar.id = id;
    bar.start = start;
    bar.end = end;
    bar.label = QString::fromUtf8(label);
    bar.fill = Qt::darkCyan;
    bar.details = QString::fromUtf8(details);
    return bar;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { InstallControlAccessibility(); }
    void clockReadsTheDateAndTimeItShows();
    void statusLineReadsItsText();
    void timelineListsItsBars();
    void taskTableReadsRowsAndCells();
};

void TestAccessibility::clockReadsTheDateAndTimeItShows()
{
    FakeClock clock(std::chrono::system_clock::from_time_t(LocalTime(2027, 1, 2, 9, 5, 7)));
    DigitClockWidget strip(clock);
    strip.resize(380, 28);
    strip.OnClockTick();
    QAccessibleInterface* reader = Reader(&strip);
    QVERIFY(reader);
    QCOMPARE(reader->role(), QAccessible::Clock);
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Date and time"));
    QCOMPARE(reader->text(QAccessible::Value), QStringLiteral("2027-01-02 09:05:07"));
    clock.advance(std::chrono::seconds(60));
    strip.OnClockTick();
    QCOMPARE(reader->text(QAccessible::Value), QStringLiteral("2027-01-02 09:06:07"));
}

void TestAccessibility::statusLineReadsItsText()
{
    ScrollingTextWidget line;
    QAccessibleInterface* reader = Reader(&line);
    QVERIFY(reader);
    QCOMPARE(reader->role(), QAccessible::StaticText);
    QVERIFY(reader->text(QAccessible::Name).isEmpty());
    QVERIFY(line.AddSegment(TextSegment(QStringLiteral("Now playing: "), 0)));
    QVERIFY(line.AddSegment(TextSegment(QStringLiteral("assembly"), 0)));
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Now playing: assembly"));
    QVERIFY(line.RemoveSegment(0));
    QCOMPARE(reader->text(QAccessible::Value), QStringLiteral("assembly"));
    // A name given by the form says what the line is; the text is then its value.
    line.setAccessibleName(QStringLiteral("Status"));
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Status"));
    QCOMPARE(reader->text(QAccessible::Value), QStringLiteral("assembly"));
}

void TestAccessibility::timelineListsItsBars()
{
    DayTimelineWidget timeline;
    timeline.resize(1100, 200);
    timeline.SetHeading(QStringLiteral("Saturday 2027-01-02"));
    timeline.SetBars(
        {Bar(1, 8 * 3600, 8 * 3600 + 20 * 60, "assembly", "08:00:00 to 08:20:00, volume 60000"),
         Bar(2, 10 * 3600, 10 * 3600 + 15, "break bell", "will not ring: its playlist is empty")});
    QAccessibleInterface* reader = Reader(&timeline);
    QVERIFY(reader);
    QCOMPARE(reader->role(), QAccessible::List);
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Saturday 2027-01-02"));
    QCOMPARE(reader->childCount(), 2);
    QAccessibleInterface* second = reader->child(1);
    QVERIFY(second);
    QCOMPARE(second->role(), QAccessible::ListItem);
    QCOMPARE(second->text(QAccessible::Name), QStringLiteral("break bell, 10:00 to 10:00"));
    QCOMPARE(second->text(QAccessible::Description), QStringLiteral("will not ring: its playlist is empty"));
    QCOMPARE(second->parent(), reader);
    QCOMPARE(reader->indexOfChild(second), 1);
    QCOMPARE(reader->child(1), second);
    // The point a screen reader's pointer rests on finds the bar drawn there.
    const QRect first = reader->child(0)->rect();
    QVERIFY(!first.isEmpty());
    QCOMPARE(reader->childAt(first.center().x(), first.center().y()), reader->child(0));
    // A new day with one bar: the second item is gone.
    timeline.SetBars({Bar(3, 7 * 3600, 7 * 3600 + 30 * 60, "early bell", "")});
    QCOMPARE(reader->childCount(), 1);
    QVERIFY(!second->isValid());
    QCOMPARE(reader->indexOfChild(second), -1);
    QCOMPARE(reader->child(0)->text(QAccessible::Name), QStringLiteral("early bell, 07:00 to 07:30"));
}

void TestAccessibility::taskTableReadsRowsAndCells()
{
    TaskListWidget list;
    list.InsertColumn(0, QStringLiteral("Task name"));
    list.InsertColumn(1, QStringLiteral("Start time"));
    list.InsertItem(0, QStringLiteral("assembly"));
    list.SetItemText(0, 1, QStringLiteral("08:00:00"));
    list.InsertItem(1, QStringLiteral("break bell"));
    list.SetItemText(1, 1, QStringLiteral("10:00:05"));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QAccessibleInterface* reader = Reader(&list);
    QVERIFY(reader);
    QAccessibleTableInterface* table = reader->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->columnCount(), 2);
    QCOMPARE(table->columnDescription(1), QStringLiteral("Start time"));
    QAccessibleInterface* cell = table->cellAt(1, 1);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("10:00:05"));
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("assembly"));
}

QTEST_MAIN(TestAccessibility)
#include "TestAccessibility.moc"
