#include "EditingFixture.h"
#include "FakeTaskTable.h"
#include "editing/TaskCommands.h"
#include "support/FakeDialogs.h"

#include <QTest>

class TestTaskDeletion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void deletes_data();
    void deletes();
    void noKeepsSongIniByteForByte();
    void noSelectionAsksNothing();
    void lastTaskLeavesNoSongIni();
    void rowOnlyLeavesStoreAlone();
    void fullDiskKeepsTaskAndPlaylist();

private:
    std::unique_ptr<EditingFolder> m_folder;
    FakeTaskTable m_table;
    FakeMessageBoxes m_messages;
};

void TestTaskDeletion::init()
{
    m_folder = std::make_unique<EditingFolder>();
    m_table = FakeTaskTable{};
    m_messages = FakeMessageBoxes{};
}

void TestTaskDeletion::cleanup()
{
    m_folder.reset();
}

enum class Shown { All, Filtered, Sorted };
Q_DECLARE_METATYPE(Shown)

void TestTaskDeletion::deletes_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<int>("clickedRow");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<bool>("playlistKept");

    QTest::newRow("middle of three") << QStringList{"A", "B", "C"} << Shown::All << 1 << QStringList{"A", "C"}
                                     << false;
    QTest::newRow("after a filter, the selected record")
        << QStringList{"A", "B", "C"} << Shown::Filtered << 1 << QStringList{"A", "B"} << false;
    QTest::newRow("after a sort, the selected record")
        << QStringList{"A", "B", "C"} << Shown::Sorted << 2 << QStringList{"B", "C"} << false;
    QTest::newRow("a shared name keeps the playlist")
        << QStringList{"Bell", "X", "Bell"} << Shown::All << 0 << QStringList{"X", "Bell"} << true;
}

void TestTaskDeletion::deletes()
{
    QFETCH(QStringList, names);
    QFETCH(Shown, shown);
    QFETCH(int, clickedRow);
    QFETCH(QStringList, remaining);
    QFETCH(bool, playlistKept);

    QList<TaskRecord> tasks;
    for (const QString& n : names)
        tasks << Task(n, QStringLiteral("0%1:00:00").arg(tasks.size()));
    m_folder->seed(tasks);
    m_table.RefillAll();
    if (shown == Shown::Filtered)
        m_table.Filter([](const FakeTaskTable::Row& r) { return r.record != 1; }); // A, C
    if (shown == Shown::Sorted)
        m_table.SortDescending(0); // C, B, A
    m_table.Click(clickedRow);
    const QString deleted = m_table.Cell(clickedRow, 0);
    m_messages.answers = {MessageBoxes::Answer::Yes};

    Editing::OnDeleteTask(nullptr, m_table, m_messages);

    QCOMPARE(m_messages.shown.size(), 1);
    const FakeMessageBoxes::Shown& q = m_messages.shown[0];
    QVERIFY(q.question);
    QCOMPARE(q.caption, QStringLiteral("Delete"));
    QCOMPARE(q.text, QStringLiteral("Are you sure you want to delete it?"));
    QCOMPARE(q.icon, MessageBoxes::Icon::Question);

    const QList<TaskRecord> rows = ReadAllRows();
    QStringList stored;
    for (const TaskRecord& r : rows)
        stored << r.Name;
    QCOMPARE(stored, remaining);
    // The followers moved up with their own fields.
    for (const TaskRecord& r : rows)
        QVERIFY(tasks.contains(r));
    QCOMPARE(m_table.stored.Rows(), rows);
    QCOMPARE(m_table.RowCount(), remaining.size());
    QCOMPARE(m_table.Cell(remaining.size() - 1, 0), remaining.last());
    QCOMPARE(QFile::exists(PlaylistPath(deleted)), playlistKept);
    for (const QString& n : remaining)
        QVERIFY(QFile::exists(PlaylistPath(n)));
}

void TestTaskDeletion::noKeepsSongIniByteForByte()
{
    m_folder->seed({Task("A"), Task("B")});
    const auto before = m_folder->bytes("song.ini");
    m_table.RefillAll();
    m_table.Click(0);
    m_messages.answers = {MessageBoxes::Answer::No};
    Editing::OnDeleteTask(nullptr, m_table, m_messages);
    QCOMPARE(m_messages.shown.size(), 1);
    QCOMPARE(m_folder->bytes("song.ini"), before);
    QVERIFY(QFile::exists(PlaylistPath("A")));
    QCOMPARE(m_table.RowCount(), 2);
}

void TestTaskDeletion::noSelectionAsksNothing()
{
    m_folder->seed({Task("A")});
    const auto before = m_folder->bytes("song.ini");
    m_table.RefillAll();
    m_table.Click(-1);
    m_messages.answers = {MessageBoxes::Answer::Yes};
    Editing::OnDeleteTask(nullptr, m_table, m_messages);
    Editing::OnDeleteRowOnly(m_table);
    QVERIFY(m_messages.shown.isEmpty());
    QCOMPARE(m_folder->bytes("song.ini"), before);
    QCOMPARE(m_table.RowCount(), 1);
}

void TestTaskDeletion::lastTaskLeavesNoSongIni()
{
    m_folder->seed({Task("Only")});
    m_table.stored.Load(); // the table in force, as the program loaded it
    m_table.RefillAll();
    m_table.Click(0);
    m_messages.answers = {MessageBoxes::Answer::Yes};
    Editing::OnDeleteTask(nullptr, m_table, m_messages);
    QVERIFY(!QFile::exists(m_folder->path("song.ini")));
    QVERIFY(!QFile::exists(PlaylistPath("Only")));
    QVERIFY(m_table.stored.Rows().isEmpty());
    QCOMPARE(m_table.RowCount(), 0);
    QCOMPARE(m_messages.shown.size(), 1);
}

void TestTaskDeletion::rowOnlyLeavesStoreAlone()
{
    m_folder->seed({Task("A"), Task("B"), Task("C")});
    const auto before = m_folder->bytes("song.ini");
    m_table.stored.Load(); // the table in force, as the program loaded it
    const QList<TaskRecord> tasks = m_table.stored.Rows();
    m_table.RefillAll();
    m_table.SortDescending(0);
    m_table.Click(0); // C
    Editing::OnDeleteRowOnly(m_table);
    QCOMPARE(m_table.RowCount(), 2);
    QCOMPARE(m_table.Cell(0, 0), QStringLiteral("B"));
    QVERIFY(m_messages.shown.isEmpty());
    QCOMPARE(m_folder->bytes("song.ini"), before);
    QCOMPARE(m_table.stored.Rows(), tasks);
    QVERIFY(QFile::exists(PlaylistPath("C")));
    m_table.RefillAll();
    QCOMPARE(m_table.RowCount(), 3);
}

void TestTaskDeletion::fullDiskKeepsTaskAndPlaylist()
{
    m_folder->seed({Task("A"), Task("B"), Task("C")});
    const auto before = m_folder->bytes("song.ini");
    m_table.stored.Load(); // the table in force, as the program loaded it
    const QList<TaskRecord> tasks = m_table.stored.Rows();
    m_table.RefillAll();
    m_table.Click(1);
    m_messages.answers = {MessageBoxes::Answer::Yes};
    {
        DiskFull full;
        Editing::OnDeleteTask(nullptr, m_table, m_messages);
    }
    QCOMPARE(m_messages.shown.size(), 2); // the question, then the failed write
    QCOMPARE(m_messages.shown[1].icon, MessageBoxes::Icon::Critical);
    QVERIFY2(m_messages.shown[1].text.contains("song.ini"), qPrintable(m_messages.shown[1].text));
    QCOMPARE(m_folder->bytes("song.ini"), before);
    QCOMPARE(m_table.stored.Rows(), tasks);
    QVERIFY(QFile::exists(PlaylistPath("B")));
    QCOMPARE(m_table.RowCount(), 3);
    QCOMPARE(QDir(m_folder->dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 4); // no leftovers
}

QTEST_MAIN(TestTaskDeletion)
#include "TestTaskDeletion.moc"
