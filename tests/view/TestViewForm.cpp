#include "ViewFixture.h"
#include "controls/ScrollingTextWidget.h"
#include "support/TextFit.h"
#include "view/FormLayout.h"
#include "view/ToolTipRelay.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>

// The main form as the user sees it: places, texts, tips and dragging. The task table is in
// TestTaskTable.cpp.
class TestViewForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void layout_data();
    void layout();
    void holidayDateFitsItsPicker();
    void hiddenBoxes();
    void toolTips_data();
    void toolTips();
    void statusLine();
    void dragByEmptyForm_data();
    void dragByEmptyForm();
};

namespace {

QWidget* LabelWithText(const MainForm& view, const QString& text)
{
    for (QLabel* label : view.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->property("controlId").toInt() == kLabelId && label->text() == text)
            return label;
    return nullptr;
}

QString TextOf(QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    return {};
}

void SendMouse(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

void TestViewForm::layout_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("du");
    const struct {
        int id;
        const char* text;
        QRect du;
    } rows[] = {
        {-1, "Click the title bar of table to sort", {368, 6, 164, 11}},
        {1001, "", {12, 17, 536, 104}},
        {1019, "Add", {90, 125, 52, 20}},
        {1021, "Modify", {145, 125, 52, 20}},
        {1022, "Delete", {200, 125, 52, 20}},
        {1016, "Today's task", {310, 125, 77, 20}},
        {1017, "This week", {388, 125, 41, 20}},
        {1018, "This month", {430, 125, 41, 20}},
        {1002, "All", {472, 125, 41, 20}},
        {-1, "Timed Playback Setting:", {15, 131, 72, 17}}, // given room for its whole text
        {1121, "Not Play Back on the Following Dates", {17, 148, 273, 13}},
        {1122, "", {11, 152, 288, 104}},
        {-1, "Within a Week", {15, 167, 56, 8}},
        {1045, "Mon", {15, 177, 28, 10}},
        {1046, "Tue", {39, 177, 28, 10}},
        {1047, "Wed", {63, 177, 28, 10}},
        {1048, "Thu", {87, 177, 28, 10}},
        {1049, "Fri", {111, 177, 28, 10}},
        {1050, "Sat", {135, 177, 28, 10}},
        {1051, "Sun", {159, 177, 28, 10}},
        {-1, "Within a Year", {14, 193, 53, 8}},
        {1081, "", {13, 205, 136, 36}},
        {-1, "calendar", {183, 195, 32, 8}}, // heads the date picker
        {1006, "", {183, 205, 105, 17}},
        {1082, "Add", {201, 227, 30, 14}},
        {1083, "Delete", {239, 227, 30, 14}},
        {1077, "", {399, 151, 133, 78}},
        {1061, "Stop the Currently Playing", {301, 231, 119, 15}},
        {-1, "Current playback task:", {305, 249, 90, 11}},
        {1043, "", {397, 247, 143, 12}},
        {-1, "Playlist content", {395, 263, 68, 8}},
        {1037, "", {397, 273, 136, 58}},
        {-1, "Play mode:", {343, 275, 48, 8}},
        {1112, "Sequential", {343, 287, 48, 10}},
        {1071, "Loop", {343, 299, 48, 10}},
        {1110, "Random", {343, 311, 48, 10}},
        {-1, "System Volume", {15, 275, 58, 8}},
        {1057, "", {79, 274, 33, 8}},
        {1056, "", {109, 269, 135, 15}},
        {1076, "Open regular shutdown", {4, 300, 109, 10}},
        {1044, "", {117, 297, 48, 18}},
        {1075, "Ok", {167, 298, 40, 16}},
        {1023, "", {11, 319, 167, 15}},
        {1125, "", {228, 333, 320, 11}},
    };
    for (const auto& r : rows)
        QTest::addRow("%d %s", r.id, r.text) << r.id << QString::fromLatin1(r.text) << r.du;
}

void TestViewForm::layout()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(QRect, du);
    ViewFixture f;
    MainForm& view = f.make();
    QCOMPARE(QFontInfo(view.font()).family(), QStringLiteral("Liberation Mono"));
    QWidget* w = id == kLabelId ? LabelWithText(view, text) : view.Control(id);
    QVERIFY(w);
    QCOMPARE(w->property("controlId").toInt(), id);
    QCOMPARE(w->geometry(), ToPixels(du, UnitsOf(view.font())));
    QCOMPARE(TextOf(w), text);
    // The whole caption is readable: no line is cut off at the right, no line falls below.
    if (qobject_cast<QLabel*>(w))
        QVERIFY2(CutOffText(w).isEmpty(), qPrintable(CutOffText(w)));
}

void TestViewForm::holidayDateFitsItsPicker()
{
    // The picker is too narrow for "Wednesday, September 30, 2026" in the form's font: the short
    // names keep the year in sight.
    ViewFixture f;
    f.start();
    auto* picker = f.control<QDateEdit>(1006);
    picker->setDate(QDate(2026, 9, 30));
    QCOMPARE(picker->text(), QStringLiteral("Wed, Sep 30, 2026"));
    QVERIFY(picker->fontMetrics().horizontalAdvance(picker->text()) + picker->height() < picker->width());
}

void TestViewForm::hiddenBoxes()
{
    ViewFixture f;
    f.write(QStringLiteral("Check control.ini"),
            "[Check control]\r\nWhether to play full screen=1\r\nWhether to use the set volume=1\r\n");
    f.start();
    for (int id : {1003, 1059}) {
        auto* box = f.control<QCheckBox>(id);
        QVERIFY(box);
        QVERIFY(box->isHidden());
        QVERIFY2(box->isChecked(), "the stored state is restored even though the box never shows");
    }
    QCOMPARE(f.control<QCheckBox>(1003)->text(), QStringLiteral("When playing video, full screen"));
    QCOMPARE(f.control<QCheckBox>(1059)->text(), QStringLiteral("Use the volume of the Settings"));
}

void TestViewForm::toolTips_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("tip");
    QTest::newRow("Add") << 1019 << " Add timing playing task.";
    QTest::newRow("Modify") << 1021 << "Modify the timed playback task: select a row when modifying.";
    QTest::newRow("Delete") << 1022 << " Delete timed playback task: select a row when deleting.";
    QTest::newRow("Today") << 1016 << "List today's scheduled playback tasks";
    QTest::newRow("Week") << 1017 << " List scheduled playback tasks for the week";
    QTest::newRow("Month") << 1018 << "List scheduled playback tasks for the month";
    QTest::newRow("All") << 1002 << "List all scheduled playback tasks";
    QTest::newRow("holiday Add") << 1082 << "Add: click on the calendar, select a date, click 'add' button";
    QTest::newRow("holiday Delete") << 1083 << "Delete: choose a date on the left, click 'Delete' button";
}

void TestViewForm::toolTips()
{
    QFETCH(int, id);
    QFETCH(QString, tip);
    ViewFixture f;
    MainForm& view = f.start();
    QWidget* control = view.Control(id);
    QCOMPARE(control->toolTip(), tip);

    ToolTipRelay& relay = view.ToolTips();
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(control, &enter);
    QVERIFY(relay.IsWaiting());
    QCOMPARE(relay.Pending(), control);
    relay.ShowPending();
    QLabel* window = relay.TipWindow();
    QVERIFY(window->isVisible());
    QCOMPARE(window->text(), tip);
    QCOMPARE(window->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QVERIFY(window->width() <= ToolTipRelay::kMaxWidth);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(control, &leave);
    QVERIFY(!window->isVisible());
}

void TestViewForm::statusLine()
{
    ViewFixture f;
    f.start();
    auto* line = f.control<ScrollingTextWidget>(1125);
    QCOMPARE(line->SegmentCount(), 1);
    QCOMPARE(line->Segment(0).text,
             QStringLiteral("Welcome to use Tocsin,web site: https://tocsin.example.org "));
    QCOMPARE(line->Segment(0).textColor(), QColor(0, 128, 255));
    QCOMPARE(line->BackColor(), 0x00F3E1CA);
    QCOMPARE(line->Speed(), 500);
    // The group check box's caption is red.
    QCOMPARE(f.control<QCheckBox>(1121)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

void TestViewForm::dragByEmptyForm_data()
{
    QTest::addColumn<int>("pressedId"); // 0: the form's own background
    QTest::newRow("empty part of the form") << 0;
    QTest::newRow("status line") << 1125;
    QTest::newRow("a plain label") << kLabelId;
}

void TestViewForm::dragByEmptyForm()
{
    QFETCH(int, pressedId);
    ViewFixture f;
    MainForm& view = f.start();
    view.move(100, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QWidget* target = pressedId == 0          ? static_cast<QWidget*>(&view)
                      : pressedId == kLabelId ? LabelWithText(view, QStringLiteral("System Volume"))
                                              : view.Control(pressedId);
    const QPoint at = pressedId == 0 ? QPoint(2, 2) : QPoint(3, 3);
    const QPoint before = view.pos();
    SendMouse(target, QEvent::MouseButtonPress, at, Qt::LeftButton);
    SendMouse(&view, QEvent::MouseMove, target->mapTo(&view, at) + QPoint(40, 25), Qt::LeftButton);
    SendMouse(&view, QEvent::MouseButtonRelease, target->mapTo(&view, at) + QPoint(40, 25), Qt::NoButton);
    QCOMPARE(view.pos(), before + QPoint(40, 25));
}

QTEST_MAIN(TestViewForm)
#include "TestViewForm.moc"
