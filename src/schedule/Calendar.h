#pragma once

#include <QString>

#include <array>
#include <ctime>

// Text forms of dates and times, all from the C library's local time (TZ applies).
inline const std::array<QString, 7> WeekdayNames = {
    QStringLiteral("sunday"),   QStringLiteral("Monday"), QStringLiteral("Tuesday"),
    QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
    QStringLiteral("Saturday")};

struct TickClock {
    QString timeText;     // "%H:%M:%S"
    QString dateText;     // "%Y-%m-%d"
    QString dateTimeText; // "%Y-%m-%d %H:%M:%S"
    QString weekdayName;  // WeekdayNames[WeekdayIndex(...)]
};

bool IsLeapYear(int year);
std::array<int, 13> MonthDays(int year);
int WeekdayIndex(int year, int month, int day);
TickClock MakeTickClock(std::time_t t);
int DayNumber(int year, int month, int day);
int DayNumber(const QString& text);
std::time_t AddDays(std::time_t t, int days);
std::time_t ParseDateTime(const QString& text);
QString FormatTime(std::time_t t, const char* pattern);
