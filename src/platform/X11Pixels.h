#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <cstdint>
#include <memory>

class QImage;
class QWidget;
struct xcb_connection_t;

// Draws straight into one native X11 window: each call is a few requests the server needs no
// answer to, sent at once, with nothing going through the toolkit's backing store. A picture can be
// kept on the server, so that showing a part of it somewhere in the window costs one small request
// whatever its size. For a control that moves a strip many times a second.
class X11Pixels {
public:
    // Null unless the program runs on X11, the widget has a window of its own and the server takes
    // 32-bit pixels in this machine's byte order with 8-bit red, green and blue at that window's
    // depth. Asks the server twice (the window's depth and visual), once per window.
    static std::unique_ptr<X11Pixels> ForWindowOf(const QWidget& widget);
    ~X11Pixels();
    X11Pixels(const X11Pixels&) = delete;
    X11Pixels& operator=(const X11Pixels&) = delete;

    // Keeps an RGB32 picture on the server in place of the one kept before.
    void Keep(const QImage& picture);
    // Fills `area` of the window (device pixels): from the kept picture where it lies, with its left
    // edge at x = pictureX and its top at 0, and with `background` everywhere else.
    void Show(const QRect& area, int pictureX, QRgb background);
    // Writes an RGB32 image as it stands, its top left at `at`.
    void Put(const QImage& image, QPoint at);

private:
    X11Pixels() = default;
    void Fill(const QRect& area, QRgb color);
    void PutInto(std::uint32_t drawable, const QImage& image, QPoint at);

    xcb_connection_t* m_connection = nullptr;
    std::uint32_t m_window = 0;
    std::uint32_t m_gc = 0;
    std::uint8_t m_depth = 0;
    std::uint32_t m_maxRequestBytes = 0;
    std::uint32_t m_picture = 0; // a pixmap, 0 while none is kept
    QSize m_pictureSize;
    QRgb m_foreground = 0;
};
