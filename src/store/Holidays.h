#pragma once

#include "platform/WriteResult.h"

#include <QString>
#include <QStringList>

// date.ini's lines, in file order.
QStringList ReadHolidays();
// Rewrites date.ini from these lines in one step.
WriteResult WriteHolidays(const QStringList& lines);

// The holiday dates ("YYYY-MM-DD") in force, as loaded, saved or reloaded, in file order.
// One lives for the whole run beside the scheduler, which reads Dates() in place.
class HolidayStore {
public:
    const QStringList& Dates() const { return m_dates; }
    // Reads date.ini and returns its lines (for the holiday list box).
    const QStringList& Load();
    // WriteHolidays(), then these lines are in force; on failure the dates in force stay.
    WriteResult Save(const QStringList& lines);
    // Lines read by someone else (a reload that checked them whole).
    void Replace(const QStringList& lines) { m_dates = lines; }
    bool Contains(const QString& dateText) const;

private:
    QStringList m_dates;
};

// A count above this is junk; reading it whole would only fill memory with empty lines.
inline constexpr int kMaxHolidays = 100000;

struct HolidayMerge {
    QStringList lines;     // the listed dates and the new ones, ascending, each once
    int added = 0;         // new dates that were not listed
    int alreadyListed = 0; // new dates that were
};
HolidayMerge MergeHolidays(const QStringList& listed, const QStringList& dates);
