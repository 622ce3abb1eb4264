// Resident memory of the task path as a bell computer runs it: the main form, a task started every
// 30 s of a fake clock that runs about 300 times faster than the wall clock, the three play modes
// in turn, the real media engine playing generated WAV entries into a null sink (each entry is cut
// short by the next start, as the clock races on), the as-run log written. Reports the resident
// memory after the 100th start and after the last one (target: within 2 MB).
//
// Usage: QT_QPA_PLATFORM=offscreen bench_memory [starts] [audio sink]
//        (defaults: 1000, "fakesink sync=true"; "pulsesink" for a private PulseAudio null sink)

#include "ResidentMemory.h"
#include "TestMedia.h"
#include "ViewFixture.h"
#include "platform/GstMediaEngine.h"
#include "playback/TaskPlayback.h"
#include "schedule/TimerHost.h"
#include "store/Playlist.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

constexpr int kSpacing = 30;         // fake seconds between two starts
constexpr auto kRealPerStart = 60ms; // wall-clock time the engine gets per start
constexpr const char* kModes[] = {"Sequential play", "Loop Playback", "Random Playback"};

int Threads()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("Threads:"))
            return line.mid(8).trimmed().toInt();
    return 0;
}

QString TimeText(int seconds)
{
    return QTime(0, 0).addSecs(seconds).toString(QStringLiteral("HH:mm:ss"));
}

// One task every kSpacing seconds of the day, each with its own name, the modes in turn.
QByteArray Tasks(int count)
{
    QList<QStringList> tasks;
    for (int i = 0; i < count; ++i) {
        const int start = 60 + i * kSpacing;
        tasks.append({QStringLiteral("Bell %1").arg(i), TimeText(start), TimeText(start + kSpacing - 5),
                      QStringLiteral("30000"), QStringLiteral("Every day"),
                      QString::fromLatin1(kModes[i % 3])});
    }
    return SongIni(tasks);
}

void Run(std::chrono::milliseconds span)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < span.count())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int starts = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;
    const QString sink = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("fakesink sync=true");
    if (starts < 100 || starts * kSpacing + 120 > 86400) {
        std::fprintf(stderr, "starts: 100 .. %d\n", (86400 - 120) / kSpacing);
        return 2;
    }

    ViewFixture f;
    f.clock.set(At("2026-12-23 00:00:30")); // task n starts as the n-th stretch of 30 s ends
    const QStringList entries{f.folder.filePath(QStringLiteral("a.wav")),
                              f.folder.filePath(QStringLiteral("b.wav"))};
    for (const QString& e : entries)
        testmedia::MakeWav(e, 2s);
    f.write(QStringLiteral("song.ini"), Tasks(starts));
    for (int i = 0; i < starts; ++i)
        WritePlaylist(QStringLiteral("Bell %1").arg(i), entries);

    GstMediaEngine engine(sink, QStringLiteral("fakesink sync=true"));
    CVesperView& view = f.make(ViewServices{f.clock, f.messages, f.pickers, f.mixer, f.power, f.screenSaver,
                                            f.shell, engine, f.log});
    view.OnInitialUpdate();
    view.show();
    Run(500ms);
    if (qEnvironmentVariableIsSet("TOCSIN_BENCH_ENGINE_ONLY")) {
        // The same entries, opened as often, through the engine alone: what grows here is not
        // the task path's.
        std::printf("engine alone: resident memory before: %.1f MB\n", ResidentMiB());
        for (int n = 1; n <= starts; ++n) {
            engine.Open(entries.at(n % 2));
            Run(kRealPerStart);
            if (n % 100 == 0)
                std::printf("after entry %4d: %.1f MB, %d threads\n", n, ResidentMiB(), Threads());
        }
        return 0;
    }

    std::printf("resident memory before the first start: %.1f MB\n", ResidentMiB());
    double after100 = 0;
    QElapsedTimer wall;
    wall.start();
    for (int n = 1; n <= starts; ++n) {
        // Up to the start second of task n, one second at a time; the playlist poll every 3 s.
        for (int s = 0; s < kSpacing; ++s) {
            f.clock.advance(1s);
            f.timers().PollClock();
            if (s % 3 == 0)
                f.timers().FireTimer(kAdvanceTimer);
        }
        Run(kRealPerStart);
        if (n == 100)
            after100 = ResidentMiB();
        if (n % 100 == 0)
            std::printf("after start %4d (%s): %.1f MB, %d threads\n", n, qPrintable(f.playback().TaskName()),
                        ResidentMiB(), Threads());
    }
    const double last = ResidentMiB();
    std::printf("%d starts in %.0f s of wall time, %d s of fake time\n", starts, wall.elapsed() / 1000.0,
                starts * kSpacing);
    std::printf("RSS after the 100th start %.1f MB, after the last %.1f MB: %+.2f MB (target within 2 MB)\n",
                after100, last, last - after100);
    return 0;
}
