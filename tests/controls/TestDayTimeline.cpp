#include "controls/DayTimelineWidget.h"

#include <QApplication>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

namespace {

const QColor kBlue(80, 140, 215);
const QColor kGrey(205, 205, 205);

TimelineBar Bar(int id, const char* lane, int start, int end, const char* label, QColor fill = kBlue)
{
    return {id,
            QString::fromLatin1(lane),
            start,
            end,
            QString::fromLatin1(label),
            fill,
            QStringLiteral("details of %1").arg(id)};
}

// Five pixels of text per character.
int Width(const QString& text)
{
    return static_cast<int>(text.size()) * 5;
}

TimelineMetrics Metrics()
{
    TimelineMetrics m;
    m.left = 10;
    m.right = 10 + 1440; // a pixel a minute
    m.top = 40;
    m.rowHeight = 20;
    m.laneCaption = 16;
    return m;
}

// Which row of its lane each bar went to.
QList<int> Rows(const TimelineLayout& layout, const TimelineMetrics& m)
{
    QList<int> rows;
    for (const PlacedBar& p : layout.bars) {
        int laneTop = 0;
        for (const PlacedLane& lane : layout.lanes)
            if (lane.top + m.laneCaption <= p.bar.top())
                laneTop = lane.top + m.laneCaption;
        rows.append((p.bar.top() - laneTop) / m.rowHeight);
    }
    return rows;
}

} // namespace

// The day's time line: bars in rows that never overlap, lanes one under another, the present
// second and the marker drawn where they belong, details on hover, the bar on double-click.
class TestDayTimeline : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rows_data();
    void rows();
    void lanesStack();
    void hourLabelsNeverTouch_data();
    void hourLabelsNeverTouch();
    void labelsStayInside_data();
    void labelsStayInside();
    void zoomRanges_data();
    void zoomRanges();
    void zoomedLayout();
    void hoverAndDoubleClick();
    void renders();
};

void TestDayTimeline::rows_data()
{
    QTest::addColumn<QList<TimelineBar>>("bars");
    QTest::addColumn<QList<int>>("rows");

    QTest::newRow("apart in one row")
        << QList<TimelineBar>{Bar(0, "", 3600, 7200, "a"), Bar(1, "", 4 * 3600, 5 * 3600, "b")}
        << QList<int>{0, 0};
    QTest::newRow("overlapping windows take the next row")
        << QList<TimelineBar>{Bar(0, "", 3600, 7200, "a"), Bar(1, "", 5400, 9000, "b"),
                              Bar(2, "", 6000, 6600, "c")}
        << QList<int>{0, 1, 2};
    QTest::newRow("a short bar's label that follows it pushes the next bar down")
        << QList<TimelineBar>{Bar(0, "", 8 * 3600, 8 * 3600 + 60, "08:00:00 morning bell"),
                              Bar(1, "", 8 * 3600 + 300, 8 * 3600 + 360, "08:05:00 b")}
        << QList<int>{0, 1};
    QTest::newRow("same start second, given out of order")
        << QList<TimelineBar>{Bar(0, "", 7200, 7260, "x"), Bar(1, "", 3600, 3660, "y"),
                              Bar(2, "", 7200, 7260, "z")}
        << QList<int>{0, 0, 1};
}

void TestDayTimeline::rows()
{
    QFETCH(QList<TimelineBar>, bars);
    QFETCH(QList<int>, rows);
    const TimelineMetrics m = Metrics();
    const TimelineLayout layout = LayOutTimeline(bars, m, Width);
    QCOMPARE(Rows(layout, m), rows);
    for (int i = 0; i < layout.bars.size(); ++i) {
        const PlacedBar& p = layout.bars[i];
        QCOMPARE(p.bar.left(), XOfSecond(m, bars[i].start));
        QVERIFY(p.bar.width() >= m.minBarWidth);
        // Nothing drawn in one row touches anything else drawn there.
        for (int j = 0; j < i; ++j) {
            const PlacedBar& q = layout.bars[j];
            QVERIFY2(!p.bar.united(p.label).intersects(q.bar.united(q.label)),
                     qPrintable(QStringLiteral("bars %1 and %2 overlap").arg(i).arg(j)));
        }
    }
}

void TestDayTimeline::lanesStack()
{
    const TimelineMetrics m = Metrics();
    // A bar belongs to its lane: the "hall" lane comes second because its first bar does.
    const QList<TimelineBar> bars{Bar(0, "", 3600, 7200, "a"), Bar(1, "hall", 3600, 7200, "b"),
                                  Bar(2, "", 5000, 8000, "c"), Bar(3, "hall", 10000, 11000, "d")};
    const TimelineLayout layout = LayOutTimeline(bars, m, Width);
    QCOMPARE(layout.lanes.size(), 2);
    QCOMPARE(layout.lanes[0].name, QString());
    QCOMPARE(layout.lanes[0].rows, 2);
    QCOMPARE(layout.lanes[1].name, QStringLiteral("hall"));
    QCOMPARE(layout.lanes[1].rows, 1);
    QCOMPARE(layout.lanes[1].top, m.top + m.laneCaption + 2 * m.rowHeight);
    QVERIFY(layout.bars[1].bar.top() > layout.bars[2].bar.bottom());
    QCOMPARE(layout.bars[3].bar.top(), layout.bars[1].bar.top());
    QCOMPARE(layout.bottom, layout.lanes[1].top + m.laneCaption + m.rowHeight);
    QCOMPARE(XOfSecond(m, 0), m.left);
    QCOMPARE(XOfSecond(m, 86400), m.right);
    QCOMPARE(XOfSecond(m, 99999), m.right);
}

void TestDayTimeline::hourLabelsNeverTouch_data()
{
    QTest::addColumn<int>("dayWidth");
    QTest::addColumn<int>("labelWidth");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("hoursShown");
    QTest::newRow("wide: every hour") << 1104 << 42 << 3600 << 24;
    QTest::newRow("a 1024 x 768 screen's window: every second hour") << 960 << 42 << 2 * 3600 << 24;
    QTest::newRow("the hour exactly as wide as a label") << 1008 << 42 << 3600 << 24;
    QTest::newRow("narrow: every third hour") << 480 << 42 << 3 * 3600 << 24;
    QTest::newRow("very narrow: every sixth hour") << 200 << 42 << 6 * 3600 << 24;
    QTest::newRow("nothing fits: noon and midnight") << 40 << 42 << 12 * 3600 << 24;
    QTest::newRow("school hours on a 1024 x 768 screen: every hour") << 960 << 42 << 3600 << 12;
    QTest::newRow("two hours: every quarter hour") << 960 << 42 << 900 << 2;
    QTest::newRow("two hours, narrow: every half hour") << 300 << 42 << 1800 << 2;
}

void TestDayTimeline::hourLabelsNeverTouch()
{
    QFETCH(int, dayWidth);
    QFETCH(int, labelWidth);
    QFETCH(int, step);
    QFETCH(int, hoursShown);
    TimelineMetrics m;
    m.left = 10;
    m.right = 10 + dayWidth;
    m.from = hoursShown == 24 ? 0 : 6 * 3600;
    m.to = m.from + hoursShown * 3600;
    QCOMPARE(LabelStep(m, labelWidth), step);
}

// A label never runs past the right edge: it goes before its bar when it would not fit after it;
// a short bar at the day's end keeps its whole width in view.
void TestDayTimeline::labelsStayInside_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("labelBefore");
    QTest::newRow("morning: after the bar") << 8 * 3600 << 8 * 3600 + 10 << false;
    QTest::newRow("late evening: before the bar") << 23 * 3600 + 50 * 60 << 23 * 3600 + 51 * 60 << true;
    QTest::newRow("the day's last ten seconds") << 86400 - 10 << 86400 << true;
    QTest::newRow("just past midnight: after the bar") << 0 << 5 << false;
}

void TestDayTimeline::labelsStayInside()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(bool, labelBefore);
    TimelineMetrics m = Metrics();
    m.edge = m.right + 10;
    const QList<TimelineBar> bars{Bar(0, "", start, end, "23:50:00 the evening bell of the boarders")};
    const PlacedBar placed = LayOutTimeline(bars, m, Width).bars.at(0);
    QVERIFY(placed.bar.width() >= m.minBarWidth);
    QVERIFY2(placed.bar.left() >= m.left && placed.bar.right() < m.right + 1,
             qPrintable(QString::number(placed.bar.right())));
    QVERIFY2(placed.label.left() >= 0 && placed.label.right() < m.edge,
             qPrintable(QStringLiteral("%1..%2").arg(placed.label.left()).arg(placed.label.right())));
    QCOMPARE(placed.label.right() < placed.bar.left(), labelBefore);
}

void TestDayTimeline::zoomRanges_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("now");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("whole day") << static_cast<int>(TimelineZoom::WholeDay) << 36000 << 0 << 86400;
    QTest::newRow("school hours, whatever the time")
        << static_cast<int>(TimelineZoom::SchoolHours) << 3600 << 6 * 3600 << 18 * 3600;
    QTest::newRow("next two hours, from the quarter before")
        << static_cast<int>(TimelineZoom::NextTwoHours) << 10 * 3600 + 450 << 10 * 3600 << 12 * 3600 + 450;
    QTest::newRow("next two hours near midnight: the day's last two")
        << static_cast<int>(TimelineZoom::NextTwoHours) << 23 * 3600 + 1800 << 22 * 3600 << 86400;
    QTest::newRow("next two hours of another day: from midnight")
        << static_cast<int>(TimelineZoom::NextTwoHours) << -1 << 0 << 7200;
}

void TestDayTimeline::zoomRanges()
{
    QFETCH(int, zoom);
    QFETCH(int, now);
    QFETCH(int, from);
    QFETCH(int, to);
    QCOMPARE(ZoomRange(static_cast<TimelineZoom>(zoom), now), (std::pair{from, to}));
}

// Zoomed to school hours: what lies outside has no bar and is never hit; what runs past the end
// is cut there.
void TestDayTimeline::zoomedLayout()
{
    TimelineMetrics m = Metrics();
    std::tie(m.from, m.to) = ZoomRange(TimelineZoom::SchoolHours, -1);
    const QList<TimelineBar> bars{Bar(0, "", 5 * 3600, 5 * 3600 + 60, "early"),
                                  Bar(1, "", 6 * 3600, 7 * 3600, "first"),
                                  Bar(2, "", 17 * 3600 + 30 * 60, 19 * 3600, "late")};
    const TimelineLayout layout = LayOutTimeline(bars, m, Width);
    QVERIFY(layout.bars[0].bar.isEmpty());
    QCOMPARE(layout.bars[1].bar.left(), m.left);
    QCOMPARE(layout.bars[1].bar.width(), (m.right - m.left) / 12);
    QCOMPARE(layout.bars[2].bar.right() + 1, m.right);
    QCOMPARE(TimelineBarAt(layout, QPoint(m.left, layout.bars[1].bar.center().y())), 1);
    QCOMPARE(TimelineBarAt(layout, QPoint(0, 0)), -1);
}

void TestDayTimeline::hoverAndDoubleClick()
{
    DayTimelineWidget timeline;
    timeline.resize(1000, 200);
    timeline.SetBars({Bar(7, "", 8 * 3600, 10 * 3600, "08:00:00 assembly"),
                      Bar(9, "", 14 * 3600, 15 * 3600, "14:00:00 b")});
    timeline.show();
    QVERIFY(QTest::qWaitForWindowExposed(&timeline));
    const QPoint onFirst = timeline.Layout().bars[0].bar.center();

    // What the toolkit sends when the pointer rests on the bar.
    QHelpEvent rest(QEvent::ToolTip, onFirst, timeline.mapToGlobal(onFirst));
    QApplication::sendEvent(&timeline, &rest);
    QCOMPARE(QToolTip::text(), QStringLiteral("details of 7"));

    QSignalSpy activated(&timeline, &DayTimelineWidget::BarDoubleClicked);
    QTest::mouseDClick(&timeline, Qt::LeftButton, {}, timeline.Layout().bars[1].bar.center());
    QTest::mouseDClick(&timeline, Qt::LeftButton, {},
                       QPoint(timeline.Layout().bars[0].bar.left() - 40, onFirst.y()));
    QCOMPARE(activated.size(), 1);
    QCOMPARE(activated.at(0).at(0).toInt(), 9);
}

void TestDayTimeline::renders()
{
    DayTimelineWidget timeline;
    timeline.resize(1000, 160);
    timeline.SetBars(
        {Bar(1, "", 6 * 3600, 9 * 3600, "06:00:00 long", kBlue),
         Bar(2, "", 12 * 3600, 13 * 3600, "12:00:00 silent", kGrey),
         Bar(3, "hall", 15 * 3600, 15 * 3600 + 60, "15:00:00 a label the line runs under", kBlue)});
    timeline.SetNow(15 * 3600 + 1800);
    timeline.SetMarker(18 * 3600 + 1800, QStringLiteral("shutdown 18:30:00"));
    timeline.show();
    QVERIFY(QTest::qWaitForWindowExposed(&timeline));
    const QImage shot = timeline.grab().toImage();
    const TimelineMetrics& m = timeline.Metrics();
    const int y = timeline.Layout().bars[0].bar.center().y();
    const auto at = [&](int second) { return shot.pixelColor(XOfSecond(m, second) + 1, y); };

    QCOMPARE(at(8 * 3600 + 2700), kBlue); // inside the bar, right of its label
    QCOMPARE(at(12 * 3600 + 3000), kGrey);
    QCOMPARE(at(10 * 3600 + 1800), timeline.palette().base().color()); // between the bars
    QCOMPARE(shot.pixelColor(XOfSecond(m, 15 * 3600 + 1800), y), QColor(220, 30, 30));
    // A label lies over the lines, so that none crosses its text.
    const QRect label = timeline.Layout().bars[2].label;
    QVERIFY(label.left() < XOfSecond(m, 15 * 3600 + 1800) && XOfSecond(m, 15 * 3600 + 1800) < label.right());
    for (int row = label.top(); row <= label.bottom(); ++row)
        QVERIFY(shot.pixelColor(XOfSecond(m, 15 * 3600 + 1800), row) != QColor(220, 30, 30));
    // The marker is a dashed line: some of its pixels are drawn, not all.
    int drawn = 0;
    const int x = XOfSecond(m, 18 * 3600 + 1800);
    for (int row = m.top; row < timeline.Layout().bottom; ++row)
        drawn += shot.pixelColor(x, row) == QColor(90, 40, 140) ? 1 : 0;
    QVERIFY2(drawn > 0 && drawn < timeline.Layout().bottom - m.top, qPrintable(QString::number(drawn)));

    // Moving the present second moves the line.
    timeline.SetNow(16 * 3600 + 1800);
    const QImage moved = timeline.grab().toImage();
    QCOMPARE(moved.pixelColor(XOfSecond(m, 16 * 3600 + 1800), y), QColor(220, 30, 30));
    QCOMPARE(moved.pixelColor(XOfSecond(m, 15 * 3600 + 1800), y), timeline.palette().base().color());
}

QTEST_MAIN(TestDayTimeline)
#include "TestDayTimeline.moc"
