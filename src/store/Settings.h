#pragma once

#include "platform/WriteResult.h"

#include <QString>
#include <array>
#include <cstddef>

// The stored settings: the boxes of "Check control.ini" and the daily shutdown time of "Timer
// time setting.ini". The scheduler reads them at every event and the form shows them; each change
// is written through at once, and one that cannot be written leaves the setting as the file still
// holds it. UI thread only.
class Settings {
public:
    // In the file's key order.
    enum class Box {
        FullScreen,
        Loop,
        SetVolume,
        Shutdown,
        Monday,
        Tuesday,
        Wednesday,
        Thursday,
        Friday,
        Saturday,
        Sunday
    };
    static constexpr std::size_t kBoxCount = 11;

    static QString KeyOf(Box box);

    // Every box as stored; the form does not restore Loop (the play mode starts as Sequential).
    void LoadBoxes();
    void LoadShutdownTime();

    bool IsChecked(Box box) const { return m_checked[static_cast<std::size_t>(box)]; }
    WriteResult SetChecked(Box box, bool checked);
    // weekdayIndex as WeekdayIndex: 0 = "Sun" .. 6 = "Sat"; checked = no timed playback.
    bool WeekdayOff(int weekdayIndex) const;

    // "HH:MM:SS" as stored (compared as it stands), empty when none.
    const QString& ShutdownTime() const { return m_shutdownTime; }
    WriteResult SetShutdownTime(const QString& timeText);

private:
    std::array<bool, kBoxCount> m_checked{};
    QString m_shutdownTime;
};
