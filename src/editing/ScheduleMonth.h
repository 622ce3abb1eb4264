#pragma once

#include "store/DaySchedules.h"

#include <QColor>
#include <QDate>
#include <QHash>
#include <QString>

// The month view's colours: each schedule its own, Normal none, the same in the legend.

// The schedule's colour: by its place in the calendar's list; Normal (and a name not in the
// list) is invalid, drawn as the calendar's own background.
QColor ScheduleColour(const ScheduleCalendar& calendar, const QString& name);

// Every date from..to with the colour its schedule gives it, by the scheduler's own rule.
QHash<QDate, QColor> MonthColours(const ScheduleCalendar& calendar, const QDate& from, const QDate& to);
