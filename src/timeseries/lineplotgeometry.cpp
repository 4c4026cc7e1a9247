/*
 * Converts font sizes, view positions and data values into pixel positions for the line plot, and
 * pointer columns back into sample indices, in free functions that keep no state. Rows take two
 * steps: zeroRow places the value 0 and valueRow counts up from it with the same scale. Steps or
 * set counts of zero or less give fixed fallback results, which keeps the divisions defined.
 */
#include "lineplotgeometry.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace LinePlotGeometry {

int unit(int zeroWidth)
{
    return zeroWidth < 7 ? 1 : zeroWidth / 7;
}

QRect plotArea(const QRect &rect, int w0, int a, int valueLabelWidth)
{
    int left = rect.left() + w0 / 4 + w0 / 2;
    const int top = rect.top() + w0 / 4 + 3 * a / 2;
    const int right = rect.right() - (w0 / 4 + a);
    const int bottom = rect.bottom() - (w0 / 4 + w0 / 2 + 2 * a);
    left += valueLabelWidth;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void visibleRange(int viewPositionX, int pointStep, int areaWidth, int &first, int &last)
{
    if (pointStep <= 0) {
        first = 0;
        last = -1;
        return;
    }
    first = viewPositionX / pointStep;
    // Rounds the width up to whole steps and adds one sample, since the first may be partly
    // scrolled out: view 12, step 5 and width 101 give first 2 and last 24.
    last = first + (areaWidth + pointStep - 1) / pointStep + 1;
}

int gridLabelDecimals(double bottom, double range, int graduation, int precision)
{
    if (graduation <= 0 || precision < 0 || !std::isfinite(bottom) || !std::isfinite(range) || range <= 0)
        return precision;
    // The result at this limit is returned untested, and a precision above 10 comes back unchanged
    // because the loop does not run.
    const int most = std::max(precision, 10);
    for (int decimals = precision; decimals < most; ++decimals) {
        bool distinct = true;
        QString previous = QString::number(bottom, 'f', decimals);
        for (int j = 1; j <= graduation && distinct; ++j) {
            const QString text = QString::number(bottom + j * range / graduation, 'f', decimals);
            distinct = text != previous;
            previous = text;
        }
        if (distinct)
            return decimals;
    }
    return most;
}

int timeMarkInterval(int g, int pointStep)
{
    if (pointStep <= 0)
        return 12;
    return std::max(12, (g + pointStep - 1) / pointStep);
}

int barBoxWidth(int g, int sets)
{
    if (sets <= 0)
        return 5;
    const int width = (g - 6) / sets;
    // With g 40, four sets get 34 / 4 = 8 pixels each; eight would get 4, so they take 5 and
    // barGroupWidth widens the group to 46.
    return width >= 6 ? width : 5;
}

int barGroupWidth(int g, int sets)
{
    if (sets <= 0)
        return std::max(g, 6);
    return std::max(g, barBoxWidth(g, sets) * sets + 6);
}

// Rows far outside any picture are held at a bound a pixel row can carry.
static int linePlotRow(double row)
{
    if (!std::isfinite(row))
        return 0;
    // Converting a double outside the range of int is undefined, so the clamp has to come before
    // the cast.
    return int(std::clamp(row, -1e7, 1e7));
}

int zeroRow(double topValue, double scale, int areaTop, int viewPositionY)
{
    return linePlotRow(topValue * scale + areaTop - viewPositionY);
}

int valueRow(int y0, double value, double scale)
{
    return linePlotRow(y0 - value * scale);
}

int pointIndexFromX(int x, int viewPositionX, int areaLeft, int pointStep, int maxCount)
{
    if (maxCount <= 0 || pointStep <= 0)
        return -1;
    const int index = (x + viewPositionX - areaLeft) / pointStep;
    return std::clamp(index, 0, maxCount - 1);
}

QPoint clampViewPosition(QPoint p, const QRect &graphRect, const QRect &viewRect)
{
    if (graphRect.isValid() && viewRect.isValid()) {
        p.setX(std::min(p.x(), graphRect.width() - viewRect.width()));
        p.setY(std::min(p.y(), graphRect.height() - viewRect.height()));
    }
    // Zero is applied last so that it wins for a graph smaller than the view: 300 - 500 gives
    // -200, which ends as 0.
    p.setX(std::max(p.x(), 0));
    p.setY(std::max(p.y(), 0));
    return p;
}

void appendSegmentPixels(QVector<QPoint> &out, QPoint from, QPoint to)
{
    const int dx = std::abs(to.x() - from.x());
    const int dy = std::abs(to.y() - from.y());
    const int sx = to.x() >= from.x() ? 1 : -1;
    const int sy = to.y() >= from.y() ? 1 : -1;
    int x = from.x();
    int y = from.y();
    // Integer error stepping along the longer axis: (0, 0) to (4, 2) sets (0, 0), (1, 0), (2, 1)
    // and (3, 1). Equal points add nothing.
    if (dx >= dy) {
        int error = -dx;
        for (int i = 0; i < dx; ++i) {
            out.append(QPoint(x, y));
            x += sx;
            error += 2 * dy;
            if (error > 0) {
                y += sy;
                error -= 2 * dx;
            }
        }
    } else {
        int error = -dy;
        for (int i = 0; i < dy; ++i) {
            out.append(QPoint(x, y));
            y += sy;
            error += 2 * dx;
            if (error > 0) {
                x += sx;
                error -= 2 * dy;
            }
        }
    }
}

QVector<QPoint> polylinePixels(const QVector<QPoint> &points)
{
    QVector<QPoint> out;
    for (int i = 1; i < points.size(); ++i)
        appendSegmentPixels(out, points[i - 1], points[i]);
    return out;
}

} // namespace LinePlotGeometry
