#include "schedule/DaySchedule.h"

#include <QDate>
#include <algorithm>

namespace {

QString OrNormal(const QString& name)
{
    return name.trimmed().isEmpty() ? kNormalSchedule : name.trimmed();
}

// Whole weeks from the Monday of the anchor's week to the Monday of the date's; odd: week B.
bool InWeekB(const QDate& anchor, const QDate& date)
{
    const qint64 anchorMonday = anchor.toJulianDay() - (anchor.dayOfWeek() - 1);
    const qint64 dateMonday = date.toJulianDay() - (date.dayOfWeek() - 1);
    return ((dateMonday - anchorMonday) / 7) % 2 != 0;
}

} // namespace

DaySchedule ScheduleOfDate(const ScheduleCalendar& calendar, const QString& dateText)
{
    DaySchedule day;
    const DatedSchedule* best = nullptr;
    qint64 bestSpan = 0;
    int bestIndex = -1;
    for (const DatedSchedule& entry : calendar.dates) {
        if (entry.from.isEmpty() || dateText < entry.from || entry.to < dateText)
            continue;
        const qint64 span =
            QDate::fromString(entry.from, Qt::ISODate).daysTo(QDate::fromString(entry.to, Qt::ISODate));
        if (best == nullptr || span <= bestSpan) {
            best = &entry;
            bestSpan = span;
            bestIndex = static_cast<int>(&entry - calendar.dates.data());
        }
    }
    if (best != nullptr) {
        day.name = OrNormal(best->schedule);
        day.source = DaySchedule::Source::Dated;
        day.from = best->from;
        day.to = best->to;
        day.entry = bestIndex;
        return day;
    }
    const QDate date = QDate::fromString(dateText, Qt::ISODate);
    if (!date.isValid())
        return day;
    const auto weekday = static_cast<std::size_t>(date.dayOfWeek() - 1); // Monday first
    const QDate anchor = QDate::fromString(calendar.anchor, Qt::ISODate);
    if (calendar.rotation && anchor.isValid() && InWeekB(anchor, date) &&
        !calendar.weekB[weekday].trimmed().isEmpty()) {
        day.name = OrNormal(calendar.weekB[weekday]);
        day.source = DaySchedule::Source::WeekB;
        return day;
    }
    if (!calendar.week[weekday].trimmed().isEmpty()) {
        day.name = OrNormal(calendar.week[weekday]);
        day.source = DaySchedule::Source::Week;
    }
    return day;
}

bool TaskInSchedule(const TaskRecord& task, const QString& schedule)
{
    // The seed's tasks have no Schedule: the common case costs one comparison.
    if (task.Schedule.isEmpty())
        return SameScheduleName(schedule, kNormalSchedule);
    const QStringList names = TaskScheduleNames(task.Schedule);
    return std::any_of(names.begin(), names.end(),
                       [&](const QString& n) { return SameScheduleName(n, schedule); });
}

QString DayScheduleLogText(const DaySchedule& day)
{
    if (day.source == DaySchedule::Source::Default)
        return QStringLiteral("day schedule: %1, nothing set for the date").arg(day.name);
    QString from;
    switch (day.source) {
    case DaySchedule::Source::Default:
        break;
    case DaySchedule::Source::Week:
        from = QStringLiteral("the week");
        break;
    case DaySchedule::Source::WeekB:
        from = QStringLiteral("week B");
        break;
    case DaySchedule::Source::Dated:
        from = DatedKey(day.from, day.to);
        break;
    }
    return QStringLiteral("day schedule: %1, from %2").arg(day.name, from);
}

const DaySchedule& DayScheduleCache::Of(const ScheduleCalendar& calendar, const QString& dateText)
{
    if (m_date != dateText) {
        m_day = ScheduleOfDate(calendar, dateText);
        m_date = dateText;
    }
    return m_day;
}
