#!/usr/bin/env python3
"""Draws Tocsin's toolbar strips and application icon (standard library only).

Writes bitmaps/133.bmp (normal toolbar pictures, colour), bitmaps/211.bmp (the same in grey,
shown while the pointer is over a button), bitmaps/135.bmp to 147.bmp (the date and time strip's
seven-segment cells: digits 0-9, colon, blank, dash) and icons/128-<size>.png (the bell). There is
on purpose no strip for disabled buttons: the toolbar then draws its own disabled look.
Run from anywhere; output goes next to this script, or below the folder given as the only
argument (so a check can compare a fresh run with the committed files).
"""
import math
import os
import struct
import sys
import zlib

CELL = 32
# Transparent key of the strips: the first stored pixel (bottom-left) always has it, and no
# drawn pixel may use it.
KEY = (192, 192, 192)


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r_out, r_in):
    return lambda x, y: r_in * r_in <= (x - cx) ** 2 + (y - cy) ** 2 <= r_out * r_out


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def segment(x0, y0, x1, y1, width):
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy or 1.0

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        px, py = x0 + t * dx, y0 + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= (width / 2.0) ** 2

    return inside


def polygon(points):
    def inside(x, y):
        hit = False
        j = len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit

    return inside


def minus(a, b):
    return lambda x, y: a(x, y) and not b(x, y)


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def calendar(marks):
    page = [
        (rect(4, 6, 28, 28), (80, 80, 90)),
        (rect(5, 7, 27, 27), (250, 250, 245)),
        (rect(5, 7, 27, 12), (40, 100, 200)),
        (rect(9, 3, 11, 9), (60, 60, 60)),
        (rect(21, 3, 23, 9), (60, 60, 60)),
    ]
    return page + marks


def bell(scale=1.0, ox=0.0, oy=0.0):
    def s(v):
        return v * scale

    body = polygon([(ox + s(x), oy + s(y)) for x, y in
                    [(16, 5), (20, 7), (22, 12), (23, 19), (27, 24), (5, 24), (9, 19), (10, 12), (12, 7)]])
    return [
        (circle(ox + s(16), oy + s(5), s(2.2)), (150, 100, 20)),
        (body, (235, 170, 30)),
        (polygon([(ox + s(x), oy + s(y)) for x, y in [(13, 9), (15, 8), (13, 19), (11, 19)]]), (255, 225, 120)),
        (rect(ox + s(5), oy + s(23), ox + s(27), oy + s(25)), (170, 110, 20)),
        (circle(ox + s(16), oy + s(27), s(2.6)), (120, 80, 20)),
    ]


def question_mark():
    hook = minus(ring(16, 12, 6.5, 3.5), rect(9, 12, 16, 19))
    stem = rect(14.5, 17, 17.5, 21)
    return union(hook, stem, rect(14.5, 13.5, 17.5, 17.5))


PICTURES = [
    # Add: green disc with a white cross.
    [(circle(16, 16, 13), (20, 140, 40)), (circle(16, 16, 11.5), (60, 190, 70)),
     (rect(14, 8, 18, 24), (255, 255, 255)), (rect(8, 14, 24, 18), (255, 255, 255))],
    # Modify: a sheet and a pencil across it.
    [(rect(5, 3, 23, 29), (90, 90, 110)), (rect(6, 4, 22, 28), (255, 255, 250)),
     (rect(9, 9, 19, 10), (120, 120, 140)), (rect(9, 13, 19, 14), (120, 120, 140)),
     (segment(12, 26, 27, 9, 5), (240, 190, 30)), (segment(25, 11, 27.5, 8.5, 5), (220, 80, 80)),
     (polygon([(9.5, 28.5), (10.5, 23.5), (14.5, 27.5)]), (60, 40, 20))],
    # Delete: red disc with a white diagonal cross.
    [(circle(16, 16, 13), (150, 20, 20)), (circle(16, 16, 11.5), (220, 50, 40)),
     (segment(10.5, 10.5, 21.5, 21.5, 3.5), (255, 255, 255)),
     (segment(21.5, 10.5, 10.5, 21.5, 3.5), (255, 255, 255))],
    # Today: calendar page with one red day.
    calendar([(rect(12, 15, 20, 24), (220, 40, 40))]),
    # This week: calendar with a row of seven days.
    calendar([(rect(7 + 3 * i, 17, 9 + 3 * i, 20), (230, 120, 30)) for i in range(7)]),
    # This month: calendar with a grid of days.
    calendar([(rect(7 + 4 * i, 14 + 4 * j, 10 + 4 * i, 17 + 4 * j), (40, 150, 90))
              for i in range(5) for j in range(3)]),
    # All: a list of rows.
    [(rect(4, 4, 28, 28), (70, 70, 90)), (rect(5, 5, 27, 27), (255, 255, 255))] +
    [(rect(7, 8 + 5 * i, 10, 11 + 5 * i), (40, 100, 200)) for i in range(4)] +
    [(rect(12, 8 + 5 * i, 25, 11 + 5 * i), (100, 100, 120)) for i in range(4)],
    # Email: envelope.
    [(rect(3, 8, 29, 25), (150, 110, 40)), (rect(4, 9, 28, 24), (255, 240, 200)),
     (segment(4.5, 9.5, 16, 18, 1.6), (150, 110, 40)), (segment(27.5, 9.5, 16, 18, 1.6), (150, 110, 40))],
    # Home page: house.
    [(polygon([(16, 3), (30, 16), (2, 16)]), (190, 40, 40)), (rect(6, 15, 26, 29), (240, 220, 170)),
     (rect(13, 19, 19, 29), (120, 70, 30)), (rect(20, 18, 24, 22), (90, 160, 230)),
     (rect(21, 5, 24, 11), (110, 60, 50))],
    # Help: blue disc with a question mark.
    [(circle(16, 16, 13), (20, 60, 160)), (circle(16, 16, 11.5), (50, 110, 220)),
     (question_mark(), (255, 255, 255)), (circle(16, 25, 1.8), (255, 255, 255))],
    # Exit: door with an arrow leaving it.
    [(rect(4, 3, 18, 29), (110, 70, 30)), (rect(6, 5, 16, 29), (170, 120, 60)),
     (circle(14, 17, 1.2), (250, 220, 90)),
     (rect(17, 14.5, 25, 18.5), (30, 160, 60)), (polygon([(24, 10), (30, 16.5), (24, 23)]), (30, 160, 60))],
    # Last button (no command yet): the bell.
    bell(),
]


def sample(layers, x, y):
    for shape, colour in reversed(layers):
        if shape(x, y):
            return colour
    return None


def avoid_key(colour):
    return (191, 191, 191) if colour == KEY else colour


def grey(colour):
    r, g, b = colour
    v = int(round(0.299 * r + 0.587 * g + 0.114 * b))
    return avoid_key((v, v, v))


def strip_rows(transform):
    """Rows of the strip top to bottom, hard-edged (one sample per pixel) over the key colour."""
    rows = []
    for y in range(CELL):
        row = []
        for picture in PICTURES:
            for x in range(CELL):
                colour = sample(picture, x + 0.5, y + 0.5)
                row.append(KEY if colour is None else transform(avoid_key(colour)))
        rows.append(row)
    return rows


def write_bmp(path, rows):
    """24-bit bottom-up BMP: the first stored row is the bottom one."""
    height, width = len(rows), len(rows[0])
    stride = (width * 3 + 3) & ~3
    pixels = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += b"\0" * (stride - len(line))
        pixels += line
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(pixels), 0, 0, 14 + 40)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + pixels)


# Seven-segment cells, 13 x 23, in the 16 colours of the classic palette.
DIGIT_W, DIGIT_H = 13, 23
DIGIT_FIRST_ID = 135
PALETTE16 = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
             (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
             (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
SEG_BACK, SEG_UNLIT, SEG_LIT = 0, 1, 9  # black, dark red, red
SEG_A, SEG_B, SEG_C, SEG_D, SEG_E, SEG_F, SEG_G = (1 << i for i in range(7))
DIGIT_SEGMENTS = [
    SEG_A | SEG_B | SEG_C | SEG_D | SEG_E | SEG_F, SEG_B | SEG_C,
    SEG_A | SEG_B | SEG_G | SEG_E | SEG_D, SEG_A | SEG_B | SEG_G | SEG_C | SEG_D,
    SEG_F | SEG_G | SEG_B | SEG_C, SEG_A | SEG_F | SEG_G | SEG_C | SEG_D,
    SEG_A | SEG_F | SEG_G | SEG_E | SEG_D | SEG_C, SEG_A | SEG_B | SEG_C,
    SEG_A | SEG_B | SEG_C | SEG_D | SEG_E | SEG_F | SEG_G, SEG_A | SEG_B | SEG_C | SEG_D | SEG_F | SEG_G,
]
PICTURE_COLON, PICTURE_BLANK, PICTURE_DASH = 10, 11, 12


def segment_at(x, y):
    """Segment covering pixel (x, y), 0 for none. Bars are two pixels thick (the middle one three),
    tapered towards the inside; the outer rows and columns stay dark so that cells never touch."""
    def horizontal(edge_row, inner_row):
        return (y == edge_row and 3 <= x <= 9) or (y == inner_row and 4 <= x <= 8)

    def vertical(edge_col, inner_col, top, bottom):
        return (x == edge_col and top <= y <= bottom) or (x == inner_col and top + 1 <= y <= bottom - 1)

    if horizontal(1, 2):
        return SEG_A
    if horizontal(11, 10) or (y == 12 and 4 <= x <= 8):
        return SEG_G
    if horizontal(21, 20):
        return SEG_D
    if vertical(1, 2, 3, 9):
        return SEG_F
    if vertical(11, 10, 3, 9):
        return SEG_B
    if vertical(1, 2, 13, 19):
        return SEG_E
    if vertical(11, 10, 13, 19):
        return SEG_C
    return 0


def colon_at(x, y):
    """The colon's two small diamonds, one in the upper and one in the lower half."""
    return any(abs(x - 6) + abs(y - cy) <= 1 for cy in (7, 15))


def digit_picture(index):
    """Rows (top to bottom) of palette indices: lit segments red, the faint 8 dotted in dark red."""
    lit = DIGIT_SEGMENTS[index] if index < 10 else (SEG_G if index == PICTURE_DASH else 0)
    rows = []
    for y in range(DIGIT_H):
        row = []
        for x in range(DIGIT_W):
            seg = segment_at(x, y)
            if (seg & lit) or (index == PICTURE_COLON and colon_at(x, y)):
                row.append(SEG_LIT)
            elif seg and (x + y) % 2 == 0:
                row.append(SEG_UNLIT)
            else:
                row.append(SEG_BACK)
        rows.append(row)
    return rows


def write_bmp16(path, rows):
    """4-bit bottom-up BMP with the 16-colour palette."""
    height, width = len(rows), len(rows[0])
    stride = ((width + 1) // 2 + 3) & ~3
    pixels = bytearray()
    for row in reversed(rows):
        padded = row + [0] * (len(row) % 2)
        line = bytearray((padded[i] << 4) | padded[i + 1] for i in range(0, len(padded), 2))
        line += b"\0" * (stride - len(line))
        pixels += line
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE16)
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, len(pixels), 2835, 2835, 16, 0)
    with open(path, "wb") as f:
        f.write(header + info + palette + pixels)


def write_png(path, size, layers, unit):
    """RGBA PNG, 4×4 samples per pixel for smooth edges."""
    n = 4
    raw = bytearray()
    for py in range(size):
        raw.append(0)
        for px in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(n):
                for sx in range(n):
                    colour = sample(layers, (px + (sx + 0.5) / n) * unit, (py + (sy + 0.5) / n) * unit)
                    if colour is not None:
                        acc[0] += colour[0]
                        acc[1] += colour[1]
                        acc[2] += colour[2]
                        acc[3] += 1
            if acc[3]:
                raw += bytes((acc[0] // acc[3], acc[1] // acc[3], acc[2] // acc[3], 255 * acc[3] // (n * n)))
            else:
                raw += b"\0\0\0\0"

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    here = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    os.makedirs(os.path.join(here, "bitmaps"), exist_ok=True)
    os.makedirs(os.path.join(here, "icons"), exist_ok=True)
    write_bmp(os.path.join(here, "bitmaps", "133.bmp"), strip_rows(lambda c: c))
    write_bmp(os.path.join(here, "bitmaps", "211.bmp"), strip_rows(grey))
    for index in range(13):
        write_bmp16(os.path.join(here, "bitmaps", "%d.bmp" % (DIGIT_FIRST_ID + index)), digit_picture(index))
    for size in (16, 24, 32, 48, 64, 128, 256):
        write_png(os.path.join(here, "icons", "128-%d.png" % size), size, bell(), CELL / size)


if __name__ == "__main__":
    main()
