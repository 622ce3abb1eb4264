// Resident memory of the task path as a bell computer runs it: the main window with every command
// wired (so today's plan is made as in the program: each minute and on every start, reading today's
// lines back from the as-run log), a task started every 30 s of a fake clock that runs about 300
// times faster than the wall clock, the three play modes in turn, the real media engine playing
// generated WAV entries into a null sink (each entry is cut short by the next start, as the clock
// races on), and an as-run log that weeks of earlier days have filled to near its rotation size.
// Reports the resident memory and its anonymous part after the 100th start and after the last one
// (target: within 2 MB), and as the peer from the same run the same window ticking on for as long
// with no task starting.
//
// Usage: QT_QPA_PLATFORM=offscreen bench_memory [starts] [audio sink]
//        (defaults: 1000, "fakesink sync=true"; "pulsesink" for a private PulseAudio null sink)

#include "ResidentMemory.h"
#include "TestMedia.h"
#include "ViewFixture.h"
#include "app/FrameWiring.h"
#include "app/MainWindow.h"
#include "app/ProcessMemory.h"
#include "platform/GstMediaEngine.h"
#include "playback/TaskPlayback.h"
#include "schedule/TimerHost.h"
#include "store/Playlist.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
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

// Earlier days' lines, as a site's log holds them after some weeks: about `bytes` of them.
QByteArray EarlierDays(qsizetype bytes)
{
    QByteArray text;
    for (int i = 0; text.size() < bytes; ++i) {
        const QByteArray stamp = QStringLiteral("2026-12-%1 %2")
                                     .arg(1 + i % 20, 2, 10, QLatin1Char('0'))
                                     .arg(TimeText(i % 86400))
                                     .toLatin1();
        text += stamp + " task started: \"Bell " + QByteArray::number(i % 100) + "\" (slot " +
                QByteArray::number(i % 100) + ") at " + stamp + ", by start second\n";
        text += stamp + " entry opened: /srv/bells/a.wav\n";
    }
    return text;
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
    LimitMallocArenas(); // the program's own allocator settings
    QApplication app(argc, argv);
    const int starts = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;
    const QString sink = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("fakesink sync=true");
    if (starts < 100 || (2 * starts - 100) * kSpacing + 120 > 86400) {
        std::fprintf(stderr, "starts: 100 .. %d\n", ((86400 - 120) / kSpacing + 100) / 2);
        return 2;
    }

    ViewFixture f;
    f.clock.set(At("2026-12-23 00:00:30")); // task n starts as the n-th stretch of 30 s ends
    const QStringList entries{f.folder.filePath(QStringLiteral("a.wav")),
                              f.folder.filePath(QStringLiteral("b.wav"))};
    for (const QString& e : entries)
        testmedia::MakeWav(e, 2s);
    f.write(QStringLiteral("song.ini"), Tasks(starts));
    f.write(QStringLiteral("tocsin.log.1"), EarlierDays(1000 * 1000));
    f.write(QStringLiteral("tocsin.log"), EarlierDays(600 * 1000));
    for (int i = 0; i < starts; ++i)
        WritePlaylist(QStringLiteral("Bell %1").arg(i), entries);

    GstMediaEngine engine(sink, QStringLiteral("fakesink sync=true"));
    const ViewServices services{f.clock,       f.messages, f.pickers, f.mixer, f.power,
                                f.screenSaver, f.shell,    engine,    f.log};
    FakeMessageBoxes frameBoxes;
    MainWindow frame{MainWindow::Services{frameBoxes, [] { return false; }, [](int) {}}};
    MainForm& view = f.make(services);
    frame.setCentralWidget(f.view.release());
    WireCommands(frame, view, services, *f.host, f.settings);
    view.OnInitialUpdate();
    frame.show();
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

    std::printf("resident memory before the first start: %.1f MB (%.1f MB anonymous)\n", ResidentMiB(),
                AnonymousMiB());
    // Up to the start second of task n, one second at a time; the playlist poll every 3 s.
    auto stretch = [&] {
        for (int s = 0; s < kSpacing; ++s) {
            f.clock.advance(1s);
            f.timers().PollClock();
            if (s % 3 == 0)
                f.timers().FireTimer(TimerId::DefaultOutput);
        }
        Run(kRealPerStart);
    };
    double after100 = 0;
    double anon100 = 0;
    QElapsedTimer wall;
    wall.start();
    for (int n = 1; n <= starts; ++n) {
        stretch();
        if (n == 100) {
            after100 = ResidentMiB();
            anon100 = AnonymousMiB();
        }
        if (n % 100 == 0)
            std::printf("after start %4d (%s): %.1f MB, %.1f MB anonymous, %d threads\n", n,
                        qPrintable(f.playback().TaskName()), ResidentMiB(), AnonymousMiB(), Threads());
    }
    const double last = ResidentMiB();
    const double anonLast = AnonymousMiB();
    std::printf("%d starts in %.0f s of wall time, %d s of fake time\n", starts, wall.elapsed() / 1000.0,
                starts * kSpacing);
    // The peer: the same window, the same seconds and polls, for as long, with no task left to start.
    const int idleStretches = starts - 100;
    f.clock.advance(std::chrono::seconds(kSpacing));
    f.timers().PollClock();
    Run(500ms);
    const double idle0 = ResidentMiB();
    const double anonIdle0 = AnonymousMiB();
    for (int n = 0; n < idleStretches; ++n)
        stretch();
    const double idle1 = ResidentMiB();
    const double anonIdle1 = AnonymousMiB();
    std::printf("Tocsin, starts 100 to %d: RSS %.1f -> %.1f MB (%+.2f), anonymous %.1f -> %.1f MB (%+.2f MB; "
                "target within 2 MB)\n",
                starts, after100, last, last - after100, anon100, anonLast, anonLast - anon100);
    std::printf("peer, the same window idle as long: RSS %.1f -> %.1f MB (%+.2f), anonymous %.1f -> %.1f MB "
                "(%+.2f MB)\n",
                idle0, idle1, idle1 - idle0, anonIdle0, anonIdle1, anonIdle1 - anonIdle0);
    std::printf("growth per 1,000 starts above idle: %+.2f MB anonymous\n",
                ((anonLast - anon100) - (anonIdle1 - anonIdle0)) * 1000.0 / std::max(1, starts - 100));
    return 0;
}
