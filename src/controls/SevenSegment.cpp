#include "controls/SevenSegment.h"

namespace {

// Segment bits: a top, b upper right, c lower right, d bottom, e lower left, f upper left, g middle.
enum : unsigned { A = 1, B = 2, C = 4, D = 8, E = 16, F = 32, G = 64 };

constexpr std::array<unsigned, 10> kDigitSegments = {
    A | B | C | D | E | F, B | C,     A | B | G | E | D,         A | B | G | C | D, F | G | B | C,
    A | F | G | C | D,     A | F | G | E | D | C, A | B | C, A | B | C | D | E | F | G, A | B | C | D | F | G,
};

// Which segment covers pixel (x, y) of the 13 x 23 cell, 0 for none. Each segment is a bar two
// pixels thick with tapered ends, the middle one three pixels.
unsigned SegmentAt(int x, int y)
{
    auto horizontal = [&](int centreRow) {
        const int d = y - centreRow;
        return (d == 0 && x >= 3 && x <= 9) || ((d == -1 || d == 1) && x >= 4 && x <= 8);
    };
    auto vertical = [&](int centreCol, int top, int bottom) {
        const int d = x - centreCol;
        return (d == 0 && y >= top && y <= bottom) || ((d == -1 || d == 1) && y >= top + 1 && y <= bottom - 1);
    };
    if (horizontal(1) && y <= 2)
        return A;
    if (horizontal(11))
        return G;
    if (horizontal(21) && y >= 20)
        return D;
    if (vertical(1, 3, 9) && x <= 2)
        return F;
    if (vertical(11, 3, 9) && x >= 10)
        return B;
    if (vertical(1, 13, 19) && x <= 2)
        return E;
    if (vertical(11, 13, 19) && x >= 10)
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
    return {year / 1000,      (year % 1000) / 100, (year % 100) / 10, year % 10,        kPictureDash,
            r.month / 10,     r.month % 10,        kPictureDash,      r.day / 10,       r.day % 10,
            kPictureBlank,    r.hour / 10,         r.hour % 10,       kPictureColon,    r.minute / 10,
            r.minute % 10,    kPictureColon,       r.second / 10,     r.second % 10};
}
