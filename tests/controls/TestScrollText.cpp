#include "controls/ScrollingTextWidget.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>

namespace {

constexpr int kOrange = 0x00FF8000; // RGB(0,128,255)
constexpr int kLineBack = 0x00F3E1CA;

struct Press {
    QEvent::Type type;
    Qt::MouseButton button;
    QPoint pos;
};

class RecordingParent : public QWidget {
public:
    QList<Press> presses;

protected:
    void mousePressEvent(QMouseEvent* e) override { presses.append({e->type(), e->button(), e->pos()}); }
    void mouseReleaseEvent(QMouseEvent* e) override { presses.append({e->type(), e->button(), e->pos()}); }
};

// The areas each paint of a control covered.
class PaintRecorder : public QObject {
public:
    QList<QRegion> regions;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            regions.append(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

QList<QTimer*> ActiveTicks(const ScrollingTextWidget& line)
{
    QList<QTimer*> active;
    for (QTimer* t : line.findChildren<QTimer*>())
        if (t->isActive())
            active.append(t);
    return active;
}

} // namespace

class TestScrollText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void speed_data();
    void speed();
    void staleTickIsDropped();
    void stopKeepsPosition();
    void wrap_data();
    void wrap();
    void emptyLineKeepsTicking();
    void segments_data();
    void segments();
    void segmentBackground_data();
    void segmentBackground();
    void rowTooWideToKeepIsFilled();
    void widthFollowsChanges_data();
    void widthFollowsChanges();
    void fontFollowsHeight_data();
    void fontFollowsHeight();
    void pressesReachParent_data();
    void pressesReachParent();
    void restsWhileNotSeen_data();
    void restsWhileNotSeen();
    void tickRepaintsUncoveredColumn_data();
    void tickRepaintsUncoveredColumn();
};

void TestScrollText::speed_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("expectedSpeed");
    QTest::addColumn<int>("expectedPeriod");
    QTest::addColumn<bool>("newChain");
    QTest::addColumn<bool>("running");
    // The line runs at 100 (100 ms) before each row.
    QTest::newRow("500 ticks every 20 ms") << 500 << 500 << 20 << true << true;
    QTest::newRow("-3 ticks every 3333 ms") << -3 << -3 << 3333 << true << true;
    QTest::newRow("1000 is the fastest") << 1000 << 1000 << 10 << true << true;
    QTest::newRow("1001 is ignored, line keeps running") << 1001 << 100 << 100 << false << true;
    QTest::newRow("-1001 is ignored") << -1001 << 100 << 100 << false << true;
    QTest::newRow("0 stops but keeps the speed") << 0 << 100 << 100 << false << false;
}

void TestScrollText::speed()
{
    QFETCH(int, speed);
    QFETCH(int, expectedSpeed);
    QFETCH(int, expectedPeriod);
    QFETCH(bool, newChain);
    QFETCH(bool, running);
    ScrollingTextWidget line;
    QCOMPARE(line.TimerId(), 0);
    line.SetSpeed(100);
    const int before = line.TimerId();
    QVERIFY(before != 0);

    line.SetSpeed(speed);
    QCOMPARE(line.Speed(), expectedSpeed);
    QCOMPARE(line.Period(), expectedPeriod);
    QCOMPARE(line.TimerId() != before, newChain || !running);
    const QList<QTimer*> ticks = ActiveTicks(line);
    QCOMPARE(ticks.size(), running ? 1 : 0);
    if (running) {
        QCOMPARE(ticks.first()->interval(), expectedPeriod);
        QVERIFY(ticks.first()->isSingleShot());
        QCOMPARE(ticks.first()->timerType(), Qt::PreciseTimer);
    }
}

void TestScrollText::staleTickIsDropped()
{
    ScrollingTextWidget line;
    line.resize(100, 15);
    line.AddSegment(TextSegment("status", quint32(kOrange)));
    line.grab(); // the text's width is measured by a paint
    line.SetSpeed(500);
    const int first = line.TimerId();
    line.SetSpeed(200);
    const int second = line.TimerId();
    QVERIFY(second != first);
    QCOMPARE(ActiveTicks(line).size(), 1);

    line.OnTick(first);
    QCOMPARE(line.TextX(), 0);
    QCOMPARE(line.TimerId(), second);

    line.OnTick(second);
    QCOMPARE(line.TextX(), -1);
    QVERIFY(line.TimerId() != second);
    QCOMPARE(ActiveTicks(line).size(), 1);
    QCOMPARE(ActiveTicks(line).first()->interval(), 50);
}

void TestScrollText::stopKeepsPosition()
{
    ScrollingTextWidget line;
    line.resize(100, 15);
    line.AddSegment(TextSegment("status", quint32(kOrange)));
    line.grab(); // the text's width is measured by a paint
    line.SetSpeed(500);
    for (int i = 0; i < 3; ++i)
        line.OnTick(line.TimerId());
    const int stoppedChain = line.TimerId();
    line.SetSpeed(0);
    line.OnTick(stoppedChain);
    QCOMPARE(line.TextX(), -3);
    QVERIFY(ActiveTicks(line).isEmpty());

    line.SetSpeed(500);
    line.OnTick(line.TimerId());
    QCOMPARE(line.TextX(), -4);
}

void TestScrollText::wrap_data()
{
    QTest::addColumn<int>("speed");
    QTest::newRow("leftwards comes back at the right edge") << 500;
    QTest::newRow("rightwards comes back from the left edge") << -500;
}

void TestScrollText::wrap()
{
    QFETCH(int, speed);
    constexpr int kWidth = 100;
    ScrollingTextWidget line;
    line.resize(kWidth, 15);
    line.AddSegment(TextSegment("status", quint32(kOrange)));
    QCOMPARE(line.TextWidth(), 0); // known only after a paint
    line.grab();
    const int textWidth = line.TextWidth();
    QVERIFY(textWidth > 0);
    line.SetSpeed(speed);

    // Leftwards the text wraps once its right end is left of the left edge; rightwards once its
    // left end is right of the right edge.
    const int lastX = speed > 0 ? -textWidth : kWidth;
    const int wrappedX = speed > 0 ? kWidth : -textWidth;
    const int ticks = speed > 0 ? textWidth : kWidth;
    for (int i = 0; i < ticks; ++i)
        line.OnTick(line.TimerId());
    QCOMPARE(line.TextX(), lastX);
    line.OnTick(line.TimerId());
    QCOMPARE(line.TextX(), wrappedX);
    line.OnTick(line.TimerId());
    QCOMPARE(line.TextX(), wrappedX + (speed > 0 ? -1 : 1));
}

void TestScrollText::emptyLineKeepsTicking()
{
    ScrollingTextWidget line;
    line.resize(100, 15);
    line.SetSpeed(500);
    const int before = line.TimerId();
    line.OnTick(before);
    QCOMPARE(line.TextX(), 0);
    QVERIFY(line.TimerId() != before);
    QCOMPARE(ActiveTicks(line).size(), 1);
}

void TestScrollText::segments_data()
{
    QTest::addColumn<QStringList>("initial");
    QTest::addColumn<bool>("remove");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("after");
    const QStringList one{"old"};
    QTest::newRow("insert at 0 of one replaces it")
        << one << false << 0 << "new" << true << QStringList{"new"};
    QTest::newRow("insert at the end appends")
        << one << false << 1 << "new" << true << QStringList{"old", "new"};
    QTest::newRow("insert at 2 of one fails") << one << false << 2 << "new" << false << one;
    QTest::newRow("insert at -1 fails") << one << false << -1 << "new" << false << one;
    QTest::newRow("insert of an empty text fails") << one << false << 0 << "" << false << one;
    QTest::newRow("remove 0 of an empty line fails")
        << QStringList{} << true << 0 << "" << false << QStringList{};
    QTest::newRow("remove 0 of one empties it") << one << true << 0 << "" << true << QStringList{};
    QTest::newRow("remove 1 of one fails") << one << true << 1 << "" << false << one;
    QTest::newRow("remove -1 fails") << one << true << -1 << "" << false << one;
    QTest::newRow("remove the middle keeps the order")
        << QStringList{"a", "b", "c"} << true << 1 << "" << true << QStringList{"a", "c"};
}

void TestScrollText::segments()
{
    QFETCH(QStringList, initial);
    QFETCH(bool, remove);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(bool, result);
    QFETCH(QStringList, after);
    ScrollingTextWidget line;
    for (const QString& t : initial)
        QVERIFY(line.AddSegment(TextSegment(t, 0)));
    const bool got = remove ? line.RemoveSegment(index) : line.InsertSegment(index, TextSegment(text, 0));
    QCOMPARE(got, result);
    QStringList texts;
    for (int i = 0; i < line.SegmentCount(); ++i)
        texts.append(line.Segment(i).text);
    QCOMPARE(texts, after);
}

void TestScrollText::segmentBackground_data()
{
    QTest::addColumn<int>("segmentBackground");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("-1 is drawn on the back colour set later") << -1 << QColor(202, 225, 243);
    QTest::newRow("an own colour is kept") << 0x000000FF << QColor(255, 0, 0);
}

void TestScrollText::segmentBackground()
{
    QFETCH(int, segmentBackground);
    QFETCH(QColor, expected);
    ScrollingTextWidget line;
    line.resize(200, 15);
    line.AddSegment(TextSegment("____", quint32(kOrange), segmentBackground));
    line.SetBackColor(kLineBack);
    const QImage image = line.grab().toImage();
    // Top of the text cell (no ink there) and the control right of the text.
    QCOMPARE(image.pixelColor(1, 1), expected);
    QCOMPARE(image.pixelColor(195, 7), QColor(202, 225, 243));
}

// A row too wide to keep as a picture is drawn from its text on each paint; the control is
// taller than a text cell, and what lies under the cell is the control's colour too.
void TestScrollText::rowTooWideToKeepIsFilled()
{
    ScrollingTextWidget line;
    line.resize(200, 16);
    line.SetBackColor(kLineBack);
    line.AddSegment(TextSegment(QString(4000, u'W'), quint32(kOrange)));
    const QImage image = line.grab().toImage();
    QVERIFY(line.TextWidth() > 16384);
    for (int y : {0, image.height() - 1})
        for (int x = 0; x < image.width(); x += 7)
            QCOMPARE(image.pixelColor(x, y), QColor(202, 225, 243));
}

void TestScrollText::widthFollowsChanges_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("segment replaced by a longer one") << "replace";
    QTest::newRow("removed and added again") << "remove-add";
    QTest::newRow("taller line") << "taller";
    QTest::newRow("other font") << "font";
}

// The width a paint measures is that of the row as it is now, never of an earlier row or size.
void TestScrollText::widthFollowsChanges()
{
    QFETCH(QString, change);
    ScrollingTextWidget line;
    line.setFont(QFont("Liberation Mono", 8));
    line.resize(300, 12);
    line.AddSegment(TextSegment("iiii", 0));
    line.grab();
    const int before = line.TextWidth();
    if (change == "replace")
        line.InsertSegment(0, TextSegment("iiiiiiii", 0));
    if (change == "remove-add") {
        line.RemoveSegment(0);
        line.AddSegment(TextSegment("iiiiiiii", 0));
    }
    if (change == "taller")
        line.resize(300, 24);
    if (change == "font")
        line.setFont(QFont("DejaVu Sans", 8));
    line.grab();
    const TextSegment& now = line.Segment(0);
    const int expected = QFontMetrics(line.SegmentFont(now, line.height())).horizontalAdvance(now.text);
    QVERIFY(expected != before);
    QCOMPARE(line.TextWidth(), expected);
}

void TestScrollText::fontFollowsHeight_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<quint32>("attributes");
    QTest::newRow("form line, 11 px") << 11 << quint32(0);
    QTest::newRow("bold italic underline, 15 px")
        << 15 << (kSegmentBold | kSegmentItalic | kSegmentUnderline);
    QTest::newRow("tall line, 40 px") << 40 << quint32(0);
}

void TestScrollText::fontFollowsHeight()
{
    QFETCH(int, height);
    QFETCH(quint32, attributes);
    ScrollingTextWidget line;
    line.setFont(QFont("Liberation Mono", 8));
    const TextSegment segment("text", attributes);
    const QFont f = line.SegmentFont(segment, height);
    const int cell = QFontMetrics(f).height();
    QVERIFY2(cell <= height && cell >= height - 2, qPrintable(QString::number(cell)));
    QCOMPARE(f.weight(), segment.bold() ? QFont::Black : QFont::Normal);
    QCOMPARE(f.italic(), segment.italic());
    QCOMPARE(f.underline(), segment.underline());
}

void TestScrollText::pressesReachParent_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TestScrollText::pressesReachParent()
{
    QFETCH(Qt::MouseButton, button);
    RecordingParent parent;
    parent.resize(400, 100);
    auto* line = new ScrollingTextWidget(&parent);
    line->setGeometry(30, 40, 200, 15);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    QTest::mousePress(line, button, {}, QPoint(5, 3));
    QTest::mouseRelease(line, button, {}, QPoint(5, 3));
    QCOMPARE(parent.presses.size(), 2);
    QCOMPARE(parent.presses[0].type, QEvent::MouseButtonPress);
    QCOMPARE(parent.presses[1].type, QEvent::MouseButtonRelease);
    for (const Press& p : parent.presses) {
        QCOMPARE(p.button, button);
        QCOMPARE(p.pos, QPoint(35, 43));
    }
}

void TestScrollText::restsWhileNotSeen_data()
{
    QTest::addColumn<bool>("minimise"); // else the window is hidden (as in the notification area)
    QTest::newRow("window hidden") << false;
    QTest::newRow("window minimised") << true;
}

void TestScrollText::restsWhileNotSeen()
{
    QFETCH(bool, minimise);
    QWidget window;
    window.resize(200, 40);
    auto* line = new ScrollingTextWidget(&window);
    line->setGeometry(0, 0, 200, 15);
    line->AddSegment(TextSegment("status", quint32(kOrange)));
    line->SetSpeed(500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(ActiveTicks(*line).size(), 1);
    for (int i = 0; i < 3; ++i)
        line->OnTick(line->TimerId());
    const int x = line->TextX();
    const int chain = line->TimerId();

    minimise ? window.showMinimized() : window.hide();
    QTRY_COMPARE(ActiveTicks(*line).size(), 0);
    QCOMPARE(line->TextX(), x);

    minimise ? window.showNormal() : window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The same chain goes on from the same place.
    QTRY_COMPARE(ActiveTicks(*line).size(), 1);
    QCOMPARE(ActiveTicks(*line).first()->interval(), 20);
    QCOMPARE(line->TimerId(), chain);
    QCOMPARE(line->TextX(), x);
    line->OnTick(chain);
    QCOMPARE(line->TextX(), x - 1);
}

void TestScrollText::tickRepaintsUncoveredColumn_data()
{
    QTest::addColumn<int>("speed");
    QTest::newRow("leftwards: the column right of the text") << 500;
    QTest::newRow("rightwards: the column left of the text") << -500;
}

// A text shorter than the line: a tick moves the text's strip only, and what is painted is the
// one column the text left, drawn as it must look then.
void TestScrollText::tickRepaintsUncoveredColumn()
{
    QFETCH(int, speed);
    QWidget window;
    window.resize(300, 40);
    auto* line = new ScrollingTextWidget(&window);
    line->setGeometry(0, 0, 300, 15);
    line->SetBackColor(kLineBack);
    line->AddSegment(TextSegment("status", quint32(kOrange), 0x000000FF));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(line->TextWidth() > 0);
    line->SetSpeed(speed);
    line->OnTick(line->TimerId()); // rightwards the text's left end now stands at 1
    line->OnTick(line->TimerId());
    QCoreApplication::processEvents();

    PaintRecorder paints;
    line->installEventFilter(&paints);
    line->OnTick(line->TimerId());
    QTRY_VERIFY(!paints.regions.isEmpty());
    const int w = line->TextWidth();
    const int column = speed > 0 ? w - 3 : 2; // the text now spans [-3, w - 3) or [3, w + 3)
    QCOMPARE(paints.regions.size(), 1);
    QCOMPARE(paints.regions.first(), QRegion(column, 0, 1, 15));
    // The column shows the line's own colour, the text's red cell is beside it.
    const QImage image = line->grab().toImage();
    QCOMPARE(image.pixelColor(column, 1), QColor(202, 225, 243));
    QCOMPARE(image.pixelColor(speed > 0 ? column - 1 : column + 1, 1), QColor(255, 0, 0));
}

QTEST_MAIN(TestScrollText)
#include "TestScrollText.moc"
