// N outputs each playing a task at once, through the real scheduler, ticker and output players
// into N null sinks of a private PulseAudio server:
//  - onset per output: from the start second's wall-clock boundary to the engine's first real
//    position above 0 (what the media benchmark calls time to position, counted from the second);
//  - CPU (user + system, this process) and resident memory over 10 s while all of them play.
// Usage: bench_outputs            runs itself for 1 and for 8 outputs and prints both
//        bench_outputs N          one run with N outputs
#include "ResidentMemory.h"
#include "TestMedia.h"
#include "platform/Clock.h"
#include "platform/MediaEngine.h"
#include "platform/Mixer.h"
#include "platform/PulseOutputs.h"
#include "playback/Playback.h"
#include "schedule/SchedulerCore.h"
#include "schedule/TimerHost.h"
#include "store/AppFolder.h"
#include "store/Playlist.h"
#include "support/PrivateServices.h"
#include "support/SilentDefaultHost.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

using namespace std::chrono;
using namespace std::chrono_literals;

namespace {

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The server's outputs, keeping each engine made so that its position can be watched.
class WatchedOutputs final : public SoundOutputs {
public:
    explicit WatchedOutputs(const QString& server) : m_real(server) {}
    QList<SoundOutput> List() override { return m_real.List(); }
    std::unique_ptr<MediaEngine> MakeEngine(const QString& sink) override
    {
        auto engine = m_real.MakeEngine(sink);
        engines.append({sink, engine.get()});
        return engine;
    }
    std::unique_ptr<Mixer> MakeMixer(const QString& sink) override { return m_real.MakeMixer(sink); }
    QList<std::pair<QString, MediaEngine*>> engines;

private:
    PulseOutputs m_real;
};

// Runs the event loop for a while; `each` (if any) every millisecond, which costs CPU of its own.
void Pump(milliseconds span, const std::function<void()>& each = {})
{
    QEventLoop loop;
    QTimer::singleShot(span, &loop, &QEventLoop::quit);
    QTimer poll;
    if (each) {
        QObject::connect(&poll, &QTimer::timeout, each);
        poll.start(1);
    }
    loop.exec();
}

int RunOnce(int outputs)
{
    QTemporaryDir dir;
    SetAppFolderOverride(dir.path());
    PrivatePulse pulse(dir.filePath(QStringLiteral("server")));
    if (!pulse.start()) {
        std::printf("no private PulseAudio server\n");
        return 1;
    }
    const QString tone = dir.filePath(QStringLiteral("tone.wav"));
    if (!testmedia::MakeWav(tone, 30s) || !WritePlaylist(QStringLiteral("tone"), {tone}))
        return 1;

    // Every task starts at the same second, three seconds from now.
    const auto startAt = time_point_cast<seconds>(system_clock::now()) + 3s;
    const TickClock start = MakeTickClock(system_clock::to_time_t(startAt));
    const TickClock end = MakeTickClock(system_clock::to_time_t(startAt + 60s));
    QList<TaskRecord> tasks;
    for (int i = 0; i < outputs; ++i) {
        const QString sink = QStringLiteral("zone%1").arg(i);
        if (!pulse.pactlSucceeds({"load-module", "module-null-sink", "sink_name=" + sink, "rate=44100"}))
            return 1;
        tasks.append({QStringLiteral("tone"),
                      start.dateTimeText,
                      end.dateTimeText,
                      QStringLiteral("40000"),
                      QStringLiteral("Every day"),
                      QStringLiteral("Loop Playback"),
                      {},
                      sink});
    }

    SystemClock clock;
    TimerHost timers(clock);
    WatchedOutputs sinks(pulse.server());
    QStringList holidays;
    SilentDefaultHost host;
    Playback players(host.engine, host.mixer, timers, tasks, nullptr, &sinks);
    SchedulerCore core(host, tasks, holidays);
    core.SetOutputPlayers(&players);
    // What the start second's start check costs the UI thread, around the scheduler's own handler.
    QElapsedTimer startCheck;
    double startCheckMs = 0;
    QObject::connect(&timers, &TimerHost::Timer, &core, [&](TimerId id, const TickClock& tick) {
        if (id == TimerId::StartCheck && tick.dateTimeText == start.dateTimeText)
            startCheck.start();
    });
    QObject::connect(&timers, &TimerHost::Timer, &core, &SchedulerCore::OnTimer);
    QObject::connect(&timers, &TimerHost::Timer, &core, [&](TimerId id, const TickClock& tick) {
        if (id == TimerId::StartCheck && tick.dateTimeText == start.dateTimeText)
            startCheckMs = double(startCheck.nsecsElapsed()) / 1e6;
    });
    for (TimerId id : {TimerId::StartCheck, TimerId::EndCheck, TimerId::ShutdownCheck, TimerId::ResumeCheck})
        timers.SetTimer(id, 1000);

    std::vector<double> onset(static_cast<size_t>(outputs), -1);
    // The longest the UI thread went without looking, around the start: a blocked thread would
    // make every onset late alike.
    double longestGapMs = 0;
    auto lastLook = system_clock::now();
    const auto watch = [&] {
        const auto now = system_clock::now();
        if (now > startAt - 500ms && now < startAt + 500ms)
            longestGapMs =
                std::max(longestGapMs, double(duration_cast<microseconds>(now - lastLook).count()) / 1000.0);
        lastLook = now;
        for (qsizetype i = 0; i < sinks.engines.size(); ++i) {
            double& at = onset[static_cast<size_t>(i)];
            if (at < 0 && sinks.engines[i].second->Position() > 0)
                at = double(duration_cast<microseconds>(system_clock::now() - startAt).count()) / 1000.0;
        }
    };
    Pump(duration_cast<milliseconds>(startAt - system_clock::now()) + 3s, watch);
    // The poll above would count towards the CPU figure: measure with nothing but the players.
    const double idleMiB = ResidentMiB();
    const double cpu0 = CpuSeconds();
    QElapsedTimer span;
    span.start();
    Pump(10s);
    const double cpu = (CpuSeconds() - cpu0) / (double(span.elapsed()) / 1000.0);
    int playing = 0;
    for (int i = 0; i < outputs; ++i)
        playing += players.IsPlayingOn(QStringLiteral("zone%1").arg(i)) ? 1 : 0;

    std::printf("outputs %d playing %d: CPU %.2f %% of a core, RSS %.1f MiB (%.1f after the start)\n",
                outputs, playing, cpu * 100, ResidentMiB(), idleMiB);
    std::sort(onset.begin(), onset.end());
    std::printf("outputs %d onset after the start second: best %.1f ms, median %.1f ms, worst %.1f ms; "
                "the start check took %.1f ms, the UI thread's longest pause %.1f ms\n",
                outputs, onset.front(), onset[onset.size() / 2], onset.back(), startCheckMs, longestGapMs);
    return playing == outputs ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1)
        return RunOnce(std::max(1, atoi(argv[1])));
    int failed = 0;
    for (const char* n : {"1", "8"}) {
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(n)});
        run.waitForFinished(120000);
        failed += run.exitCode() != 0 ? 1 : 0;
    }
    return failed;
}
