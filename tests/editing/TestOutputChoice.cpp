// The "Output:" drop-down of the add and modify dialogs, driven by keys and clicks: what it
// offers, what it shows for a stored output, and what OK stores.
#include "DialogDriver.h"
#include "EditingFixture.h"
#include "FakeTaskTable.h"
#include "editing/AddTaskDialog.h"
#include "editing/ModifyTaskDialog.h"
#include "support/FakeClock.h"
#include "support/FakeDialogs.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QList<SoundOutput> kSinks = {{"campus", "Campus speakers"}, {"hall", "Hall"}};

QComboBox* OutputBox(const TaskDialog& d)
{
    return qobject_cast<QComboBox*>(d.Control(TaskDialogId::Output));
}

QStringList Offered(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// What a user does with the drop-down: "keys:<n>" presses Down n times, "list:<row>" opens the
// list with a click on its arrow and picks that row with the keys, "type:<text>" replaces the text
// by typing; "" leaves it alone.
void Use(TaskDialog& d, const QString& action)
{
    QComboBox* box = OutputBox(d);
    const QString what = action.section(u':', 0, 0);
    const QString arg = action.section(u':', 1);
    if (what == "keys") {
        for (int i = 0; i < arg.toInt(); ++i)
            QTest::keyClick(box, Qt::Key_Down);
    } else if (what == "list") {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 5, box->height() / 2));
        QAbstractItemView* list = box->view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < arg.toInt(); ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(!list->window()->isVisible());
    } else if (what == "type") {
        QTest::keyClick(box->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box->lineEdit(), arg);
    }
}

void PressOK(TaskDialog& d)
{
    QTest::mouseClick(qobject_cast<QPushButton*>(d.Control(TaskDialogId::Ok)), Qt::LeftButton);
}

} // namespace

class TestOutputChoice : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void addStoresTheChosenOutput_data();
    void addStoresTheChosenOutput();
    void modifyShowsAndKeepsTheStoredOutput_data();
    void modifyShowsAndKeepsTheStoredOutput();

private:
    std::unique_ptr<EditingFolder> m_folder;
    FakeTaskTable m_table;
    FakeMessageBoxes m_messages;
    FakeFilePickers m_pickers;
    FakeClock m_clock{OpeningMoment()};
};

void TestOutputChoice::init()
{
    m_folder = std::make_unique<EditingFolder>();
    m_table = FakeTaskTable{};
}

void TestOutputChoice::cleanup()
{
    m_folder.reset();
}

void TestOutputChoice::addStoresTheChosenOutput_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("stored");
    QTest::newRow("left alone: the default output") << ""
                                                    << "";
    QTest::newRow("one Down: the first sink") << "keys:1"
                                              << "campus";
    QTest::newRow("the third line picked in the open list: the second sink") << "list:2"
                                                                             << "hall";
    QTest::newRow("a typed sink name the server does not list") << "type:yard"
                                                                << "yard";
    QTest::newRow("a typed description stands for its sink") << "type:Hall"
                                                             << "hall";
}

void TestOutputChoice::addStoresTheChosenOutput()
{
    QFETCH(QString, action);
    QFETCH(QString, stored);
    AddTaskDialog dialog(m_table, m_messages, m_pickers, m_clock);
    dialog.OfferOutputs(kSinks);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(Offered(OutputBox(dialog)), (QStringList{"Default output", "Campus speakers", "Hall"}));
    QCOMPARE(OutputBox(dialog)->currentText(), QStringLiteral("Default output"));
    QTest::keyClicks(qobject_cast<QLineEdit*>(dialog.Control(TaskDialogId::Name)), "Bell");
    EndAnHourLater(dialog);
    Use(dialog, action);
    PressOK(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(ReadAllRows().value(0).Output, stored);
    // A task on the default output is written exactly as the Windows original writes it.
    QCOMPARE(m_folder->bytes("song.ini").value_or(QByteArray()).contains("Output="), !stored.isEmpty());
}

void TestOutputChoice::modifyShowsAndKeepsTheStoredOutput_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("stored");
    const QStringList listed{"Default output", "Campus speakers", "Hall"};
    QTest::newRow("a listed sink, shown by its description and kept") << "campus"
                                                                      << "Campus speakers" << listed << ""
                                                                      << "campus";
    QTest::newRow("a sink the server does not list today, shown by its name and kept")
        << "gone"
        << "gone" << (listed + QStringList{"gone"}) << ""
        << "gone";
    QTest::newRow("moved to the next sink by key") << "campus"
                                                   << "Campus speakers" << listed << "keys:1"
                                                   << "hall";
    QTest::newRow("back to the default output in the open list")
        << "gone"
        << "gone" << (listed + QStringList{"gone"}) << "list:0"
        << "";
}

void TestOutputChoice::modifyShowsAndKeepsTheStoredOutput()
{
    QFETCH(QString, output);
    QFETCH(QString, shown);
    QFETCH(QStringList, offered);
    QFETCH(QString, action);
    QFETCH(QString, stored);
    TaskRecord task = Task("Bell");
    task.Output = output;
    m_folder->seed({Task("Other"), task});
    m_table.RefillAll();
    m_table.Click(1);
    ModifyTaskDialog dialog(ReadAllRows().value(1), 1, m_table, m_messages, m_pickers, m_clock);
    dialog.OfferOutputs(kSinks);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(Offered(OutputBox(dialog)), offered);
    QCOMPARE(OutputBox(dialog)->currentText(), shown);
    Use(dialog, action);
    PressOK(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(ReadAllRows().value(1).Output, stored);
    QCOMPARE(ReadAllRows().value(0).Output, QString());
}

QTEST_MAIN(TestOutputChoice)
#include "TestOutputChoice.moc"
