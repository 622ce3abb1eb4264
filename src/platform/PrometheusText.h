#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <ctime>
#include <optional>

// What tocsin.prom tells the Prometheus node exporter's textfile collector.
struct MetricsSnapshot {
    // Per output ("" is the default output, labelled "default"): since this run started.
    QMap<QString, qint64> bellsStarted;
    QMap<QString, qint64> entriesFailed;
    std::time_t nextBell = 0;              // 0: no bell is left today
    std::time_t lastStart = 0;             // 0: nothing started in this run
    std::optional<bool> clockSynchronized; // unknown when timedated did not answer: left out
    QString daySchedule;
    bool up = true;
};

// The Prometheus text exposition format, with HELP and TYPE for every family.
QByteArray PrometheusText(const MetricsSnapshot& metrics);
// Replaces dir/tocsin.prom whole (a collector never reads half a file). False with the reason.
bool WriteMetricsFile(const QString& dir, const QByteArray& text, QString* error);
