#include "StoreFixture.h"
#include "platform/TestIniWriteFailure.h"
#include "store/TaskStore.h"

#include <QDir>
#include <memory>

Q_DECLARE_METATYPE(TaskRecord)

namespace {

const QString kSong = QStringLiteral("song.ini");

TaskRecord Task(const QString& name, const QString& time = QStringLiteral("07:55:00"))
{
    return {name,
            time,
            QStringLiteral("08:00:00"),
            QStringLiteral("60000"),
            QStringLiteral("MondayFriday"),
            QStringLiteral("Loop Playback"),
            {}};
}

QByteArray Section(int i, const TaskRecord& t)
{
    return QStringLiteral("[FileInfo%1]\r\nName=%2\r\nTime=%3\r\nDuration=%4\r\nType=%5\r\nDevice=%6\r\n"
                          "Recurrence=%7\r\nNotes=\r\n")
        .arg(i)
        .arg(t.Name, t.Start, t.End, t.Volume, t.Days, t.PlayMode)
        .toUtf8();
}

} // namespace

class TestTaskStore : public QObject {
    Q_OBJECT

    std::unique_ptr<StoreFolder> m_folder;
    TaskStore m_tasks;

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<StoreFolder>();
        m_tasks = TaskStore();
    }
    void cleanup() { m_folder.reset(); }

    void readRows_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QList<TaskRecord>>("expected");

        const TaskRecord bell = Task(QStringLiteral("morning bell"));
        QTest::newRow("no song.ini") << QByteArray("<missing>") << QList<TaskRecord>{};
        QTest::newRow("empty song.ini") << QByteArray() << QList<TaskRecord>{};
        QTest::newRow("FileInfo0 and FileInfo2 read as FileInfo0 and an empty FileInfo1")
            << Section(0, bell) + Section(2, Task(QStringLiteral("late"))) << QList<TaskRecord>{bell, {}};
        QTest::newRow("headers are only counted")
            << QByteArray("[x]\r\n[y]\r\n") + Section(1, bell) << QList<TaskRecord>{{}, bell, {}};
        QTest::newRow("an empty header and keys before any header are not counted")
            << QByteArray("Name=x\r\n[]\r\nName=y\r\n") + Section(0, bell) << QList<TaskRecord>{bell};
        QTest::newRow("missing keys read empty") << QByteArray("[FileInfo0]\r\nName=a\r\nType=5\r\n")
                                                 << QList<TaskRecord>{{"a", "", "", "5", "", "", ""}};
        QTest::newRow("a 150-character name reads whole")
            << Section(0, Task(QString(150, u'n'))) << QList<TaskRecord>{Task(QString(150, u'n'))};
        QTest::newRow("section names match in any case")
            << QByteArray("[fileinfo0]\r\nNAME=a\r\n") << QList<TaskRecord>{{"a", "", "", "", "", "", ""}};
    }
    void readRows()
    {
        QFETCH(QByteArray, content);
        QFETCH(QList<TaskRecord>, expected);
        if (content != "<missing>")
            m_folder->write(kSong, content);
        QCOMPARE(ReadAllRows(), expected);
        m_tasks.Load();
        QCOMPARE(m_tasks.Rows(), expected);
    }

    void saveWritesDenseSectionsInKeyOrder()
    {
        TaskRecord withNotes = Task(QStringLiteral("a/b: noon"), QStringLiteral("2018-06-01 12:00:00"));
        withNotes.Notes = QStringLiteral("dropped");
        const TaskRecord second = Task(QString::fromUtf8("Pause ü"));
        m_folder->write(kSong, Section(7, Task(QStringLiteral("old"))));

        QVERIFY(m_tasks.Save({withNotes, second}));

        TaskRecord stored = withNotes;
        stored.Notes.clear();
        QCOMPARE(m_folder->read(kSong), "\xEF\xBB\xBF" + Section(0, stored) + Section(1, second));
        QCOMPARE(m_tasks.Rows(), (QList<TaskRecord>{stored, second}));
    }

    void removingRowsShrinksTheTable_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("removeAt");

        QTest::newRow("the only task: song.ini goes") << 1 << 0;
        QTest::newRow("a middle task: the old last slot goes") << 3 << 1;
        QTest::newRow("the last task") << 3 << 2;
    }
    void removingRowsShrinksTheTable()
    {
        QFETCH(int, before);
        QFETCH(int, removeAt);
        QList<TaskRecord> rows;
        for (int i = 0; i < before; ++i)
            rows.append(Task(QString::number(i)));
        QVERIFY(m_tasks.Save(rows));
        rows = ReadAllRows();
        rows.removeAt(removeAt);
        QVERIFY(m_tasks.Save(rows));
        QCOMPARE(m_tasks.Rows(), rows);
        QCOMPARE(ReadAllRows(), rows);
        QCOMPARE(QFile::exists(m_folder->file(kSong)), !rows.isEmpty());
    }

    // A file of bare headers must not become millions of empty tasks scanned every second.
    void tableStopsAtItsLimit()
    {
        constexpr int kLimit = 100000;
        m_folder->write(kSong,
                        Section(0, Task(QStringLiteral("first"))) + QByteArray("[x]\r\n").repeated(kLimit));
        m_tasks.Load();
        QCOMPARE(m_tasks.Rows().size(), kLimit);
        QCOMPARE(m_tasks.Rows().front().Name, QStringLiteral("first"));

        const QByteArray old = m_folder->read(kSong);
        const WriteResult result = m_tasks.Save(QList<TaskRecord>(kLimit + 1, Task(QStringLiteral("t"))));
        QVERIFY(!result.ok);
        QVERIFY(result.message.contains(m_folder->file(kSong)));
        QCOMPARE(m_folder->read(kSong), old);
        QCOMPARE(m_tasks.Rows().size(), kLimit);
    }

    void failedSaveKeepsFileAndTable()
    {
        QVERIFY(m_tasks.Save({Task(QStringLiteral("kept"))}));
        const QByteArray old = m_folder->read(kSong);
        const QList<TaskRecord> table = m_tasks.Rows();
        WriteResult result;
        {
            FileSizeLimit limit;
            result = m_tasks.Save({Task(QStringLiteral("kept")), Task(QStringLiteral("new"))});
        }
        QVERIFY(!result.ok);
        QCOMPARE(result.file, m_folder->file(kSong));
        QCOMPARE(m_folder->read(kSong), old);
        QCOMPARE(m_tasks.Rows(), table);
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList{kSong});
    }

    // The output key is the one addition to the Windows file: a table without outputs must be
    // written exactly as before, and a task's output must survive every rewrite.
    void outputKeyAfterNotes_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("outputs"); // per record, as read
        QTest::addColumn<QByteArray>("saved");

        const QByteArray a = Section(0, Task(QStringLiteral("a")));
        const QByteArray b = Section(1, Task(QStringLiteral("b")));
        QTest::newRow("no Output anywhere: saved byte for byte") << a + b << QStringList{"", ""} << a + b;
        QTest::newRow("Output after Notes is kept in its place")
            << a + b + "Output=campus\r\n"
            << QStringList{"", "campus"} << a + b + "Output=campus\r\n";
        QTest::newRow("an empty Output is the default output and is not written")
            << a + "Output=\r\n" + b << QStringList{"", ""} << a + b;
        QTest::newRow("Output before other keys is read, then written after Notes")
            << QByteArray("[FileInfo0]\r\nOutput=hall\r\n") + a.mid(13) << QStringList{"hall"}
            << a + "Output=hall\r\n";
    }
    void outputKeyAfterNotes()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, outputs);
        QFETCH(QByteArray, saved);
        m_folder->write(kSong, file);
        const QList<TaskRecord> rows = ReadAllRows();
        QStringList read;
        for (const TaskRecord& r : rows)
            read << r.Output;
        QCOMPARE(read, outputs);
        QVERIFY(m_tasks.Save(rows));
        QCOMPARE(m_folder->read(kSong), saved);
        QCOMPARE(m_tasks.Rows(), rows);
    }

    // The day schedules follow the output, under the same rule: only a task that has one writes it.
    void scheduleKeyAfterOutput_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("schedules"); // per record, as read
        QTest::addColumn<QByteArray>("saved");

        const QByteArray a = Section(0, Task(QStringLiteral("a")));
        const QByteArray b = Section(1, Task(QStringLiteral("b")));
        QTest::newRow("Schedule after Output")
            << a + "Output=hall\r\nSchedule=Exam,Normal\r\n" + b << QStringList{"Exam,Normal", ""}
            << a + "Output=hall\r\nSchedule=Exam,Normal\r\n" + b;
        QTest::newRow("Schedule without an output")
            << a + b + "Schedule=Late start\r\n"
            << QStringList{"", "Late start"} << a + b + "Schedule=Late start\r\n";
        QTest::newRow("an empty Schedule is Normal and is not written")
            << a + "Schedule=\r\n" + b << QStringList{"", ""} << a + b;
        QTest::newRow("Schedule before Output is written after it")
            << a + "Schedule=Exam\r\nOutput=hall\r\n"
            << QStringList{"Exam"} << a + "Output=hall\r\nSchedule=Exam\r\n";
    }
    void scheduleKeyAfterOutput()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, schedules);
        QFETCH(QByteArray, saved);
        m_folder->write(kSong, file);
        const QList<TaskRecord> rows = ReadAllRows();
        QStringList read;
        for (const TaskRecord& r : rows)
            read << r.Schedule;
        QCOMPARE(read, schedules);
        QVERIFY(m_tasks.Save(rows));
        QCOMPARE(m_folder->read(kSong), saved);
    }
};

QTEST_GUILESS_MAIN(TestTaskStore)
#include "TestTaskStore.moc"
