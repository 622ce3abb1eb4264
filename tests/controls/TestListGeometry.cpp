#include "controls/ColorRule.h"
#include "controls/HeaderPaint.h"
#include "controls/ListFont.h"
#include "controls/ListLayout.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>
#include <algorithm>
#include <cstdlib>

Q_DECLARE_METATYPE(HeaderBase)
Q_DECLARE_METATYPE(ColorRules)

// The colour list's pure geometry and colour rules.
class TestListGeometry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gradientRow_data();
    void gradientRow();
    void headerHeight_data();
    void headerHeight();
    void alignment_data();
    void alignment();
    void cellLayout_data();
    void cellLayout();
    void columnsFitTheView_data();
    void columnsFitTheView();
    void rulePrecedence_data();
    void rulePrecedence();
    void colorRef();
    void songFont_data();
    void songFont();
    void latinLettersTellApart_data();
    void latinLettersTellApart();
};

void TestListGeometry::gradientRow_data()
{
    QTest::addColumn<HeaderBase>("base");
    QTest::addColumn<int>("k");
    QTest::addColumn<QColor>("expected");
    const HeaderBase initial;
    QTest::newRow("top row is the base colour") << initial << 0 << QColor(171, 199, 235);
    QTest::newRow("row 21 still has red") << initial << 21 << QColor(3, 31, 67);
    QTest::newRow("row 22 red reaches 0") << initial << 22 << QColor(0, 23, 59);
    QTest::newRow("row 29 blue still 3") << initial << 29 << QColor(0, 0, 3);
    QTest::newRow("row 30 all black") << initial << 30 << QColor(0, 0, 0);
    QTest::newRow("far rows stay black") << initial << 200 << QColor(0, 0, 0);
    QTest::newRow("step 0 keeps the base") << HeaderBase{10, 20, 30, 0} << 50 << QColor(10, 20, 30);
    QTest::newRow("channels clamp on their own") << HeaderBase{255, 5, 100, 10} << 1 << QColor(245, 0, 90);
}

void TestListGeometry::gradientRow()
{
    QFETCH(HeaderBase, base);
    QFETCH(int, k);
    QFETCH(QColor, expected);
    QCOMPARE(GradientRowColor(base, k), expected);
}

void TestListGeometry::headerHeight_data()
{
    QTest::addColumn<int>("natural");
    QTest::addColumn<float>("factor");
    QTest::addColumn<int>("expected");
    QTest::newRow("1.5 truncates 25.5") << 17 << 1.5f << 25;
    QTest::newRow("2.0 doubles") << 17 << 2.0f << 34;
    QTest::newRow("1.0 keeps") << 23 << 1.0f << 23;
    QTest::newRow("0.5 truncates down") << 17 << 0.5f << 8;
}

void TestListGeometry::headerHeight()
{
    QFETCH(int, natural);
    QFETCH(float, factor);
    QFETCH(int, expected);
    QCOMPARE(HeaderHeight(natural, factor), expected);
}

void TestListGeometry::alignment_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QChar>("code");
    QTest::addColumn<int>("align");
    QTest::addColumn<QRect>("headerText");
    // A 100×30 item with a 20-pixel header font line: 5 px down.
    QTest::newRow("format 0 left, 3 px in") << 0 << QChar(u'0') << int(Qt::AlignLeft) << QRect(13, 5, 97, 30);
    QTest::newRow("format 1 right, 3 px in")
        << 1 << QChar(u'2') << int(Qt::AlignRight) << QRect(10, 5, 97, 30);
    QTest::newRow("format 2 centre") << 2 << QChar(u'1') << int(Qt::AlignHCenter) << QRect(10, 5, 100, 30);
    QTest::newRow("format 3 centre") << 3 << QChar(u'1') << int(Qt::AlignHCenter) << QRect(10, 5, 100, 30);
    QTest::newRow("negative format centre")
        << -1 << QChar(u'1') << int(Qt::AlignHCenter) << QRect(10, 5, 100, 30);
}

void TestListGeometry::alignment()
{
    QFETCH(int, format);
    QFETCH(QChar, code);
    QFETCH(int, align);
    QFETCH(QRect, headerText);
    QCOMPARE(AlignmentCodeForFormat(format), code);
    const QString codes = QStringLiteral("0") + code;
    QCOMPARE(int(AlignmentForColumn(codes, 1)), align);
    QCOMPARE(HeaderTextRect(QRect(10, 0, 100, 30), AlignmentForColumn(codes, 1), 20), headerText);
    QCOMPARE(int(AlignmentForColumn(codes, 2)), int(Qt::AlignHCenter));
}

void TestListGeometry::cellLayout_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("cellHeight");
    QTest::addColumn<int>("lineHeight");
    QTest::addColumn<QRect>("fill");
    QTest::addColumn<QRect>("text");
    QTest::newRow("18 px row, 13 px UI line: 2 px down")
        << 1 << 18 << 13 << QRect(50, 36, 80, 18) << QRect(50, 38, 80, 18);
    QTest::newRow("column 0 fills 2 px further left")
        << 0 << 18 << 13 << QRect(48, 36, 82, 18) << QRect(50, 38, 80, 18);
    QTest::newRow("odd spare height truncates")
        << 1 << 18 << 15 << QRect(50, 36, 80, 18) << QRect(50, 37, 80, 18);
    QTest::newRow("line taller than row moves up toward zero")
        << 1 << 10 << 15 << QRect(50, 36, 80, 10) << QRect(50, 34, 80, 10);
}

void TestListGeometry::cellLayout()
{
    QFETCH(int, column);
    QFETCH(int, cellHeight);
    QFETCH(int, lineHeight);
    QFETCH(QRect, fill);
    QFETCH(QRect, text);
    const CellLayout layout = ComputeCellLayout(QRect(50, 36, 80, cellHeight), column, lineHeight);
    QCOMPARE(layout.fill, fill);
    QCOMPARE(layout.text, text);
}

void TestListGeometry::columnsFitTheView_data()
{
    QTest::addColumn<int>("available");
    QTest::addColumn<QList<int>>("fitted");
    // Columns of 100, 100 and 50 whose last needs at least 50.
    QTest::newRow("room to spare: the last takes it") << 300 << QList<int>{100, 100, 100};
    QTest::newRow("exactly enough") << 250 << QList<int>{100, 100, 50};
    QTest::newRow("too narrow: the others give up alike") << 200 << QList<int>{75, 75, 50};
    QTest::newRow("far too narrow: half at most, the view scrolls") << 120 << QList<int>{50, 50, 50};
    QTest::newRow("no width yet: as inserted") << 0 << QList<int>{100, 100, 50};
}

void TestListGeometry::columnsFitTheView()
{
    QFETCH(int, available);
    QFETCH(QList<int>, fitted);
    QCOMPARE(FitColumnWidths({100, 100, 50}, 50, available), fitted);
}

void TestListGeometry::rulePrecedence_data()
{
    QTest::addColumn<ColorRules>("cellRules");
    QTest::addColumn<ColorRules>("columnRules");
    QTest::addColumn<quint32>("expected");
    const quint32 fallback = 0x00ABCDEF;
    QTest::newRow("neither gives the fallback") << ColorRules{} << ColorRules{} << fallback;
    QTest::newRow("column rule") << ColorRules{} << ColorRules{{0, 2, 0x11}} << quint32(0x11);
    QTest::newRow("cell over column")
        << ColorRules{{1, 2, 0x22}} << ColorRules{{0, 2, 0x11}} << quint32(0x22);
    QTest::newRow("first column rule wins")
        << ColorRules{} << ColorRules{{0, 2, 0x11}, {0, 2, 0x33}} << quint32(0x11);
    QTest::newRow("first cell rule wins")
        << ColorRules{{1, 2, 0x22}, {1, 2, 0x44}} << ColorRules{} << quint32(0x22);
    QTest::newRow("cell rule of another row does not apply")
        << ColorRules{{0, 2, 0x22}} << ColorRules{{0, 2, 0x11}} << quint32(0x11);
    QTest::newRow("rules of other columns do not apply")
        << ColorRules{{1, 3, 0x22}} << ColorRules{{0, 1, 0x11}} << fallback;
    QTest::newRow("column rule ignores its row field")
        << ColorRules{} << ColorRules{{7, 2, 0x11}} << quint32(0x11);
}

void TestListGeometry::rulePrecedence()
{
    QFETCH(ColorRules, cellRules);
    QFETCH(ColorRules, columnRules);
    QFETCH(quint32, expected);
    QCOMPARE(ResolveCellColor(cellRules, columnRules, 1, 2, 0x00ABCDEF), expected);
}

void TestListGeometry::colorRef()
{
    QCOMPARE(FromColorRef(0x00F0F0FF), QColor(255, 240, 240));
    QCOMPARE(FromColorRef(0x00C4FF88), QColor(136, 255, 196));
    QCOMPARE(ToColorRef(QColor(171, 199, 235)), quint32(0x00EBC7AB));
}

void TestListGeometry::songFont_data()
{
    QTest::addColumn<int>("cellHeight");
    QTest::addColumn<int>("width");
    QTest::newRow("header font 18") << 18 << 0;
    QTest::newRow("row font 15") << 15 << 0;
    QTest::newRow("narrow width") << 15 << 4;
}

void TestListGeometry::songFont()
{
    QFETCH(int, cellHeight);
    QFETCH(int, width);
    const QFont font = SongFont(cellHeight, width);
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Inconsolata"));
    // Chinese text keeps the Song face, found by Qt's font fallback.
    QTextLayout layout(QString::fromUtf8("\u65e9\u4e0a\u94c3\u58f0"), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    QVERIFY(!runs.isEmpty());
    for (const QGlyphRun& run : runs)
        QVERIFY2(run.rawFont().familyName().contains(QStringLiteral("UMing")),
                 qPrintable(run.rawFont().familyName()));
    // The Song face sets the size: its cell height is the one asked for.
    QFont song = font;
    song.setFamilies({runs.first().rawFont().familyName()});
    const QFontMetrics fm(song);
    QVERIFY(fm.height() <= cellHeight);
    QVERIFY(fm.height() >= cellHeight - 2);
    if (width > 0)
        QVERIFY(qAbs(fm.averageCharWidth() - width) <= 1);
}

// The table's Latin letters l, 1 and I are drawn apart, so "Morning bell" never reads "Morning be11".
void TestListGeometry::latinLettersTellApart_data()
{
    QTest::addColumn<int>("cellHeight");
    QTest::newRow("row font 15") << 15;
    QTest::newRow("header font 18") << 18;
}

void TestListGeometry::latinLettersTellApart()
{
    QFETCH(int, cellHeight);
    const QFont font = SongFont(cellHeight, 0);
    const auto glyph = [&font, cellHeight](QChar c) {
        QImage image(cellHeight * 2, cellHeight * 2, QImage::Format_Grayscale8);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(image.rect(), Qt::AlignCenter, QString(c));
        return image;
    };
    const QList<QChar> letters = {u'l', u'1', u'I'};
    for (int a = 0; a < letters.size(); ++a)
        for (int b = a + 1; b < letters.size(); ++b) {
            const QImage x = glyph(letters[a]);
            const QImage y = glyph(letters[b]);
            // Grey levels, not a threshold: a thin face draws these letters mostly in grey.
            qint64 differing = 0;
            qint64 inked = 0;
            for (int row = 0; row < x.height(); ++row)
                for (int col = 0; col < x.width(); ++col) {
                    const int inkX = 255 - qGray(x.pixel(col, row));
                    const int inkY = 255 - qGray(y.pixel(col, row));
                    inked += std::max(inkX, inkY);
                    differing += std::abs(inkX - inkY);
                }
            // "l" against "1" is the pair that misread names; "I" differs from both by its serifs.
            const bool lAndOne = letters[a] == u'l' && letters[b] == u'1';
            QVERIFY2(lAndOne ? differing * 2 >= inked : differing * 10 >= inked * 3,
                     qPrintable(QStringLiteral("%1 and %2: %3% of the ink differs")
                                    .arg(letters[a])
                                    .arg(letters[b])
                                    .arg(differing * 100 / std::max<qint64>(1, inked))));
        }
}

QTEST_MAIN(TestListGeometry)
#include "TestListGeometry.moc"
