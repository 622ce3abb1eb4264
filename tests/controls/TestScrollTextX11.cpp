#include "controls/ScrollingTextWidget.h"

#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <xcb/xcb.h>

namespace {

constexpr int kOrange = 0x00FF8000; // RGB(0,128,255)
constexpr int kLineBack = 0x00F3E1CA;

xcb_connection_t* Connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// Moves the line one tick at `speed` and leaves it stopped (ticks come by hand only).
void Tick(ScrollingTextWidget& line, int speed)
{
    line.SetSpeed(speed);
    line.OnTick(line.TimerId());
    line.SetSpeed(0);
}

// What the X server shows in the line's own window: a round trip, so every write before it has
// been carried out.
QImage OnScreen(const ScrollingTextWidget& line)
{
    xcb_connection_t* c = Connection();
    const auto window = static_cast<xcb_window_t>(line.winId());
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, static_cast<uint16_t>(line.width()),
                      static_cast<uint16_t>(line.height()), ~0U),
        nullptr);
    if (!reply)
        return {};
    const QImage shown(xcb_get_image_data(reply), line.width(), line.height(), QImage::Format_RGB32);
    QImage copy = shown.copy();
    free(reply);
    return copy;
}

// The line as Qt's own painting draws it now.
QImage Painted(ScrollingTextWidget& line)
{
    return line.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The first column where the two differ, -1 when none does.
int FirstDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 0;
    for (int x = 0; x < a.width(); ++x)
        for (int y = 0; y < a.height(); ++y)
            if ((a.pixel(x, y) & 0xffffff) != (b.pixel(x, y) & 0xffffff))
                return x;
    return -1;
}

} // namespace

// On a real X server the status line writes each tick straight into a window of its own: what the
// server shows must be what Qt's painting of the line would show, after any run of ticks, wraps
// included, and after the window was covered and uncovered again.
class TestScrollTextX11 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ticksShowWhatPaintingShows_data();
    void ticksShowWhatPaintingShows();
    void uncoveredLineShowsWhereTheTextIs();
};

void TestScrollTextX11::ticksShowWhatPaintingShows_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("segments");
    const QString shortText = QStringLiteral("Bell");
    const QString longText = QStringLiteral("Welcome to use Tocsin, web site: https://tocsin.example.org ");
    QTest::newRow("left, a few ticks") << 500 << longText << 7 << 1;
    QTest::newRow("left, past the wrap") << 500 << shortText << 260 << 1;
    QTest::newRow("right, a few ticks") << -500 << shortText << 9 << 1;
    QTest::newRow("right, past the wrap") << -500 << shortText << 240 << 1;
    QTest::newRow("three segments") << 500 << shortText << 31 << 3;
    QTest::newRow("too wide to keep as a picture") << 500 << QString(2500, u'W') << 45 << 1;
}

void TestScrollTextX11::ticksShowWhatPaintingShows()
{
    QFETCH(int, speed);
    QFETCH(QString, text);
    QFETCH(int, ticks);
    QFETCH(int, segments);
    QWidget window;
    window.resize(260, 40);
    auto* line = new ScrollingTextWidget(&window);
    line->setGeometry(20, 10, 200, 16);
    line->SetBackColor(kLineBack);
    for (int i = 0; i < segments; ++i)
        line->AddSegment(
            TextSegment(text, quint32(kOrange) ^ quint32(i * 0x400000), i == 1 ? 0x0000FFFF : -1));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Until its first move the line shares the top level's window (making its own slows the first showing).
    QCOMPARE(line->internalWinId(), WId(0));
    Tick(*line, speed);
    QVERIFY(line->WritesDirectly());
    QTRY_COMPARE(FirstDifference(OnScreen(*line), Painted(*line)), -1);

    for (int i = 1; i < ticks; ++i)
        Tick(*line, speed);
    QCoreApplication::processEvents();
    QCOMPARE(FirstDifference(OnScreen(*line), Painted(*line)), -1);
}

void TestScrollTextX11::uncoveredLineShowsWhereTheTextIs()
{
    QWidget window;
    window.setGeometry(0, 0, 260, 40);
    auto* line = new ScrollingTextWidget(&window);
    line->setGeometry(20, 10, 200, 16);
    line->SetBackColor(kLineBack);
    line->AddSegment(TextSegment(QStringLiteral("Welcome to use Tocsin"), quint32(kOrange)));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (int i = 0; i < 40; ++i)
        Tick(*line, 500);
    QVERIFY(line->WritesDirectly());
    // A window over the line and away again: the server asks for the covered part anew.
    QWidget cover;
    cover.setWindowFlags(Qt::X11BypassWindowManagerHint);
    cover.setGeometry(0, 0, 260, 40);
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    cover.hide();
    QTRY_COMPARE(FirstDifference(OnScreen(*line), Painted(*line)), -1);
    QImage empty(line->size(), QImage::Format_RGB32);
    empty.fill(ColorFromBgr(kLineBack));
    QVERIFY(FirstDifference(OnScreen(*line), empty) != -1); // the text is there
}

QTEST_MAIN(TestScrollTextX11)
#include "TestScrollTextX11.moc"
