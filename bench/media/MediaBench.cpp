// Figures for the media engine with null sinks:
//  - time from setting an entry to a real engine position above 0 (median of 20), WAV and MIDI;
//  - resident memory after 1,000 short entries played back to back, against entry 10.
// Usage: bench_media [entries]   (default 1000)

#include "TestMedia.h"
#include "platform/GstMediaEngine.h"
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

double ResidentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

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
    return 0;
}
