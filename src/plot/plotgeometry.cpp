/*
 * Turns values, mark indexes and measured text sizes into pixel positions and rectangles. The
 * functions share no state, so they can be called in any order. Bars and boxes start from
 * categorySlot, which cuts the axis into cells, and then place the item inside its cell by count
 * and position. Conversions from double to int go through clampForInt, and empty ranges or missing
 * marks are answered before any division by them.
 */
#include "plotgeometry.h"

#include "utils.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace PlotGeometry {

namespace {
// Below the int maximum of 2,147,483,647, so adding 0.5 or casting afterwards stays in range.
constexpr double plotGeometryIntLimit = 1e9;

double clampForInt(double value)
{
    // NaN needs its own test: its comparisons are all false, so clamp would hand it on to an
    // undefined int conversion.
    if (std::isnan(value))
        return 0;
    return std::clamp(value, -plotGeometryIntLimit, plotGeometryIntLimit);
}
} // namespace

int truncToInt(double value)
{
    return int(clampForInt(value));
}

int roundHalfUp(double value)
{
    return int(std::floor(clampForInt(value) + 0.5));
}

QString formatAxisLabel(double value, int precision, bool alwaysShowSign)
{
    // The format is built first, then applied: precision 2 with the sign gives "%+.2lf".
    const QString format = QString::asprintf("%%%s.%dlf", alwaysShowSign ? "+" : "", precision);
    const QString text = QString::asprintf(format.toLatin1().constData(), value);
    // With precision 2, 12345.67 has 8 characters and stays, while 123456.78 has 9 and becomes
    // 1.2346e+05.
    if (text.size() > precision + 6)
        return QString::asprintf("%1.5g", value);
    return text;
}

int axisOffset(double start, double end, int length, double value)
{
    if (end == start)
        return 0;
    return roundHalfUp((value - start) * length / (end - start));
}

double axisValue(double start, double end, int length, int offset)
{
    if (length == 0)
        return start;
    return start + (end - start) * offset / length;
}

int numericX(const QRect &area, double start, double end, double value)
{
    if (end == start)
        return area.left();
    // The end of the range lands one pixel past right(): left 10, width 100 and range 0 to 10 put
    // value 10 at 110, while right() is 109.
    return truncToInt(area.left() + area.width() * (value - start) / (end - start));
}

int numericY(const QRect &area, double start, double end, double value)
{
    if (end == start)
        return area.bottom();
    return truncToInt(area.bottom() - area.height() * (value - start) / (end - start));
}

int symbolicX(const QRect &area, int marks, int index)
{
    if (marks <= 0)
        return area.left();
    const int w = area.width();
    // Multiplying before dividing keeps the rounding loss from growing with the index: width 100
    // and 3 marks give offsets 16, 49 and 82.
    return area.left() + index * w / marks + (w / marks) / 2;
}

int symbolicY(const QRect &area, int marks, int index)
{
    if (marks <= 0)
        return area.top();
    const int h = area.height();
    return area.top() + index * h / marks + (h / marks) / 2;
}

Slot categorySlot(int length, int marks, int index)
{
    Slot slot;
    if (marks <= 0)
        return slot;
    // Each cell ends where the next begins, so rounding leaves no gaps: 100 pixels in 3 cells give
    // 0-33, 33-66 and 66-100, the last one pixel larger. The product is formed in double, so it
    // cannot overflow an int.
    slot.begin = truncToInt(double(index) * length / marks);
    slot.end = truncToInt(double(index + 1) * length / marks);
    slot.size = slot.end - slot.begin;
    return slot;
}

QRect verticalBar(const QRect &area, int xMarks, int index, int count, int position, int minimalProportion,
                  double value, double start, double end, int axisPosition, int yMarks)
{
    if (xMarks <= 0 || end == start)
        return {};
    const int x1 = area.left();
    const int y1 = area.top();
    const int y2 = area.bottom();
    const int h = area.height();
    const Slot slot = categorySlot(area.width(), xMarks, index);
    // minimalProportion caps the width at that fraction of the cell, so a lone bar need not fill
    // it. The inner max keeps the divisor at 1 or more.
    const int w = slot.size / std::max(minimalProportion, std::max(count, 1));
    // Centres the group of bars in the cell. For a 100-pixel cell at 0, two bars and proportion 4,
    // w is 25 and the bars cover 26 to 50 and 51 to 75.
    const int left = x1 + slot.end - slot.size / 2 + w * position - (w * (count - 1)) / 2 - w / 2;
    const int right = left + w - 1;
    const int t = std::clamp(truncToInt(y2 - h * std::fabs(value - start) / std::fabs(end - start)), y1, y2);
    int top = t;
    int bottom = t;
    if (axisPosition == 0 || yMarks < 2) {
        // The bar stops one row above the border; one too short for that stays a single row at t.
        if (y2 - t >= 2)
            bottom = y2 - 1;
    } else {
        // The bar grows up or down from the axis line without covering it. With y2 = 99, h = 100,
        // 5 marks and axis mark 2, base is 49: t = 20 gives rows 20 to 48, t = 70 gives 50 to 70.
        const int base = y2 - (h * axisPosition) / (yMarks - 1);
        if (t < base) {
            bottom = base - 1;
        } else if (t == base) {
            top = bottom = base;
        } else {
            top = base + 1;
            bottom = t;
        }
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect horizontalBar(const QRect &area, int yMarks, int index, int count, int position, int minimalProportion,
                    double value, double start, double end, int axisPosition, int xMarks)
{
    if (yMarks <= 0 || end == start)
        return {};
    const int x1 = area.left();
    const int x2 = area.right();
    const int y2 = area.bottom();
    const int w = area.width();
    const Slot slot = categorySlot(area.height(), yMarks, index);
    const int h = slot.size / std::max(minimalProportion, std::max(count, 1));
    // Cells count from the bottom edge, and a higher position moves the bar up, so position 0 is
    // the lowest of its group.
    const int top = y2 - slot.end + slot.size / 2 + (h * (count - 1)) / 2 - h * position - h / 2;
    const int bottom = top + h - 1;
    const int e = std::clamp(truncToInt(x1 + w * std::fabs(value - start) / std::fabs(end - start)), x1, x2);
    // Starts one column inside the border; the max calls below keep the bar at least one column
    // wide.
    int left = x1 + 1;
    int right = x1 + 1;
    if (axisPosition == 0 || xMarks < 2) {
        right = std::max(e - 1, x1 + 1);
    } else {
        const int base = x1 + (w * axisPosition) / (xMarks - 1);
        if (e > base) {
            left = base + 1;
            right = std::max(e - 1, base + 1);
        } else {
            // A value exactly on the axis line also comes here and gives a single column on the
            // line.
            left = e;
            right = std::max(base - 2, e);
        }
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect markBar(const QRect &area, int xMarks, int index, int count, int position, int yMarks, double value)
{
    if (xMarks <= 0 || yMarks <= 0)
        return {};
    const int k = truncToInt(value);
    if (k < 1 || k - 1 > yMarks)
        return {};
    const int x1 = area.left();
    const int y2 = area.bottom();
    const Slot slot = categorySlot(area.width(), xMarks, index);
    const int w = slot.size / std::max(count, 3);
    const int left = x1 + slot.end - slot.size / 2 + w * position - (w * (count - 1)) / 2 - w / 2;
    const int rowHeight = area.height() / yMarks;
    // The bar's top is the middle of row k, counted from the bottom: height 100, 4 marks, y2 = 99
    // and k = 3 give 99 - 12 - 50 = 37.
    const int top = std::clamp(y2 - rowHeight / 2 - (k - 1) * rowHeight, area.top(), y2);
    return QRect(QPoint(left, top), QPoint(left + w - 1, y2 - 1));
}

namespace {
// origin is the left edge for vertical boxes and the bottom edge for horizontal ones, whose cells
// count upwards.
BoxPlace boxPlace(const Slot &slot, int origin, int count, int position, int minimalProportion, bool vertical)
{
    BoxPlace place;
    place.share = slot.size / std::max(minimalProportion, std::max(count, 1));
    // Leaves 4 pixels of the share free between boxes, but a narrow share still gets a box 2
    // pixels wide.
    place.width = place.share < 7 ? 2 : place.share - 4;
    if (vertical)
        place.centre
            = origin + slot.end - slot.size / 2 + place.width * position - (place.width * (count - 1)) / 2;
    else
        place.centre
            = origin - slot.end + slot.size / 2 + (place.share * (count - 1)) / 2 - place.share * position;
    return place;
}
} // namespace

BoxPlace verticalBox(const QRect &area, int xMarks, int index, int count, int position, int minimalProportion)
{
    return boxPlace(categorySlot(area.width(), xMarks, index), area.left(), count, position,
                    minimalProportion, true);
}

BoxPlace horizontalBox(const QRect &area, int yMarks, int index, int count, int position,
                       int minimalProportion)
{
    return boxPlace(categorySlot(area.height(), yMarks, index), area.bottom(), count, position,
                    minimalProportion, false);
}

int numericMarkX(const QRect &area, int marks, int index)
{
    // n marks enclose n - 1 gaps, so fewer than two marks would divide by zero.
    return marks < 2 ? area.left() : area.left() + area.width() * index / (marks - 1);
}

int numericMarkY(const QRect &area, int marks, int index)
{
    return marks < 2 ? area.bottom() : area.top() + (marks - 1 - index) * area.height() / (marks - 1);
}

int symbolicMarkX(const QRect &area, int cells, int index)
{
    return cells <= 0 ? area.left() : area.left() + index * area.width() / cells;
}

int symbolicMarkY(const QRect &area, int cells, int index)
{
    return cells <= 0 ? area.top() : area.top() + (cells - index) * area.height() / cells;
}

QRect zoneBand(const QRect &area, double start, double end, double from, double to, bool vertical)
{
    // The zone's limits may come in either order.
    const double lower = std::min(from, to);
    const double upper = std::max(from, to);
    if (!vertical) {
        const int w = area.width();
        int a = axisOffset(start, end, w, lower);
        int b = axisOffset(start, end, w, upper);
        if (a > w || b < 0)
            return {};
        // Clipping to 1 and w - 1 keeps the band off the area's border. Width 100, range 0 to 10
        // and zone 2 to 5 give offsets 20 and 50, so columns left + 20 to left + 49.
        if (a <= 0)
            a = 1;
        if (b >= w)
            b = w - 1;
        return QRect(QPoint(area.left() + a, area.top() + 1), QPoint(area.left() + b - 1, area.bottom() - 1));
    }
    if (area.bottom() <= area.top())
        return {};
    const int h = area.height();
    int a = axisOffset(start, end, h, lower);
    int b = axisOffset(start, end, h, upper);
    if (a >= h || b <= 0)
        return {};
    if (a <= 0)
        a = 1;
    if (b >= h)
        b = h - 1;
    // Offsets grow upwards, so the upper value b sets the top edge. With bottom 99, a = 20 and b =
    // 50 give rows 50 to 79.
    return QRect(QPoint(area.left() + 1, area.bottom() - b + 1), QPoint(area.right() - 1, area.bottom() - a));
}

LegendLayout legendLayout(const QVector<int> &nameWidths, int availableWidth, int spacing, int fontHeight,
                          int largestPointSize)
{
    LegendLayout layout;
    if (nameWidths.isEmpty())
        return layout;
    layout.rows = 1;
    int running = 0;
    for (int nameWidth : nameWidths) {
        const int entry = nameWidth + 2 * spacing + 50;
        layout.entryWidths.append(entry);
        // An entry that would just reach the available width already wraps. Names of 40 and 60
        // with spacing 4 make entries of 98 and 118; at 200 available, 216 is too wide, so the
        // second starts a new row.
        if (running + entry >= availableWidth) {
            ++layout.rows;
            layout.width = std::max(layout.width, running);
            running = entry;
        } else {
            running += entry;
        }
    }
    // The loop records a row's width only when it wraps, so the last row is added here.
    layout.width = std::max(layout.width, running);
    layout.rowHeight = std::max(fontHeight, 2 * largestPointSize);
    layout.height = layout.rows * layout.rowHeight + (layout.rows - 1) * spacing;
    return layout;
}

PlotLayout plotLayout(const PlotLayoutInput &in)
{
    const int left = in.target.left();
    const int top = in.target.top();
    const int right = in.target.right();
    const int bottom = in.target.bottom();
    const int s = in.spacing;
    // Spacing is reserved only beside a part that has a size, so an absent name or legend takes no
    // room.
    auto gap = [s](int v) { return v != 0 ? s : 0; };

    PlotLayout out;
    int band = in.yLabel.width() + gap(in.yLabel.width());
    // Numeric labels are centred on their marks, so half of the first one reaches left of the
    // area, and half of the last one right of it.
    if (in.xNumeric)
        band = std::max(band, in.xLabel.width() / 2);
    const int areaLeft = left + in.yName.height() + gap(in.yName.height()) + band;
    const int areaTop = top + in.title.height() + s + 1;
    const int areaRight = right - 1 - (in.xNumeric ? in.xLabel.width() / 2 : 0);
    int areaBottom = bottom + 1 - in.xName.height() - gap(in.xName.height()) - in.xLabel.height()
        - gap(in.xLabel.height()) - in.legend.height() - gap(in.legend.height());
    // Nothing below the area on the X side: the lowest value label, centred on the bottom border,
    // needs its lower half inside the target.
    const bool xLabelsBelow = in.xShowsLabels && in.xLabel.height() > 0;
    if (in.xName.isEmpty() && !xLabelsBelow && in.yNumeric && in.yShowsLabels)
        areaBottom -= in.yLabel.height() / 2;
    out.plotArea = QRect(QPoint(areaLeft, areaTop), QPoint(areaRight, areaBottom));

    const int middleX = (areaLeft + areaRight) / 2;
    out.title = QRect(QPoint(middleX - in.title.width() / 2, top), in.title);
    out.xName
        = QRect(QPoint(middleX - in.xName.width() / 2, bottom - s - in.xName.height() - in.legend.height()),
                in.xName);
    // The rotated name runs upwards, so it starts half its width below the middle: area rows 0 to
    // 100 and width 40 start it at 70 and end it at 30.
    out.yName = QRect(QPoint(left, (areaTop + areaBottom) / 2 + in.yName.width() / 2), in.yName);
    out.legendTopLeft = QPoint((left + right) / 2 - in.legend.width() / 2,
                               bottom - in.legend.height() - gap(in.legend.height()));
    return out;
}

BarChartScale barChartScale(const QVector<double> &values, bool normalized, bool fromZero)
{
    BarChartScale scale;
    scale.lo = 1000000;
    scale.hi = -1000000;
    for (double v : values) {
        scale.lo = std::min(scale.lo, v);
        scale.hi = std::max(scale.hi, v);
    }
    // Rounding comes before the zero handling, so a zero set by fromZero stays exact.
    if (normalized) {
        scale.hi = normalizeValue(scale.hi, true, 1.0);
        scale.lo = normalizeValue(scale.lo, false, 1.0);
    }
    if (fromZero) {
        // Bars all below zero keep their own lower end; the scale then ends at zero on top.
        if (scale.hi >= 0)
            scale.lo = 0;
        scale.hi = std::max(scale.hi, 0.0);
    }
    // Values that are all zero would leave an empty range, for which the bar functions return a
    // null rectangle.
    if (std::fabs(scale.hi) <= 0.0001 && std::fabs(scale.lo) <= 0.0001) {
        scale.lo = -5;
        scale.hi = 5;
    }
    return scale;
}

int histogramLevelAt(int areaLeft, int areaWidth, int x)
{
    // A column left of the area is outside even where the truncating division would give level 0.
    if (areaWidth <= 0 || x < areaLeft)
        return -1;
    // The 64-bit product cannot overflow. In a 512-pixel area, offset 511 gives level 255, and
    // offset 512 gives 256, which is outside.
    const int level = int((qint64(x - areaLeft) * 256) / areaWidth);
    return level < 0 || level > 255 ? -1 : level;
}

} // namespace PlotGeometry
