// The task commands on the real main form: its buttons, its filters and sorts, and the
// record each row stands for.
#include "../view/ViewFixture.h"
#include "DialogDriver.h"
#include "controls/TaskListWidget.h"
#include "editing/AddTaskDialog.h"
#include "editing/ModifyTaskDialog.h"
#include "editing/TaskCommands.h"
#include "store/Playlist.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace {
const QList<QStringList> kTasks = {
    {"Monday bell", "07:55:00", "08:00:00", "60000", "Monday", "Sequential play"},
    {"Wednesday bell", "08:55:00", "09:00:00", "60000", "MondayWednesday", "Loop Playback"},
    {"Daily bell", "12:00:00", "12:05:00", "30000", "Every day", "Random Playback"},
};

// Runs script on the modal dialog the next command opens, then presses its OK.
template <class Dialog> void OnNextDialog(const std::function<void(Dialog&)>& script, bool* seen)
{
    QTimer::singleShot(0, [script, seen] {
        auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!d)
            return;
        *seen = true;
        script(*d);
        Click(*d, TaskDialogId::Ok);
        if (d->isVisible())
            d->reject();
    });
}

QStringList StoredNames()
{
    QStringList names;
    for (const TaskRecord& r : ReadAllRows())
        names << r.Name;
    return names;
}
} // namespace

class TestEditingOnView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addButtonAppendsTask();
    void doubleClickUnderFilterModifiesThatTask();
    void deleteButtonAfterSortDeletesThatTask();
    void deleteRowOnlyLeavesStore();
    void modifyFollowsClickedTask_data();
    void modifyFollowsClickedTask();
    void outputsSurviveEdits_data();
    void outputsSurviveEdits();

private:
    MainForm& Start(ViewFixture& f)
    {
        f.write("song.ini", SongIni(kTasks));
        for (const QStringList& t : kTasks)
            if (!WritePlaylist(t[0], {t[0] + ".mp3"}))
                qFatal("cannot seed playlists");
        return f.start();
    }
};

void TestEditingOnView::addButtonAppendsTask()
{
    ViewFixture f;
    MainForm& view = Start(f);
    view.Table().Show(TaskFilter::Today);
    bool seen = false;
    OnNextDialog<AddTaskDialog>(
        [](AddTaskDialog& d) {
            SetName(d, "Evening bell");
            EndAnHourLater(d);
        },
        &seen);
    QTest::mouseClick(f.control<QPushButton>(FormId::AddTask), Qt::LeftButton);
    QVERIFY(seen);
    QCOMPARE(StoredNames(), QStringList({"Monday bell", "Wednesday bell", "Daily bell", "Evening bell"}));
    QCOMPARE(view.Table().RowCount(), 4);
    QCOMPARE(view.Table().Cell(3, 0), QStringLiteral("Evening bell"));
    QCOMPARE(f.tasks.Rows().size(), 4);
}

void TestEditingOnView::doubleClickUnderFilterModifiesThatTask()
{
    ViewFixture f; // a Wednesday: today's filter hides the Monday bell
    MainForm& view = Start(f);
    view.Table().Show(TaskFilter::Today);
    QCOMPARE(view.Table().RowCount(), 2);
    QCOMPARE(view.Table().Cell(1, 0), QStringLiteral("Daily bell"));
    auto* list = f.control<TaskListWidget>(FormId::TaskList);
    Q_EMIT list->RowClicked(1);
    bool seen = false;
    QString handedOver;
    OnNextDialog<ModifyTaskDialog>(
        [&handedOver](ModifyTaskDialog& d) {
            handedOver = Ctl<QLineEdit>(d, TaskDialogId::Name)->text();
            SetName(d, "Noon bell");
        },
        &seen);
    Q_EMIT list->RowDoubleClicked(1);
    QVERIFY(seen);
    QCOMPARE(handedOver, QStringLiteral("Daily bell"));
    QCOMPARE(StoredNames(), QStringList({"Monday bell", "Wednesday bell", "Noon bell"}));
    QCOMPARE(ReadAllRows().value(2).Start, QStringLiteral("12:00:00"));
    QCOMPARE(ReadPlaylist("Noon bell"), QStringList{"Daily bell.mp3"});
    QVERIFY(QFile::exists(PlaylistPath("Daily bell")));
}

void TestEditingOnView::deleteButtonAfterSortDeletesThatTask()
{
    ViewFixture f;
    MainForm& view = Start(f);
    auto* list = f.control<TaskListWidget>(FormId::TaskList);
    Q_EMIT list->ColumnClicked(0); // Daily, Monday, Wednesday
    Q_EMIT list->RowClicked(1);
    QCOMPARE(view.Table().Cell(1, 0), QStringLiteral("Monday bell"));
    f.messages.answers = {MessageBoxes::Answer::Yes};
    QTest::mouseClick(f.control<QPushButton>(FormId::DeleteTask), Qt::LeftButton);
    QCOMPARE(f.messages.shown.value(0).text, QStringLiteral("Are you sure you want to delete it?"));
    QCOMPARE(StoredNames(), QStringList({"Wednesday bell", "Daily bell"}));
    QVERIFY(!QFile::exists(PlaylistPath("Monday bell")));
    QCOMPARE(view.Table().RowCount(), 2);
    QCOMPARE(view.Table().Cell(0, 0), QStringLiteral("Wednesday bell")); // every stored task, in file order
}

void TestEditingOnView::deleteRowOnlyLeavesStore()
{
    ViewFixture f;
    MainForm& view = Start(f);
    const QByteArray before = f.read("song.ini");
    Q_EMIT f.control<TaskListWidget>(FormId::TaskList)->RowClicked(0);
    Editing::OnDeleteRowOnly(view.Table());
    QCOMPARE(view.Table().RowCount(), 2);
    QCOMPARE(view.Table().Cell(0, 0), QStringLiteral("Wednesday bell"));
    QCOMPARE(f.read("song.ini"), before);
    view.Table().Show(TaskFilter::All);
    QCOMPARE(view.Table().RowCount(), 3);
}

// Edits refill the table in file order (and "Delete.." drops a row), so the clicked row's
// index may by then show another task; Modify must still open, and write, the clicked one.
void TestEditingOnView::modifyFollowsClickedTask_data()
{
    QTest::addColumn<int>("clickedRow");     // under today's filter: Wednesday bell, Daily bell
    QTest::addColumn<QString>("between");    // what happens after the click
    QTest::addColumn<QString>("handedOver"); // empty: no dialog opens
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("an add under today's filter")
        << 1 << "add"
        << "Daily bell" << QStringList{"Monday bell", "Wednesday bell", "Noon bell", "Evening bell"};
    QTest::newRow("the clicked row removed from the table only")
        << 0 << "row only"
        << "" << QStringList{"Monday bell", "Wednesday bell", "Daily bell"};
}

void TestEditingOnView::modifyFollowsClickedTask()
{
    QFETCH(int, clickedRow);
    QFETCH(QString, between);
    QFETCH(QString, handedOver);
    QFETCH(QStringList, stored);
    ViewFixture f; // a Wednesday: today shows the Wednesday and the daily bell
    MainForm& view = Start(f);
    view.Table().Show(TaskFilter::Today);
    Q_EMIT f.control<TaskListWidget>(FormId::TaskList)->RowClicked(clickedRow);
    bool seen = false;
    if (between == "add") {
        OnNextDialog<AddTaskDialog>(
            [](AddTaskDialog& d) {
                SetName(d, "Evening bell");
                EndAnHourLater(d);
            },
            &seen);
        QTest::mouseClick(f.control<QPushButton>(FormId::AddTask), Qt::LeftButton);
        QVERIFY(seen);
    } else {
        Editing::OnDeleteRowOnly(view.Table());
    }
    seen = false;
    QString shown;
    OnNextDialog<ModifyTaskDialog>(
        [&shown](ModifyTaskDialog& d) {
            shown = Ctl<QLineEdit>(d, TaskDialogId::Name)->text();
            SetName(d, "Noon bell");
        },
        &seen);
    QTest::mouseClick(f.control<QPushButton>(FormId::ModifyTask), Qt::LeftButton);
    QCoreApplication::processEvents(); // a timer left unused by a dialog that never opened
    QCOMPARE(seen, !handedOver.isEmpty());
    QCOMPARE(shown, handedOver);
    QCOMPARE(StoredNames(), stored);
    QCOMPARE(ReadAllRows().value(1).Days, QStringLiteral("MondayWednesday"));
    QCOMPARE(ReadAllRows().value(2).Start, QStringLiteral("12:00:00"));
}

// The task table shows no output, yet every edit rewrites song.ini from its rows: a task's
// output must ride along with its row through sorts, modifications and deletions of others.
void TestEditingOnView::outputsSurviveEdits_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QStringList>("outputs");
    QTest::newRow("another task modified after a sort") << "modify" << QStringList{"", "campus", ""};
    QTest::newRow("the zoned task itself modified") << "modify self" << QStringList{"", "campus", ""};
    QTest::newRow("another task deleted after a sort") << "delete" << QStringList{"campus", ""};
    QTest::newRow("a task added") << "add" << QStringList{"", "campus", "", ""};
}

void TestEditingOnView::outputsSurviveEdits()
{
    QFETCH(QString, edit);
    QFETCH(QStringList, outputs);
    ViewFixture f;
    MainForm& view = Start(f);
    QList<TaskRecord> rows = ReadAllRows();
    rows[1].Output = QStringLiteral("campus");
    QVERIFY(f.tasks.Save(rows));
    view.Table().Show(TaskFilter::All);
    auto* list = f.control<TaskListWidget>(FormId::TaskList);
    Q_EMIT list->ColumnClicked(0); // Daily, Monday, Wednesday
    bool seen = false;
    if (edit == "add") {
        OnNextDialog<AddTaskDialog>(
            [](AddTaskDialog& d) {
                SetName(d, "Evening bell");
                EndAnHourLater(d);
            },
            &seen);
        QTest::mouseClick(f.control<QPushButton>(FormId::AddTask), Qt::LeftButton);
    } else if (edit == "delete") {
        Q_EMIT list->RowClicked(1); // Monday bell
        f.messages.answers = {MessageBoxes::Answer::Yes};
        QTest::mouseClick(f.control<QPushButton>(FormId::DeleteTask), Qt::LeftButton);
        seen = true;
    } else {
        Q_EMIT list->RowClicked(edit == "modify" ? 0 : 2); // Daily bell / Wednesday bell
        OnNextDialog<ModifyTaskDialog>([](ModifyTaskDialog& d) { SetName(d, "Renamed"); }, &seen);
        QTest::mouseClick(f.control<QPushButton>(FormId::ModifyTask), Qt::LeftButton);
    }
    QVERIFY(seen);
    QStringList stored;
    for (const TaskRecord& r : ReadAllRows())
        stored << r.Output;
    QCOMPARE(stored, outputs);
}

QTEST_MAIN(TestEditingOnView)
#include "TestEditingOnView.moc"
