#pragma once

// The way the double chevron of a tool bar's extension button points, read from its picture.

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace ToolBarOverflow {

// The way a chevron drawn in the colour `ink` points: 1 to the right, -1 to the left, 0 where
// none is drawn. At its tip a chevron's pixels gather at its middle row; at its open end they
// spread to its top and bottom.
inline int chevronWay(const QImage &image, const QColor &ink)
{
    int left = image.width();
    int right = -1;
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == ink.rgb()) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right - left < 3 || bottom - top < 3)
        return 0;
    // Twice the greatest distance of a column's pixels from the middle row.
    const auto spread = [&](int x) {
        int most = 0;
        for (int y = top; y <= bottom; ++y)
            if (image.pixel(x, y) == ink.rgb())
                most = std::max(most, std::abs(2 * y - top - bottom));
        return most;
    };
    const int atLeft = spread(left);
    const int atRight = spread(right);
    return atRight < atLeft ? 1 : (atLeft < atRight ? -1 : 0);
}

} // namespace ToolBarOverflow
