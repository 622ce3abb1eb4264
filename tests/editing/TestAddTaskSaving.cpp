#include "AddTaskFixture.h"

// What ok on the Add dialog does to the stored tasks: where the new one goes, refusals, cancel,
// failed writes, and names and playlists kept as entered.
class TestAddTaskSaving : public AddTaskFixture {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        Start();
        EndAnHourLater(*m_dialog);
    }
    void cleanup() { Stop(); }
    void newTaskGoesLast();
    void emptyNameRefused();
    void cancelChangesNothing();
    void failedWriteKeepsEverything_data();
    void failedWriteKeepsEverything();
    void oddNamesStoredAsTyped_data();
    void oddNamesStoredAsTyped();
    void longPlaylistStoredWhole();
};

void TestAddTaskSaving::newTaskGoesLast()
{
    m_folder->seed({Task("A"), Task("B", "2018-06-01 07:55:00", "Specify a date")});
    m_table.RefillAll();
    m_table.Filter([](const FakeTaskTable::Row& r) { return r.record == 1; });
    SetName(*m_dialog, "C");
    Click(*m_dialog, TaskDialogId::Ok);
    const QList<TaskRecord> rows = ReadAllRows();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0], Task("A"));
    QCOMPARE(rows[1], Task("B", "2018-06-01 07:55:00", "Specify a date"));
    QCOMPARE(rows[2].Name, QStringLiteral("C"));
    QCOMPARE(m_table.stored.Rows(), rows);
    QCOMPARE(m_table.RowCount(), 3); // every stored task, whatever filter was shown
    QCOMPARE(ReadPlaylist("A"), QStringList{"A.mp3"});
}

void TestAddTaskSaving::emptyNameRefused()
{
    m_pickers.nextFiles = {{"/media/a.mp3"}};
    Click(*m_dialog, TaskDialogId::AddMedia);
    Click(*m_dialog, TaskDialogId::Ok);
    QVERIFY(m_dialog->result() != QDialog::Accepted);
    QCOMPARE(m_messages.shown.size(), 1);
    QCOMPARE(m_messages.shown[0].caption, QString());
    QCOMPARE(m_messages.shown[0].text, QStringLiteral("Please fill in the name of the playback task."));
    QVERIFY(!m_messages.shown[0].question);
    QVERIFY(!QFile::exists(m_folder->path("song.ini")));
    QCOMPARE(QDir(m_folder->dir.path()).entryList(QDir::Files), QStringList());
    QCOMPARE(m_dialog->PlaylistEntries(), QStringList{"/media/a.mp3"});
    SetName(*m_dialog, "X"); // the input is still there for a second try
    Click(*m_dialog, TaskDialogId::Ok);
    QCOMPARE(ReadPlaylist("X"), QStringList{"/media/a.mp3"});
}

void TestAddTaskSaving::cancelChangesNothing()
{
    m_folder->seed({Task("A")});
    const auto before = m_folder->bytes("song.ini");
    m_table.stored.Load(); // the table in force, as the program loaded it
    const QList<TaskRecord> tasks = m_table.stored.Rows();
    SetName(*m_dialog, "A");
    m_pickers.nextFiles = {{"/media/new.mp3"}};
    Click(*m_dialog, TaskDialogId::AddMedia);
    Click(*m_dialog, TaskDialogId::Cancel);
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    QCOMPARE(m_folder->bytes("song.ini"), before);
    QCOMPARE(ReadPlaylist("A"), QStringList{"A.mp3"});
    QCOMPARE(m_table.stored.Rows(), tasks);
    QCOMPARE(m_table.refills, 0);
}

void TestAddTaskSaving::failedWriteKeepsEverything_data()
{
    QTest::addColumn<QString>("blocked"); // made a non-empty folder, so it cannot be replaced
    QTest::newRow("song.ini cannot be written") << "song.ini";
    QTest::newRow("playlist cannot be written after song.ini was") << "X.ini";
}

void TestAddTaskSaving::failedWriteKeepsEverything()
{
    QFETCH(QString, blocked);
    if (blocked != "song.ini")
        m_folder->seed({Task("A")});
    QVERIFY(QDir().mkpath(m_folder->path(blocked + "/inside")));
    const auto songBefore = m_folder->bytes("song.ini");
    m_table.stored.Load(); // the table in force, as the program loaded it
    const QList<TaskRecord> tasks = m_table.stored.Rows();

    SetName(*m_dialog, "X");
    m_pickers.nextFiles = {{"/media/a.mp3"}};
    Click(*m_dialog, TaskDialogId::AddMedia);
    Click(*m_dialog, TaskDialogId::Ok);

    QVERIFY(m_dialog->result() != QDialog::Accepted);
    QCOMPARE(m_messages.shown.size(), 1);
    QVERIFY2(m_messages.shown[0].text.contains(blocked), qPrintable(m_messages.shown[0].text));
    QCOMPARE(m_messages.shown[0].icon, MessageBoxes::Icon::Critical);
    QCOMPARE(m_folder->bytes("song.ini"), songBefore);
    QCOMPARE(m_table.stored.Rows(), tasks);
    QVERIFY(!QFileInfo(PlaylistPath("X")).isFile());
    QCOMPARE(m_table.RowCount(), tasks.size()); // the table shows what is stored
    QCOMPARE(Ctl<QLineEdit>(*m_dialog, TaskDialogId::Name)->text(), QStringLiteral("X"));
}

void TestAddTaskSaving::oddNamesStoredAsTyped_data()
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

void TestAddTaskSaving::oddNamesStoredAsTyped()
{
    QFETCH(QString, name);
    SetName(*m_dialog, name);
    m_pickers.nextFiles = {{"/media/a.mp3"}};
    Click(*m_dialog, TaskDialogId::AddMedia);
    Click(*m_dialog, TaskDialogId::Ok);
    QVERIFY(m_messages.shown.isEmpty());
    const QList<TaskRecord> rows = ReadAllRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].Name, name);
    QCOMPARE(ReadPlaylist(name), QStringList{"/media/a.mp3"});
    const QFileInfo playlist(PlaylistPath(name));
    QCOMPARE(playlist.absolutePath(), QFileInfo(m_folder->dir.path()).absoluteFilePath());
    QVERIFY(playlist.isFile());
}

void TestAddTaskSaving::longPlaylistStoredWhole()
{
    QStringList entries;
    for (int i = 0; i < 400; ++i)
        entries << QStringLiteral("/media/%1/").arg(i) + QString(500, QLatin1Char('a' + i % 26));
    SetName(*m_dialog, "X");
    m_pickers.nextFiles = {entries};
    Click(*m_dialog, TaskDialogId::AddMedia);
    Click(*m_dialog, TaskDialogId::Ok);
    QCOMPARE(ReadPlaylist("X"), entries);
}

QTEST_MAIN(TestAddTaskSaving)
#include "TestAddTaskSaving.moc"
