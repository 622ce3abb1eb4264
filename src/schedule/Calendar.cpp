#include "schedule/Calendar.h"

#include "platform/TimeFormat.h"

#include <algorithm>
#include <climits>

namespace {

// Reads one integer the way scanf's %d and atoi do: white space, sign, digits; saturates.
// Returns false when no digit follows.
bool ScanInt(const QString& text, qsizetype& pos, int& value)
{
    const qsizetype n = text.size();
    while (pos < n && text.at(pos).isSpace())
        ++pos;
    bool negative = false;
    if (pos < n && (text.at(pos) == u'+' || text.at(pos) == u'-')) {
        negative = text.at(pos) == u'-';
        ++pos;
    }
    const qsizetype digitsStart = pos;
    long long magnitude = 0;
    while (pos < n && text.at(pos) >= u'0' && text.at(pos) <= u'9') {
        magnitude = std::min<long long>(magnitude * 10 + (text.at(pos).unicode() - u'0'),
                                        static_cast<long long>(INT_MAX) + 1);
        ++pos;
    }
    if (pos == digitsStart)
        return false;
    const long long signedValue = negative ? -magnitude : magnitude;
    value = static_cast<int>(std::clamp<long long>(signedValue, INT_MIN, INT_MAX));
    return true;
}

} // namespace

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::array<int, 13> MonthDays(int year)
{
    std::array<int, 13> days = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (IsLeapYear(year))
        days[2] = 29;
    return days;
}

int WeekdayIndex(int year, int month, int day)
{
    const std::array<int, 13> days = MonthDays(year);
    // Inputs are taken as given; a month outside 1..12 only must not read past the table.
    long long dayOfYear = day;
    for (int m = 0; m < std::clamp(month, 1, 13); ++m)
        dayOfYear += days[static_cast<std::size_t>(m)];
    const long long p = static_cast<long long>(year) - 1;
    const long long n = p + p / 4 - p / 100 + p / 400 + dayOfYear;
    return static_cast<int>((n % 7 + 7) % 7);
}

TickClock MakeTickClock(const std::tm& local)
{
    TickClock tick;
    tick.timeText = FormatBrokenTime(local, "%H:%M:%S");
    tick.dateText = FormatBrokenTime(local, "%Y-%m-%d");
    tick.dateTimeText = tick.dateText + u' ' + tick.timeText;
    tick.weekdayName = WeekdayNames[static_cast<std::size_t>(
        WeekdayIndex(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday))];
    return tick;
}

TickClock MakeTickClock(std::time_t t)
{
    std::tm local{};
    localtime_r(&t, &local);
    return MakeTickClock(local);
}

int DayNumber(int year, int month, int day)
{
    return LeadingInt(QString::asprintf("%04d%02d%02d", year, month, day));
}

int DayNumber(const QString& text)
{
    return LeadingInt(text.mid(0, 4) + text.mid(5, 2) + text.mid(8, 2));
}

std::time_t AddDays(std::time_t t, int days)
{
    return t + static_cast<std::time_t>(days) * 24 * 60 * 60;
}

std::time_t ParseDateTime(const QString& text)
{
    // "%d-%d-%d %d:%d:%d": each blank of the pattern matches any run of white space, and %d
    // skips white space before its number anyway, so only the separators need checking.
    int fields[6] = {0, 0, 0, 0, 0, 0};
    const char16_t separators[6] = {0, u'-', u'-', 0, u':', u':'};
    qsizetype pos = 0;
    int read = 0;
    for (; read < 6; ++read) {
        if (separators[read] != 0) {
            if (pos >= text.size() || text.at(pos) != QChar(separators[read]))
                break;
            ++pos;
        }
        if (!ScanInt(text, pos, fields[read]))
            break;
    }
    // Fewer than three numbers is no date at all: the epoch is a valid time that nobody
    // mistakes for a real setting. A date whose time is missing (no shutdown time stored)
    // means midnight of that date; a time cut short counts its missing fields as 0.
    if (read < 3)
        return 0;
    const long long year = static_cast<long long>(fields[0]) - 1900;
    if (year < INT_MIN || year > INT_MAX)
        return 0;
    std::tm local{};
    local.tm_year = static_cast<int>(year);
    local.tm_mon = fields[1] - (fields[1] == INT_MIN ? 0 : 1);
    local.tm_mday = fields[2];
    local.tm_hour = fields[3];
    local.tm_min = fields[4];
    local.tm_sec = fields[5];
    local.tm_isdst = -1;
    const std::time_t result = std::mktime(&local);
    return result == static_cast<std::time_t>(-1) ? 0 : result;
}

QString FormatTime(std::time_t t, const char* pattern)
{
    return FormatLocalTime(t, pattern);
}

int LeadingInt(const QString& text)
{
    qsizetype pos = 0;
    int value = 0;
    return ScanInt(text, pos, value) ? value : 0;
}
