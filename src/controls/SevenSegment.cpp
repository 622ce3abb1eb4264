#include "controls/SevenSegment.h"

namespace {

// Segment bits: a top, b upper right, c lower right, d bottom, e lower left, f upper left, g middle.
enum : unsigned { A = 1, B = 2, C = 4, D = 8, E = 16, F = 32, G = 64 };

constexpr std::array<unsigned, 10> kDigitSegments = {
    A | B | C | D | E | F, B | C,         A | B | G | E | D,
    A | B | G | C | D,     F | G | B | C, A | F | G | C | D,
    A | F | G | E | D | C, A | B | C,     A | B | C | D | E | F | G,
    A | B | C | D | F | G,
};

// Which segment covers pixel (x, y) of the 13 x 23 cell, 0 for none. Each bar is two pixels thick
// (the middle one three), tapered towards the inside of the figure; the outer rows and columns stay
// dark so that neighbouring cells do not touch.
unsigned SegmentAt(int x, int y)
{
    auto across = [](int v, int from, int to) { return v >= from && v <= to; };
    auto horizontal = [&](int edgeRow, int innerRow) {
        return (y == edgeRow && across(x, 3, 9)) || (y == innerRow && across(x, 4, 8));
    };
    auto vertical = [&](int edgeCol, int innerCol, int top, int bottom) {
        return (x == edgeCol && across(y, top, bottom)) || (x == innerCol && across(y, top + 1, bottom - 1));
    };
    if (horizontal(1, 2))
        return A;
    if (horizontal(11, 10) || (y == 12 && across(x, 4, 8)))
        return G;
    if (horizontal(21, 20))
        return D;
    if (vertical(1, 2, 3, 9))
        return F;
    if (vertical(11, 10, 3, 9))
        return B;
    if (vertical(1, 2, 13, 19))
        return E;
    if (vertical(11, 10, 13, 19))
        return C;
    return 0;
}

// The colon's two diamonds, in the upper and the lower half.
bool ColonAt(int x, int y)
{
    for (int cy : {7, 15}) {
        const int dx = x - 6 < 0 ? 6 - x : x - 6;
        const int dy = y - cy < 0 ? cy - y : y - cy;
        if (dx + dy <= 1)
            return true;
    }
    return false;
}

unsigned LitSegments(int index)
{
    if (index >= 0 && index <= 9)
        return kDigitSegments[std::size_t(index)];
    return index == kPictureDash ? unsigned(G) : 0u;
}

} // namespace

QImage SevenSegmentPicture(int index)
{
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    image.fill(kSegmentBackground);
    const unsigned lit = LitSegments(index);
    for (int y = 0; y < kPictureHeight; ++y) {
        for (int x = 0; x < kPictureWidth; ++x) {
            const unsigned segment = SegmentAt(x, y);
            if ((segment & lit) || (index == kPictureColon && ColonAt(x, y)))
                image.setPixelColor(x, y, kSegmentLit);
            else if (segment && (x + y) % 2 == 0)
                image.setPixelColor(x, y, kSegmentUnlit);
        }
    }
    return image;
}

std::array<int, kClockCells> ClockCells(const ClockReading& r)
{
    const int year = r.year;
    return {year / 1000,   (year % 1000) / 100, (year % 100) / 10, year % 10,     kPictureDash,
            r.month / 10,  r.month % 10,        kPictureDash,      r.day / 10,    r.day % 10,
            kPictureBlank, r.hour / 10,         r.hour % 10,       kPictureColon, r.minute / 10,
            r.minute % 10, kPictureColon,       r.second / 10,     r.second % 10};
}
