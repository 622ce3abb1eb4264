// Both task dialogs as a user meets them: driven with real key presses and mouse clicks, every
// text readable.
#include "DialogDriver.h"
#include "EditingFixture.h"
#include "FakeTaskTable.h"
#include "editing/AddTaskDialog.h"
#include "editing/ModifyTaskDialog.h"
#include "support/FakeClock.h"
#include "support/FakeDialogs.h"
#include "support/TextFit.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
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
    void refusedBeforeStoring_data();
    void refusedBeforeStoring();
    void sharedNameKeptOnModify();
    void endNotAfterStartAsked_data();
    void endNotAfterStartAsked();
    void percentBesideTheVolume_data();
    void percentBesideTheVolume();

private:
    // The add dialog with name "X" typed and an end an hour after its start, or the modify
    // dialog on the stored task "A"; stored: more tasks in song.ini, after "A" when modifying.
    std::unique_ptr<TaskDialog> Open(bool modify, const QList<TaskRecord>& stored = {});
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
        ClickOn(d.Control(TaskDialogId::Ok));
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

std::unique_ptr<TaskDialog> TestDialogInput::Open(bool modify, const QList<TaskRecord>& stored)
{
    std::unique_ptr<TaskDialog> d;
    if (modify) {
        m_folder->seed(QList<TaskRecord>{Task("A")} + stored);
        m_table.RefillAll();
        m_table.Click(0);
        d = std::make_unique<ModifyTaskDialog>(Task("A"), 0, m_table, m_messages, m_pickers, m_clock);
    } else {
        if (!stored.isEmpty())
            m_folder->seed(stored);
        d = std::make_unique<AddTaskDialog>(m_table, m_messages, m_pickers, m_clock);
        QTest::keyClicks(Ctl<QLineEdit>(*d, TaskDialogId::Name), QStringLiteral("X"));
        QTest::keyClick(Ctl<QTimeEdit>(*d, TaskDialogId::EndTime),
                        Qt::Key_Up); // the hour: a window of an hour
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
        for (const char* typed : {"3000", "6", "655", "12345", "1", "0", "65535"})
            QTest::addRow("%s dialog, \"%s\"", modify ? "modify" : "add", typed) << modify << QString(typed);
}

// The combo must not complete "3000" to "30000": a bell ten times louder than asked.
void TestDialogInput::typedVolumeStoredAsTyped()
{
    QFETCH(bool, modify);
    QFETCH(QString, typed);
    const auto d = Open(modify);
    auto* combo = Ctl<QComboBox>(*d, TaskDialogId::Volume);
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
    auto* combo = Ctl<QComboBox>(*d, TaskDialogId::Volume);
    const int start = combo->currentIndex();
    QVERIFY(start > 0);
    QTest::keyClick(combo, Qt::Key_Up);
    QCOMPARE(combo->currentIndex(), start - 1);
    ClickOn(d->Control(TaskDialogId::Ok));
    QCOMPARE(StoredVolume(), combo->itemText(start - 1));
}

void TestDialogInput::playlistDeleteLeavesNothingSelected_data()
{
    BothDialogs();
}

// After "Delete" (TaskDialogId::DeleteEntry) no entry is selected, so a second press removes nothing the user
// did not pick.
void TestDialogInput::playlistDeleteLeavesNothingSelected()
{
    QFETCH(bool, modify);
    const auto d = Open(modify);
    Click(*d, TaskDialogId::DeleteAll);
    m_pickers.nextFiles = {{"/media/a.mp3", "/media/b.mp3", "/media/c.mp3"}};
    ClickOn(d->Control(TaskDialogId::AddMedia));
    auto* list = Ctl<QListWidget>(*d, TaskDialogId::MediaList);
    QCOMPARE(list->count(), 3);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QVERIFY(list->item(0)->isSelected());
    auto* remove = d->Control(TaskDialogId::DeleteEntry);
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

namespace {
const QString kVolumeRefused = QStringLiteral("The volume must be a whole number from 0 to 65535.");
const QString kNameTaken = QStringLiteral("A task named \"B\" already exists. Please choose another name.");

void Retype(QLineEdit* field, const QString& text)
{
    ClickOn(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}
} // namespace

void TestDialogInput::refusedBeforeStoring_data()
{
    AddDialogRows();
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("message");
    for (const bool modify : {false, true}) {
        const char* dialog = modify ? "modify" : "add";
        for (const char* volume : {"loud", "", "-5", "65536", "1.5", " 5", "30000 (46 %)", "+5"})
            QTest::addRow("%s dialog, volume \"%s\"", dialog, volume)
                << modify << QStringLiteral("C") << QString::fromUtf8(volume) << kVolumeRefused;
        QTest::addRow("%s dialog, another task's name", dialog)
            << modify << QStringLiteral("B") << QStringLiteral("30000") << kNameTaken;
    }
}

// A volume that is no whole number 0..65535 would set the computer to silence at the bell;
// another task's name would take that task's playlist. Both are refused, and nothing is stored.
void TestDialogInput::refusedBeforeStoring()
{
    QFETCH(bool, modify);
    QFETCH(QString, name);
    QFETCH(QString, volume);
    QFETCH(QString, message);
    const auto d = Open(modify, {Task("B")});
    const std::optional<QByteArray> before = m_folder->bytes(QStringLiteral("song.ini"));
    Retype(Ctl<QLineEdit>(*d, TaskDialogId::Name), name);
    Retype(Ctl<QComboBox>(*d, TaskDialogId::Volume)->lineEdit(), volume);
    ClickOn(d->Control(TaskDialogId::Ok));
    QCOMPARE(m_messages.shown.size(), 1);
    QCOMPARE(m_messages.shown[0].text, message);
    QVERIFY(d->isVisible());
    QCOMPARE(m_folder->bytes(QStringLiteral("song.ini")), before);
    QVERIFY(!QFile::exists(m_folder->path(QStringLiteral("C.ini"))));
}

// A song.ini that already holds two tasks of one name keeps working: modifying one without
// renaming it is no new duplicate.
void TestDialogInput::sharedNameKeptOnModify()
{
    const auto d = Open(true, {Task("A", QStringLiteral("08:00:00"))});
    ClickOn(d->Control(TaskDialogId::Ok));
    QVERIFY(m_messages.shown.isEmpty());
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QCOMPARE(ReadAllRows().size(), 2);
}

void TestDialogInput::endNotAfterStartAsked_data()
{
    AddDialogRows();
    QTest::addColumn<int>("endHourSteps"); // Up (+) or Down (-) presses on the end time's hour
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("stored");
    const int yes = int(MessageBoxes::Answer::Yes);
    const int no = int(MessageBoxes::Answer::No);
    // The add dialog's Open() already put the end an hour after the start.
    QTest::newRow("add: end after start") << false << 0 << no << false << true;
    QTest::newRow("add: end equal to start, kept") << false << -1 << yes << true << true;
    QTest::newRow("add: end before start, not kept") << false << -2 << no << true << false;
    QTest::newRow("modify: equal times as stored") << true << 0 << no << false << true;
    QTest::newRow("modify: end set before start, kept") << true << -1 << yes << true << true;
    QTest::newRow("modify: end set before start, not kept") << true << -1 << no << true << false;
    QTest::newRow("modify: end set after start") << true << 1 << no << false << true;
}

// An end not after the start plays until the playlist ends or the end comes round next day:
// the user is asked once whether that is meant; No keeps the dialog open with nothing stored.
void TestDialogInput::endNotAfterStartAsked()
{
    QFETCH(bool, modify);
    QFETCH(int, endHourSteps);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, stored);
    const auto d = Open(modify);
    auto* end = Ctl<QTimeEdit>(*d, TaskDialogId::EndTime);
    for (int i = 0; i < std::abs(endHourSteps); ++i)
        QTest::keyClick(end, endHourSteps > 0 ? Qt::Key_Up : Qt::Key_Down);
    const std::optional<QByteArray> before = m_folder->bytes(QStringLiteral("song.ini"));
    m_messages.answers = {MessageBoxes::Answer(answer)};
    ClickOn(d->Control(TaskDialogId::Ok));
    QCOMPARE(m_messages.shown.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(m_messages.shown[0].text,
                 QStringLiteral("The end time is not after the start time, so this task plays until its "
                                "playlist ends or until the end time comes round the next day. Keep these "
                                "times?"));
        QVERIFY(m_messages.shown[0].question);
    }
    QCOMPARE(d->result() == QDialog::Accepted, stored);
    if (!stored) {
        QVERIFY(d->isVisible());
        QCOMPARE(m_folder->bytes(QStringLiteral("song.ini")), before);
    }
}

void TestDialogInput::percentBesideTheVolume_data()
{
    AddDialogRows();
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("beside");
    for (const bool modify : {false, true}) {
        const char* dialog = modify ? "modify" : "add";
        QTest::addRow("%s dialog, 30000", dialog) << modify << "30000"
                                                  << "(46 %)";
        QTest::addRow("%s dialog, 65535", dialog) << modify << "65535"
                                                  << "(100 %)";
        QTest::addRow("%s dialog, not a volume", dialog) << modify << "loud"
                                                         << "";
    }
}

// Beside the number, what the sound server makes of it; the list's items say it as tool-tips.
// The stored text stays the number.
void TestDialogInput::percentBesideTheVolume()
{
    QFETCH(bool, modify);
    QFETCH(QString, typed);
    QFETCH(QString, beside);
    const auto d = Open(modify);
    auto* combo = Ctl<QComboBox>(*d, TaskDialogId::Volume);
    QCOMPARE(combo->itemData(3, Qt::ToolTipRole).toString(), QStringLiteral("30000 (46 %)"));
    Retype(combo->lineEdit(), typed);
    auto* percent = d->findChild<QLabel*>(QStringLiteral("volumePercent"));
    QVERIFY(percent);
    QCOMPARE(percent->text(), beside);
    QCOMPARE(combo->currentText(), typed);
}

QTEST_MAIN(TestDialogInput)
#include "TestDialogInput.moc"
