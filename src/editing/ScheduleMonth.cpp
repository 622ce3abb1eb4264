#include "editing/ScheduleMonth.h"

#include "schedule/DaySchedule.h"

#include <array>

namespace {

// Light enough that the date's number stays readable on it.
constexpr std::array<QRgb, 8> kPalette = {0xffe9a0, 0xb8e0ff, 0xffc2c2, 0xc8f0c0,
                                          0xe2ccff, 0xffd8a8, 0xc0f0ee, 0xf0c8e8};

} // namespace

QColor ScheduleColour(const ScheduleCalendar& calendar, const QString& name)
{
    for (qsizetype i = 0; i < calendar.names.size(); ++i)
        if (SameScheduleName(calendar.names[i], name))
            return QColor(kPalette[static_cast<std::size_t>(i) % kPalette.size()]);
    return {};
}

QHash<QDate, QColor> MonthColours(const ScheduleCalendar& calendar, const QDate& from, const QDate& to)
{
    QHash<QDate, QColor> colours;
    for (QDate d = from; d <= to; d = d.addDays(1))
        colours.insert(d, ScheduleColour(calendar, ScheduleOfDate(calendar, d.toString(Qt::ISODate)).name));
    return colours;
}
