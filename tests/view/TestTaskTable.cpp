#include "ViewFixture.h"
#include "controls/TaskListWidget.h"
#include "store/TaskStore.h"
#include "view/TaskSort.h"

#include <QScrollBar>

// The main form's task table: filters, sorting, selection, and rows against their records.
class TestTaskTable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void filterButtons_data();
    void filterButtons();
    void sortByHeadings();
    void selectedRow();
    void sortKeepsRecords();
    void keysPickTheHighlightedRow_data();
    void keysPickTheHighlightedRow();
    void taskTableLook();
    void everyColumnShowsAtTheDefaultSize_data();
    void everyColumnShowsAtTheDefaultSize();
    void malformedSongIni_data();
    void malformedSongIni();
    void selectionAfterRowRemoval_data();
    void selectionAfterRowRemoval();
    void deleteRenumbersRows();
    void appendedRowRecord_data();
    void appendedRowRecord();
};

namespace {

QStringList Column(const MainForm& view, int column)
{
    QStringList texts;
    for (int row = 0; row < view.Table().RowCount(); ++row)
        texts.append(view.Table().Cell(row, column));
    return texts;
}

// Four tasks with distinct names and volumes (column 3), in song.ini order.
const QList<QStringList> kFourTasks = {
    {"Morning", "07:55:00", "08:00:00", "30000", "Every day", "Sequential play"},
    {"Alarm", "2026-12-23 18:00:00", "2026-12-23 18:05:00", "7", "Specify a date", "Loop Playback"},
    {"Break", "10:15:00", "10:20:00", "65535", "MondayFriday", "Random Playback"},
    {"Closing", "2026-12-29 17:00:00", "2026-12-29 17:01:00", "10000", "Specify a date", "Sequential play"},
};

} // namespace

void TestTaskTable::filterButtons_data()
{
    QTest::addColumn<FormId>("button");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("Today's task on a Wednesday") << FormId::ShowToday << QStringList{"Morning", "Alarm"};
    QTest::newRow("This week") << FormId::ShowWeek << QStringList{"Morning", "Alarm", "Break", "Closing"};
    QTest::newRow("All") << FormId::ShowAll << QStringList{"Morning", "Alarm", "Break", "Closing"};
}

void TestTaskTable::filterButtons()
{
    QFETCH(FormId, button);
    QFETCH(QStringList, names);
    ViewFixture f;
    f.write(QStringLiteral("song.ini"), SongIni(kFourTasks));
    MainForm& view = f.start();
    f.clock.set(At("2026-12-23 10:00:00"));
    QTest::mouseClick(view.Control(FormId::ShowToday), Qt::LeftButton); // start from a filtered table
    QTest::mouseClick(view.Control(button), Qt::LeftButton);
    QCOMPARE(Column(view, 0), names);
    // Each row knows its record's position in song.ini.
    for (int row = 0; row < view.Table().RowCount(); ++row)
        QCOMPARE(kFourTasks.value(view.Table().RecordOfRow(row)).value(0), names[row]);
}

void TestTaskTable::sortByHeadings()
{
    ViewFixture f;
    f.write(QStringLiteral("song.ini"), SongIni(kFourTasks));
    MainForm& view = f.start();
    auto* list = f.control<TaskListWidget>(FormId::TaskList);
    QCOMPARE(view.Table().Sort().column, -1);

    Q_EMIT list->ColumnClicked(3);
    QCOMPARE(Column(view, 3), (QStringList{"10000", "30000", "65535", "7"}));
    Q_EMIT list->ColumnClicked(3);
    QCOMPARE(Column(view, 3), (QStringList{"7", "65535", "30000", "10000"}));
    Q_EMIT list->ColumnClicked(0);
    QCOMPARE(Column(view, 0), (QStringList{"Alarm", "Break", "Closing", "Morning"}));
    // Rows keep their cells together.
    QCOMPARE(Column(view, 3), (QStringList{"7", "65535", "10000", "30000"}));

    // "All" refills in file order but keeps the sort state: the same heading now sorts descending.
    QTest::mouseClick(view.Control(FormId::ShowAll), Qt::LeftButton);
    QCOMPARE(Column(view, 0), (QStringList{"Morning", "Alarm", "Break", "Closing"}));
    Q_EMIT list->ColumnClicked(0);
    QCOMPARE(Column(view, 0), (QStringList{"Morning", "Closing", "Break", "Alarm"}));
}

void TestTaskTable::selectedRow()
{
    ViewFixture f;
    f.write(QStringLiteral("song.ini"), SongIni(kFourTasks));
    MainForm& view = f.start();
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.Table().SelectedRow(), -1);
    QCOMPARE(view.Table().SelectedRecord(), -1);

    auto* list = f.control<TaskListWidget>(FormId::TaskList);
    QWidget* rows = list->viewport();
    const QRect second = list->visualRect(list->model()->index(1, 1));
    QTest::mouseClick(rows, Qt::LeftButton, {}, second.center());
    QCOMPARE(view.Table().SelectedRow(), 1);
    QCOMPARE(view.Table().SelectedRecord(), 1);

    const QRect last = list->visualRect(list->model()->index(view.Table().RowCount() - 1, 1));
    QVERIFY(last.bottom() + 10 < rows->height());
    QTest::mouseClick(rows, Qt::LeftButton, {}, QPoint(second.center().x(), last.bottom() + 10));
    QCOMPARE(view.Table().SelectedRow(), -1);
    QCOMPARE(view.Table().SelectedRecord(), -1);
}

void TestTaskTable::sortKeepsRecords()
{
    // After a sort, or under a filter, a row still names its own record in song.ini, so an
    // edit acts on the task the user clicked.
    ViewFixture f;
    f.write(QStringLiteral("song.ini"), SongIni(kFourTasks));
    MainForm& view = f.start();
    auto* list = f.control<TaskListWidget>(FormId::TaskList);
    Q_EMIT list->ColumnClicked(0); // Alarm, Break, Closing, Morning
    QCOMPARE(view.Table().RecordOfRow(0), 1);
    QCOMPARE(view.Table().RecordOfRow(3), 0);
    Q_EMIT list->RowClicked(2);
    QCOMPARE(view.Table().SelectedRow(), 2);
    QCOMPARE(view.Table().SelectedRecord(), 3);
    view.Table().RefillAll();
    QCOMPARE(view.Table().SelectedRecord(), 3);
    QCOMPARE(view.Table().Cell(view.Table().SelectedRecord(), 0), QStringLiteral("Closing"));

    QTest::mouseClick(view.Control(FormId::ShowToday), Qt::LeftButton); // Morning, Alarm
    Q_EMIT list->RowClicked(1);
    QCOMPARE(view.Table().SelectedRecord(), 1);
}

void TestTaskTable::keysPickTheHighlightedRow_data()
{
    QTest::addColumn<QList<int>>("keys"); // pressed in the table after a click on row 1
    QTest::addColumn<int>("selectedRow");
    QTest::newRow("Down") << QList<int>{Qt::Key_Down} << 2;
    QTest::newRow("Up twice") << QList<int>{Qt::Key_Up, Qt::Key_Up} << 0;
    QTest::newRow("Page Down") << QList<int>{Qt::Key_PageDown} << 3;
    QTest::newRow("a letter moves nothing") << QList<int>{Qt::Key_X} << 1;
}

void TestTaskTable::keysPickTheHighlightedRow()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, selectedRow);
    ViewFixture f;
    f.write(QStringLiteral("song.ini"), SongIni(kFourTasks));
    MainForm& view = f.start();
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto* list = f.control<TaskListWidget>(FormId::TaskList);
    Q_EMIT list->ColumnClicked(0); // Alarm, Break, Closing, Morning
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(1, 1)).center());
    QCOMPARE(view.Table().SelectedRow(), 1);
    for (int key : keys)
        QTest::keyClick(list, Qt::Key(key));
    QCOMPARE(list->currentRow(), selectedRow);
    QCOMPARE(view.Table().SelectedRow(), selectedRow);
    QCOMPARE(kFourTasks.value(view.Table().SelectedRecord()).value(0), view.Table().Cell(selectedRow, 0));
}

void TestTaskTable::everyColumnShowsAtTheDefaultSize_data()
{
    QTest::addColumn<int>("tasks");
    QTest::newRow("a few tasks") << 4;
    QTest::newRow("more than the table holds: with a vertical scroll bar") << 40;
}

// The day schedules' column came after the seed's six, which fill the table's width on their own:
// it must not lie beyond the right edge.
void TestTaskTable::everyColumnShowsAtTheDefaultSize()
{
    QFETCH(int, tasks);
    QList<QStringList> rows;
    for (int i = 0; i < tasks; ++i)
        rows.append(kFourTasks.value(i % kFourTasks.size()));
    ViewFixture f;
    f.write(QStringLiteral("song.ini"), SongIni(rows));
    MainForm& view = f.start();
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto* list = f.control<TaskListWidget>(FormId::TaskList);
    QCOMPARE(list->verticalScrollBar()->isVisible(), tasks > 10);
    QTRY_COMPARE(list->horizontalScrollBar()->maximum(), 0);
    int right = 0;
    for (int col = 0; col < list->columnCount(); ++col)
        right += list->columnWidth(col);
    QVERIFY2(right <= list->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(right).arg(list->viewport()->width())));
    // Its heading, painted 18 pixels high with 3 pixels either side, is not cut.
    QFont heading = list->font();
    heading.setPixelSize(18);
    QVERIFY(list->columnWidth(6) >= QFontMetrics(heading).horizontalAdvance(QStringLiteral("Schedules")) + 6);
}

void TestTaskTable::taskTableLook()
{
    ViewFixture f;
    f.write(QStringLiteral("song.ini"), SongIni(kFourTasks.mid(1, 1)));
    MainForm& view = f.start();
    auto* list = f.control<TaskListWidget>(FormId::TaskList);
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
    // The day schedules follow the seed's six columns; a task without any shows Normal.
    QCOMPARE(list->GetColumnCount(), 7);
    QCOMPARE(list->horizontalHeaderItem(6)->text(), QStringLiteral("Schedules"));
    QCOMPARE(list->GetItemText(0, 6), QStringLiteral("Normal"));
    for (int col = 0; col < 6; ++col) {
        QCOMPARE(list->horizontalHeaderItem(col)->text(), QString::fromLatin1(columns[col].heading));
        QCOMPARE(list->columnWidth(col), columns[col].width);
        QCOMPARE(list->CellBackColor(0, col), columns[col].back);
        QCOMPARE(list->CellTextColor(0, col), QColor(Qt::black));
        // Values as stored, Notes left out.
        QCOMPARE(view.Table().Cell(0, col), kFourTasks[1][col]);
    }
}

void TestTaskTable::malformedSongIni_data()
{
    QTest::addColumn<FormId>("button");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("All lists every record")
        << FormId::ShowAll << QStringList{"", "odd", "nines", "good", "glued"};
    QTest::newRow("Today's task") << FormId::ShowToday << QStringList{"good"};
    QTest::newRow("This week") << FormId::ShowWeek << QStringList{"good"};
    QTest::newRow("This month") << FormId::ShowMonth << QStringList{"good"};
}

void TestTaskTable::malformedSongIni()
{
    QFETCH(FormId, button);
    QFETCH(QStringList, names);
    ViewFixture f;
    f.write(QStringLiteral("song.ini"), "[FileInfo0]\r\n"
                                        "[FileInfo1]\r\nName=odd\r\nTime=abcd-ef-gh ij:kl:mn\r\n"
                                        "a line that is no key\r\n"
                                        "[FileInfo2]\r\nName=nines\r\nTime=9999-99-99 99:99:99\r\n"
                                        "[FileInfo3]\r\nName=good\r\nTime=07:55:00\r\nDevice=Every day\r\n"
                                        "[FileInfo4]\r\nName=glued\r\nTime=20261223 garbage!!!\r\n");
    MainForm& view = f.start();
    QTest::mouseClick(view.Control(button), Qt::LeftButton);
    QCOMPARE(Column(view, 0), names);
}

void TestTaskTable::selectionAfterRowRemoval_data()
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

void TestTaskTable::selectionAfterRowRemoval()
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
    MainForm& view = f.start();
    auto* list = f.control<TaskListWidget>(FormId::TaskList);
    if (sortByName == "before")
        Q_EMIT list->ColumnClicked(0);
    Q_EMIT list->RowClicked(clickedRow);
    const QString clicked = view.Table().Cell(clickedRow, 0);
    if (sortByName == "after")
        Q_EMIT list->ColumnClicked(0); // the selection follows its row, as the highlight does
    view.Table().RemoveRow(removedRow);
    QCOMPARE(view.Table().SelectedRow(), selectedRow);
    if (selectedRow >= 0) {
        QCOMPARE(view.Table().Cell(selectedRow, 0), clicked);
        QCOMPARE(kFourTasks.value(view.Table().SelectedRecord()).value(0), clicked);
    } else {
        QCOMPARE(view.Table().SelectedRecord(), -1);
    }

    f.messages.answers = {MessageBoxes::Answer::Yes};
    view.Commands().OnDeleteTask();
    QCOMPARE(f.messages.shown.size(), deleted.isEmpty() ? 0 : 1);
    QStringList stored;
    for (const TaskRecord& r : ReadAllRows())
        stored.append(r.Name);
    QStringList expected{"Morning", "Alarm", "Break", "Closing"};
    expected.removeOne(deleted);
    QCOMPARE(stored, expected);
}

void TestTaskTable::deleteRenumbersRows()
{
    // Deleting renumbers song.ini; the rows left must name their records' new places.
    ViewFixture f;
    f.write(QStringLiteral("song.ini"), SongIni(kFourTasks));
    MainForm& view = f.start();
    auto* list = f.control<TaskListWidget>(FormId::TaskList);
    f.messages.answers = {MessageBoxes::Answer::Yes, MessageBoxes::Answer::Yes};
    Q_EMIT list->RowClicked(1);
    view.Commands().OnDeleteTask(); // Alarm
    QCOMPARE(Column(view, 0), (QStringList{"Morning", "Break", "Closing"}));
    for (int row = 0; row < view.Table().RowCount(); ++row)
        QCOMPARE(view.Table().RecordOfRow(row), row);
    QCOMPARE(view.Table().SelectedRecord(), -1);
    Q_EMIT list->RowClicked(1);
    view.Commands().OnDeleteTask(); // Break
    QCOMPARE(ReadAllRows().size(), 2);
    QCOMPARE(ReadAllRows().value(0).Name, QStringLiteral("Morning"));
    QCOMPARE(ReadAllRows().value(1).Name, QStringLiteral("Closing"));
}

void TestTaskTable::appendedRowRecord_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("record"); // of the appended row; -1: not known
    QTest::newRow("after All") << "all" << 4;
    QTest::newRow("under today's filter") << "today" << -1;
    QTest::newRow("after a sort") << "sort" << -1;
    QTest::newRow("after a row-only removal") << "remove" << -1;
}

void TestTaskTable::appendedRowRecord()
{
    // An add appends its row to the whole table and stores it last: that row is then at once
    // the record it shows, so it can be modified or deleted without a refill.
    QFETCH(QString, before);
    QFETCH(int, record);
    ViewFixture f;
    f.write(QStringLiteral("song.ini"), SongIni(kFourTasks));
    MainForm& view = f.start();
    if (before == "today")
        view.Table().Show(TaskFilter::Today);
    else if (before == "sort")
        Q_EMIT f.control<TaskListWidget>(FormId::TaskList)->ColumnClicked(0);
    else if (before == "remove")
        view.Table().RemoveRow(0);
    const int row = view.Table().AppendEmptyRow();
    QCOMPARE(view.Table().RecordOfRow(row), record);
}

QTEST_MAIN(TestTaskTable)
#include "TestTaskTable.moc"
