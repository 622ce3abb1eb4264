#include "app/FramePlacement.h"

#include <algorithm>

FramePlacement PlaceFrame(const QRect& available, const QMargins& frame, QSize size, QSize minimum)
{
    const QSize room = available.size().shrunkBy(frame).expandedTo(QSize(1, 1));
    FramePlacement p;
    p.minimum = minimum.boundedTo(room);
    p.size = size.expandedTo(p.minimum).boundedTo(room);
    QRect outer(QPoint(0, 0), p.size.grownBy(frame));
    outer.moveCenter(available.center());
    // An odd pixel of rounding never pushes the title bar above the screen.
    p.outerTopLeft = QPoint(std::max(outer.left(), available.left()), std::max(outer.top(), available.top()));
    return p;
}
