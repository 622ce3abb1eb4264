#include "playback/TaskVolume.h"

#include "schedule/Calendar.h"

#include <algorithm>

namespace {

constexpr int kMaxVolume = 65535;

} // namespace

int TaskVolumeLevel(const QString& volume)
{
    return std::clamp(LeadingInt(volume), 0, kMaxVolume);
}
