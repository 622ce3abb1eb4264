#include "platform/TimeFormat.h"

QString FormatBrokenTime(const std::tm& broken, const char* pattern)
{
    char buffer[256];
    const std::size_t length = std::strftime(buffer, sizeof buffer, pattern, &broken);
    return QString::fromUtf8(buffer, static_cast<qsizetype>(length));
}

QString FormatLocalTime(std::time_t t, const char* pattern)
{
    std::tm local{};
    localtime_r(&t, &local);
    return FormatBrokenTime(local, pattern);
}
