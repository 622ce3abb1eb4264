#include "controls/SevenSegment.h"

#include <QString>

namespace {
// Picture i of the strip is bitmap resource 135 + i, drawn by resources/generate_artwork.py.
constexpr int kFirstPictureId = 135;
} // namespace

QImage SevenSegmentPicture(int index)
{
    QImage image;
    if (index >= 0 && index < kSegmentPictures)
        image.load(QStringLiteral(":/bitmaps/%1.bmp").arg(kFirstPictureId + index));
    if (image.isNull()) {
        // A cell without its picture shows as unlit background rather than as a gap.
        image = QImage(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
        image.fill(kSegmentBackground);
        return image;
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

std::array<int, kClockCells> ClockCells(const ClockReading& r)
{
    const int year = r.year;
    return {year / 1000,   (year % 1000) / 100, (year % 100) / 10, year % 10,     kPictureDash,
            r.month / 10,  r.month % 10,        kPictureDash,      r.day / 10,    r.day % 10,
            kPictureBlank, r.hour / 10,         r.hour % 10,       kPictureColon, r.minute / 10,
            r.minute % 10, kPictureColon,       r.second / 10,     r.second % 10};
}
