#include "controls/StripToolBar.h"

#include <QAction>
#include <QFile>
#include <QIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QtEndian>
#include <memory>

// The true-colour toolbar: strips cut into pictures, the transparent key, the install steps,
// and the pictures the buttons really show.
class TestToolBar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void pictureCount_data();
    void pictureCount();
    void firstStoredPixel_data();
    void firstStoredPixel();
    void keyColourIsTransparent();
    void installSteps_data();
    void installSteps();
    void moreButtonsThanPictures();
    void shippedStrips();
    void hotPictureShown();

private:
    void Write(int id, const QImage& image, bool topDown = false);
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {
const QColor kLightGrey(192, 192, 192);

// A 24-bit BMP written by hand so the row order is known: bottom-up unless topDown.
QByteArray Bmp(const QImage& source, bool topDown = false)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width();
    const int h = image.height();
    const int stride = (w * 3 + 3) & ~3;
    QByteArray out(54 + stride * h, '\0');
    char* d = out.data();
    d[0] = 'B';
    d[1] = 'M';
    qToLittleEndian<quint32>(quint32(out.size()), d + 2);
    qToLittleEndian<quint32>(54, d + 10);
    qToLittleEndian<quint32>(40, d + 14);
    qToLittleEndian<qint32>(w, d + 18);
    qToLittleEndian<qint32>(topDown ? -h : h, d + 22);
    qToLittleEndian<quint16>(1, d + 26);
    qToLittleEndian<quint16>(24, d + 28);
    qToLittleEndian<quint32>(quint32(stride * h), d + 34);
    for (int i = 0; i < h; ++i) {
        const int y = topDown ? i : h - 1 - i;
        char* line = d + 54 + i * stride;
        for (int x = 0; x < w; ++x) {
            const QRgb p = image.pixel(x, y);
            line[3 * x] = char(qBlue(p));
            line[3 * x + 1] = char(qGreen(p));
            line[3 * x + 2] = char(qRed(p));
        }
    }
    return out;
}

// cells × 32 pixels wide, 32 high, filled with fill; bottom-left pixel in corner.
QImage Strip(int width, QColor fill, QColor corner)
{
    QImage image(width, 32, QImage::Format_RGB32);
    image.fill(fill);
    image.setPixelColor(0, 31, corner);
    return image;
}
} // namespace

void TestToolBar::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestToolBar::Write(int id, const QImage& image, bool topDown)
{
    QFile file(m_dir->filePath(QString::number(id) + QStringLiteral(".bmp")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Bmp(image, topDown));
}

void TestToolBar::pictureCount_data()
{
    QTest::addColumn<int>("stripWidth");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("pictures");
    QTest::newRow("384 by 32 gives 12") << 384 << 32 << 12;
    QTest::newRow("remainder is dropped") << 100 << 32 << 3;
    QTest::newRow("narrower than a cell fails") << 31 << 32 << 0;
    QTest::newRow("cell width 0 fails") << 64 << 0 << 0;
}

void TestToolBar::pictureCount()
{
    QFETCH(int, stripWidth);
    QFETCH(int, cell);
    QFETCH(int, pictures);
    const auto strip = LoadStrip(Bmp(Strip(stripWidth, Qt::red, Qt::red)), cell);
    QCOMPARE(strip.has_value(), pictures > 0);
    if (strip) {
        QCOMPARE(strip->pictures.size(), pictures);
        QCOMPARE(strip->pictures.first().size(), QSize(cell, 32));
    }
}

void TestToolBar::firstStoredPixel_data()
{
    QTest::addColumn<bool>("topDown");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("bottom-up: bottom-left") << false << QColor(Qt::blue);
    QTest::newRow("top-down: top-left") << true << QColor(Qt::green);
}

void TestToolBar::firstStoredPixel()
{
    QFETCH(bool, topDown);
    QFETCH(QColor, expected);
    QImage image = Strip(64, Qt::red, Qt::blue);
    image.setPixelColor(0, 0, Qt::green);
    const auto key = FirstStoredPixel(Bmp(image, topDown));
    QVERIFY(key.has_value());
    QCOMPARE(QColor(*key), expected);
    QVERIFY(!FirstStoredPixel(QByteArray("BM not a bitmap at all")).has_value());
}

void TestToolBar::keyColourIsTransparent()
{
    QImage image = Strip(64, kLightGrey, kLightGrey);
    image.setPixelColor(5, 5, Qt::red);
    image.setPixelColor(40, 20, Qt::blue);
    image.setPixelColor(41, 20, QColor(192, 192, 193)); // near the key is not the key
    const auto strip = LoadStrip(Bmp(image), 32);
    QVERIFY(strip.has_value());
    QCOMPARE(strip->pictures.size(), 2);
    const QImage first = strip->pictures.at(0).toImage();
    const QImage second = strip->pictures.at(1).toImage();
    QCOMPARE(qAlpha(first.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(first.pixel(31, 31)), 0);
    QCOMPARE(qAlpha(second.pixel(0, 0)), 0);
    QCOMPARE(first.pixelColor(5, 5), QColor(Qt::red));
    QCOMPARE(second.pixelColor(8, 20), QColor(Qt::blue));
    QCOMPARE(qAlpha(second.pixel(9, 20)), 255);
}

void TestToolBar::installSteps_data()
{
    // Ids: 1 normal, 2 hot, 3 disabled are written; 9 is missing.
    QTest::addColumn<int>("normal");
    QTest::addColumn<int>("hot");
    QTest::addColumn<int>("disabled");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("normalNew");
    QTest::addColumn<bool>("hotNew");
    QTest::addColumn<bool>("disabledNew");
    QTest::newRow("all three") << 1 << 2 << 3 << true << true << true << true;
    QTest::newRow("disabled id 0 skips the third step") << 1 << 2 << 0 << true << true << true << false;
    QTest::newRow("missing normal stops at once") << 9 << 2 << 3 << false << false << false << false;
    QTest::newRow("missing hot keeps the old hot") << 1 << 9 << 3 << false << true << false << false;
    QTest::newRow("missing disabled keeps the old disabled") << 1 << 2 << 9 << false << true << true << false;
}

void TestToolBar::installSteps()
{
    QFETCH(int, normal);
    QFETCH(int, hot);
    QFETCH(int, disabled);
    QFETCH(bool, result);
    QFETCH(bool, normalNew);
    QFETCH(bool, hotNew);
    QFETCH(bool, disabledNew);
    // The toolbar first holds red pictures in every state; the new strips are blue.
    Write(11, Strip(64, Qt::red, Qt::white));
    Write(1, Strip(96, Qt::blue, Qt::white));
    Write(2, Strip(96, Qt::blue, Qt::white));
    Write(3, Strip(96, Qt::blue, Qt::white));
    StripToolBar bar;
    bar.SetPictureFolder(m_dir->path());
    QVERIFY(bar.SetTrueColorPictures(32, 11, 11, 11));

    QCOMPARE(bar.SetTrueColorPictures(32, normal, hot, disabled), result);
    const auto isNew = [](const QList<QPixmap>& pictures) {
        return pictures.size() == 3 && pictures.first().toImage().pixelColor(16, 16) == QColor(Qt::blue);
    };
    QCOMPARE(isNew(bar.NormalPictures()), normalNew);
    QCOMPARE(isNew(bar.HotPictures()), hotNew);
    QCOMPARE(isNew(bar.DisabledPictures()), disabledNew);
    QCOMPARE(bar.DisabledPictures().size(), disabledNew ? 3 : 2);
}

void TestToolBar::moreButtonsThanPictures()
{
    Write(1, Strip(64, Qt::blue, Qt::white));
    StripToolBar bar;
    bar.SetPictureFolder(m_dir->path());
    QAction* a = bar.addAction(QStringLiteral("Add"));
    bar.addSeparator();
    QAction* b = bar.addAction(QStringLiteral("Modify"));
    QVERIFY(bar.SetTrueColorPictures(32, 1, 1, 0));
    // A button added afterwards takes the next picture, if there is one.
    QAction* c = bar.addAction(QStringLiteral("Delete"));
    QVERIFY(!a->icon().isNull());
    QVERIFY(!b->icon().isNull());
    QVERIFY(c->icon().isNull());
}

void TestToolBar::shippedStrips()
{
    StripToolBar bar;
    for (int i = 0; i < 12; ++i)
        bar.addAction(QString::number(i));
    // The program ships no strip for disabled buttons, so that step fails as intended.
    QVERIFY(!bar.SetTrueColorPictures(32, 133, 211, 134));
    QCOMPARE(bar.NormalPictures().size(), 12);
    QCOMPARE(bar.HotPictures().size(), 12);
    QVERIFY(bar.DisabledPictures().isEmpty());
    QCOMPARE(bar.NormalPictures().first().size(), QSize(32, 32));
    QVERIFY(bar.SetTrueColorPictures(32, 133, 211, 0));
    for (QAction* action : bar.actions())
        QVERIFY(!action->icon().isNull());
    // The hot strip is the grey twin of the normal one.
    const QImage normal = bar.NormalPictures().first().toImage();
    const QImage hot = bar.HotPictures().first().toImage();
    const QColor n = normal.pixelColor(16, 6);
    const QColor h = hot.pixelColor(16, 6);
    QVERIFY(n.red() != n.green() || n.green() != n.blue());
    QVERIFY(h.red() == h.green() && h.green() == h.blue());
    QCOMPARE(qAlpha(normal.pixel(0, 31)), 0);
    QVERIFY(!QIcon(QStringLiteral(":/icons/128-32.png")).pixmap(32, 32).isNull());
}

void TestToolBar::hotPictureShown()
{
    Write(1, Strip(32, Qt::blue, Qt::white));
    Write(2, Strip(32, Qt::darkGray, Qt::white));
    StripToolBar bar;
    bar.setIconSize(QSize(32, 32));
    bar.SetPictureFolder(m_dir->path());
    QAction* action = bar.addAction(QStringLiteral("Add"));
    QAction* disabled = bar.addAction(QStringLiteral("Unused"));
    disabled->setEnabled(false);
    QVERIFY(bar.SetTrueColorPictures(32, 1, 2, 0));
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    auto* button = qobject_cast<QToolButton*>(bar.widgetForAction(action));
    QVERIFY(button);
    const auto centre = [](QWidget* w) { return w->grab().toImage().pixelColor(w->rect().center()); };
    // The offscreen pointer may rest on the first button; start from a button without it.
    button->setAttribute(Qt::WA_UnderMouse, false);
    QCOMPARE(centre(button), QColor(Qt::blue));
    // Styles show the Active pixmap while the pointer is over an auto-raised button.
    button->setAttribute(Qt::WA_UnderMouse, true);
    QCOMPARE(centre(button), QColor(Qt::darkGray));
    // Without a disabled strip the style draws its own disabled look from the normal picture.
    const QColor off = centre(bar.widgetForAction(disabled));
    QVERIFY(off != QColor(Qt::blue));
    QVERIFY(off != QColor(Qt::white));
}

QTEST_MAIN(TestToolBar)
#include "TestToolBar.moc"
