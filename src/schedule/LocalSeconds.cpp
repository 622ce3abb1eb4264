#include "schedule/LocalSeconds.h"

#include "platform/TimeFormat.h"
#include "schedule/Decisions.h"

#include <algorithm>

namespace {

constexpr std::time_t kSearchSpan = 4 * 60 * 60; // wider than any daylight-saving jump

long OffsetOf(std::time_t t)
{
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

QString LocalText(std::time_t t)
{
    return FormatTime(t, "%Y-%m-%d %H:%M:%S");
}

// A local wall-clock reading (seconds as if the zone were UTC) as a date-time text.
QString WallText(std::time_t wall)
{
    std::tm broken{};
    gmtime_r(&wall, &broken);
    return FormatBrokenTime(broken, "%Y-%m-%d %H:%M:%S");
}

} // namespace

void NameSkippedTexts(TickClock& tick, std::time_t t, long previousOffset, long offset)
{
    if (offset > previousOffset) {
        tick.skippedFrom = WallText(t - 1 + previousOffset + 1);
        tick.skippedTo = WallText(t + offset - 1);
    }
}

TickClock TickOfSecond(std::time_t t)
{
    TickClock tick = MakeTickClock(t);
    NameSkippedTexts(tick, t, OffsetOf(t - 1), OffsetOf(t));
    return tick;
}

QString LatestTextBefore(std::time_t t)
{
    const QString previous = LocalText(t - 1);
    const long offset = OffsetOf(t - 1);
    if (OffsetOf(t - kSearchSpan) <= offset)
        return previous; // the clocks did not go back lately
    // The last second before they went back: the offset is higher up to it, this one after it.
    std::time_t lo = t - kSearchSpan;
    std::time_t hi = t - 1;
    while (hi - lo > 1) {
        const std::time_t mid = lo + (hi - lo) / 2;
        (OffsetOf(mid) > offset ? lo : hi) = mid;
    }
    return std::max(previous, LocalText(lo));
}

std::time_t SecondOfLocalText(const QString& dateTimeText)
{
    if (!IsDateTimeText(dateTimeText))
        return -1;
    const std::time_t guess = ParseDateTime(dateTimeText);
    if (LocalText(guess) == dateTimeText) {
        // In a repeated hour the library may pick the second reading; the ticker keeps the first.
        if (OffsetOf(guess - kSearchSpan) > OffsetOf(guess))
            for (std::time_t earlier = guess - kSearchSpan; earlier < guess; earlier += 15 * 60)
                if (LocalText(earlier) == dateTimeText)
                    return earlier;
        return guess;
    }
    // Jumped over: the first second whose text comes after it. Texts rise with time here,
    // since a spring gap is never next to a repeated hour.
    std::time_t lo = guess - kSearchSpan;
    std::time_t hi = guess + kSearchSpan;
    while (lo < hi) {
        const std::time_t mid = lo + (hi - lo) / 2;
        if (LocalText(mid) > dateTimeText)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

int WallSecond(const QString& timeText)
{
    const QString time = IsDateTimeText(timeText) ? timeText.mid(11) : timeText;
    if (!IsTimeText(time))
        return -1;
    const int h = time.left(2).toInt();
    const int m = time.mid(3, 2).toInt();
    const int s = time.mid(6, 2).toInt();
    if (h > 23 || m > 59 || s > 59)
        return -1;
    return h * 3600 + m * 60 + s;
}

QString ClockText(int wallSecond)
{
    return QStringLiteral("%1:%2:%3")
        .arg(wallSecond / 3600, 2, 10, QLatin1Char('0'))
        .arg(wallSecond / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(wallSecond % 60, 2, 10, QLatin1Char('0'));
}
