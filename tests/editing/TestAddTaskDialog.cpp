#include "AddTaskFixture.h"
#include "editing/MediaFilters.h"
#include "editing/ModifyTaskDialog.h"

#include <QGroupBox>
#include <QLabel>

// The Add dialog as the user fills it in: its controls, captions, date rules, and what each input stores.
class TestAddTaskDialog : public AddTaskFixture {
    Q_OBJECT
private Q_SLOTS:
    void init() { Start(); }
    void cleanup() { Stop(); }
    void initialState();
    void captions_data();
    void captions();
    void dateRuleStateMachine();
    void stores_data();
    void stores();
    void playlistEditing();
    void datePickerHasNoFebruary29InCommonYear();
};

void TestAddTaskDialog::initialState()
{
    AddTaskDialog& d = *m_dialog;
    QCOMPARE(d.windowTitle(), QStringLiteral("Add new task of timed playback"));
    QCOMPARE(CheckedOf(d, {TaskDialogId::EveryDay, TaskDialogId::SpecifyDate, TaskDialogId::Weekly}),
             TaskDialogId::EveryDay);
    QCOMPARE(
        CheckedOf(d, {TaskDialogId::LoopRadio, TaskDialogId::SequentialRadio, TaskDialogId::RandomRadio}),
        TaskDialogId::SequentialRadio);
    QCOMPARE(Ctl<QLineEdit>(d, TaskDialogId::PlayModeText)->text(), QStringLiteral("Sequential play"));
    QVERIFY(Ctl<QLineEdit>(d, TaskDialogId::PlayModeText)->isHidden());
    for (int day = 0; day < kDaysInWeek; ++day)
        QVERIFY(!Ctl<QWidget>(d, DayBox(day))->isEnabled());
    auto* volume = Ctl<QComboBox>(d, TaskDialogId::Volume);
    QStringList items;
    for (int i = 0; i < volume->count(); ++i)
        items << volume->itemText(i);
    QCOMPARE(items, QStringList({"0", "10000", "20000", "30000", "40000", "50000", "60000", "65535"}));
    QCOMPARE(volume->currentText(), QStringLiteral("60000"));
    QVERIFY(volume->isEditable());
    QCOMPARE(Ctl<QDateEdit>(d, TaskDialogId::Date)->date(), QDate(2026, 12, 24));
    QCOMPARE(Ctl<QTimeEdit>(d, TaskDialogId::StartTime)->time(), QTime(9, 15, 42));
    QCOMPARE(Ctl<QTimeEdit>(d, TaskDialogId::EndTime)->time(), QTime(9, 15, 42));
    QCOMPARE(Ctl<QAbstractButton>(d, TaskDialogId::AddAddress)->text(), QStringLiteral("Add"));
    QVERIFY(Ctl<QLineEdit>(d, TaskDialogId::Address)->text().isEmpty());
}

using Captions = QMap<QString, QString>; // control name -> caption
Q_DECLARE_METATYPE(Captions)

namespace {
QString Name(TaskDialogId id)
{
    return TaskDialog::ControlName(id);
}
} // namespace

void TestAddTaskDialog::captions_data()
{
    QTest::addColumn<bool>("modify");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<Captions>("buttons");

    const Captions shared = {{Name(TaskDialogId::EveryDay), "Every day"},
                             {Name(TaskDialogId::SpecifyDate), "Specify a date"},
                             {Name(TaskDialogId::Weekly), "weekly"},
                             {Name(TaskDialogId::Monday), "Mon "},
                             {Name(TaskDialogId::Tuesday), "Tue "},
                             {Name(TaskDialogId::Wednesday), "Wed "},
                             {Name(TaskDialogId::Thursday), "Thu "},
                             {Name(TaskDialogId::Friday), "Fri "},
                             {Name(TaskDialogId::Saturday), "Sat "},
                             {Name(TaskDialogId::Sunday), "Sun"},
                             {Name(TaskDialogId::LoopRadio), "Loop Playback"},
                             {Name(TaskDialogId::SequentialRadio), "Sequential play"},
                             {Name(TaskDialogId::RandomRadio), "Random Playback"},
                             {Name(TaskDialogId::AddMedia), "Add media file"},
                             {Name(TaskDialogId::DeleteEntry), "Delete"},
                             {Name(TaskDialogId::DeleteAll), "Delete All"},
                             {Name(TaskDialogId::Preview), "Preview"},
                             {Name(TaskDialogId::Ok), "ok"},
                             {Name(TaskDialogId::Cancel), "cancel"}};
    Captions withAdd = shared;
    withAdd.insert(Name(TaskDialogId::AddAddress), "Add");
    QTest::newRow("add") << false
                         << QStringList{"The Name of Playback(Required, the name cannot be duplicated):",
                                        "Start time:",
                                        "End time:",
                                        "Select the volume when playing:",
                                        "Output:",
                                        "Schedules:",
                                        "Playback mode:",
                                        "Add the network URL to the playlist (optional, please refer to the "
                                        "software's help here. Fill in the address first, then click the add "
                                        "button."}
                         << QStringList{"The default date of play is 'every day'. Please select it according "
                                        "to the actual situation",
                                        "Playback time", "Playlist content"}
                         << withAdd;
    QTest::newRow("modify") << true
                            << QStringList{"The name of task(Required, the name connot be dulicated):",
                                           "Start time:",
                                           "End time",
                                           "Select the volume when playing:",
                                           "Play mode:",
                                           "Output:",
                                           "Schedules:"}
                            << QStringList{"Date of play", "Play time", "Playlist content"} << shared;
}

void TestAddTaskDialog::captions()
{
    QFETCH(bool, modify);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, groups);
    QFETCH(Captions, buttons);
    std::unique_ptr<TaskDialog> owned;
    if (modify)
        owned = std::make_unique<ModifyTaskDialog>(Task("A"), 0, m_table, m_messages, m_pickers, m_clock);
    TaskDialog& d = modify ? *owned : static_cast<TaskDialog&>(*m_dialog);

    QStringList shownLabels;
    for (const QLabel* l : d.findChildren<QLabel*>())
        if (l->objectName() != QStringLiteral("volumePercent")) // a reading of the volume, no caption
            shownLabels << l->text();
    QStringList shownGroups;
    for (const QGroupBox* g : d.findChildren<QGroupBox*>())
        shownGroups << g->title();
    shownLabels.sort();
    labels.sort();
    shownGroups.sort();
    groups.sort();
    QCOMPARE(shownLabels, labels);
    QCOMPARE(shownGroups, groups);
    Captions shownButtons;
    for (const QAbstractButton* b : d.findChildren<QAbstractButton*>())
        shownButtons.insert(b->objectName(), b->text());
    QCOMPARE(shownButtons, buttons);
    QCOMPARE(d.Control(TaskDialogId::Address) != nullptr, !modify);
}

void TestAddTaskDialog::dateRuleStateMachine()
{
    AddTaskDialog& d = *m_dialog;
    Click(d, TaskDialogId::Weekly);
    QVERIFY(DayBoxesEnabled(d));
    Click(d, TaskDialogId::Monday);
    Click(d, TaskDialogId::Wednesday);
    QCOMPARE(TickedDays(d), QStringLiteral("MondayWednesday"));
    Click(d, TaskDialogId::SpecifyDate);
    QVERIFY(!Ctl<QWidget>(d, TaskDialogId::Monday)->isEnabled());
    QCOMPARE(TickedDays(d), QString());
    Click(d, TaskDialogId::Weekly);
    Click(d, TaskDialogId::Sunday);
    Click(d, TaskDialogId::Weekly); // choosing weekly again keeps the ticks
    QCOMPARE(TickedDays(d), QStringLiteral("sunday"));
    Click(d, TaskDialogId::EveryDay);
    QCOMPARE(TickedDays(d), QString());
    QVERIFY(!Ctl<QWidget>(d, TaskDialogId::Sunday)->isEnabled());
    Click(d, TaskDialogId::Sunday); // a disabled box cannot be ticked
    QCOMPARE(TickedDays(d), QString());
}

void TestAddTaskDialog::stores_data()
{
    QTest::addColumn<DialogScript>("script");
    QTest::addColumn<QStringList>("record");

    QTest::newRow("defaults and name X")
        << DialogScript([](TaskDialog& d) { SetName(d, "X"); })
        << QStringList{"X", "09:15:42", "09:15:42", "60000", "Every day", "Sequential play"};
    QTest::newRow("specified date") << DialogScript([](TaskDialog& d) {
        SetName(d, "X");
        Click(d, TaskDialogId::SpecifyDate);
        SetDate(d, QDate(2018, 6, 1));
        SetTimes(d, QTime(7, 55), QTime(8, 0));
    }) << QStringList{"X",     "2018-06-01 07:55:00", "2018-06-01 08:00:00",
                      "60000", "Specify a date",      "Sequential play"};
    QTest::newRow("weekly Monday and Sunday") << DialogScript([](TaskDialog& d) {
        SetName(d, "X");
        Click(d, TaskDialogId::Weekly);
        Click(d, TaskDialogId::Monday);
        Click(d, TaskDialogId::Sunday);
    }) << QStringList{"X", "09:15:42", "09:15:42", "60000", "Mondaysunday", "Sequential play"};
    QTest::newRow("ticks cleared by every day") << DialogScript([](TaskDialog& d) {
        SetName(d, "X");
        Click(d, TaskDialogId::Weekly);
        Click(d, TaskDialogId::Tuesday);
        Click(d, TaskDialogId::EveryDay);
    }) << QStringList{"X", "09:15:42", "09:15:42", "60000", "Every day", "Sequential play"};
    QTest::newRow("weekly with no day stores no times") << DialogScript([](TaskDialog& d) {
        SetName(d, "X");
        Click(d, TaskDialogId::Weekly);
    }) << QStringList{"X", "", "", "60000", "", "Sequential play"};
    QTest::newRow("typed volume 12345") << DialogScript([](TaskDialog& d) {
        SetName(d, "X");
        SetVolumeText(d, "12345");
    }) << QStringList{"X", "09:15:42", "09:15:42", "12345", "Every day", "Sequential play"};
    QTest::newRow("loop, start later than end") << DialogScript([](TaskDialog& d) {
        SetName(d, "X");
        Click(d, TaskDialogId::LoopRadio);
        SetTimes(d, QTime(10, 0), QTime(9, 0));
    }) << QStringList{"X", "10:00:00", "09:00:00", "60000", "Every day", "Loop Playback"};
    QTest::newRow("random after loop") << DialogScript([](TaskDialog& d) {
        SetName(d, "X");
        Click(d, TaskDialogId::LoopRadio);
        Click(d, TaskDialogId::RandomRadio);
    }) << QStringList{"X", "09:15:42", "09:15:42", "60000", "Every day", "Random Playback"};
}

void TestAddTaskDialog::stores()
{
    QFETCH(DialogScript, script);
    QFETCH(QStringList, record);
    script(*m_dialog);
    m_messages.answers = {MessageBoxes::Answer::Yes}; // an end before the start is meant
    Click(*m_dialog, TaskDialogId::Ok);
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    const QList<TaskRecord> rows = ReadAllRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(Fields(rows[0]), record);
    QCOMPARE(m_table.stored.Rows(), rows);
    QVERIFY(QFile::exists(PlaylistPath("X")));
    QCOMPARE(ReadPlaylist("X"), QStringList());
    for (const FakeMessageBoxes::Shown& box : m_messages.shown)
        QVERIFY2(box.question, qPrintable(box.text)); // at most the question about the times
}

void TestAddTaskDialog::playlistEditing()
{
    AddTaskDialog& d = *m_dialog;
    SetName(d, "X");
    m_pickers.nextFiles = {{"/media/b.mp3", "/media/a.wav"}};
    Click(d, TaskDialogId::AddMedia);
    QCOMPARE(m_pickers.lastFilters, MediaFileFilters());
    Click(d, TaskDialogId::AddMedia); // cancelled: adds nothing
    auto* url = Ctl<QLineEdit>(d, TaskDialogId::Address);
    Click(d, TaskDialogId::AddAddress); // empty address adds nothing
    url->setText(" http://radio.example/live stream ");
    Click(d, TaskDialogId::AddAddress);
    QCOMPARE(url->text(), QStringLiteral(" http://radio.example/live stream "));
    m_pickers.nextFiles = {{"/media/b.mp3"}};
    Click(d, TaskDialogId::AddMedia);
    QCOMPARE(d.PlaylistEntries(), QStringList({"/media/b.mp3", "/media/a.wav",
                                               " http://radio.example/live stream ", "/media/b.mp3"}));

    auto* list = Ctl<QListWidget>(d, TaskDialogId::MediaList);
    list->clearSelection();
    Click(d, TaskDialogId::DeleteEntry); // nothing selected: nothing removed
    QCOMPARE(list->count(), 4);
    list->setCurrentRow(1);
    Click(d, TaskDialogId::DeleteEntry);
    EndAnHourLater(d);
    Click(d, TaskDialogId::Ok);
    QCOMPARE(ReadPlaylist("X"),
             QStringList({"/media/b.mp3", " http://radio.example/live stream ", "/media/b.mp3"}));

    AddTaskDialog again(m_table, m_messages, m_pickers, m_clock);
    SetName(again, "X");
    m_pickers.nextFiles = {{"/media/c.mp3"}};
    Click(again, TaskDialogId::AddMedia);
    Click(again, TaskDialogId::DeleteAll);
    QCOMPARE(again.PlaylistEntries(), QStringList());
}

void TestAddTaskDialog::datePickerHasNoFebruary29InCommonYear()
{
    auto* date = Ctl<QDateEdit>(*m_dialog, TaskDialogId::Date);
    date->setDate(QDate(2019, 2, 1));
    date->setCurrentSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(date, "29");
    SetName(*m_dialog, "X");
    Click(*m_dialog, TaskDialogId::SpecifyDate);
    EndAnHourLater(*m_dialog);
    Click(*m_dialog, TaskDialogId::Ok);
    const QString stored = ReadAllRows().value(0).Start;
    QVERIFY2(QDate::fromString(stored.left(10), "yyyy-MM-dd").isValid(), qPrintable(stored));
    QVERIFY(!stored.startsWith("2019-02-29"));
}

QTEST_MAIN(TestAddTaskDialog)
#include "TestAddTaskDialog.moc"
