#pragma once

#include <QString>
#include <ctime>

// A broken-down time as text in a strftime pattern.
QString FormatBrokenTime(const std::tm& broken, const char* pattern);
// Second t in the local zone, as the staff's clocks show it, in a strftime pattern.
QString FormatLocalTime(std::time_t t, const char* pattern);
