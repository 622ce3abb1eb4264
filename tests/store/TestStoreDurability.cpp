#include "SongTables.h"
#include "StoreFixture.h"
#include "store/Holidays.h"

#include <QProcess>
#include <QRandomGenerator>
#include <csignal>
#include <memory>

namespace {

volatile quint32 g_sink;

// A few microseconds of work, so that the kill lands at varying points of a save.
void Jitter(quint32 rounds)
{
    quint32 x = 1;
    for (quint32 i = 0; i < rounds; ++i)
        x = x * 31u + i;
    g_sink = x;
}

} // namespace

class TestStoreDurability : public QObject {
    Q_OBJECT

    std::unique_ptr<StoreFolder> m_folder;
    TaskStore m_tasks;
    HolidayStore m_holidays;

private Q_SLOTS:
    void init() { m_folder = std::make_unique<StoreFolder>(); }
    void cleanup() { m_folder.reset(); }

    // After a kill at any moment song.ini holds exactly one of the two whole tables.
    void killedRewriteLeavesOldOrNewTable()
    {
        const QList<TaskRecord> first = SongTable(0, 40), second = SongTable(1, 73);
        QVERIFY(m_tasks.Save(first));
        QRandomGenerator rng(20261224);
        int seen[2] = {0, 0};
        constexpr int kKills = 200;
        for (int kill = 0; kill < kKills; ++kill) {
            QProcess rewriter;
            rewriter.start(QStringLiteral(TOCSIN_SONG_REWRITER), {m_folder->path()});
            QVERIFY2(rewriter.waitForStarted(), qPrintable(rewriter.errorString()));
            // Let it finish some saves, then stop it wherever it happens to be.
            const int saves = int(rng.bounded(1, 4));
            int done = 0;
            while (done < saves && rewriter.state() == QProcess::Running) {
                rewriter.waitForReadyRead();
                done += int(rewriter.readAll().count('\n'));
            }
            Jitter(rng.bounded(200000u));
            ::kill(pid_t(rewriter.processId()), SIGKILL);
            QVERIFY(rewriter.waitForFinished());
            QCOMPARE(rewriter.exitStatus(), QProcess::CrashExit);

            const QList<TaskRecord> rows = ReadAllRows();
            const bool isFirst = rows == first, isSecond = rows == second;
            QVERIFY2(isFirst || isSecond,
                     qPrintable(QStringLiteral("kill %1: %2 rows").arg(kill).arg(rows.size())));
            ++seen[isSecond ? 1 : 0];
        }
        qInfo("old/new table after kills: %d / %d", seen[0], seen[1]);
    }

    void bigTablesLoad()
    {
        const QList<TaskRecord> tasks = SongTable(1, 10000);
        QVERIFY(m_tasks.Save(tasks));
        m_tasks = TaskStore();
        m_tasks.Load();
        QCOMPARE(m_tasks.Rows().size(), tasks.size());
        QCOMPARE(m_tasks.Rows(), tasks);

        QStringList dates;
        for (int i = 0; i < 5000; ++i)
            dates.append(QDate(2026, 1, 1).addDays(i).toString(Qt::ISODate));
        QVERIFY(m_holidays.Save(dates));
        m_holidays = HolidayStore();
        QCOMPARE(m_holidays.Load(), dates);
        QVERIFY(m_holidays.Contains(dates.back()));
    }
};

QTEST_GUILESS_MAIN(TestStoreDurability)
#include "TestStoreDurability.moc"
