// Figures for the media engine with null sinks:
//  - time from setting an entry to a real engine position above 0 (median of 20), WAV and MIDI;
//  - resident memory after 1,000 short entries played back to back, against entry 10;
//  - what Open() itself costs the UI thread with a stopped playbin to reuse, and what making a new
//    one costs (Open() does that while every playbin it has is stuck opening an entry or stopping).
// Usage: bench_media [entries]   (default 1000)

#include "ResidentMemory.h"
#include "TestMedia.h"
#include "platform/GstMediaEngine.h"
#include "platform/GstPlaybin.h"
#include "playback/EnginePlayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

using namespace std::chrono_literals;

namespace {

constexpr int kRuns = 20;
constexpr qint64 kGiveUpMs = 10000;

bool WaitFor(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > kGiveUpMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

void TimeToPosition(GstMediaEngine& engine, const QString& entry, const char* label)
{
    std::vector<double> ms;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        engine.Open(entry);
        const bool started = WaitFor([&] { return engine.Position() > 0.0 || !engine.IsActive(); });
        const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        if (!started || !engine.IsActive()) {
            std::printf("%-5s did not play: %s\n", label, qPrintable(engine.ErrorReason()));
            return;
        }
        ms.push_back(elapsed);
        engine.Close();
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-5s URL -> position > 0: median %.1f ms, min %.1f, max %.1f (%d runs)\n", label,
                ms[ms.size() / 2], ms.front(), ms.back(), kRuns);
}

double OpenMs(GstMediaEngine& engine, const QString& entry)
{
    QElapsedTimer timer;
    timer.start();
    engine.Open(entry);
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void Settle(std::chrono::milliseconds pause)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < pause.count())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

void Report(const char* label, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%s: median %.2f ms, max %.2f (%zu runs)\n", label, ms[ms.size() / 2], ms.back(), ms.size());
}

// Open() with a stopped playbin to reuse, and the making of a new one, which Open() does when
// every playbin it has is busy (stuck opening an entry, or still stopping).
void OpenCost(GstMediaEngine& engine, const QString& entry, const QString& sink)
{
    std::vector<double> reused, fresh;
    const auto workers = std::make_shared<GstPlaybin::Workers>();
    for (int i = 0; i < kRuns; ++i) {
        engine.Close();
        Settle(50ms); // the stopped playbin goes back to NULL on its own thread
        reused.push_back(OpenMs(engine, entry));
        QElapsedTimer timer;
        timer.start();
        const auto playbin = GstPlaybin::Create(sink, sink, workers);
        fresh.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        playbin->Retire();
    }
    engine.Close();
    Report("Open() on the UI thread, a stopped playbin reused", reused);
    Report("a new playbin made on the UI thread", fresh);
}

void MemoryOverEntries(GstMediaEngine& engine, const QString& entry, int entries)
{
    EnginePlayer player(engine);
    int played = 0;
    double after10 = 0;
    QElapsedTimer timer;
    timer.start();
    for (; played < entries; ++played) {
        player.setAutoStart(true);
        player.setURL(entry);
        if (!WaitFor([&] { return player.currentPosition() == 0.0; })) {
            std::printf("entry %d did not end\n", played);
            return;
        }
        if (played + 1 == 10)
            after10 = ResidentMiB();
    }
    const double end = ResidentMiB();
    std::printf("RSS after 10 entries %.1f MiB, after %d entries %.1f MiB: growth %.2f MiB (%.1f s)\n",
                after10, entries, end, end - after10, static_cast<double>(timer.elapsed()) / 1000.0);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int entries = argc > 1 ? std::max(20, atoi(argv[1])) : 1000;
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("bell.wav"));
    const QString midi = dir.filePath(QStringLiteral("bell.mid"));
    const QString shortWav = dir.filePath(QStringLiteral("tick.wav"));
    if (!testmedia::MakeWav(wav, 1s) || !testmedia::MakeMidi(midi) || !testmedia::MakeWav(shortWav, 30ms))
        return 1;

    const QString sink = QStringLiteral("fakesink sync=true");
    GstMediaEngine engine(sink, sink);
    std::printf("RSS idle with engine: %.1f MiB\n", ResidentMiB());
    TimeToPosition(engine, wav, "WAV");
    TimeToPosition(engine, midi, "MIDI");
    MemoryOverEntries(engine, shortWav, entries);
    OpenCost(engine, wav, sink);
    return 0;
}
