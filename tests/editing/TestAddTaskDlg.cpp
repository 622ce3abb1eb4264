#include "DialogDriver.h"
#include "EditingFixture.h"
#include "FakeTaskTable.h"
#include "editing/CAddTaskDlg.h"
#include "editing/CModifyTaskDlg.h"
#include "editing/MediaFilters.h"
#include "support/FakeDialogs.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>

class TestAddTaskDlg : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void initialState();
    void captions_data();
    void captions();
    void dateRuleStateMachine();
    void stores_data();
    void stores();
    void playlistEditing();
    void newTaskGoesLast();
    void emptyNameRefused();
    void cancelChangesNothing();
    void failedWriteKeepsEverything_data();
    void failedWriteKeepsEverything();
    void oddNamesStoredAsTyped_data();
    void oddNamesStoredAsTyped();
    void longPlaylistStoredWhole();
    void datePickerHasNoFebruary29InCommonYear();

private:
    std::unique_ptr<EditingFolder> m_folder;
    FakeTaskTable m_table;
    FakeMessageBoxes m_messages;
    FakeFilePickers m_pickers;
    FakeClock m_clock{OpeningMoment()};
    std::unique_ptr<CAddTaskDlg> m_dialog;
};

void TestAddTaskDlg::init()
{
    m_folder = std::make_unique<EditingFolder>();
    m_table = FakeTaskTable{};
    m_messages = FakeMessageBoxes{};
    m_pickers = FakeFilePickers{};
    m_dialog = std::make_unique<CAddTaskDlg>(m_table, m_messages, m_pickers, m_clock);
}

void TestAddTaskDlg::cleanup()
{
    m_dialog.reset();
    m_folder.reset();
}

void TestAddTaskDlg::initialState()
{
    CAddTaskDlg& d = *m_dialog;
    QCOMPARE(d.windowTitle(), QStringLiteral("Add new task of timed playback"));
    QCOMPARE(CheckedOf(d, {1013, 1014, 1017}), 1013);
    QCOMPARE(CheckedOf(d, {1116, 1117, 1118}), 1117);
    QCOMPARE(Ctl<QLineEdit>(d, 1005)->text(), QStringLiteral("Sequential play"));
    QVERIFY(Ctl<QLineEdit>(d, 1005)->isHidden());
    for (int id = 1085; id <= 1091; ++id)
        QVERIFY(!Ctl<QWidget>(d, id)->isEnabled());
    auto* volume = Ctl<QComboBox>(d, 1012);
    QStringList items;
    for (int i = 0; i < volume->count(); ++i)
        items << volume->itemText(i);
    QCOMPARE(items, QStringList({"0", "10000", "20000", "30000", "40000", "50000", "60000", "65535"}));
    QCOMPARE(volume->currentText(), QStringLiteral("60000"));
    QVERIFY(volume->isEditable());
    QCOMPARE(Ctl<QDateEdit>(d, 1009)->date(), QDate(2026, 12, 24));
    QCOMPARE(Ctl<QTimeEdit>(d, 1006)->time(), QTime(9, 15, 42));
    QCOMPARE(Ctl<QTimeEdit>(d, 1044)->time(), QTime(9, 15, 42));
    QCOMPARE(Ctl<QAbstractButton>(d, 1080)->text(), QStringLiteral("Add"));
    QVERIFY(Ctl<QLineEdit>(d, 1079)->text().isEmpty());
}

using Captions = QMap<int, QString>; // control id -> caption
Q_DECLARE_METATYPE(Captions)

void TestAddTaskDlg::captions_data()
{
    QTest::addColumn<bool>("modify");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<Captions>("buttons");

    const Captions shared = {{1013, "Every day"},
                             {1014, "Specify a date"},
                             {1017, "weekly"},
                             {1085, "Mon "},
                             {1086, "Tue "},
                             {1087, "Wed "},
                             {1088, "Thu "},
                             {1089, "Fri "},
                             {1090, "Sat "},
                             {1091, "Sun"},
                             {1116, "Loop Playback"},
                             {1117, "Sequential play"},
                             {1118, "Random Playback"},
                             {1033, "Add media file"},
                             {1034, "Delete"},
                             {1035, "Delete All"},
                             {1, "ok"},
                             {2, "cancel"}};
    Captions withAdd = shared;
    withAdd.insert(1080, "Add");
    QTest::newRow("add") << false
                         << QStringList{"The Name of Playback(Required, the name cannot be duplicated):",
                                        "Start time:",
                                        "End time:",
                                        "Select the volume when playing:",
                                        "Output:",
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
                                           "Start time:", "End time",
                                           "Select the volume when playing:", "Play mode:", "Output:"}
                            << QStringList{"Date of play", "Play time", "Playlist content"} << shared;
}

void TestAddTaskDlg::captions()
{
    QFETCH(bool, modify);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, groups);
    QFETCH(Captions, buttons);
    std::unique_ptr<CTaskDialogBase> owned;
    if (modify)
        owned = std::make_unique<CModifyTaskDlg>(Task("A"), 0, m_table, m_messages, m_pickers, m_clock);
    CTaskDialogBase& d = modify ? *owned : static_cast<CTaskDialogBase&>(*m_dialog);

    QStringList shownLabels;
    for (const QLabel* l : d.findChildren<QLabel*>())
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
        shownButtons.insert(b->objectName().toInt(), b->text());
    QCOMPARE(shownButtons, buttons);
    QCOMPARE(d.Control(1079) != nullptr, !modify);
}

void TestAddTaskDlg::dateRuleStateMachine()
{
    CAddTaskDlg& d = *m_dialog;
    Click(d, 1017);
    QVERIFY(DayBoxesEnabled(d));
    Click(d, 1085);
    Click(d, 1087);
    QCOMPARE(TickedDays(d), QStringLiteral("MondayWednesday"));
    Click(d, 1014);
    QVERIFY(!Ctl<QWidget>(d, 1085)->isEnabled());
    QCOMPARE(TickedDays(d), QString());
    Click(d, 1017);
    Click(d, 1091);
    Click(d, 1017); // choosing weekly again keeps the ticks
    QCOMPARE(TickedDays(d), QStringLiteral("sunday"));
    Click(d, 1013);
    QCOMPARE(TickedDays(d), QString());
    QVERIFY(!Ctl<QWidget>(d, 1091)->isEnabled());
    Click(d, 1091); // a disabled box cannot be ticked
    QCOMPARE(TickedDays(d), QString());
}

void TestAddTaskDlg::stores_data()
{
    QTest::addColumn<DialogScript>("script");
    QTest::addColumn<QStringList>("record");

    QTest::newRow("defaults and name X")
        << DialogScript([](CTaskDialogBase& d) { SetName(d, "X"); })
        << QStringList{"X", "09:15:42", "09:15:42", "60000", "Every day", "Sequential play"};
    QTest::newRow("specified date") << DialogScript([](CTaskDialogBase& d) {
        SetName(d, "X");
        Click(d, 1014);
        SetDate(d, QDate(2018, 6, 1));
        SetTimes(d, QTime(7, 55), QTime(8, 0));
    }) << QStringList{"X",     "2018-06-01 07:55:00", "2018-06-01 08:00:00",
                      "60000", "Specify a date",      "Sequential play"};
    QTest::newRow("weekly Monday and Sunday") << DialogScript([](CTaskDialogBase& d) {
        SetName(d, "X");
        Click(d, 1017);
        Click(d, 1085);
        Click(d, 1091);
    }) << QStringList{"X", "09:15:42", "09:15:42", "60000", "Mondaysunday", "Sequential play"};
    QTest::newRow("ticks cleared by every day") << DialogScript([](CTaskDialogBase& d) {
        SetName(d, "X");
        Click(d, 1017);
        Click(d, 1086);
        Click(d, 1013);
    }) << QStringList{"X", "09:15:42", "09:15:42", "60000", "Every day", "Sequential play"};
    QTest::newRow("weekly with no day stores no times") << DialogScript([](CTaskDialogBase& d) {
        SetName(d, "X");
        Click(d, 1017);
    }) << QStringList{"X", "", "", "60000", "", "Sequential play"};
    QTest::newRow("typed volume 12345") << DialogScript([](CTaskDialogBase& d) {
        SetName(d, "X");
        SetVolumeText(d, "12345");
    }) << QStringList{"X", "09:15:42", "09:15:42", "12345", "Every day", "Sequential play"};
    QTest::newRow("empty volume") << DialogScript([](CTaskDialogBase& d) {
        SetName(d, "X");
        SetVolumeText(d, "");
    }) << QStringList{"X", "09:15:42", "09:15:42", "", "Every day", "Sequential play"};
    QTest::newRow("volume typed as text") << DialogScript([](CTaskDialogBase& d) {
        SetName(d, "X");
        SetVolumeText(d, "loud");
    }) << QStringList{"X", "09:15:42", "09:15:42", "loud", "Every day", "Sequential play"};
    QTest::newRow("loop, start later than end") << DialogScript([](CTaskDialogBase& d) {
        SetName(d, "X");
        Click(d, 1116);
        SetTimes(d, QTime(10, 0), QTime(9, 0));
    }) << QStringList{"X", "10:00:00", "09:00:00", "60000", "Every day", "Loop Playback"};
    QTest::newRow("random after loop") << DialogScript([](CTaskDialogBase& d) {
        SetName(d, "X");
        Click(d, 1116);
        Click(d, 1118);
    }) << QStringList{"X", "09:15:42", "09:15:42", "60000", "Every day", "Random Playback"};
}

void TestAddTaskDlg::stores()
{
    QFETCH(DialogScript, script);
    QFETCH(QStringList, record);
    script(*m_dialog);
    Click(*m_dialog, 1);
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    const QList<TaskRecord> rows = ReadAllRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(Fields(rows[0]), record);
    QCOMPARE(g_tasks, rows);
    QVERIFY(QFile::exists(PlaylistPath("X")));
    QCOMPARE(ReadPlaylist("X"), QStringList());
    QVERIFY(m_messages.shown.isEmpty());
}

void TestAddTaskDlg::playlistEditing()
{
    CAddTaskDlg& d = *m_dialog;
    SetName(d, "X");
    m_pickers.nextFiles = {{"/media/b.mp3", "/media/a.wav"}};
    Click(d, 1033);
    QCOMPARE(m_pickers.lastFilters, MediaFileFilters());
    Click(d, 1033); // cancelled: adds nothing
    auto* url = Ctl<QLineEdit>(d, 1079);
    Click(d, 1080); // empty address adds nothing
    url->setText(" http://radio.example/live stream ");
    Click(d, 1080);
    QCOMPARE(url->text(), QStringLiteral(" http://radio.example/live stream "));
    m_pickers.nextFiles = {{"/media/b.mp3"}};
    Click(d, 1033);
    QCOMPARE(d.PlaylistEntries(), QStringList({"/media/b.mp3", "/media/a.wav",
                                               " http://radio.example/live stream ", "/media/b.mp3"}));

    auto* list = Ctl<QListWidget>(d, 1032);
    list->clearSelection();
    Click(d, 1034); // nothing selected: nothing removed
    QCOMPARE(list->count(), 4);
    list->setCurrentRow(1);
    Click(d, 1034);
    Click(d, 1);
    QCOMPARE(ReadPlaylist("X"),
             QStringList({"/media/b.mp3", " http://radio.example/live stream ", "/media/b.mp3"}));

    CAddTaskDlg again(m_table, m_messages, m_pickers, m_clock);
    SetName(again, "X");
    m_pickers.nextFiles = {{"/media/c.mp3"}};
    Click(again, 1033);
    Click(again, 1035);
    QCOMPARE(again.PlaylistEntries(), QStringList());
}

void TestAddTaskDlg::newTaskGoesLast()
{
    m_folder->seed({Task("A"), Task("B", "2018-06-01 07:55:00", "Specify a date")});
    m_table.RefillAll();
    m_table.Filter([](const FakeTaskTable::Row& r) { return r.record == 1; });
    SetName(*m_dialog, "C");
    Click(*m_dialog, 1);
    const QList<TaskRecord> rows = ReadAllRows();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0], Task("A"));
    QCOMPARE(rows[1], Task("B", "2018-06-01 07:55:00", "Specify a date"));
    QCOMPARE(rows[2].Name, QStringLiteral("C"));
    QCOMPARE(g_tasks, rows);
    QCOMPARE(m_table.RowCount(), 3); // every stored task, whatever filter was shown
    QCOMPARE(ReadPlaylist("A"), QStringList{"A.mp3"});
}

void TestAddTaskDlg::emptyNameRefused()
{
    m_pickers.nextFiles = {{"/media/a.mp3"}};
    Click(*m_dialog, 1033);
    Click(*m_dialog, 1);
    QVERIFY(m_dialog->result() != QDialog::Accepted);
    QCOMPARE(m_messages.shown.size(), 1);
    QCOMPARE(m_messages.shown[0].caption, QString());
    QCOMPARE(m_messages.shown[0].text, QStringLiteral("Please fill in the name of the playback task."));
    QVERIFY(!m_messages.shown[0].question);
    QVERIFY(!QFile::exists(m_folder->path("song.ini")));
    QCOMPARE(QDir(m_folder->dir.path()).entryList(QDir::Files), QStringList());
    QCOMPARE(m_dialog->PlaylistEntries(), QStringList{"/media/a.mp3"});
    SetName(*m_dialog, "X"); // the input is still there for a second try
    Click(*m_dialog, 1);
    QCOMPARE(ReadPlaylist("X"), QStringList{"/media/a.mp3"});
}

void TestAddTaskDlg::cancelChangesNothing()
{
    m_folder->seed({Task("A")});
    const auto before = m_folder->bytes("song.ini");
    const QList<TaskRecord> tasks = g_tasks;
    SetName(*m_dialog, "A");
    m_pickers.nextFiles = {{"/media/new.mp3"}};
    Click(*m_dialog, 1033);
    Click(*m_dialog, 2);
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    QCOMPARE(m_folder->bytes("song.ini"), before);
    QCOMPARE(ReadPlaylist("A"), QStringList{"A.mp3"});
    QCOMPARE(g_tasks, tasks);
    QCOMPARE(m_table.refills, 0);
}

void TestAddTaskDlg::failedWriteKeepsEverything_data()
{
    QTest::addColumn<QString>("blocked"); // made a non-empty folder, so it cannot be replaced
    QTest::newRow("song.ini cannot be written") << "song.ini";
    QTest::newRow("playlist cannot be written after song.ini was") << "X.ini";
}

void TestAddTaskDlg::failedWriteKeepsEverything()
{
    QFETCH(QString, blocked);
    if (blocked != "song.ini")
        m_folder->seed({Task("A")});
    QVERIFY(QDir().mkpath(m_folder->path(blocked + "/inside")));
    const auto songBefore = m_folder->bytes("song.ini");
    const QList<TaskRecord> tasks = g_tasks;

    SetName(*m_dialog, "X");
    m_pickers.nextFiles = {{"/media/a.mp3"}};
    Click(*m_dialog, 1033);
    Click(*m_dialog, 1);

    QVERIFY(m_dialog->result() != QDialog::Accepted);
    QCOMPARE(m_messages.shown.size(), 1);
    QVERIFY2(m_messages.shown[0].text.contains(blocked), qPrintable(m_messages.shown[0].text));
    QCOMPARE(m_messages.shown[0].icon, MessageBoxes::Icon::Critical);
    QCOMPARE(m_folder->bytes("song.ini"), songBefore);
    QCOMPARE(g_tasks, tasks);
    QVERIFY(!QFileInfo(PlaylistPath("X")).isFile());
    QCOMPARE(m_table.RowCount(), tasks.size()); // the table shows what is stored
    QCOMPARE(Ctl<QLineEdit>(*m_dialog, 1004)->text(), QStringLiteral("X"));
}

void TestAddTaskDlg::oddNamesStoredAsTyped_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("slash") << "../bells/morning";
    QTest::newRow("quotes") << "say \"hello\" 'now'";
    QTest::newRow("non-ASCII") << QStringLiteral("Glocke Büro 鐘声");
    QTest::newRow("very long") << QString(300, QLatin1Char('n'));
    QTest::newRow("dot dot") << "..";
    QTest::newRow("name of a data file") << "song";
    QTest::newRow("outer quotes") << "\"Bell\"";
    QTest::newRow("outer blanks") << " Bell ";
}

void TestAddTaskDlg::oddNamesStoredAsTyped()
{
    QFETCH(QString, name);
    SetName(*m_dialog, name);
    m_pickers.nextFiles = {{"/media/a.mp3"}};
    Click(*m_dialog, 1033);
    Click(*m_dialog, 1);
    QVERIFY(m_messages.shown.isEmpty());
    const QList<TaskRecord> rows = ReadAllRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].Name, name);
    QCOMPARE(ReadPlaylist(name), QStringList{"/media/a.mp3"});
    const QFileInfo playlist(PlaylistPath(name));
    QCOMPARE(playlist.absolutePath(), QFileInfo(m_folder->dir.path()).absoluteFilePath());
    QVERIFY(playlist.isFile());
}

void TestAddTaskDlg::longPlaylistStoredWhole()
{
    QStringList entries;
    for (int i = 0; i < 400; ++i)
        entries << QStringLiteral("/media/%1/").arg(i) + QString(500, QLatin1Char('a' + i % 26));
    SetName(*m_dialog, "X");
    m_pickers.nextFiles = {entries};
    Click(*m_dialog, 1033);
    Click(*m_dialog, 1);
    QCOMPARE(ReadPlaylist("X"), entries);
}

void TestAddTaskDlg::datePickerHasNoFebruary29InCommonYear()
{
    auto* date = Ctl<QDateEdit>(*m_dialog, 1009);
    date->setDate(QDate(2019, 2, 1));
    date->setCurrentSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(date, "29");
    SetName(*m_dialog, "X");
    Click(*m_dialog, 1014);
    Click(*m_dialog, 1);
    const QString stored = ReadAllRows().value(0).Time;
    QVERIFY2(QDate::fromString(stored.left(10), "yyyy-MM-dd").isValid(), qPrintable(stored));
    QVERIFY(!stored.startsWith("2019-02-29"));
}

QTEST_MAIN(TestAddTaskDlg)
#include "TestAddTaskDlg.moc"
