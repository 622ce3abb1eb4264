#pragma once

#include <QString>
#include <array>
#include <ctime>

// Text forms of dates and times, all from the C library's local time (TZ applies).
inline const std::array<QString, 7> WeekdayNames = {QStringLiteral("sunday"),   QStringLiteral("Monday"),
                                                    QStringLiteral("Tuesday"),  QStringLiteral("Wednesday"),
                                                    QStringLiteral("Thursday"), QStringLiteral("Friday"),
                                                    QStringLiteral("Saturday")};

struct TickClock {
    QString timeText;     // "%H:%M:%S"
    QString dateText;     // "%Y-%m-%d"
    QString dateTimeText; // "%Y-%m-%d %H:%M:%S"
    QString weekdayName;  // WeekdayNames[WeekdayIndex(...)]

    // Set by the second ticker only. caughtUp: this second is handed out after it had passed
    // (a late tick or a forward step of the clock).
    bool caughtUp = false;
    // How many seconds after it happened this second was handed out (0 when on time).
    long long lateSeconds = 0;
    // The local date-time texts that never occurred just before this second because the
    // clocks went forward (the spring gap), first and last inclusive; both empty otherwise.
    QString skippedFrom;
    QString skippedTo;
};

bool IsLeapYear(int year);
std::array<int, 13> MonthDays(int year);
int WeekdayIndex(int year, int month, int day);
TickClock MakeTickClock(std::time_t t);
// The same from a broken-down local time already read (one localtime_r for all four texts).
TickClock MakeTickClock(const std::tm& local);
int DayNumber(int year, int month, int day);
int DayNumber(const QString& text);
std::time_t AddDays(std::time_t t, int days);
// "Y-M-D H:M:S" (any run of white space between the parts) as local time, the library
// deciding daylight saving. A date without its time part gives midnight of that date;
// a text that does not begin with a date gives the Unix epoch (1970-01-01 00:00:00 UTC).
std::time_t ParseDateTime(const QString& text);
QString FormatTime(std::time_t t, const char* pattern);

// Leading white space, an optional sign and the decimal digits that follow, as C's atoi
// reads them; no digits gives 0, and a value beyond int saturates at INT_MIN / INT_MAX.
int LeadingInt(const QString& text);
