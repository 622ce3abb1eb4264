#pragma once

#include "platform/WriteResult.h"

#include <QString>
#include <QStringList>

// The holiday dates ("YYYY-MM-DD") as loaded or last saved, in file order.
extern QStringList g_holidays;

// Reads date.ini into g_holidays and returns its lines (for the holiday list box).
QStringList LoadHolidays();
// Rewrites date.ini from the box's lines in one step and sets g_holidays to them.
WriteResult SaveHolidays(const QStringList& lines);
bool IsHoliday(const QString& dateText);
