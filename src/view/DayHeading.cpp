#include "view/DayHeading.h"

#include <QDate>
#include <QLocale>
#include <algorithm>

namespace {

QString DayMonth(const QDate& date)
{
    return QLocale().toString(date, QStringLiteral("d MMMM"));
}

} // namespace

QString DayHeading::SourceWords(const DaySchedule& day, const QDate& date)
{
    const QString plurals[] = {tr("Mondays"), tr("Tuesdays"),  tr("Wednesdays"), tr("Thursdays"),
                               tr("Fridays"), tr("Saturdays"), tr("Sundays")};
    const QString weekdays = plurals[(date.dayOfWeek() + 6) % 7];
    switch (day.source) {
    case DaySchedule::Source::Default:
        return {};
    case DaySchedule::Source::Week:
        return weekdays;
    case DaySchedule::Source::WeekB:
        return tr("%1 of week B").arg(weekdays);
    case DaySchedule::Source::Dated:
        break;
    }
    const QDate from = QDate::fromString(day.from, Qt::ISODate);
    const QDate to = QDate::fromString(day.to, Qt::ISODate);
    if (from == to)
        return DayMonth(from);
    if (from.year() == to.year() && from.month() == to.month())
        return tr("%1\u2013%2").arg(from.day()).arg(DayMonth(to));
    return tr("%1 \u2013 %2").arg(DayMonth(from), DayMonth(to));
}

QString DayHeading::Of(const DayPlan& plan, bool isToday)
{
    const QDate date = QDate::fromString(plan.dateText, Qt::ISODate);
    QString heading =
        tr("%1 %2 \u2014 %3").arg(QLocale().dayName(date.dayOfWeek()), plan.dateText, plan.schedule.name);
    if (const QString source = SourceWords(plan.schedule, date); !source.isEmpty())
        heading += tr(" (%1)").arg(source);
    if (!plan.skipReason.isEmpty())
        heading += isToday ? tr(": %1, nothing rings today").arg(plan.skipReason)
                           : tr(": %1, nothing rings that day").arg(plan.skipReason);
    else if (plan.bars.isEmpty())
        heading += isToday ? tr(": no task is due today") : tr(": no task is due that day");
    return heading;
}

QString DayHeading::TodayText(const DayPlan& plan)
{
    if (SameScheduleName(plan.schedule.name, kNormalSchedule))
        return {};
    return tr("Today: %1").arg(plan.schedule.name);
}

QString DayHeading::Summary(const DayPlan& plan, bool isToday)
{
    const auto count = [&plan](BarState state) {
        return static_cast<int>(std::count_if(plan.bars.begin(), plan.bars.end(),
                                              [state](const DayBar& b) { return b.state == state; }));
    };
    const std::pair<BarState, QString> parts[] = {{BarState::Done, tr("%1 done")},
                                                  {BarState::Playing, tr("%1 playing now")},
                                                  {BarState::Failed, tr("%1 failed")},
                                                  {BarState::Missed, tr("%1 missed")},
                                                  {BarState::WillNotRing, tr("%1 will not ring")},
                                                  {BarState::ToCome, tr("%1 to come")}};
    QStringList counts;
    for (const auto& [state, words] : parts)
        if (const int n = count(state); n > 0)
            counts << words.arg(n);
    const QString day = isToday ? tr("Today") : plan.dateText;
    if (plan.bars.isEmpty())
        return tr("%1: no bells").arg(day);
    if (plan.bars.size() == 1)
        return tr("%1: 1 bell \u2014 %2").arg(day, counts.join(tr(", ")));
    return tr("%1: %2 bells \u2014 %3").arg(day).arg(plan.bars.size()).arg(counts.join(tr(", ")));
}
