// Targets: an OK of the add or modify dialog over 1,000 stored tasks with a 500-entry playlist
// stays under 100 ms (the dialog closes without a visible pause); a backup of 1,000 playlist
// files stays under 2 s (a wait cursor is all the user sees).
#include "DialogDriver.h"
#include "EditingFixture.h"
#include "FakeTaskTable.h"
#include "editing/AddTaskDialog.h"
#include "editing/ModifyTaskDialog.h"
#include "support/FakeClock.h"
#include "support/FakeDialogs.h"
#include "view/Backup.h"

#include <QTest>

namespace {
constexpr int kTasks = 1000;
constexpr int kEntries = 500;
constexpr int kEntryLength = 200;

QStringList LongPlaylist()
{
    QStringList entries;
    for (int i = 0; i < kEntries; ++i)
        entries << QStringLiteral("/media/bells/%1/").arg(i) + QString(kEntryLength, QLatin1Char('b'));
    return entries;
}
} // namespace

class EditingBench : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void addOk();
    void modifyOk();
    void backupThousandPlaylists();

private:
    std::unique_ptr<EditingFolder> m_folder;
    FakeTaskTable m_table;
    FakeMessageBoxes m_messages;
    FakeFilePickers m_pickers;
    FakeClock m_clock{OpeningMoment()};
};

void EditingBench::init()
{
    m_folder = std::make_unique<EditingFolder>();
    QList<TaskRecord> tasks;
    for (int i = 0; i < kTasks; ++i)
        tasks << Task(QStringLiteral("Bell %1").arg(i),
                      QStringLiteral("07:%1:00").arg(i % 60, 2, 10, QLatin1Char('0')));
    m_folder->seed(tasks);
}

void EditingBench::cleanup()
{
    m_folder.reset();
}

void EditingBench::addOk()
{
    int n = 0;
    QBENCHMARK
    {
        AddTaskDialog d(m_table, m_messages, m_pickers, m_clock);
        SetName(d, QStringLiteral("New %1").arg(n++));
        m_pickers.nextFiles = {LongPlaylist()};
        Click(d, TaskDialogId::AddMedia);
        Click(d, TaskDialogId::Ok);
    }
    QVERIFY(m_messages.shown.isEmpty());
}

void EditingBench::modifyOk()
{
    m_table.RefillAll();
    m_table.Click(kTasks / 2);
    QVERIFY(WritePlaylist(m_table.Cell(kTasks / 2, 0), LongPlaylist()));
    const TaskRecord handOver = ReadAllRows().value(kTasks / 2);
    QBENCHMARK
    {
        ModifyTaskDialog d(handOver, kTasks / 2, m_table, m_messages, m_pickers, m_clock);
        Click(d, TaskDialogId::LoopRadio);
        Click(d, TaskDialogId::Ok);
    }
    QVERIFY(m_messages.shown.isEmpty());
}

void EditingBench::backupThousandPlaylists()
{
    QTemporaryDir target;
    QBENCHMARK
    {
        const QList<Backup::CopyFailure> failures = Backup::CopyIniFiles(m_folder->dir.path(), target.path());
        QVERIFY(failures.isEmpty());
    }
}

QTEST_MAIN(EditingBench)
#include "EditingBench.moc"
