#include "controls/TaskListWidget.h"

#include <QApplication>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>
#include <memory>

// The colour list as a widget: painted pixels, row height, clicks and sorting.
class TestListWidget : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup() { m_list.reset(); }
    void headerGradientPainted();
    void headerHeightFactor_data();
    void headerHeightFactor();
    void cellColours();
    void selectedRowKeepsTextColour();
    void columnAlignment_data();
    void columnAlignment();
    void rowHeight_data();
    void rowHeight();
    void rowClicked_data();
    void rowClicked();
    void columnClicked();
    void sortIsStableAndMovesRows();

private:
    // Configured the way the task table is, with three rows of text.
    void Fill(int format = 0);
    QImage Grab() { return m_list->viewport()->grab().toImage(); }
    QRect CellRect(int row, int col) const { return m_list->visualRect(m_list->model()->index(row, col)); }

    std::unique_ptr<TaskListWidget> m_list;
};

namespace {
bool Near(QColor a, QColor b, int tolerance = 40)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

// Columns of rect holding a pixel that differs from the fill colour.
QPair<int, int> InkColumns(const QImage& image, const QRect& rect, QColor fill)
{
    int first = -1;
    int last = -1;
    for (int x = rect.left(); x <= rect.right(); ++x)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            if (!Near(image.pixelColor(x, y), fill, 60)) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}
} // namespace

void TestListWidget::init()
{
    m_list = std::make_unique<TaskListWidget>();
    m_list->resize(700, 300);
}

void TestListWidget::Fill(int format)
{
    m_list->SetExtendedStyle(0x1A1);
    m_list->SetColumnBackColor(0, 0x00F0F0FF);
    m_list->SetColumnBackColor(1, 0x00D8CBE4);
    m_list->SetColumnTextColor(0, 0x00000000);
    m_list->SetRowHeight(18);
    m_list->SetHeaderHeightScale(2.0f);
    m_list->SetHeaderFont(18, 0);
    m_list->SetHeaderTextColor(0x00FFFFFF);
    m_list->SetRowFont(15, 0);
    m_list->InsertColumn(0, QStringLiteral("Name"), format, 200);
    m_list->InsertColumn(1, QStringLiteral("Start Time"), 0, 200);
    m_list->InsertColumn(2, QStringLiteral("Volume"), 0, 100);
    for (int r = 0; r < 3; ++r) {
        const int row = m_list->InsertItem(r, QStringLiteral("Bell %1").arg(r));
        m_list->SetItemText(row, 1, QStringLiteral("08:0%1:00").arg(r));
        m_list->SetItemText(row, 2, QStringLiteral("6000%1").arg(r));
    }
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
}

void TestListWidget::headerGradientPainted()
{
    Fill();
    TaskListHeader* header = m_list->m_header;
    const QImage image = header->viewport()->grab().toImage();
    const int x = header->sectionViewportPosition(1) + 1;
    QCOMPARE(image.pixelColor(x, 0), QColor(171, 199, 235));
    QCOMPARE(image.pixelColor(x, 21), QColor(3, 31, 67));
    QCOMPARE(image.pixelColor(x, 22).red(), 0);
    QCOMPARE(image.pixelColor(x, 29), QColor(0, 0, 3));
    // The divider column of each item is left to the header's own background.
    QCOMPARE(image.pixelColor(x - 1, 0), header->palette().color(QPalette::Button));
    // The strip right of the last item: one free column, then the gradient without inset.
    const int end = header->sectionViewportPosition(2) + header->sectionSize(2);
    QCOMPARE(image.pixelColor(end, 0), header->palette().color(QPalette::Button));
    QCOMPARE(image.pixelColor(end + 1, 0), QColor(171, 199, 235));
    QCOMPARE(image.pixelColor(end + 1, 22).red(), 0);
}

void TestListWidget::headerHeightFactor_data()
{
    QTest::addColumn<float>("factor");
    QTest::newRow("1.5") << 1.5f;
    QTest::newRow("2.0") << 2.0f;
}

void TestListWidget::headerHeightFactor()
{
    QFETCH(float, factor);
    Fill();
    m_list->SetHeaderHeightScale(factor);
    const int natural = m_list->m_header->NaturalHeight();
    const int expected = static_cast<int>(static_cast<float>(natural) * factor);
    QCOMPARE(m_list->m_header->height(), expected);
    // The rows begin right under the taller header.
    QCOMPARE(m_list->viewport()->geometry().top(), m_list->m_header->geometry().bottom() + 1);
}

void TestListWidget::cellColours()
{
    Fill();
    m_list->SetCellBackColor(1, 2, 0x000000FF);
    m_list->SetCellBackColor(1, 2, 0x00FF0000); // later rule for the same cell has no effect
    const QImage image = Grab();
    const auto at = [&](int row, int col) {
        const QRect r = CellRect(row, col);
        return image.pixelColor(r.right() - 2, r.top() + 1);
    };
    QCOMPARE(at(0, 0), QColor(255, 240, 240));
    QCOMPARE(at(0, 1), QColor(228, 203, 216));
    QCOMPARE(at(2, 1), QColor(255, 0, 0));
    QCOMPARE(at(0, 2), m_list->palette().color(QPalette::Base));
    // Column 0 is filled to its very left edge.
    QCOMPARE(image.pixelColor(CellRect(0, 0).left(), CellRect(0, 0).top() + 1), QColor(255, 240, 240));
}

void TestListWidget::selectedRowKeepsTextColour()
{
    Fill();
    m_list->SetColumnTextColor(1, 0x000000FF); // red text in column 1
    m_list->selectRow(1);
    const QImage image = Grab();
    const QColor highlight = m_list->palette().color(QPalette::Active, QPalette::Highlight);
    const QRect cell = CellRect(1, 1);
    QCOMPARE(image.pixelColor(cell.right() - 2, cell.top() + 1), highlight);
    bool red = false;
    bool highlightText = false;
    const QColor white = m_list->palette().color(QPalette::Active, QPalette::HighlightedText);
    for (int x = cell.left(); x <= cell.right(); ++x)
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            const QColor c = image.pixelColor(x, y);
            red = red || (c.red() > 200 && c.green() < 80 && c.blue() < 80);
            highlightText = highlightText || Near(c, white, 30);
        }
    QVERIFY(red);
    QVERIFY(!highlightText);
    // Whole row is selected.
    QCOMPARE(image.pixelColor(CellRect(1, 2).right() - 2, cell.top() + 1), highlight);
}

void TestListWidget::columnAlignment_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("side"); // -1 left, 0 centre, 1 right
    QTest::newRow("format 0 left") << 0 << -1;
    QTest::newRow("format 1 right") << 1 << 1;
    QTest::newRow("format 2 centre") << 2 << 0;
    QTest::newRow("format 3 centre") << 3 << 0;
}

void TestListWidget::columnAlignment()
{
    QFETCH(int, format);
    QFETCH(int, side);
    Fill(format);
    const QRect cell = CellRect(0, 0);
    const auto [first, last] = InkColumns(Grab(), cell.adjusted(0, 0, -1, -1), QColor(255, 240, 240));
    QVERIFY(first >= 0);
    const int leftGap = first - cell.left();
    const int rightGap = cell.right() - last;
    if (side < 0)
        QVERIFY(leftGap < 8 && rightGap > 100);
    else if (side > 0)
        QVERIFY(rightGap < 8 && leftGap > 100);
    else
        QVERIFY(qAbs(leftGap - rightGap) <= 3);

    TaskListHeader* header = m_list->m_header;
    const QImage headerImage = header->viewport()->grab().toImage();
    const QRect item(header->sectionViewportPosition(0), 0, header->sectionSize(0), header->height());
    int hFirst = -1;
    int hLast = -1;
    for (int x = item.left() + 1; x <= item.right(); ++x)
        for (int y = 0; y < header->height(); ++y) {
            const QColor c = headerImage.pixelColor(x, y);
            if (c.red() > 200 && c.green() > 200 && c.blue() > 200) { // white heading over the gradient
                if (hFirst < 0)
                    hFirst = x;
                hLast = x;
                break;
            }
        }
    QVERIFY(hFirst >= 0);
    if (side < 0)
        QVERIFY(hFirst >= item.left() + 3 && hFirst < item.left() + 8);
    else if (side > 0)
        QVERIFY(hLast <= item.right() - 3 && hLast > item.right() - 8);
    else
        QVERIFY(qAbs((hFirst - item.left()) - (item.right() - hLast)) <= 3);
}

void TestListWidget::rowHeight_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("natural");
    QTest::newRow("0 keeps the natural height") << 0 << true;
    QTest::newRow("negative keeps the natural height") << -4 << true;
    QTest::newRow("18") << 18 << false;
    QTest::newRow("40") << 40 << false;
}

void TestListWidget::rowHeight()
{
    QFETCH(int, height);
    QFETCH(bool, natural);
    Fill();
    const QRect geometry = m_list->geometry();
    m_list->SetRowHeight(height);
    // At once: no event loop turn between the call and the check.
    const int expected = natural ? m_list->NaturalRowHeight() : height;
    for (int r = 0; r < m_list->GetItemCount(); ++r)
        QCOMPARE(m_list->rowHeight(r), expected);
    QCOMPARE(m_list->geometry(), geometry);
    const int row = m_list->InsertItem(3, QStringLiteral("later"));
    QCOMPARE(m_list->rowHeight(row), expected);
}

void TestListWidget::rowClicked_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("expected");
    QTest::newRow("first row") << 0 << 0;
    QTest::newRow("last row") << 2 << 2;
    QTest::newRow("below the last row") << 3 << -1;
}

void TestListWidget::rowClicked()
{
    QFETCH(int, row);
    QFETCH(int, expected);
    Fill();
    QSignalSpy clicks(m_list.get(), &TaskListWidget::RowClicked);
    QSignalSpy doubles(m_list.get(), &TaskListWidget::RowDoubleClicked);
    const QRect last = CellRect(2, 1);
    const QPoint at = row < 3 ? CellRect(row, 1).center() : QPoint(last.center().x(), last.bottom() + 30);
    QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks.at(0).at(0).toInt(), expected);
    QTest::mouseDClick(m_list->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(doubles.size(), 1);
    QCOMPARE(doubles.at(0).at(0).toInt(), expected);
}

void TestListWidget::columnClicked()
{
    Fill();
    QSignalSpy spy(m_list.get(), &TaskListWidget::ColumnClicked);
    TaskListHeader* header = m_list->m_header;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + 10, header->height() / 2));
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 2);
    // Clicking a heading never sorts by itself; the rows stay as they were.
    QCOMPARE(m_list->GetItemText(0, 0), QStringLiteral("Bell 0"));
}

void TestListWidget::sortIsStableAndMovesRows()
{
    Fill();
    m_list->InsertItem(3, QStringLiteral("Bell 3"));
    const quintptr keys[] = {2, 1, 2, 1};
    for (int r = 0; r < 4; ++r)
        QVERIFY(m_list->SetItemData(r, keys[r]));
    m_list->SortItems([](quintptr a, quintptr b) { return a < b ? -1 : (a > b ? 1 : 0); });
    const QStringList names = {QStringLiteral("Bell 1"), QStringLiteral("Bell 3"), QStringLiteral("Bell 0"),
                               QStringLiteral("Bell 2")};
    for (int r = 0; r < 4; ++r)
        QCOMPARE(m_list->GetItemText(r, 0), names.at(r));
    QCOMPARE(m_list->GetItemText(0, 1), QStringLiteral("08:01:00"));
    QCOMPARE(m_list->GetItemText(1, 1), QString()); // the row without more text keeps none
    QCOMPARE(m_list->GetItemData(0), quintptr(1));
    QCOMPARE(m_list->GetItemData(3), quintptr(2));
    m_list->DeleteAllItems();
    QCOMPARE(m_list->GetItemCount(), 0);
    QCOMPARE(m_list->GetColumnCount(), 3);
}

QTEST_MAIN(TestListWidget)
#include "TestListWidget.moc"
