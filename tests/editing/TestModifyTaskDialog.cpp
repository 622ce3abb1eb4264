#include "DialogDriver.h"
#include "EditingFixture.h"
#include "FakeTaskTable.h"
#include "editing/AddTaskDialog.h"
#include "editing/ModifyTaskDialog.h"
#include "editing/TaskCommands.h"
#include "support/FakeClock.h"
#include "support/FakeDialogs.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

class TestModifyTaskDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void reopensAsWritten_data();
    void reopensAsWritten();
    void handOverVolume_data();
    void handOverVolume();
    void unknownWordsWrittenBack();
    void weeklyWithoutDayKeepsName();
    void renameWritesNewPlaylistAndKeepsOld();
    void changesSelectedRecordOnly_data();
    void changesSelectedRecordOnly();
    void emptyNameRefused();
    void failedPlaylistWritePutsSongIniBack();
    void commandWithoutSelectionDoesNothing();
    void commandHandsOverSelectedRow();

private:
    std::unique_ptr<ModifyTaskDialog> Open(int record);

    std::unique_ptr<EditingFolder> m_folder;
    FakeTaskTable m_table;
    FakeMessageBoxes m_messages;
    FakeFilePickers m_pickers;
    FakeClock m_clock{OpeningMoment()};
};

void TestModifyTaskDialog::init()
{
    m_folder = std::make_unique<EditingFolder>();
    m_table = FakeTaskTable{};
    m_messages = FakeMessageBoxes{};
    m_pickers = FakeFilePickers{};
    m_clock.set(OpeningMoment());
}

void TestModifyTaskDialog::cleanup()
{
    m_folder.reset();
}

// The dialog on the stored record, as the view hands it over after a click on its row.
std::unique_ptr<ModifyTaskDialog> TestModifyTaskDialog::Open(int record)
{
    m_table.RefillAll();
    m_table.Click(record);
    return std::make_unique<ModifyTaskDialog>(ReadAllRows().value(record), record, m_table, m_messages,
                                              m_pickers, m_clock);
}

void TestModifyTaskDialog::reopensAsWritten_data()
{
    QTest::addColumn<DialogScript>("script"); // run in the add dialog
    QTest::addColumn<TaskDialogId>("rule");
    QTest::addColumn<QString>("days");
    QTest::addColumn<bool>("boxesEnabled");
    QTest::addColumn<TaskDialogId>("mode");
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("start");
    QTest::addColumn<QTime>("end");

    QTest::newRow("every day shows today")
        << DialogScript([](TaskDialog& d) { SetTimes(d, QTime(7, 55), QTime(8, 0)); })
        << TaskDialogId::EveryDay << "" << false << TaskDialogId::SequentialRadio << "60000"
        << QDate(2026, 12, 24) << QTime(7, 55) << QTime(8, 0);
    QTest::newRow("specified date shows its date") << DialogScript([](TaskDialog& d) {
        Click(d, TaskDialogId::SpecifyDate);
        SetDate(d, QDate(2018, 6, 1));
        SetTimes(d, QTime(7, 55), QTime(8, 0));
        Click(d, TaskDialogId::LoopRadio);
    }) << TaskDialogId::SpecifyDate << "" << false << TaskDialogId::LoopRadio
                                                   << "60000" << QDate(2018, 6, 1) << QTime(7, 55)
                                                   << QTime(8, 0);
    QTest::newRow("weekly Tuesday and Thursday")
        << DialogScript([](TaskDialog& d) {
               Click(d, TaskDialogId::Weekly);
               Click(d, TaskDialogId::Tuesday);
               Click(d, TaskDialogId::Thursday);
               Click(d, TaskDialogId::RandomRadio);
               SetVolumeText(d, "12345");
           })
        << TaskDialogId::Weekly << "TuesdayThursday" << true << TaskDialogId::RandomRadio << "12345"
        << QDate(2026, 12, 24) << QTime(9, 15, 42) << QTime(9, 15, 42);
}

void TestModifyTaskDialog::reopensAsWritten()
{
    QFETCH(DialogScript, script);
    QFETCH(TaskDialogId, rule);
    QFETCH(QString, days);
    QFETCH(bool, boxesEnabled);
    QFETCH(TaskDialogId, mode);
    QFETCH(QString, volume);
    QFETCH(QDate, date);
    QFETCH(QTime, start);
    QFETCH(QTime, end);

    AddTaskDialog add(m_table, m_messages, m_pickers, m_clock);
    SetName(add, "Bell");
    m_pickers.nextFiles = {{"/media/a.mp3", "/media/b.mp3"}};
    Click(add, TaskDialogId::AddMedia);
    script(add);
    m_messages.answers = {MessageBoxes::Answer::Yes}; // times as scripted, an end before the start too
    Click(add, TaskDialogId::Ok);
    const auto written = m_folder->bytes("song.ini");

    m_clock.advance(std::chrono::hours(30)); // reopened on another day
    const auto d = Open(0);
    QCOMPARE(d->windowTitle(), QStringLiteral("Modify the task of timed palyback"));
    QCOMPARE(Ctl<QLineEdit>(*d, TaskDialogId::Name)->text(), QStringLiteral("Bell"));
    QCOMPARE(CheckedOf(*d, {TaskDialogId::EveryDay, TaskDialogId::SpecifyDate, TaskDialogId::Weekly}), rule);
    QCOMPARE(TickedDays(*d), days);
    QCOMPARE(DayBoxesEnabled(*d), boxesEnabled);
    QCOMPARE(
        CheckedOf(*d, {TaskDialogId::LoopRadio, TaskDialogId::SequentialRadio, TaskDialogId::RandomRadio}),
        mode);
    QCOMPARE(Ctl<QComboBox>(*d, TaskDialogId::Volume)->currentText(), volume);
    QCOMPARE(Ctl<QDateEdit>(*d, TaskDialogId::Date)->date(),
             rule == TaskDialogId::SpecifyDate ? date : QDate(2026, 12, 25));
    QCOMPARE(Ctl<QTimeEdit>(*d, TaskDialogId::StartTime)->time(), start);
    QCOMPARE(Ctl<QTimeEdit>(*d, TaskDialogId::EndTime)->time(), end);
    QCOMPARE(d->PlaylistEntries(), QStringList({"/media/a.mp3", "/media/b.mp3"}));

    Click(*d, TaskDialogId::Ok);
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QCOMPARE(m_folder->bytes("song.ini"), written);
}

void TestModifyTaskDialog::handOverVolume_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("index"); // -1: only the edit text tells
    QTest::addColumn<QString>("shown");
    QTest::newRow("30000 selects the offered 30000") << "30000" << 3 << "30000";
    QTest::newRow("6 reopens as 6, not 60000") << "6" << -1 << "6";
    QTest::newRow("3000 reopens as 3000, not 30000") << "3000" << -1 << "3000";
    QTest::newRow("7 shown as typed") << "7" << -1 << "7";
    QTest::newRow("empty stays empty") << "" << -1 << "";
    QTest::newRow("text shown as typed") << "loud" << -1 << "loud";
}

void TestModifyTaskDialog::handOverVolume()
{
    QFETCH(QString, stored);
    QFETCH(int, index);
    QFETCH(QString, shown);
    TaskRecord task = Task("A");
    task.Volume = stored;
    m_folder->seed({task});
    const auto d = Open(0);
    auto* combo = Ctl<QComboBox>(*d, TaskDialogId::Volume);
    QCOMPARE(combo->currentText(), shown);
    if (index >= 0)
        QCOMPARE(combo->currentIndex(), index);
    Click(*d, TaskDialogId::Ok);
    QCOMPARE(ReadAllRows().value(0).Volume, shown);
}

void TestModifyTaskDialog::unknownWordsWrittenBack()
{
    TaskRecord task = Task("A");
    task.PlayMode = "Shuffle";
    task.Days = "whenever";
    task.Start = "07:00:00";
    task.End = "2018-06-01 08:00:00";
    m_folder->seed({task});
    const auto d = Open(0);
    QCOMPARE(
        CheckedOf(*d, {TaskDialogId::LoopRadio, TaskDialogId::SequentialRadio, TaskDialogId::RandomRadio}),
        TaskDialogId{});
    QCOMPARE(CheckedOf(*d, {TaskDialogId::EveryDay, TaskDialogId::SpecifyDate, TaskDialogId::Weekly}),
             TaskDialogId{});
    QVERIFY(DayBoxesEnabled(*d));
    SetTimes(*d, QTime(6, 0), QTime(6, 5));
    Click(*d, TaskDialogId::Ok);
    // No rule chosen: the stored times and rule stay; the mode word is written back unchanged.
    QCOMPARE(ReadAllRows().value(0), task);

    const auto again = Open(0);
    Click(*again, TaskDialogId::RandomRadio);
    Click(*again, TaskDialogId::Ok);
    QCOMPARE(ReadAllRows().value(0).PlayMode, QStringLiteral("Random Playback"));
}

void TestModifyTaskDialog::weeklyWithoutDayKeepsName()
{
    TaskRecord task = Task("Quiet");
    task.Start = task.End = task.Days = QString();
    task.Volume = "7";
    m_folder->seed({task});
    const auto d = Open(0);
    QCOMPARE(Ctl<QLineEdit>(*d, TaskDialogId::Name)->text(), QStringLiteral("Quiet"));
    Click(*d, TaskDialogId::Ok);
    QVERIFY(m_messages.shown.isEmpty());
    QCOMPARE(ReadAllRows().value(0), task);
}

void TestModifyTaskDialog::renameWritesNewPlaylistAndKeepsOld()
{
    m_folder->seed({Task("First"), Task("A"), Task("Last")});
    const auto d = Open(1);
    SetName(*d, "B");
    m_pickers.nextFiles = {{"/media/new.mp3"}};
    Click(*d, TaskDialogId::AddMedia);
    Click(*d, TaskDialogId::Ok);
    const QList<TaskRecord> rows = ReadAllRows();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[1].Name, QStringLiteral("B"));
    QCOMPARE(rows[0], Task("First"));
    QCOMPARE(rows[2], Task("Last"));
    QCOMPARE(ReadPlaylist("A"), QStringList{"A.mp3"});
    QCOMPARE(ReadPlaylist("B"), QStringList({"A.mp3", "/media/new.mp3"}));
    QCOMPARE(m_table.stored.Rows(), rows);
}

void TestModifyTaskDialog::changesSelectedRecordOnly_data()
{
    QTest::addColumn<bool>("sorted"); // else filtered
    QTest::newRow("after a filter") << false;
    QTest::newRow("after a sort") << true;
}

void TestModifyTaskDialog::changesSelectedRecordOnly()
{
    QFETCH(bool, sorted);
    const QList<TaskRecord> tasks = {Task("Alpha"), Task("Beta", "2018-06-01 07:55:00", "Specify a date"),
                                     Task("Gamma")};
    m_folder->seed(tasks);
    m_table.RefillAll();
    if (sorted)
        m_table.SortDescending(0); // Gamma, Beta, Alpha
    else
        m_table.Filter([](const FakeTaskTable::Row& r) { return r.cells[1].size() == 8; }); // Alpha, Gamma
    m_table.Click(sorted ? 2 : 1);
    const int record = m_table.SelectedRecord();
    QCOMPARE(record, sorted ? 0 : 2);

    ModifyTaskDialog d(tasks[record], record, m_table, m_messages, m_pickers, m_clock);
    Click(d, TaskDialogId::LoopRadio);
    Click(d, TaskDialogId::Ok);
    QList<TaskRecord> expected = tasks;
    expected[record].PlayMode = "Loop Playback";
    QCOMPARE(ReadAllRows(), expected);
}

void TestModifyTaskDialog::emptyNameRefused()
{
    m_folder->seed({Task("A")});
    const auto before = m_folder->bytes("song.ini");
    const auto d = Open(0);
    SetName(*d, "");
    Click(*d, TaskDialogId::Ok);
    QVERIFY(d->result() != QDialog::Accepted);
    QCOMPARE(m_messages.shown.size(), 1);
    QCOMPARE(m_messages.shown[0].text, QStringLiteral("Please fill in the name of the playback task."));
    QCOMPARE(m_folder->bytes("song.ini"), before);
    QVERIFY(!QFile::exists(m_folder->path(".ini")));
}

void TestModifyTaskDialog::failedPlaylistWritePutsSongIniBack()
{
    m_folder->seed({Task("A"), Task("C")});
    QVERIFY(QDir().mkpath(m_folder->path("B.ini/inside")));
    const auto before = m_folder->bytes("song.ini");
    m_table.stored.Load(); // the table in force, as the program loaded it
    const QList<TaskRecord> tasks = m_table.stored.Rows();
    const auto d = Open(0);
    SetName(*d, "B");
    Click(*d, TaskDialogId::Ok);
    QVERIFY(d->result() != QDialog::Accepted);
    QCOMPARE(m_messages.shown.size(), 1);
    QVERIFY(m_messages.shown[0].text.contains("B.ini"));
    QCOMPARE(m_folder->bytes("song.ini"), before);
    QCOMPARE(m_table.stored.Rows(), tasks);
    QCOMPARE(m_table.Cell(0, 0), QStringLiteral("A"));
}

void TestModifyTaskDialog::commandWithoutSelectionDoesNothing()
{
    m_folder->seed({Task("A")});
    m_table.RefillAll();
    bool opened = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            opened = true;
            w->close();
        }
    });
    for (int row : {-1, 5}) {
        m_table.Click(row);
        Editing::OnModifyTask(nullptr, m_table, m_messages, m_pickers, m_clock);
    }
    QCoreApplication::processEvents();
    QVERIFY(!opened);
    QCOMPARE(m_table.refills, 1);
}

void TestModifyTaskDialog::commandHandsOverSelectedRow()
{
    m_folder->seed({Task("A"), Task("B"), Task("C")});
    const auto before = m_folder->bytes("song.ini");
    m_table.RefillAll();
    m_table.SortDescending(0);
    m_table.Click(0); // C
    QString shownName;
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<ModifyTaskDialog*>(QApplication::activeModalWidget())) {
            shownName = Ctl<QLineEdit>(*d, TaskDialogId::Name)->text();
            d->reject();
        }
    });
    Editing::OnModifyTask(nullptr, m_table, m_messages, m_pickers, m_clock);
    QCOMPARE(shownName, QStringLiteral("C"));
    QCOMPARE(m_folder->bytes("song.ini"), before);
}

QTEST_MAIN(TestModifyTaskDialog)
#include "TestModifyTaskDialog.moc"
