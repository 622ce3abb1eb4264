// Times "Today's schedule" over 1,000 stored tasks, each with its playlist, and a day's as-run
// log of the 500 that have rung: opening the window (plan, widgets, first paint), working the
// plan out again, and one second of the ticker with the window closed and open.
// Run offscreen: QT_QPA_PLATFORM=offscreen bench_today
#include "FrameFixture.h"
#include "app/Commands.h"
#include "controls/DayTimelineWidget.h"
#include "schedule/LocalSeconds.h"
#include "schedule/TimerHost.h"
#include "view/TodaySchedule.h"
#include "view/TodayScheduleDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kTasks = 1000;
constexpr int kRuns = 9;
constexpr int kSecondsPerRun = 1000;

template <class F> void Report(const char* what, F&& run, double scale = 1.0, const char* unit = "ms")
{
    std::vector<double> ms;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6 * scale);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-52s median %9.3f %s  min %9.3f  max %9.3f\n", what, ms[ms.size() / 2], unit, ms.front(),
                ms.back());
}

// A school's busy day: a task every 86 seconds from midnight on, all of them every day.
void WriteDay(FrameFixture& f)
{
    QList<QStringList> tasks;
    QByteArray log;
    for (int i = 0; i < kTasks; ++i) {
        const QString name = QStringLiteral("Task %1").arg(i);
        const int start = i * 86;
        tasks.append({name, ClockText(start), ClockText(start + 60), QStringLiteral("30000"),
                      QStringLiteral("Every day"), QStringLiteral("Sequential play")});
        f.view.write(name + QStringLiteral(".ini"),
                     "[Song]\r\nSong name0=/bells/a.wav\r\n[Number of multimedia files]\r\nNumber=1\r\n");
        if (start < 12 * 3600) {
            const QByteArray at = "2026-12-23 " + ClockText(start).toLatin1();
            const QByteArray end = "2026-12-23 " + ClockText(start + 60).toLatin1();
            log += at + " task started: \"" + name.toUtf8() + "\" (slot " + QByteArray::number(i) + ") at " +
                   at + ", by start second\n" + at + " entry opened: /bells/a.wav\n" + end +
                   " task ended: end second " + end + " of \"" + name.toUtf8() + "\" (slot " +
                   QByteArray::number(i) + "), playback stopped\n";
        }
    }
    f.view.write(QStringLiteral("song.ini"), SongIni(tasks));
    f.view.write(QStringLiteral("tocsin.log"), log);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    FrameFixture f;
    f.view.clock.set(At("2026-12-23 12:00:00"));
    WriteDay(f);
    f.start();
    f.frame.show();
    f.view.timers().PollClock();
    const auto window = [&f] { return f.frame.findChild<TodayScheduleDialog*>(); };

    int bars = 0;
    Report("open Today's schedule, 1,000 tasks (target < 100 ms)", [&] {
        // Closed between runs: the window is made afresh each time, as the user opens it.
        if (window()) {
            window()->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        f.trigger(Command::TodaySchedule);
        window()->repaint();
        QCoreApplication::processEvents();
        bars = int(window()->Timeline()->Bars().size());
    });
    std::printf("bars shown: %d\n", bars);
    window()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    Report("the day's plan alone (log, decisions, playlists)", [&] {
        const DayPlan plan =
            PlanDay(f.view.tasks.Rows(),
                    TodayInputs(f.view.settings, f.view.holidays, f.view.host->Playback(), f.view.log,
                                &f.view.view->DaySchedules(), QStringLiteral("2026-12-23 12:00:00")));
        bars = int(plan.bars.size());
    });

    const TickClock tick = MakeTickClock(ParseDateTime(QStringLiteral("2026-12-23 12:00:00")));
    // Timer 6 is the one the window follows; the same second again asks for no new plan.
    Report(
        "a second, window closed (per second)",
        [&] {
            for (int i = 0; i < kSecondsPerRun; ++i)
                Q_EMIT f.view.timers().Timer(TimerId::ResumeCheck, tick);
        },
        1000.0 / kSecondsPerRun, "us");
    f.trigger(Command::TodaySchedule);
    QCoreApplication::processEvents();
    Report(
        "a second, window open (per second, no repaint)",
        [&] {
            for (int i = 0; i < kSecondsPerRun; ++i)
                Q_EMIT f.view.timers().Timer(TimerId::ResumeCheck, tick);
        },
        1000.0 / kSecondsPerRun, "us");
    Report("a new minute: plan again and show it", [&] {
        f.view.clock.advance(std::chrono::minutes(1));
        f.view.timers().PollClock();
        window()->repaint();
    });
    return 0;
}
