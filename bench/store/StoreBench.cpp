// Targets: load < 50 ms, scan < 1 ms, save < 100 ms for a song.ini of 10,000 tasks.
#include "schedule/Decisions.h"
#include "store/AppFolder.h"
#include "store/TaskStore.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kTasks = 10000;

QList<TaskRecord> Table(int variant)
{
    static const QString days[] = {QStringLiteral("Every day"), QStringLiteral("MondayWednesdayFriday"),
                                   QStringLiteral("Specify a date")};
    QList<TaskRecord> rows;
    rows.reserve(kTasks);
    for (int i = 0; i < kTasks; ++i) {
        const QString clock = QStringLiteral("%1:%2:%3")
                                  .arg(i / 3600 % 24, 2, 10, QChar(u'0'))
                                  .arg(i / 60 % 60, 2, 10, QChar(u'0'))
                                  .arg(i % 60, 2, 10, QChar(u'0'));
        const bool dated = i % 3 == 2;
        rows.append({QStringLiteral("Bell %1 for building %2").arg(i).arg(variant),
                     dated ? QStringLiteral("2026-12-24 ") + clock : clock,
                     dated ? QStringLiteral("2026-12-24 23:59:59") : QStringLiteral("23:59:59"),
                     QString::number(60000 + variant),
                     days[i % 3],
                     QStringLiteral("Loop Playback"),
                     {}});
    }
    return rows;
}

struct Folder {
    QTemporaryDir dir;
    Folder()
    {
        SetAppFolderOverride(dir.path());
        SaveTasks(Table(0));
    }
    ~Folder() { SetAppFolderOverride({}); }
};

void BM_LoadTasks(benchmark::State& state)
{
    Folder folder;
    for (auto _ : state) {
        LoadTasks();
        benchmark::DoNotOptimize(g_tasks.size());
    }
}
BENCHMARK(BM_LoadTasks)->Unit(benchmark::kMillisecond);

// The once-a-second start and end checks: whole-text comparisons over the table, no match.
void BM_ScanTasks(benchmark::State& state)
{
    Folder folder;
    LoadTasks();
    // A second that matches no task, so both checks walk the whole table as the scheduler does.
    const TickClock tick = MakeTickClock(ParseDateTime(QStringLiteral("2026-12-25 23:59:58")));
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckEnd(g_tasks, tick));
        benchmark::DoNotOptimize(CheckStart(g_tasks, tick));
    }
}
BENCHMARK(BM_ScanTasks)->Unit(benchmark::kMicrosecond);

// Every save changes the text, so each one really replaces the file (and syncs it).
void BM_SaveTasks(benchmark::State& state)
{
    Folder folder;
    const QList<TaskRecord> tables[2] = {Table(1), Table(2)};
    int n = 0;
    for (auto _ : state) {
        if (!SaveTasks(tables[n++ % 2]))
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveTasks)->Unit(benchmark::kMillisecond);

// A save of the table already on disk: built and compared, the file left alone.
void BM_SaveUnchanged(benchmark::State& state)
{
    Folder folder;
    const QList<TaskRecord> table = Table(0);
    for (auto _ : state)
        SaveTasks(table);
}
BENCHMARK(BM_SaveUnchanged)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
