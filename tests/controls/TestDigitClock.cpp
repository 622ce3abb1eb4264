#include "controls/DigitClockWidget.h"
#include "platform/Clock.h"
#include "support/FakeClock.h"
#include "support/LocalTime.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <ctime>

Q_DECLARE_METATYPE(ClockReading)

namespace {

using Cells = std::array<int, kClockCells>;

Clock::TimePoint At(int y, int mo, int d, int h, int mi, int s)
{
    return std::chrono::system_clock::from_time_t(LocalTime(y, mo, d, h, mi, s));
}

QList<int> ToList(const Cells& cells)
{
    return QList<int>(cells.begin(), cells.end());
}

// Which segments of a picture are lit, read at each segment's middle pixel.
QString LitSegments(const QImage& picture)
{
    static const std::array<std::pair<char, QPoint>, 7> kMiddles = {{{'a', {6, 1}},
                                                                     {'b', {11, 6}},
                                                                     {'c', {11, 16}},
                                                                     {'d', {6, 21}},
                                                                     {'e', {1, 16}},
                                                                     {'f', {1, 6}},
                                                                     {'g', {6, 11}}}};
    QString lit;
    for (const auto& [name, p] : kMiddles)
        if (picture.pixelColor(p) == kSegmentLit)
            lit.append(QLatin1Char(name));
    return lit;
}

} // namespace

class TestDigitClock : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cells_data();
    void cells();
    void pictures_data();
    void pictures();
    void layout_data();
    void layout();
    void drawnCellByCell_data();
    void drawnCellByCell();
    void midnightRollsEveryCell();
    void restsWhileHiddenAndShowsTheTimeAtOnce();
};

void TestDigitClock::cells_data()
{
    QTest::addColumn<ClockReading>("reading");
    QTest::addColumn<QList<int>>("expected");
    const int dash = kPictureDash, colon = kPictureColon, blank = kPictureBlank;
    QTest::newRow("2026-02-03 09:05:07")
        << ClockReading{2026, 2, 3, 9, 5, 7}
        << QList<int>{2, 0, 2, 6, dash, 0, 2, dash, 0, 3, blank, 0, 9, colon, 0, 5, colon, 0, 7};
    QTest::newRow("2027-12-31 23:59:59")
        << ClockReading{2027, 12, 31, 23, 59, 59}
        << QList<int>{2, 0, 2, 7, dash, 1, 2, dash, 3, 1, blank, 2, 3, colon, 5, 9, colon, 5, 9};
    QTest::newRow("year with zeros inside, 1905-10-20 10:00:00")
        << ClockReading{1905, 10, 20, 10, 0, 0}
        << QList<int>{1, 9, 0, 5, dash, 1, 0, dash, 2, 0, blank, 1, 0, colon, 0, 0, colon, 0, 0};
}

void TestDigitClock::cells()
{
    QFETCH(ClockReading, reading);
    QFETCH(QList<int>, expected);
    QCOMPARE(ToList(ClockCells(reading)), expected);
}

void TestDigitClock::pictures_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("lit");
    const char* digits[] = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                            "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};
    for (int i = 0; i < 10; ++i)
        QTest::addRow("digit %d", i) << i << QString::fromLatin1(digits[i]);
    QTest::newRow("colon") << kPictureColon << "";
    QTest::newRow("blank") << kPictureBlank << "";
    QTest::newRow("dash") << kPictureDash << "g";
}

void TestDigitClock::pictures()
{
    QFETCH(int, index);
    QFETCH(QString, lit);
    const QImage picture = SevenSegmentPicture(index);
    QCOMPARE(picture.size(), QSize(13, 23));
    QCOMPARE(LitSegments(picture), lit);

    int litPixels = 0, unlitPixels = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            QVERIFY2(c == kSegmentLit || c == kSegmentUnlit || c == kSegmentBackground,
                     "only the three colours");
            litPixels += c == kSegmentLit;
            unlitPixels += c == kSegmentUnlit;
            // The faint 8 is dotted: no two unlit pixels side by side.
            if (c == kSegmentUnlit && x + 1 < picture.width())
                QVERIFY(picture.pixelColor(x + 1, y) != kSegmentUnlit);
        }
    }
    QCOMPARE(litPixels > 0, index != kPictureBlank);
    QCOMPARE(unlitPixels > 0, index != 8);
    if (index == kPictureColon) {
        // One diamond in each half, nothing lit on the middle row.
        QCOMPARE(picture.pixelColor(6, 7), kSegmentLit);
        QCOMPARE(picture.pixelColor(6, 15), kSegmentLit);
        for (int x = 0; x < picture.width(); ++x)
            QVERIFY(picture.pixelColor(x, 11) != kSegmentLit);
    }
}

void TestDigitClock::layout_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("cellWidth");
    QTest::newRow("250 px: 13 px cells, 3 px left over") << 250 << 13;
    QTest::newRow("266 px: 14 px cells fill it") << 266 << 14;
    QTest::newRow("narrower than 19 px: nothing but erase colour") << 18 << 0;
}

void TestDigitClock::layout()
{
    QFETCH(int, width);
    QFETCH(int, cellWidth);
    FakeClock clock(At(2026, 2, 3, 9, 5, 7));
    DigitClockWidget strip(clock);
    QPalette p = strip.palette();
    p.setColor(QPalette::WindowText, Qt::blue); // tells the erase colour apart from the pictures' black
    strip.setPalette(p);
    strip.resize(width, 23);
    strip.OnClockTick();
    QCOMPARE(strip.CellWidth(), cellWidth);
    QCOMPARE(strip.CellHeight(), 23);

    const QImage image = strip.grab().toImage();
    const int cellsEnd = 19 * cellWidth;
    for (int x = 0; x < width; ++x) {
        bool allErase = true;
        for (int y = 0; y < 23; ++y)
            allErase = allErase && image.pixelColor(x, y) == QColor(Qt::blue);
        QVERIFY2(allErase == (x >= cellsEnd), qPrintable(QStringLiteral("column %1").arg(x)));
    }
}

void TestDigitClock::drawnCellByCell_data()
{
    QTest::addColumn<QColor>("buttonText");
    QTest::newRow("usual palette: pictures as drawn") << QColor(Qt::black);
    QTest::newRow("black takes the button-text colour") << QColor(0, 0, 160);
}

void TestDigitClock::drawnCellByCell()
{
    QFETCH(QColor, buttonText);
    const QPalette saved = QApplication::palette();
    QPalette p = saved;
    p.setColor(QPalette::ButtonText, buttonText);
    QApplication::setPalette(p);
    FakeClock clock(At(2026, 2, 3, 9, 5, 7));
    DigitClockWidget strip(clock);
    QApplication::setPalette(saved);
    strip.resize(250, 23); // pictures at their own size
    strip.OnClockTick();
    const QImage image = strip.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const Cells expected = ClockCells({2026, 2, 3, 9, 5, 7});
    QCOMPARE(ToList(strip.Cells()), ToList(expected));
    for (int k = 0; k < kClockCells; ++k) {
        QImage picture = SevenSegmentPicture(expected[std::size_t(k)]);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixelColor(x, y) == kSegmentBackground)
                    picture.setPixelColor(x, y, buttonText);
        QVERIFY2(image.copy(k * 13, 0, 13, 23) == picture, qPrintable(QStringLiteral("cell %1").arg(k)));
    }
    const QImage last = image.copy(234, 0, 13, 23);
    QCOMPARE(LitSegments(last), QStringLiteral("abc")); // the 7 of the seconds
}

void TestDigitClock::midnightRollsEveryCell()
{
    FakeClock clock(At(2026, 12, 31, 23, 59, 59));
    DigitClockWidget strip(clock);
    strip.resize(266, 23);
    strip.OnClockTick();
    QCOMPARE(ToList(strip.Cells()), ToList(ClockCells({2026, 12, 31, 23, 59, 59})));
    clock.advance(std::chrono::seconds(1));
    strip.OnClockTick();
    QCOMPARE(ToList(strip.Cells()), ToList(ClockCells({2027, 1, 1, 0, 0, 0})));
    auto* timer = strip.findChild<QTimer*>();
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 1000);
}

void TestDigitClock::restsWhileHiddenAndShowsTheTimeAtOnce()
{
    FakeClock clock(At(2026, 12, 24, 8, 0, 0));
    QWidget window;
    auto* strip = new DigitClockWidget(clock, &window);
    strip->setGeometry(0, 0, 266, 23);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* timer = strip->findChild<QTimer*>();
    QVERIFY(timer && timer->isActive());

    window.hide();
    QTRY_VERIFY(!timer->isActive());
    clock.advance(std::chrono::minutes(90));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The time of the moment, not the one it was hidden at, and no wait for the next tick.
    QCOMPARE(ToList(strip->Cells()), ToList(ClockCells({2026, 12, 24, 9, 30, 0})));
    QVERIFY(timer->isActive());
}

QTEST_MAIN(TestDigitClock)
#include "TestDigitClock.moc"
