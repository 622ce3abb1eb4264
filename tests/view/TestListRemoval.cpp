// After a line is removed from one of the form's lists nothing is selected or highlighted, so
// the next press, or the second half of a double press, removes nothing the user did not pick.
#include "ViewFixture.h"
#include "controls/TaskListWidget.h"
#include "editing/TaskCommands.h"
#include "store/Holidays.h"
#include "store/TaskStore.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QPushButton>

namespace {

void ClickOn(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

void ClickRow(TaskListWidget* list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(row, 1)).center());
}

bool NothingHighlighted(const QAbstractItemView* v)
{
    return !v->selectionModel()->hasSelection() && !v->currentIndex().isValid();
}

QStringList Names(const MainForm& view)
{
    QStringList names;
    for (int row = 0; row < view.Table().RowCount(); ++row)
        names << view.Table().Cell(row, 0);
    return names;
}

const QList<QStringList> kTasks = {
    {"A", "07:55:00", "08:00:00", "60000", "Every day", "Sequential play"},
    {"B", "08:55:00", "09:00:00", "60000", "Every day", "Sequential play"},
    {"C", "09:55:00", "10:00:00", "60000", "Every day", "Sequential play"},
};

MainForm& StartWithFirstRowClicked(ViewFixture& f)
{
    f.write(QStringLiteral("song.ini"), SongIni(kTasks));
    MainForm& view = f.start();
    view.show();
    ClickRow(f.control<TaskListWidget>(FormId::TaskList), 0);
    return view;
}

} // namespace

class TestListRemoval : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void holidayDelete();
    void rowOnlyDelete();
    void taskDelete();
};

void TestListRemoval::holidayDelete()
{
    ViewFixture f;
    f.write(QStringLiteral("date.ini"),
            "[Holiday]\r\nDate0=2026-01-01\r\nDate1=2026-05-01\r\nDate2=2026-12-25\r\n"
            "[The number of date]\r\nquantity=3\r\n");
    f.start().show();
    ClickOn(f.control<QCheckBox>(FormId::HolidayCheck));
    auto* box = f.control<QListWidget>(FormId::HolidayList);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(box->item(0)).center());
    QVERIFY(box->item(0)->isSelected());
    auto* remove = f.control<QPushButton>(FormId::DeleteHoliday);
    ClickOn(remove);
    QCOMPARE(f.holidays.Dates(), (QStringList{"2026-05-01", "2026-12-25"}));
    QVERIFY(NothingHighlighted(box));
    QTest::mouseDClick(remove, Qt::LeftButton, {}, remove->rect().center());
    ClickOn(remove);
    QCOMPARE(f.holidays.Dates(), (QStringList{"2026-05-01", "2026-12-25"}));
    QCOMPARE(box->count(), 2);
}

void TestListRemoval::rowOnlyDelete()
{
    ViewFixture f;
    MainForm& view = StartWithFirstRowClicked(f);
    auto* list = f.control<TaskListWidget>(FormId::TaskList);
    QCOMPARE(view.Table().SelectedRow(), 0);
    Editing::OnDeleteRowOnly(view.Table()); // "Delete.." (32787)
    QCOMPARE(Names(view), (QStringList{"B", "C"}));
    QVERIFY(NothingHighlighted(list));
    Editing::OnDeleteRowOnly(view.Table());
    QCOMPARE(Names(view), (QStringList{"B", "C"}));

    // Modify and Delete do nothing, and nothing is highlighted that would say otherwise.
    ClickOn(f.control<QPushButton>(FormId::DeleteTask));
    ClickOn(f.control<QPushButton>(FormId::ModifyTask));
    QVERIFY(f.messages.shown.isEmpty());
    QCOMPARE(ReadAllRows().size(), 3);

    // A row picked afterwards is the one acted on.
    ClickRow(list, 1);
    Editing::OnDeleteRowOnly(view.Table());
    QCOMPARE(Names(view), QStringList{"B"});
    QVERIFY(NothingHighlighted(list));
}

void TestListRemoval::taskDelete()
{
    ViewFixture f;
    MainForm& view = StartWithFirstRowClicked(f);
    auto* list = f.control<TaskListWidget>(FormId::TaskList);
    f.messages.answers = {MessageBoxes::Answer::Yes, MessageBoxes::Answer::Yes};
    auto* remove = f.control<QPushButton>(FormId::DeleteTask);
    ClickOn(remove);
    QCOMPARE(Names(view), (QStringList{"B", "C"}));
    QVERIFY(NothingHighlighted(list));
    QCOMPARE(view.Table().SelectedRow(), -1);
    ClickOn(remove);
    QCOMPARE(f.messages.shown.size(), 1); // no second question: nothing is selected
    QCOMPARE(ReadAllRows().size(), 2);
}

QTEST_MAIN(TestListRemoval)
#include "TestListRemoval.moc"
