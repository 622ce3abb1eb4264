#include "ViewFixture.h"
#include "controls/CGroupCheckBox.h"
#include "controls/CListCtrlCl.h"
#include "controls/CScrollTextCtrl.h"
#include "store/TaskStore.h"
#include "support/TextFit.h"
#include "view/FormLayout.h"
#include "view/TaskSort.h"
#include "view/ToolTipRelay.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSlider>
#include <QTimeEdit>

// The main form as the user sees it: places, texts, tips, dragging, and the task table.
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
    void filterButtons_data();
    void filterButtons();
    void sortByHeadings();
    void selectedRow();
    void sortKeepsRecords();
    void keysPickTheHighlightedRow_data();
    void keysPickTheHighlightedRow();
    void taskTableLook();
    void malformedSongIni_data();
    void malformedSongIni();
    void selectionAfterRowRemoval_data();
    void selectionAfterRowRemoval();
    void deleteRenumbersRows();
    void appendedRowRecord_data();
    void appendedRowRecord();
};

namespace {

QWidget* LabelWithText(const CVesperView& view, const QString& text)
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

QStringList Column(const CVesperView& view, int column)
{
    QStringList texts;
    for (int row = 0; row < view.RowCount(); ++row)
        texts.append(view.Cell(row, column));
    return texts;
}

// Four tasks with distinct names and volumes (column 3), in song.ini order.
const QList<QStringList> kFourTasks = {
    {"Morning", "07:55:00", "08:00:00", "30000", "Every day", "Sequential play"},
    {"Alarm", "2026-12-23 18:00:00", "2026-12-23 18:05:00", "7", "Specify a date", "Loop Playback"},
    {"Break", "10:15:00", "10:20:00", "65535", "MondayFriday", "Random Playback"},
    {"Closing", "2026-12-29 17:00:00", "2026-12-29 17:01:00", "10000", "Specify a date", "Sequential play"},
};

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
    CVesperView& view = f.make();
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
    CVesperView& view = f.start();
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
    auto* line = f.control<CScrollTextCtrl>(1125);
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
    CVesperView& view = f.start();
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

void TestViewForm::filterButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("Today's task on a Wednesday") << 1016 << QStringList{"Morning", "Alarm"};
    QTest::newRow("This week") << 1017 << QStringList{"Morning", "Alarm", "Break", "Closing"};
    QTest::newRow("All") << 1002 << QStringList{"Morning", "Alarm", "Break", "Closing"};
}

void TestViewForm::filterButtons()
{
    QFETCH(int, button);
    QFETCH(QStringList, names);
    ViewFixture f;
    f.write(QStringLiteral("song.ini"), SongIni(kFourTasks));
    CVesperView& view = f.start();
    f.clock.set(At("2026-12-23 10:00:00"));
    QTest::mouseClick(view.Control(1016), Qt::LeftButton); // start from a filtered table
    QTest::mouseClick(view.Control(button), Qt::LeftButton);
    QCOMPARE(Column(view, 0), names);
    // Each row knows its record's position in song.ini.
    for (int row = 0; row < view.RowCount(); ++row)
        QCOMPARE(kFourTasks.value(view.RecordOfRow(row)).value(0), names[row]);
}

void TestViewForm::sortByHeadings()
{
    ViewFixture f;
    f.write(QStringLiteral("song.ini"), SongIni(kFourTasks));
    CVesperView& view = f.start();
    auto* list = f.control<CListCtrlCl>(1001);
    QCOMPARE(g_sortColumn, -1);

    Q_EMIT list->ColumnClicked(3);
    QCOMPARE(Column(view, 3), (QStringList{"10000", "30000", "65535", "7"}));
    Q_EMIT list->ColumnClicked(3);
    QCOMPARE(Column(view, 3), (QStringList{"7", "65535", "30000", "10000"}));
    Q_EMIT list->ColumnClicked(0);
    QCOMPARE(Column(view, 0), (QStringList{"Alarm", "Break", "Closing", "Morning"}));
    // Rows keep their cells together.
    QCOMPARE(Column(view, 3), (QStringList{"7", "65535", "10000", "30000"}));

    // "All" refills in file order but keeps the sort state: the same heading now sorts descending.
    QTest::mouseClick(view.Control(1002), Qt::LeftButton);
    QCOMPARE(Column(view, 0), (QStringList{"Morning", "Alarm", "Break", "Closing"}));
    Q_EMIT list->ColumnClicked(0);
    QCOMPARE(Column(view, 0), (QStringList{"Morning", "Closing", "Break", "Alarm"}));
}

void TestViewForm::selectedRow()
{
    ViewFixture f;
    f.write(QStringLiteral("song.ini"), SongIni(kFourTasks));
    CVesperView& view = f.start();
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.SelectedRow(), -1);
    QCOMPARE(view.SelectedRecord(), -1);

    auto* list = f.control<CListCtrlCl>(1001);
    QWidget* rows = list->viewport();
    const QRect second = list->visualRect(list->model()->index(1, 1));
    QTest::mouseClick(rows, Qt::LeftButton, {}, second.center());
    QCOMPARE(view.SelectedRow(), 1);
    QCOMPARE(view.SelectedRecord(), 1);

    const QRect last = list->visualRect(list->model()->index(view.RowCount() - 1, 1));
    QVERIFY(last.bottom() + 10 < rows->height());
    QTest::mouseClick(rows, Qt::LeftButton, {}, QPoint(second.center().x(), last.bottom() + 10));
    QCOMPARE(view.SelectedRow(), -1);
    QCOMPARE(view.SelectedRecord(), -1);
}

void TestViewForm::sortKeepsRecords()
{
    // After a sort, or under a filter, a row still names its own record in song.ini, so an
    // edit acts on the task the user clicked.
    ViewFixture f;
    f.write(QStringLiteral("song.ini"), SongIni(kFourTasks));
    CVesperView& view = f.start();
    auto* list = f.control<CListCtrlCl>(1001);
    Q_EMIT list->ColumnClicked(0); // Alarm, Break, Closing, Morning
    QCOMPARE(view.RecordOfRow(0), 1);
    QCOMPARE(view.RecordOfRow(3), 0);
    Q_EMIT list->RowClicked(2);
    QCOMPARE(view.SelectedRow(), 2);
    QCOMPARE(view.SelectedRecord(), 3);
    view.RefillAll();
    QCOMPARE(view.SelectedRecord(), 3);
    QCOMPARE(view.Cell(view.SelectedRecord(), 0), QStringLiteral("Closing"));

    QTest::mouseClick(view.Control(1016), Qt::LeftButton); // Morning, Alarm
    Q_EMIT list->RowClicked(1);
    QCOMPARE(view.SelectedRecord(), 1);
}

void TestViewForm::keysPickTheHighlightedRow_data()
{
    QTest::addColumn<QList<int>>("keys"); // pressed in the table after a click on row 1
    QTest::addColumn<int>("selectedRow");
    QTest::newRow("Down") << QList<int>{Qt::Key_Down} << 2;
    QTest::newRow("Up twice") << QList<int>{Qt::Key_Up, Qt::Key_Up} << 0;
    QTest::newRow("Page Down") << QList<int>{Qt::Key_PageDown} << 3;
    QTest::newRow("a letter moves nothing") << QList<int>{Qt::Key_X} << 1;
}

void TestViewForm::keysPickTheHighlightedRow()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, selectedRow);
    ViewFixture f;
    f.write(QStringLiteral("song.ini"), SongIni(kFourTasks));
    CVesperView& view = f.start();
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto* list = f.control<CListCtrlCl>(1001);
    Q_EMIT list->ColumnClicked(0); // Alarm, Break, Closing, Morning
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(1, 1)).center());
    QCOMPARE(view.SelectedRow(), 1);
    for (int key : keys)
        QTest::keyClick(list, Qt::Key(key));
    QCOMPARE(list->currentRow(), selectedRow);
    QCOMPARE(view.SelectedRow(), selectedRow);
    QCOMPARE(kFourTasks.value(view.SelectedRecord()).value(0), view.Cell(selectedRow, 0));
}

void TestViewForm::taskTableLook()
{
    ViewFixture f;
    f.write(QStringLiteral("song.ini"), SongIni(kFourTasks.mid(1, 1)));
    CVesperView& view = f.start();
    auto* list = f.control<CListCtrlCl>(1001);
    QCOMPARE(list->GetExtendedStyle(), 0x1A1U);
    QCOMPARE(list->m_rowHeight, 18);
    QCOMPARE(list->property("SORT_COLUMN").toInt(), 0);
    QCOMPARE(list->property("SORT_DIRECTION").toInt(), 1);
    const struct {
        const char* heading;
        int width;
        QColor back;
    } columns[] = {
        {"The name of task", 130, QColor(255, 240, 240)}, {"Start Time", 160, QColor(228, 203, 216)},
        {"End Time", 160, QColor(249, 205, 178)},         {"Volume", 80, QColor(247, 239, 186)},
        {"Plaback Date", 188, QColor(204, 233, 206)},     {"Playback Modes", 150, QColor(136, 255, 196)},
    };
    QCOMPARE(list->GetColumnCount(), 6);
    for (int col = 0; col < 6; ++col) {
        QCOMPARE(list->horizontalHeaderItem(col)->text(), QString::fromLatin1(columns[col].heading));
        QCOMPARE(list->columnWidth(col), columns[col].width);
        QCOMPARE(list->CellBackColor(0, col), columns[col].back);
        QCOMPARE(list->CellTextColor(0, col), QColor(Qt::black));
        // Values as stored, Notes left out.
        QCOMPARE(view.Cell(0, col), kFourTasks[1][col]);
    }
}

void TestViewForm::malformedSongIni_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("All lists every record") << 1002 << QStringList{"", "odd", "nines", "good", "glued"};
    QTest::newRow("Today's task") << 1016 << QStringList{"good"};
    QTest::newRow("This week") << 1017 << QStringList{"good"};
    QTest::newRow("This month") << 1018 << QStringList{"good"};
}

void TestViewForm::malformedSongIni()
{
    QFETCH(int, button);
    QFETCH(QStringList, names);
    ViewFixture f;
    f.write(QStringLiteral("song.ini"), "[FileInfo0]\r\n"
                                        "[FileInfo1]\r\nName=odd\r\nTime=abcd-ef-gh ij:kl:mn\r\n"
                                        "a line that is no key\r\n"
                                        "[FileInfo2]\r\nName=nines\r\nTime=9999-99-99 99:99:99\r\n"
                                        "[FileInfo3]\r\nName=good\r\nTime=07:55:00\r\nDevice=Every day\r\n"
                                        "[FileInfo4]\r\nName=glued\r\nTime=20261223 garbage!!!\r\n");
    CVesperView& view = f.start();
    QTest::mouseClick(view.Control(button), Qt::LeftButton);
    QCOMPARE(Column(view, 0), names);
}

void TestViewForm::selectionAfterRowRemoval_data()
{
    QTest::addColumn<QString>("sortByName"); // before or after the click: Alarm, Break, Closing, Morning
    QTest::addColumn<int>("clickedRow");
    QTest::addColumn<int>("removedRow");
    QTest::addColumn<int>("selectedRow"); // -1: nothing left selected
    QTest::addColumn<QString>("deleted"); // what the Delete button then deletes
    QTest::newRow("the clicked row") << "" << 1 << 1 << -1 << "";
    QTest::newRow("the clicked row of a sorted table") << "before" << 2 << 2 << -1 << "";
    QTest::newRow("a row above the clicked one") << "" << 2 << 0 << 1 << "Break";
    QTest::newRow("a row below the clicked one") << "" << 1 << 3 << 1 << "Alarm";
    QTest::newRow("a row above, sorted") << "before" << 3 << 1 << 2 << "Morning";
    QTest::newRow("the clicked row, sorted after the click") << "after" << 1 << 0 << -1 << "";
    QTest::newRow("another row, sorted after the click") << "after" << 0 << 0 << 2 << "Morning";
}

void TestViewForm::selectionAfterRowRemoval()
{
    // "Delete.." drops a row from the table only; the selection must still name a row the user
    // sees and picked, so that Delete never removes a task the table no longer shows.
    QFETCH(QString, sortByName);
    QFETCH(int, clickedRow);
    QFETCH(int, removedRow);
    QFETCH(int, selectedRow);
    QFETCH(QString, deleted);
    ViewFixture f;
    f.write(QStringLiteral("song.ini"), SongIni(kFourTasks));
    CVesperView& view = f.start();
    auto* list = f.control<CListCtrlCl>(1001);
    if (sortByName == "before")
        Q_EMIT list->ColumnClicked(0);
    Q_EMIT list->RowClicked(clickedRow);
    const QString clicked = view.Cell(clickedRow, 0);
    if (sortByName == "after")
        Q_EMIT list->ColumnClicked(0); // the selection follows its row, as the highlight does
    view.RemoveRow(removedRow);
    QCOMPARE(view.SelectedRow(), selectedRow);
    if (selectedRow >= 0) {
        QCOMPARE(view.Cell(selectedRow, 0), clicked);
        QCOMPARE(kFourTasks.value(view.SelectedRecord()).value(0), clicked);
    } else {
        QCOMPARE(view.SelectedRecord(), -1);
    }

    f.messages.answers = {MessageBoxes::Answer::Yes};
    view.OnDeleteTask();
    QCOMPARE(f.messages.shown.size(), deleted.isEmpty() ? 0 : 1);
    QStringList stored;
    for (const TaskRecord& r : ReadAllRows())
        stored.append(r.Name);
    QStringList expected{"Morning", "Alarm", "Break", "Closing"};
    expected.removeOne(deleted);
    QCOMPARE(stored, expected);
}

void TestViewForm::deleteRenumbersRows()
{
    // Deleting renumbers song.ini; the rows left must name their records' new places.
    ViewFixture f;
    f.write(QStringLiteral("song.ini"), SongIni(kFourTasks));
    CVesperView& view = f.start();
    auto* list = f.control<CListCtrlCl>(1001);
    f.messages.answers = {MessageBoxes::Answer::Yes, MessageBoxes::Answer::Yes};
    Q_EMIT list->RowClicked(1);
    view.OnDeleteTask(); // Alarm
    QCOMPARE(Column(view, 0), (QStringList{"Morning", "Break", "Closing"}));
    for (int row = 0; row < view.RowCount(); ++row)
        QCOMPARE(view.RecordOfRow(row), row);
    QCOMPARE(view.SelectedRecord(), -1);
    Q_EMIT list->RowClicked(1);
    view.OnDeleteTask(); // Break
    QCOMPARE(ReadAllRows().size(), 2);
    QCOMPARE(ReadAllRows().value(0).Name, QStringLiteral("Morning"));
    QCOMPARE(ReadAllRows().value(1).Name, QStringLiteral("Closing"));
}

void TestViewForm::appendedRowRecord_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("record"); // of the appended row; -1: not known
    QTest::newRow("after All") << "all" << 4;
    QTest::newRow("under today's filter") << "today" << -1;
    QTest::newRow("after a sort") << "sort" << -1;
    QTest::newRow("after a row-only removal") << "remove" << -1;
}

void TestViewForm::appendedRowRecord()
{
    // An add appends its row to the whole table and stores it last: that row is then at once
    // the record it shows, so it can be modified or deleted without a refill.
    QFETCH(QString, before);
    QFETCH(int, record);
    ViewFixture f;
    f.write(QStringLiteral("song.ini"), SongIni(kFourTasks));
    CVesperView& view = f.start();
    if (before == "today")
        view.OnShowToday();
    else if (before == "sort")
        Q_EMIT f.control<CListCtrlCl>(1001)->ColumnClicked(0);
    else if (before == "remove")
        view.RemoveRow(0);
    const int row = view.AppendEmptyRow();
    QCOMPARE(view.RecordOfRow(row), record);
}

QTEST_MAIN(TestViewForm)
#include "TestViewForm.moc"
