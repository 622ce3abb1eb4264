// Targets: load < 50 ms, scan < 1 ms, save < 100 ms for a song.ini of 10,000 tasks.
// Reading one INI file costs about what a plain read of its bytes costs, and maps no more memory
// than the file holds (peak_growth_KiB: growth of the process's peak virtual size over the first read).
#include "platform/IniFile.h"
#include "schedule/Decisions.h"
#include "store/AppFolder.h"
#include "store/TaskStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>
#include <string>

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
        tasks.Save(Table(0));
    }
    ~Folder() { SetAppFolderOverride({}); }
    TaskStore tasks;
};

// Peak virtual size of this process, in KiB.
double VmPeakKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmPeak:", 0) == 0)
            return std::stod(line.substr(7));
    return 0;
}

// A settings file as the program writes it: a few hundred bytes.
struct SmallFile {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Check control.ini"));
    SmallFile()
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("[Check control]\r\nWhether to play full screen=0\r\nWhether the cycle=0\r\n"
                       "Whether to use the set volume=1\r\nWhether to perform shutdown time=0\r\n"
                       "Monday=1\r\nTuesday=1\r\nWednesday=1\r\nThursday=1\r\nFriday=1\r\n"
                       "Saturday=0\r\nsunday=0\r\n");
    }
};

// Registered first, so that the first read's peak is not hidden by an earlier benchmark's.
void BM_ReadSmallIni(benchmark::State& state)
{
    SmallFile file;
    // The benchmark runs this function several times: only the very first read can show the peak.
    static const double growth = [&file] {
        const double before = VmPeakKiB();
        benchmark::DoNotOptimize(IniLoad(file.path).sectionCount());
        return VmPeakKiB() - before;
    }();
    state.counters["peak_growth_KiB"] = growth;
    for (auto _ : state)
        benchmark::DoNotOptimize(IniLoad(file.path).sectionCount());
}
BENCHMARK(BM_ReadSmallIni)->Unit(benchmark::kMicrosecond);

// The same bytes, read plainly and nothing parsed: the reference for the read's own cost.
void BM_PlainReadSmallIni(benchmark::State& state)
{
    SmallFile file;
    for (auto _ : state) {
        QFile in(file.path);
        benchmark::DoNotOptimize(in.open(QIODevice::ReadOnly) ? in.readAll().size() : 0);
    }
}
BENCHMARK(BM_PlainReadSmallIni)->Unit(benchmark::kMicrosecond);

void BM_LoadTasks(benchmark::State& state)
{
    Folder folder;
    for (auto _ : state) {
        folder.tasks.Load();
        benchmark::DoNotOptimize(folder.tasks.Rows().size());
    }
}
BENCHMARK(BM_LoadTasks)->Unit(benchmark::kMillisecond);

// The once-a-second start and end checks: whole-text comparisons over the table, no match.
void BM_ScanTasks(benchmark::State& state)
{
    Folder folder;
    folder.tasks.Load();
    // A second that matches no task, so both checks walk the whole table as the scheduler does.
    const TickClock tick = MakeTickClock(ParseDateTime(QStringLiteral("2026-12-25 23:59:58")));
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckEnd(folder.tasks.Rows(), tick));
        benchmark::DoNotOptimize(CheckStart(folder.tasks.Rows(), tick));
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
        if (!folder.tasks.Save(tables[n++ % 2]))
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
        folder.tasks.Save(table);
}
BENCHMARK(BM_SaveUnchanged)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
