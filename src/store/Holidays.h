#pragma once

#include "platform/WriteResult.h"

#include <QString>
#include <QStringList>

// The holiday dates ("YYYY-MM-DD") as loaded or last saved, in file order.
extern QStringList g_holidays;

// Reads date.ini into g_holidays and returns its lines (for the holiday list box).
QStringList LoadHolidays();
// date.ini's lines as LoadHolidays() reads them, leaving g_holidays as it is.
QStringList ReadHolidays();
// Rewrites date.ini from the box's lines in one step and sets g_holidays to them.
WriteResult SaveHolidays(const QStringList& lines);
bool IsHoliday(const QString& dateText);

// A count above this is junk; reading it whole would only fill memory with empty lines.
inline constexpr int kMaxHolidays = 100000;

struct HolidayMerge {
    QStringList lines;     // the listed dates and the new ones, ascending, each once
    int added = 0;         // new dates that were not listed
    int alreadyListed = 0; // new dates that were
};
HolidayMerge MergeHolidays(const QStringList& listed, const QStringList& dates);
