#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where the main frame goes on its screen: its outer rectangle (title bar and borders included)
// centred within the screen's available area. On a screen smaller than the frame's minimum the
// minimum comes down so that the whole frame fits, title bar to status bar; the form then scrolls.
struct FramePlacement {
    QSize minimum; // the frame's minimum size (client area)
    QSize size;    // the frame's size (client area)
    QPoint outerTopLeft;
};

FramePlacement PlaceFrame(const QRect& available, const QMargins& frame, QSize size, QSize minimum);
