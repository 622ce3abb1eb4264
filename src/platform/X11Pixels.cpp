#include "platform/X11Pixels.h"

#include <QGuiApplication>
#include <QImage>
#include <QWidget>
#include <QtEndian>
#include <xcb/xcb.h>

namespace {

xcb_connection_t* Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Whether a pixel of QImage::Format_RGB32 is what the server expects of a pixel at this depth
// and visual: 32 bits in the machine's byte order, 0xRRGGBB in the low 24.
bool TakesRgb32(xcb_connection_t* connection, std::uint8_t depth, xcb_visualid_t visual)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const auto order =
        QSysInfo::ByteOrder == QSysInfo::LittleEndian ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST;
    if (setup->image_byte_order != order)
        return false;
    bool fits = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == depth)
            fits = f.data->bits_per_pixel == 32 && f.data->scanline_pad == 32;
    if (!fits)
        return false;
    for (auto s = xcb_setup_roots_iterator(setup); s.rem; xcb_screen_next(&s))
        for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem; xcb_depth_next(&d))
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == visual)
                    return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xff0000 &&
                           v.data->green_mask == 0xff00 && v.data->blue_mask == 0xff;
    return false;
}

} // namespace

std::unique_ptr<X11Pixels> X11Pixels::ForWindowOf(const QWidget& widget)
{
    xcb_connection_t* connection = Connection();
    const auto window = static_cast<xcb_window_t>(widget.internalWinId());
    if (!connection || window == 0)
        return nullptr;
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr);
    const bool fits = geometry && attributes && TakesRgb32(connection, geometry->depth, attributes->visual);
    const std::uint8_t depth = geometry ? geometry->depth : 0;
    free(geometry);
    free(attributes);
    if (!fits)
        return nullptr;
    std::unique_ptr<X11Pixels> pixels(new X11Pixels);
    pixels->m_connection = connection;
    pixels->m_window = window;
    pixels->m_depth = depth;
    // The length limit counts 4-byte units and includes the request's own header.
    pixels->m_maxRequestBytes = xcb_get_maximum_request_length(connection) * 4U - 64U;
    pixels->m_gc = xcb_generate_id(connection);
    // Copies come from a kept picture, never from the window, so nothing can be missing from them.
    const std::uint32_t values[] = {0, 0}; // foreground, graphics exposures
    xcb_create_gc(connection, pixels->m_gc, window, XCB_GC_FOREGROUND | XCB_GC_GRAPHICS_EXPOSURES, values);
    return pixels;
}

X11Pixels::~X11Pixels()
{
    if (m_picture != 0)
        xcb_free_pixmap(m_connection, m_picture);
    xcb_free_gc(m_connection, m_gc);
    xcb_flush(m_connection);
}

void X11Pixels::Keep(const QImage& picture)
{
    if (m_picture != 0)
        xcb_free_pixmap(m_connection, m_picture);
    m_picture = 0;
    m_pictureSize = QSize();
    if (picture.isNull() || picture.format() != QImage::Format_RGB32)
        return;
    m_picture = xcb_generate_id(m_connection);
    m_pictureSize = picture.size();
    xcb_create_pixmap(m_connection, m_depth, m_picture, m_window, static_cast<std::uint16_t>(picture.width()),
                      static_cast<std::uint16_t>(picture.height()));
    PutInto(m_picture, picture, QPoint(0, 0));
}

void X11Pixels::Show(const QRect& area, int pictureX, QRgb background)
{
    const QRect picture = QRect(QPoint(pictureX, 0), m_pictureSize) & area;
    if (m_picture != 0 && !picture.isEmpty()) {
        xcb_copy_area(m_connection, m_picture, m_window, m_gc,
                      static_cast<std::int16_t>(picture.left() - pictureX),
                      static_cast<std::int16_t>(picture.top()), static_cast<std::int16_t>(picture.left()),
                      static_cast<std::int16_t>(picture.top()), static_cast<std::uint16_t>(picture.width()),
                      static_cast<std::uint16_t>(picture.height()));
        // What is left of the area: left and right of the picture, and under it.
        Fill(QRect(QPoint(area.left(), area.top()), QPoint(picture.left() - 1, area.bottom())), background);
        Fill(QRect(QPoint(picture.right() + 1, area.top()), QPoint(area.right(), area.bottom())), background);
        Fill(QRect(QPoint(picture.left(), picture.bottom() + 1), QPoint(picture.right(), area.bottom())),
             background);
    } else {
        Fill(area, background);
    }
    xcb_flush(m_connection);
}

void X11Pixels::Fill(const QRect& area, QRgb color)
{
    if (area.isEmpty())
        return;
    if (color != m_foreground) {
        const std::uint32_t pixel = color;
        xcb_change_gc(m_connection, m_gc, XCB_GC_FOREGROUND, &pixel);
        m_foreground = color;
    }
    const xcb_rectangle_t r{static_cast<std::int16_t>(area.left()), static_cast<std::int16_t>(area.top()),
                            static_cast<std::uint16_t>(area.width()),
                            static_cast<std::uint16_t>(area.height())};
    xcb_poly_fill_rectangle(m_connection, m_window, m_gc, 1, &r);
}

void X11Pixels::Put(const QImage& image, QPoint at)
{
    PutInto(m_window, image, at);
    xcb_flush(m_connection);
}

void X11Pixels::PutInto(std::uint32_t drawable, const QImage& image, QPoint at)
{
    if (image.isNull() || image.format() != QImage::Format_RGB32)
        return;
    const auto rowBytes = static_cast<std::uint32_t>(image.bytesPerLine());
    const int rowsPerRequest = qMax(1, int(m_maxRequestBytes / rowBytes));
    for (int top = 0; top < image.height(); top += rowsPerRequest) {
        const int rows = qMin(rowsPerRequest, image.height() - top);
        xcb_put_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, m_gc,
                      static_cast<std::uint16_t>(image.width()), static_cast<std::uint16_t>(rows),
                      static_cast<std::int16_t>(at.x()), static_cast<std::int16_t>(at.y() + top), 0, m_depth,
                      rowBytes * std::uint32_t(rows), image.constScanLine(top));
    }
}
