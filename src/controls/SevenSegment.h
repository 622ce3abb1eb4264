#pragma once

#include <QColor>
#include <QImage>
#include <array>

// The seven-segment pictures of the date and time strip and which picture goes in which cell.
inline constexpr int kSegmentPictures = 13; // 0-9 digits, then colon, blank, dash
inline constexpr int kPictureColon = 10;
inline constexpr int kPictureBlank = 11;
inline constexpr int kPictureDash = 12;
inline constexpr int kClockCells = 19; // YYYY-MM-DD HH:MM:SS
inline constexpr int kPictureWidth = 13;
inline constexpr int kPictureHeight = 23;

inline const QColor kSegmentLit{255, 0, 0};
inline const QColor kSegmentUnlit{128, 0, 0};
inline const QColor kSegmentBackground{0, 0, 0};

struct ClockReading {
    int year = 0;
    int month = 0; // 1-12
    int day = 0;
    int hour = 0; // 0-23
    int minute = 0;
    int second = 0;
};

// Picture `index` (0..12) from the program's resources: black background, lit segments in
// kSegmentLit, unlit ones dotted on every other pixel in kSegmentUnlit.
QImage SevenSegmentPicture(int index);

// Picture index of each of the 19 cells for a reading.
std::array<int, kClockCells> ClockCells(const ClockReading& reading);
