#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>

class AsRunLog;
class ClockSyncWatch;
class RunCounts;
class TodaySchedule;
class QTimer;

// Keeps <dir>/tocsin.prom current for the Prometheus node exporter's textfile collector:
// written at start, then once a minute, and with tocsin_up 0 at a confirmed Exit. A write that
// fails is logged once until one works again.
class MetricsExporter : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::minutes kPeriod{1};

    struct Sources {
        const RunCounts& counts;
        const TodaySchedule& today;
        const ClockSyncWatch& clockSync;
        AsRunLog& log;
        std::function<QString()> daySchedule;
    };
    MetricsExporter(QString dir, Sources sources, QObject* parent = nullptr);

    void Start();
    void WriteNow(bool up = true);

private:
    QString m_dir;
    Sources m_sources;
    QTimer* m_timer;
    bool m_failing = false;
};
