#pragma once

#include <QColor>
#include <QRect>

class QPainter;

struct HeaderBase {
    int red = 171;
    int green = 199;
    int blue = 235;
    int step = 8;
};

// Colour of pixel row k below an item's top: each channel loses step per row and stops at 0.
QColor GradientRowColor(const HeaderBase& base, int k);

// Fills rect one pixel row at a time from its top down to its bottom edge inclusive, as bands that
// start leftInset pixels in (the header items leave their first column to the divider).
void PaintGradient(QPainter& painter, const QRect& rect, const HeaderBase& base, int leftInset);
