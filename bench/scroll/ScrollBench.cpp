// Runs the status line at speed 500 in a shown window and reports the CPU time the process used per
// second of wall time (against the same window idle) and how much of the line each tick repainted.
// Usage: bench_scroll [seconds=30] [idle seconds=10]; run with QT_QPA_PLATFORM=offscreen or under X.
#include "controls/ScrollingTextWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPaintEvent>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

double ProcessCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

class PaintCounter : public QObject {
public:
    long paints = 0;
    long rects = 0;
    long long area = 0;
    int widest = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const QRegion& region = static_cast<QPaintEvent*>(event)->region();
            ++paints;
            for (const QRect& r : region) {
                ++rects;
                area += qlonglong(r.width()) * r.height();
                widest = qMax(widest, r.width());
            }
        }
        return false;
    }
};

struct Sample {
    double wall;
    double cpu;
};

Sample Run(int seconds)
{
    QElapsedTimer wall;
    const double cpu0 = ProcessCpuSeconds();
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(std::chrono::seconds(seconds), &loop, &QEventLoop::quit);
    loop.exec();
    return {double(wall.nsecsElapsed()) / 1e9, ProcessCpuSeconds() - cpu0};
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 30;
    const int idleSeconds = argc > 2 ? std::atoi(argv[2]) : 10;

    QWidget window;
    window.resize(820, 120);
    auto* line = new ScrollingTextWidget(&window);
    line->setFont(QFont("Liberation Mono", 8));
    line->setGeometry(340, 90, 480, 16);
    line->SetBackColor(0x00F3E1CA);
    line->AddSegment(
        TextSegment("Welcome to use Tocsin,web site: https://tocsin.example.org ", 0x00FF8000u, -1));
    window.show();
    Run(1); // let the window settle

    const Sample idle = Run(idleSeconds);

    PaintCounter counter;
    line->installEventFilter(&counter);
    const long long moves0 = line->MoveCount();
    line->SetSpeed(500);
    const Sample busy = Run(seconds);
    line->SetSpeed(0);
    const long long moved = line->MoveCount() - moves0;

    const double idleShare = 100.0 * idle.cpu / idle.wall;
    const double busyShare = 100.0 * busy.cpu / busy.wall;
    std::printf("platform            %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("idle window         %.3f%% of one core over %.1f s\n", idleShare, idle.wall);
    std::printf("scrolling at 500    %.3f%% of one core over %.1f s (%.3f%% above idle)\n", busyShare,
                busy.wall, busyShare - idleShare);
    std::printf("ticks               %lld one-pixel moves, %.1f per second (50 expected)\n", moved,
                double(moved) / busy.wall);
    std::printf("paint events        %ld (%.2f per tick), %ld rects\n", counter.paints,
                moved ? double(counter.paints) / double(moved) : 0.0, counter.rects);
    std::printf("painted per tick    %.1f px (one column is %d px), widest rect %d px\n",
                moved ? double(counter.area) / double(moved) : 0.0, line->height(), counter.widest);
    return 0;
}
