// Times the form's "All" command (read song.ini, refill the table) and a heading-click sort
// with 10,000 stored tasks. Run offscreen: QT_QPA_PLATFORM=offscreen bench_view
#include "ViewFixture.h"
#include "controls/TaskListWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kTasks = 10000;
constexpr int kRuns = 7;

QByteArray ManyTasks()
{
    QList<QStringList> tasks;
    tasks.reserve(kTasks);
    for (int i = 0; i < kTasks; ++i) {
        const QString t = QTime(0, 0).addSecs(i * 7).toString(QStringLiteral("HH:mm:ss"));
        tasks.append({QStringLiteral("Task %1").arg(i), t, t, QString::number((i * 7919) % 65536),
                      i % 3 == 0 ? QStringLiteral("Every day") : QStringLiteral("MondayWednesdayFriday"),
                      QStringLiteral("Sequential play")});
    }
    return SongIni(tasks);
}

template <class F> void Report(const char* what, F&& run)
{
    std::vector<double> ms;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-40s median %8.1f ms  min %8.1f ms  max %8.1f ms\n", what, ms[ms.size() / 2], ms.front(),
                ms.back());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ViewFixture f;
    f.write(QStringLiteral("song.ini"), ManyTasks());
    MainForm& view = f.start();
    view.show();
    std::printf("rows after start-up: %d\n", view.Table().RowCount());
    Report("All with 10,000 tasks (target < 200 ms)", [&] {
        view.Table().Show(TaskFilter::All);
        QCoreApplication::processEvents();
    });
    Report("Today's task with 10,000 tasks", [&] {
        view.Table().Show(TaskFilter::Today);
        QCoreApplication::processEvents();
    });
    auto* list = qobject_cast<TaskListWidget*>(view.Control(FormId::TaskList));
    Report("heading click (sort by volume)", [&] {
        Q_EMIT list->ColumnClicked(3);
        QCoreApplication::processEvents();
    });
    return 0;
}
