#include "platform/PrometheusText.h"

#include <QDir>
#include <QSaveFile>

namespace {

QByteArray LabelValue(const QString& value)
{
    QByteArray out;
    for (const char c : value.toUtf8()) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '"')
            out += "\\\"";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

void Family(QByteArray& out, const char* name, const char* type, const char* help)
{
    out += QByteArray("# HELP ") + name + ' ' + help + '\n';
    out += QByteArray("# TYPE ") + name + ' ' + type + '\n';
}

void PerOutput(QByteArray& out, const char* name, QMap<QString, qint64> counts)
{
    counts.insert(QString(), counts.value(QString())); // the default output is always there
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const QByteArray label = it.key().isEmpty() ? QByteArrayLiteral("default") : LabelValue(it.key());
        out += QByteArray(name) + "{output=\"" + label + "\"} " + QByteArray::number(it.value()) + '\n';
    }
}

} // namespace

QByteArray PrometheusText(const MetricsSnapshot& m)
{
    QByteArray out;
    Family(out, "tocsin_up", "gauge", "1 while Tocsin runs; 0 after a confirmed Exit.");
    out += "tocsin_up " + QByteArray::number(m.up ? 1 : 0) + '\n';
    Family(out, "tocsin_bells_started_total", "counter", "Tasks started since Tocsin started, per output.");
    PerOutput(out, "tocsin_bells_started_total", m.bellsStarted);
    Family(out, "tocsin_entries_failed_total", "counter",
           "Playlist entries that failed to play since Tocsin started, per output.");
    PerOutput(out, "tocsin_entries_failed_total", m.entriesFailed);
    Family(out, "tocsin_next_bell_timestamp_seconds", "gauge",
           "When the next bell of today rings, in Unix time; 0 when none is left today.");
    out += "tocsin_next_bell_timestamp_seconds " + QByteArray::number(static_cast<qint64>(m.nextBell)) + '\n';
    Family(out, "tocsin_last_start_timestamp_seconds", "gauge",
           "When a task last started, in Unix time; 0 when none has in this run.");
    out +=
        "tocsin_last_start_timestamp_seconds " + QByteArray::number(static_cast<qint64>(m.lastStart)) + '\n';
    if (m.clockSynchronized) {
        Family(out, "tocsin_clock_synchronized", "gauge",
               "1 when timedated says the system clock is synchronised (NTPSynchronized), else 0.");
        out += "tocsin_clock_synchronized " + QByteArray::number(*m.clockSynchronized ? 1 : 0) + '\n';
    }
    Family(out, "tocsin_day_schedule_info", "gauge", "Today's day schedule, by name.");
    out += "tocsin_day_schedule_info{name=\"" + LabelValue(m.daySchedule) + "\"} 1\n";
    return out;
}

bool WriteMetricsFile(const QString& dir, const QByteArray& text, QString* error)
{
    QSaveFile file(QDir(dir).filePath(QStringLiteral("tocsin.prom")));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
