// Runs the status line at speed 500 in a shown window and reports the CPU time and the wake-ups
// (context switches of all threads) of the process per second of wall time, and how much of the line
// each tick repainted. Peers from the same run, in the same window: the same line idle; a bare
// one-shot timer at the same period that paints nothing (the floor of any animation at this rate);
// and a plain marquee that repaints the whole line from the text on every tick.
// Usage: bench_scroll [seconds=30] [idle seconds=10]; run under X (or QT_QPA_PLATFORM=offscreen).
#include "app/WindowSystem.h"
#include "controls/ScrollingTextWidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPaintEvent>
#include <QPainter>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <ctime>

using namespace std::chrono_literals;

namespace {

constexpr int kSpeed = 500;
constexpr auto kPeriod = 20ms; // 10000 / kSpeed
const char* const kText = "Welcome to use Tocsin,web site: https://tocsin.example.org ";

double ProcessCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

long long ContextSwitches()
{
    long long total = 0;
    const QStringList tasks =
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& task : tasks) {
        QFile status(QStringLiteral("/proc/self/task/%1/status").arg(task));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches") || line.startsWith("nonvoluntary_ctxt_switches"))
                total += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return total;
}

double LoadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().split(' ').value(0).toDouble() : -1;
}

class PaintCounter : public QObject {
public:
    long paints = 0;
    long long area = 0;
    int widest = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) {
                area += qlonglong(r.width()) * r.height();
                widest = qMax(widest, r.width());
            }
        }
        return false;
    }
};

// The plain way: every tick moves the text a pixel and repaints the whole line from the text.
class PlainMarquee : public QWidget {
public:
    explicit PlainMarquee(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        m_tick.setSingleShot(true);
        m_tick.setTimerType(Qt::PreciseTimer);
        connect(&m_tick, &QTimer::timeout, this, [this] {
            if (--m_x < -width())
                m_x = width();
            update();
            m_tick.start(kPeriod);
        });
    }
    void Run(bool on) { on ? m_tick.start(kPeriod) : m_tick.stop(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(202, 225, 243));
        QFont f = font();
        f.setPixelSize(height());
        painter.setFont(f);
        painter.setPen(QColor(0, 128, 255));
        painter.drawText(rect().translated(m_x, 0), Qt::AlignLeft | Qt::AlignTop, QString::fromLatin1(kText));
    }

private:
    QTimer m_tick;
    int m_x = 0;
};

struct Sample {
    double wall;
    double cpu;
    long long switches;
    double cpuShare() const { return 100.0 * cpu / wall; }
    double wakeups() const { return double(switches) / wall; }
};

Sample Run(int seconds)
{
    QElapsedTimer wall;
    const double cpu0 = ProcessCpuSeconds();
    const long long switches0 = ContextSwitches();
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(std::chrono::seconds(seconds), &loop, &QEventLoop::quit);
    loop.exec();
    return {double(wall.nsecsElapsed()) / 1e9, ProcessCpuSeconds() - cpu0, ContextSwitches() - switches0};
}

void Print(const char* what, const Sample& s, const Sample& idle)
{
    std::printf("%-34s %6.3f%% of one core (%+.3f above idle), %6.1f wake-ups/s\n", what, s.cpuShare(),
                s.cpuShare() - idle.cpuShare(), s.wakeups());
}

} // namespace

int main(int argc, char** argv)
{
    PrepareWindowSystem();
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 30;
    const int idleSeconds = argc > 2 ? std::atoi(argv[2]) : 10;

    QWidget window;
    window.resize(820, 120);
    auto* line = new ScrollingTextWidget(&window);
    line->setFont(QFont("Liberation Mono", 8));
    line->setGeometry(340, 90, 480, 16);
    line->SetBackColor(0x00F3E1CA);
    line->AddSegment(TextSegment(QString::fromLatin1(kText), 0x00FF8000u, -1));
    auto* plain = new PlainMarquee(&window);
    plain->setFont(QFont("Liberation Mono", 8));
    plain->setGeometry(340, 60, 480, 16);
    window.show();
    Run(1); // let the window settle
    const double load0 = LoadAverage();

    const Sample idle = Run(idleSeconds);

    PaintCounter counter;
    line->installEventFilter(&counter);
    const long long moves0 = line->MoveCount();
    line->SetSpeed(kSpeed);
    const Sample busy = Run(seconds);
    line->SetSpeed(0);
    const long long moved = line->MoveCount() - moves0;

    QTimer bare;
    bare.setSingleShot(true);
    bare.setTimerType(Qt::PreciseTimer);
    QObject::connect(&bare, &QTimer::timeout, &bare, [&bare] { bare.start(kPeriod); });
    bare.start(kPeriod);
    const Sample floor = Run(seconds);
    bare.stop();

    plain->Run(true);
    const Sample marquee = Run(seconds);
    plain->Run(false);

    std::printf("platform %s, MIT-SHM %s, status line %s, load average %.1f at the start, %.1f at the end "
                "(%d cores)\n",
                qPrintable(QGuiApplication::platformName()),
                qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM") ? "off" : "on",
                line->WritesDirectly() ? "written straight into its X11 window" : "painted by Qt", load0,
                LoadAverage(), QThread::idealThreadCount());
    Print("idle window", idle, idle);
    Print("Tocsin's status line at 500", busy, idle);
    Print("peer: bare 20 ms timer, no paint", floor, idle);
    Print("peer: plain marquee, whole line", marquee, idle);
    std::printf("status line / bare timer: CPU %.2fx, wake-ups %.2fx; / plain marquee: CPU %.2fx\n",
                busy.cpuShare() / floor.cpuShare(), busy.wakeups() / floor.wakeups(),
                busy.cpuShare() / marquee.cpuShare());
    std::printf("ticks              %lld one-pixel moves, %.1f per second (50 expected)\n", moved,
                double(moved) / busy.wall);
    std::printf("paint events       %ld (%.2f per tick; none when written straight into the window)\n",
                counter.paints, moved ? double(counter.paints) / double(moved) : 0.0);
    std::printf("painted per tick   %.1f px (one column is %d px), widest rect %d px\n",
                moved ? double(counter.area) / double(moved) : 0.0, line->height(), counter.widest);
    return 0;
}
