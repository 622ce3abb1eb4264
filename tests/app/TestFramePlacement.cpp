#include "app/FramePlacement.h"

#include <QTest>

// The main frame on screens of several sizes: centred by its outer rectangle, title bar and
// borders included, and never larger than the screen's available area.
class TestFramePlacement : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void place_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("outerTopLeft");
        const QSize wanted(1000, 760);
        const QSize full(1000, 740);
        // Frame: 1 px borders, a 22 px title bar: 1002 x 785 outside for 1000 x 760 inside.
        QTest::newRow("1280x1024: centred by the outer size")
            << QRect(0, 0, 1280, 1024) << wanted << full << wanted << QPoint(139, 119);
        QTest::newRow("1024x768: the height comes down, the title bar stays on screen")
            << QRect(0, 0, 1024, 768) << wanted << full << QSize(1000, 743) << QPoint(11, 0);
        QTest::newRow("800x600: the minimum comes down to the screen")
            << QRect(0, 0, 800, 600) << wanted << QSize(798, 575) << QSize(798, 575) << QPoint(0, 0);
        QTest::newRow("a panel above: the available area counts")
            << QRect(0, 32, 1024, 736) << wanted << QSize(1000, 711) << QSize(1000, 711) << QPoint(11, 32);
        QTest::newRow("smaller than the minimum: grown to it")
            << QRect(0, 0, 1280, 1024) << QSize(600, 400) << full << full << QPoint(139, 129);
    }
    void place()
    {
        QFETCH(QRect, available);
        QFETCH(QSize, wanted);
        QFETCH(QSize, minimum);
        QFETCH(QSize, size);
        QFETCH(QPoint, outerTopLeft);
        const QMargins frame(1, 22, 1, 3);
        const FramePlacement p = PlaceFrame(available, frame, wanted, QSize(1000, 740));
        QCOMPARE(p.minimum, minimum);
        QCOMPARE(p.size, size);
        QCOMPARE(p.outerTopLeft, outerTopLeft);
        const QRect outer(p.outerTopLeft, p.size.grownBy(frame));
        QVERIFY(available.contains(outer));
    }
};

QTEST_MAIN(TestFramePlacement)
#include "TestFramePlacement.moc"
