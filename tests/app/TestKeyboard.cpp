// The main window from the keyboard alone: Tab through the controls, the arrows within the
// table, Enter and Delete on a row, the shortcuts, the menu bar, and what the table shows.
#include "FrameFixture.h"
#include "app/Commands.h"
#include "controls/TaskListWidget.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

struct Fixture : FrameFixture {
    Fixture()
    {
        view.write(QStringLiteral("song.ini"),
                   SongIni({{"bell", "07:55:00", "08:00:00", "60000", "Every day", "Loop Playback"},
                            {"assembly", "2026-12-23 09:00:00", "2026-12-23 09:10:00", "30000",
                             "Specify a date", "Sequential play"}}));
        start();
        placeForm();
        frame.show();
        activate();
    }
    // The frame active again, as after a dialog closes on a desktop.
    void activate()
    {
        QApplication::setActiveWindow(&frame);
        QVERIFY(QTest::qWaitForWindowActive(&frame));
    }
    TaskListWidget* list() const
    {
        return qobject_cast<TaskListWidget*>(view.view->Control(FormId::TaskList));
    }
    QWidget* focused() const { return QApplication::focusWidget(); }
    void key(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(focused() ? focused() : &frame, Qt::Key(key), modifiers);
    }
};

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tabMovesBetweenControls();
    void enterModifiesDeleteAsksAndDeletes();
    void shortcutsAndMenuBar();
    void filterInForceIsChecked();
    void sortedColumnShowsItsArrow();
};

// Tab leaves the table and visits the buttons; Shift+Tab comes back. Seventy presses used to
// stay inside the table.
void TestKeyboard::tabMovesBetweenControls()
{
    Fixture f;
    f.list()->setFocus(Qt::TabFocusReason);
    QCOMPARE(f.focused(), f.list());
    QSet<QWidget*> visited;
    for (int i = 0; i < 70; ++i) {
        f.key(Qt::Key_Tab);
        visited.insert(f.focused());
    }
    for (FormId id : {FormId::AddTask, FormId::ModifyTask, FormId::DeleteTask})
        QVERIFY2(visited.contains(f.view.view->Control(id)),
                 qPrintable(QString::number(static_cast<int>(id))));
    QVERIFY(visited.size() > 10);
    f.list()->setFocus(Qt::TabFocusReason);
    f.key(Qt::Key_Tab);
    QVERIFY(f.focused() != f.list());
    f.key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(f.focused(), f.list());
    // The arrows move within the table.
    f.key(Qt::Key_Down);
    f.key(Qt::Key_Down);
    QCOMPARE(f.list()->currentRow(), 1);
    QCOMPARE(f.focused(), f.list());
}

void TestKeyboard::enterModifiesDeleteAsksAndDeletes()
{
    Fixture f;
    f.list()->setFocus(Qt::TabFocusReason);
    f.key(Qt::Key_Down); // the first row
    QCOMPARE(TitleOfNextModal([&f] { f.key(Qt::Key_Return); }),
             QStringLiteral("Modify the task of timed palyback"));
    f.activate();
    f.list()->setFocus(Qt::TabFocusReason);
    f.key(Qt::Key_Down); // the second row
    f.view.messages.answers = {MessageBoxes::Answer::No};
    f.key(Qt::Key_Delete);
    QCOMPARE(f.view.messages.shown.size(), 1);
    QCOMPARE(f.view.messages.shown[0].text, QStringLiteral("Are you sure you want to delete it?"));
    QCOMPARE(ReadAllRows().size(), 2);
    f.list()->setFocus(Qt::TabFocusReason);
    f.view.messages.answers = {MessageBoxes::Answer::Yes};
    f.key(Qt::Key_Delete);
    QCOMPARE(ReadAllRows().size(), 1);
    QCOMPARE(ReadAllRows().at(0).Name, QStringLiteral("bell"));
}

void TestKeyboard::shortcutsAndMenuBar()
{
    Fixture f;
    QCOMPARE(TitleOfNextModal([&f] { f.key(Qt::Key_N, Qt::ControlModifier); }),
             QStringLiteral("Add new task of timed playback"));
    f.activate();
    f.key(Qt::Key_F1);
    QCOMPARE(f.view.shell.opened.size(), 1);
    f.key(Qt::Key_T, Qt::ControlModifier);
    QTRY_VERIFY(f.frame.findChild<QDialog*>() && f.frame.findChild<QDialog*>()->isVisible());
    f.activate();
    f.key(Qt::Key_F10);
    QTRY_COMPARE(f.frame.menuBar()->activeAction(), f.frame.menuBar()->actions().value(0));
    QCOMPARE(f.frame.menuBar()->actions().value(0)->text(), QStringLiteral("Operation(&O)"));
}

void TestKeyboard::filterInForceIsChecked()
{
    Fixture f;
    QVERIFY(f.frame.Action(Command::ShowAll)->isChecked());
    f.trigger(Command::ShowToday);
    QVERIFY(f.frame.Action(Command::ShowToday)->isChecked());
    QVERIFY(!f.frame.Action(Command::ShowAll)->isChecked());
    f.trigger(Command::ShowMonth);
    QVERIFY(f.frame.Action(Command::ShowMonth)->isChecked());
    QVERIFY(!f.frame.Action(Command::ShowToday)->isChecked());
    // An edit refills the table with every task: "All" is what it then shows.
    f.view.view->Table().RefillAll();
    QVERIFY(f.frame.Action(Command::ShowAll)->isChecked());
}

void TestKeyboard::sortedColumnShowsItsArrow()
{
    Fixture f;
    QHeaderView* header = f.list()->horizontalHeader();
    QVERIFY(!header->isSortIndicatorShown());
    const QRect section(header->sectionViewportPosition(1), 0, header->sectionSize(1), header->height());
    const QImage unsorted = header->viewport()->grab(section).toImage();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, section.center());
    QVERIFY(header->isSortIndicatorShown());
    QCOMPARE(header->sortIndicatorSection(), 1);
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    const QImage ascending = header->viewport()->grab(section).toImage();
    QVERIFY(ascending != unsorted);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, section.center());
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    QVERIFY(header->viewport()->grab(section).toImage() != ascending);
    f.trigger(Command::ShowAll); // in file order again: no arrow
    QVERIFY(!header->isSortIndicatorShown());
}

QTEST_MAIN(TestKeyboard)
#include "TestKeyboard.moc"
