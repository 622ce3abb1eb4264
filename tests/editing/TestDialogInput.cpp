// Both task dialogs as a user meets them: driven with real key presses and mouse clicks, every
// text readable.
#include "DialogDriver.h"
#include "EditingFixture.h"
#include "FakeTaskTable.h"
#include "editing/AddTaskDialog.h"
#include "editing/ModifyTaskDialog.h"
#include "support/FakeDialogs.h"
#include "support/TextFit.h"

#include <QApplication>
#include <QTest>

class TestDialogInput : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void typedVolumeStoredAsTyped_data();
    void typedVolumeStoredAsTyped();
    void volumeChosenFromList_data();
    void volumeChosenFromList();
    void playlistDeleteLeavesNothingSelected_data();
    void playlistDeleteLeavesNothingSelected();
    void everyTextFits_data();
    void everyTextFits();

private:
    // The add dialog with name "X" typed, or the modify dialog on the stored task "A".
    std::unique_ptr<TaskDialog> Open(bool modify);
    QString StoredVolume() const;

    std::unique_ptr<EditingFolder> m_folder;
    FakeTaskTable m_table;
    FakeMessageBoxes m_messages;
    FakeFilePickers m_pickers;
    FakeClock m_clock{OpeningMoment()};
};

namespace {

void AddDialogRows()
{
    QTest::addColumn<bool>("modify");
}

void BothDialogs()
{
    AddDialogRows();
    QTest::newRow("add dialog") << false;
    QTest::newRow("modify dialog") << true;
}

void ClickOn(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Enter may already have pressed the default button; OK is pressed only while the dialog is open.
void PressOkIfOpen(TaskDialog& d)
{
    if (d.isVisible())
        ClickOn(d.Control(1));
}

} // namespace

void TestDialogInput::init()
{
    m_folder = std::make_unique<EditingFolder>();
    m_table = FakeTaskTable{};
    m_messages = FakeMessageBoxes{};
    m_pickers = FakeFilePickers{};
}

void TestDialogInput::cleanup()
{
    m_folder.reset();
}

std::unique_ptr<TaskDialog> TestDialogInput::Open(bool modify)
{
    std::unique_ptr<TaskDialog> d;
    if (modify) {
        m_folder->seed({Task("A")});
        m_table.RefillAll();
        m_table.Click(0);
        d = std::make_unique<ModifyTaskDialog>(Task("A"), 0, m_table, m_messages, m_pickers, m_clock);
    } else {
        d = std::make_unique<AddTaskDialog>(m_table, m_messages, m_pickers, m_clock);
        QTest::keyClicks(Ctl<QLineEdit>(*d, 1004), QStringLiteral("X"));
    }
    d->show();
    // Focus, and with it the combo's completion, works only in the active window.
    QApplication::setActiveWindow(d.get());
    return d;
}

QString TestDialogInput::StoredVolume() const
{
    const QList<TaskRecord> rows = ReadAllRows();
    return rows.size() == 1 ? rows[0].Volume : QStringLiteral("<%1 rows>").arg(rows.size());
}

void TestDialogInput::typedVolumeStoredAsTyped_data()
{
    AddDialogRows();
    QTest::addColumn<QString>("typed");
    for (const bool modify : {false, true})
        for (const char* typed : {"3000", "6", "655", "12345", "", "1"})
            QTest::addRow("%s dialog, \"%s\"", modify ? "modify" : "add", typed) << modify << QString(typed);
}

// The combo must not complete "3000" to "30000": a bell ten times louder than asked.
void TestDialogInput::typedVolumeStoredAsTyped()
{
    QFETCH(bool, modify);
    QFETCH(QString, typed);
    const auto d = Open(modify);
    auto* combo = Ctl<QComboBox>(*d, 1012);
    QLineEdit* field = combo->lineEdit();
    QVERIFY(field);
    ClickOn(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, typed);
    QCOMPARE(combo->currentText(), typed);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(combo->currentText(), typed);
    PressOkIfOpen(*d);
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QCOMPARE(StoredVolume(), typed);
}

void TestDialogInput::volumeChosenFromList_data()
{
    BothDialogs();
}

// Choosing from the list with the keys still works: one step up from the dialog's default.
void TestDialogInput::volumeChosenFromList()
{
    QFETCH(bool, modify);
    const auto d = Open(modify);
    auto* combo = Ctl<QComboBox>(*d, 1012);
    const int start = combo->currentIndex();
    QVERIFY(start > 0);
    QTest::keyClick(combo, Qt::Key_Up);
    QCOMPARE(combo->currentIndex(), start - 1);
    ClickOn(d->Control(1));
    QCOMPARE(StoredVolume(), combo->itemText(start - 1));
}

void TestDialogInput::playlistDeleteLeavesNothingSelected_data()
{
    BothDialogs();
}

// After "Delete" (1034) no entry is selected, so a second press removes nothing the user did not pick.
void TestDialogInput::playlistDeleteLeavesNothingSelected()
{
    QFETCH(bool, modify);
    const auto d = Open(modify);
    Click(*d, 1035);
    m_pickers.nextFiles = {{"/media/a.mp3", "/media/b.mp3", "/media/c.mp3"}};
    ClickOn(d->Control(1033));
    auto* list = Ctl<QListWidget>(*d, 1032);
    QCOMPARE(list->count(), 3);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QVERIFY(list->item(0)->isSelected());
    auto* remove = d->Control(1034);
    ClickOn(remove);
    QCOMPARE(d->PlaylistEntries(), QStringList({"/media/b.mp3", "/media/c.mp3"}));
    QVERIFY(list->selectedItems().isEmpty());
    QVERIFY(!list->currentIndex().isValid());
    QTest::mouseDClick(remove, Qt::LeftButton, {}, remove->rect().center()); // a double press, too
    ClickOn(remove);
    QCOMPARE(d->PlaylistEntries(), QStringList({"/media/b.mp3", "/media/c.mp3"}));

    // The keys move the highlight from nowhere to a line as before, and Delete takes that line.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QVERIFY(!list->selectedItems().isEmpty());
    const QString picked = list->selectedItems().first()->text();
    ClickOn(remove);
    QCOMPARE(d->PlaylistEntries().size(), 1);
    QVERIFY(!d->PlaylistEntries().contains(picked));
}

void TestDialogInput::everyTextFits_data()
{
    BothDialogs();
}

// Every label, caption and group title of the dialog shows whole as the dialog first opens.
void TestDialogInput::everyTextFits()
{
    QFETCH(bool, modify);
    const auto d = Open(modify);
    const QStringList cut = CutOffTexts(*d);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestDialogInput)
#include "TestDialogInput.moc"
