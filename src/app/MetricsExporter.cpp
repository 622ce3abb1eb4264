#include "app/MetricsExporter.h"

#include "platform/AsRunLog.h"
#include "platform/ClockSync.h"
#include "platform/PrometheusText.h"
#include "platform/RunCounts.h"
#include "schedule/Calendar.h"
#include "schedule/DayPlan.h"
#include "view/TodaySchedule.h"

#include <QTimer>

MetricsExporter::MetricsExporter(QString dir, Sources sources, QObject* parent)
    : QObject(parent), m_dir(std::move(dir)), m_sources(std::move(sources)), m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, [this] { WriteNow(); });
}

void MetricsExporter::Start()
{
    m_timer->start(kPeriod);
    WriteNow();
}

void MetricsExporter::WriteNow(bool up)
{
    MetricsSnapshot m;
    m.up = up;
    m.bellsStarted = m_sources.counts.Started();
    m.entriesFailed = m_sources.counts.Failed();
    m.lastStart = m_sources.counts.LastStart();
    const QString next = NextBellDateTime(m_sources.today.Plan());
    m.nextBell = next.isEmpty() ? 0 : ParseDateTime(next);
    m.clockSynchronized = m_sources.clockSync.Synchronized();
    m.daySchedule = m_sources.daySchedule();
    QString error;
    const bool written = WriteMetricsFile(m_dir, PrometheusText(m), &error);
    if (!written && !m_failing)
        m_sources.log.Write(QStringLiteral("metrics not written: %1/tocsin.prom (%2)").arg(m_dir, error));
    m_failing = !written;
}
