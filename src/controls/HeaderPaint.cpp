#include "controls/HeaderPaint.h"

#include <QPainter>
#include <algorithm>

QColor GradientRowColor(const HeaderBase& base, int k)
{
    const auto channel = [&](int start) {
        // Clamp per step like the row loop does; a negative step never wraps above 255.
        const long long v = static_cast<long long>(start) - static_cast<long long>(k) * base.step;
        return static_cast<int>(std::clamp<long long>(v, 0, 255));
    };
    return QColor(channel(base.red), channel(base.green), channel(base.blue));
}

void PaintGradient(QPainter& painter, const QRect& rect, const HeaderBase& base, int leftInset)
{
    const int left = rect.left() + leftInset;
    const int width = rect.right() - left + 1;
    if (width <= 0)
        return;
    // The item's bottom edge is exclusive in the item rectangle, so the band count is height + 1;
    // the last band lands on the clip edge.
    const int bands = rect.height() + 1;
    for (int k = 0; k < bands; ++k)
        painter.fillRect(QRect(left, rect.top() + k, width, 1), GradientRowColor(base, k));
}
