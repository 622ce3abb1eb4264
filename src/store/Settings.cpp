#include "store/Settings.h"

#include "store/CheckControl.h"
#include "store/ShutdownSetting.h"

namespace {

constexpr const char* kKeys[Settings::kBoxCount] = {
    "Whether to play full screen",
    "Whether the cycle",
    "Whether to use the set volume",
    "Whether to perform shutdown time",
    "Monday",
    "Tuesday",
    "Wednesday",
    "Thursday",
    "Friday",
    "Saturday",
    "sunday",
};

// The weekday boxes by the scheduler's weekday index (0 = Sunday).
constexpr Settings::Box kBoxOfWeekday[7] = {
    Settings::Box::Sunday,   Settings::Box::Monday, Settings::Box::Tuesday,  Settings::Box::Wednesday,
    Settings::Box::Thursday, Settings::Box::Friday, Settings::Box::Saturday,
};

} // namespace

QString Settings::KeyOf(Box box)
{
    return QString::fromLatin1(kKeys[static_cast<std::size_t>(box)]);
}

void Settings::LoadBoxes()
{
    for (std::size_t i = 0; i < kBoxCount; ++i)
        m_checked[i] = ReadCheckControl(QString::fromLatin1(kKeys[i]));
}

void Settings::LoadShutdownTime()
{
    m_shutdownTime = ::LoadShutdownTime();
}

WriteResult Settings::SetChecked(Box box, bool checked)
{
    const WriteResult written = WriteCheckControl(KeyOf(box), checked);
    if (written)
        m_checked[static_cast<std::size_t>(box)] = checked;
    return written;
}

bool Settings::WeekdayOff(int weekdayIndex) const
{
    if (weekdayIndex < 0 || weekdayIndex > 6)
        return false;
    return IsChecked(kBoxOfWeekday[weekdayIndex]);
}

WriteResult Settings::SetShutdownTime(const QString& timeText)
{
    const WriteResult written = SaveShutdownTime(timeText);
    if (written)
        m_shutdownTime = timeText;
    return written;
}
