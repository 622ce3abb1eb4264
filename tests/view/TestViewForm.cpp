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
        if (label->property("controlId").toInt() == static_cast<int>(FormId::Label) && label->text() == text)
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

// Every control of the layout table, placed where the table says, with its text; the two boxes
// that never show are checked in hiddenBoxes.
void TestViewForm::layout_data()
{
    QTest::addColumn<FormId>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("du");
    for (const FormControl& c : FormControls())
        if (!c.rect.isNull())
            QTest::addRow("%d %s", static_cast<int>(c.id), c.text)
                << c.id << QString::fromLatin1(c.text) << c.Placed();
}

void TestViewForm::layout()
{
    QFETCH(FormId, id);
    QFETCH(QString, text);
    QFETCH(QRect, du);
    ViewFixture f;
    MainForm& view = f.make();
    QCOMPARE(QFontInfo(view.font()).family(), QStringLiteral("Liberation Mono"));
    QWidget* w = id == FormId::Label ? LabelWithText(view, text) : view.Control(id);
    QVERIFY(w);
    QCOMPARE(w->property("controlId").toInt(), static_cast<int>(id));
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
    auto* picker = f.control<QDateEdit>(FormId::HolidayDate);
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
    for (FormId id : {FormId::FullScreenBox, FormId::SetVolumeBox}) {
        auto* box = f.control<QCheckBox>(id);
        QVERIFY(box);
        QVERIFY(box->isHidden());
        QVERIFY2(box->isChecked(), "the stored state is restored even though the box never shows");
    }
    QCOMPARE(f.control<QCheckBox>(FormId::FullScreenBox)->text(),
             QStringLiteral("When playing video, full screen"));
    QCOMPARE(f.control<QCheckBox>(FormId::SetVolumeBox)->text(),
             QStringLiteral("Use the volume of the Settings"));
}

void TestViewForm::toolTips_data()
{
    QTest::addColumn<FormId>("id");
    QTest::addColumn<QString>("tip");
    QTest::newRow("Add") << FormId::AddTask << " Add timing playing task.";
    QTest::newRow("Modify") << FormId::ModifyTask
                            << "Modify the timed playback task: select a row when modifying.";
    QTest::newRow("Delete") << FormId::DeleteTask
                            << " Delete timed playback task: select a row when deleting.";
    QTest::newRow("Today") << FormId::ShowToday << "List today's scheduled playback tasks";
    QTest::newRow("Week") << FormId::ShowWeek << " List scheduled playback tasks for the week";
    QTest::newRow("Month") << FormId::ShowMonth << "List scheduled playback tasks for the month";
    QTest::newRow("All") << FormId::ShowAll << "List all scheduled playback tasks";
    QTest::newRow("holiday Add") << FormId::AddHoliday
                                 << "Add: click on the calendar, select a date, click 'add' button";
    QTest::newRow("holiday Delete") << FormId::DeleteHoliday
                                    << "Delete: choose a date on the left, click 'Delete' button";
}

void TestViewForm::toolTips()
{
    QFETCH(FormId, id);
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
    auto* line = f.control<ScrollingTextWidget>(FormId::StatusLine);
    QCOMPARE(line->SegmentCount(), 1);
    QCOMPARE(line->Segment(0).text,
             QStringLiteral("Welcome to use Tocsin,web site: https://tocsin.example.org "));
    QCOMPARE(line->Segment(0).textColor(), QColor(0, 128, 255));
    QCOMPARE(line->BackColor(), 0x00F3E1CA);
    QCOMPARE(line->Speed(), 500);
    // The group check box's caption is red.
    QCOMPARE(f.control<QCheckBox>(FormId::HolidayCheck)->palette().color(QPalette::WindowText),
             QColor(255, 0, 0));
}

void TestViewForm::dragByEmptyForm_data()
{
    QTest::addColumn<FormId>("pressedId"); // FormId{}: the form's own background
    QTest::newRow("empty part of the form") << FormId{};
    QTest::newRow("status line") << FormId::StatusLine;
    QTest::newRow("a plain label") << FormId::Label;
}

void TestViewForm::dragByEmptyForm()
{
    QFETCH(FormId, pressedId);
    ViewFixture f;
    MainForm& view = f.start();
    view.move(100, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QWidget* target = pressedId == FormId{}        ? static_cast<QWidget*>(&view)
                      : pressedId == FormId::Label ? LabelWithText(view, QStringLiteral("System Volume"))
                                                   : view.Control(pressedId);
    const QPoint at = pressedId == FormId{} ? QPoint(2, 2) : QPoint(3, 3);
    const QPoint before = view.pos();
    SendMouse(target, QEvent::MouseButtonPress, at, Qt::LeftButton);
    SendMouse(&view, QEvent::MouseMove, target->mapTo(&view, at) + QPoint(40, 25), Qt::LeftButton);
    SendMouse(&view, QEvent::MouseButtonRelease, target->mapTo(&view, at) + QPoint(40, 25), Qt::NoButton);
    QCOMPARE(view.pos(), before + QPoint(40, 25));
}

QTEST_MAIN(TestViewForm)
#include "TestViewForm.moc"
