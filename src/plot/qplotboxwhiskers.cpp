/*
 * Stores box-and-whisker values and paints them along whichever axis is symbolic, scaled by the
 * numeric one. Drawing picks the vertical or horizontal routine, which skips empty slots, then
 * paints box, whiskers, centre dot and optional text in that order. Each painted box leaves its
 * rectangle in the stored value, and the pointer lookup searches those rectangles. Boxes, lines
 * and dots, in the plot and in the legend, go through three virtual primitives that a subclass can
 * override to change their look.
 */
#include "qplotboxwhiskers.h"

#include "drawingutils.h"
#include "plotgeometry.h"
#include "qplotnumericaxis.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

QPlotBoxWhiskers::QPlotBoxWhiskers(const QString &name, const QPen &pen)
    : QPlotBase(name, pen, BarsType)
{
}

// The four extents are distances from the centre, not positions on the axis. Value 10 with box
// extents 3 up and 2 down and whisker extents 5 up and 4 down widens the bounds by 6 to 15.
void QPlotBoxWhiskers::addPoint(double value, double upperBox, double lowerBox, double upperWhisker,
                                double lowerWhisker, const QColor &color, const QMap<QString, QVariant> &data)
{
    PlotWhiskerValue box;
    box.value = value;
    box.color = color;
    box.data = data;
    box.upperBox = upperBox;
    box.lowerBox = lowerBox;
    box.upperWhisker = upperWhisker;
    box.lowerWhisker = lowerWhisker;
    // Must be read before the append, after which the list is never empty.
    const bool first = m_points.isEmpty();
    m_points.append(box);
    setArgumentBounds(0, first ? 0 : double(m_points.size()));
    // Taking the larger extent lets a whisker of -1, meaning none, give way to a box extent of 2.
    widenValues(value - std::max(lowerWhisker, lowerBox), value + std::max(upperWhisker, upperBox), first);
}

void QPlotBoxWhiskers::drawRectangle(QPainter &painter, QRect rect)
{
    painter.drawRect(rect);
}

void QPlotBoxWhiskers::drawLine(QPainter &painter, int x1, int y1, int x2, int y2)
{
    painter.drawLine(x1, y1, x2, y2);
}

void QPlotBoxWhiskers::drawCircle(QPainter &painter, int x, int y, int radius)
{
    // Radius 3 gives a rectangle from x - 3 to x + 2, six pixels wide.
    painter.drawEllipse(QRect(QPoint(x - radius, y - radius), QPoint(x + radius - 1, y + radius - 1)));
}

void QPlotBoxWhiskers::drawLegend(QPainter &painter, QRect rect)
{
    painter.setPen(m_pen);
    painter.setBrush(QBrush(m_pen.color()));
    const int l = rect.left();
    const int t = rect.top();
    const int r = rect.right();
    const int b = rect.bottom();
    // The glyph is a horizontal box over the middle half. For a rect from 0 to 19, q is 5, the box
    // spans 5 to 14 and the whiskers fill the rest out to both edges.
    const int q = (r - l + 1) / 4;
    const int m = (t + b) / 2;
    drawRectangle(painter, QRect(QPoint(l + q, t + 1), QPoint(r - q, b - 1)));
    drawLine(painter, r, t, r, b);
    drawLine(painter, r - q, m, r, m);
    drawLine(painter, l, t, l, b);
    drawLine(painter, l, m, l + q, m);
    drawCircle(painter, (l + r) / 2, m, 3);
}

// Needs exactly one symbolic axis; with two symbolic or two numeric axes nothing is painted. This
// check is also what allows the two routines to cast the other axis to a numeric one.
void QPlotBoxWhiskers::draw(QPainter &painter, QPlotAxis *xAxis, QPlotAxis *yAxis, QPoint, QRect area,
                            int sameTypeCount, int sameTypeIndex)
{
    if (!xAxis || !yAxis)
        return;
    painter.setPen(m_pen);
    const bool xSymbolic = xAxis->getType() == QPlotAxis::SymbolicAxis;
    const bool ySymbolic = yAxis->getType() == QPlotAxis::SymbolicAxis;
    if (xSymbolic && !ySymbolic)
        drawVertical(painter, yAxis, area, xAxis->getMarksNumber(), sameTypeCount, sameTypeIndex);
    else if (!xSymbolic && ySymbolic)
        drawHorizontal(painter, xAxis, area, yAxis->getMarksNumber(), sameTypeCount, sameTypeIndex);
}

namespace {
bool boxWhiskersIsNull(const PlotWhiskerValue &v)
{
    // Doubles near 9.9e100 lie much further apart than 1e-12, so this amounts to an exact match
    // with the marker value.
    return std::fabs(v.value - QPlotBoxWhiskers::c_NULL_VALUE) <= 1e-12;
}
bool boxWhiskersHasBox(const PlotWhiskerValue &v)
{
    // One negative extent hides the whole box, while zero still counts and gives a box edge at the
    // centre value.
    return v.upperBox >= 0 && v.lowerBox >= 0;
}
bool boxWhiskersHasWhiskers(const PlotWhiskerValue &v)
{
    return v.upperWhisker >= 0 && v.lowerWhisker >= 0;
}
} // namespace

void QPlotBoxWhiskers::drawVertical(QPainter &painter, const QPlotAxis *yAxis, QRect area, int xMarks,
                                    int count, int position)
{
    const auto *y = static_cast<const QPlotNumericAxis *>(yAxis);
    const double a = y->getStart();
    const double b = y->getEnd();
    // A range of zero length offers no scale to place values on.
    if (a == b)
        return;
    const int y2 = area.bottom();
    // Offsets are measured up from the bottom of the area, while y grows downwards, so callers
    // subtract them from y2.
    auto pos = [&](double u) { return PlotGeometry::axisOffset(a, b, area.height(), u); };
    // Values beyond the last mark have no slot and are not painted.
    for (int i = 0; i < m_points.size() && i < xMarks; ++i) {
        PlotWhiskerValue &v = m_points[i];
        if (boxWhiskersIsNull(v))
            continue;
        const PlotGeometry::BoxPlace place
            = PlotGeometry::verticalBox(area, xMarks, i, count, position, m_minimalProportion);
        const int c = place.centre;
        const int d = place.width;
        painter.setPen(QPen(v.color.isValid() ? v.color : QColor(Qt::black)));
        painter.setBrush(Qt::NoBrush);
        const int m = y2 - pos(v.value);
        const bool hasBox = boxWhiskersHasBox(v);
        int top = 0;
        int bottom = 0;
        if (hasBox) {
            top = y2 - pos(v.value + v.upperBox);
            bottom = y2 - pos(v.value - v.lowerBox);
            // Kept for the hit test; a value painted without a box gets no rectangle here. With c
            // = 50 and d = 11 the box runs from 45 to 55.
            v.rect = QRect(QPoint(c - d / 2, top), QPoint(c - d / 2 + d - 1, bottom));
            drawRectangle(painter, v.rect);
            drawLine(painter, c - d / 2, m, c + d / 2, m);
        }
        if (boxWhiskersHasWhiskers(v)) {
            // The value's pen comes back after the whiskers because the centre dot is outlined
            // with it.
            const QPen previous = painter.pen();
            painter.setPen(QPen(whiskersColor.isValid() ? whiskersColor : QColor(Qt::black)));
            const int up = y2 - pos(v.value + v.upperWhisker);
            const int down = y2 - pos(v.value - v.lowerWhisker);
            const int q = d / 4;
            // A whisker that ends on the box edge would have its cap hidden in the outline, so the
            // cap moves out: with top and up both 40 it is drawn at 39.
            const int capUp = hasBox && up == top ? top - 1 : up;
            drawLine(painter, c - q, capUp, c + q, capUp);
            if (hasBox && up < top)
                drawLine(painter, c, up, c, top - 1);
            // Two rows here, not one, because drawRect with a one-pixel pen paints the lower
            // outline at bottom + 1. For a bottom of 80 the first free row is 82.
            const int capDown = hasBox && down == bottom ? bottom + 2 : down;
            drawLine(painter, c - q, capDown, c + q, capDown);
            if (hasBox && down > bottom)
                drawLine(painter, c, down, c, bottom + 2);
            // Without a box, or when a whisker ends inside it, one line joins both ends. With top
            // 40, bottom 80, up 50 and down 90, it runs from 90 to 50 through the box.
            if (!hasBox || up > top || down < bottom)
                drawLine(painter, c, down, c, up);
            painter.setPen(previous);
        }
        painter.setBrush(QBrush(v.color.isValid() ? v.color : QColor(Qt::black)));
        drawCircle(painter, c, m, 3);
        if (m_showValues)
            drawValueText(painter, v, yAxis, c, m);
    }
}

void QPlotBoxWhiskers::drawHorizontal(QPainter &painter, const QPlotAxis *xAxis, QRect area, int yMarks,
                                      int count, int position)
{
    const auto *x = static_cast<const QPlotNumericAxis *>(xAxis);
    const double a = x->getStart();
    const double b = x->getEnd();
    if (a == b)
        return;
    const int x1 = area.left();
    // Offsets grow with x from the left edge, so here they are added.
    auto pos = [&](double u) { return PlotGeometry::axisOffset(a, b, area.width(), u); };
    for (int i = 0; i < m_points.size() && i < yMarks; ++i) {
        PlotWhiskerValue &v = m_points[i];
        if (boxWhiskersIsNull(v))
            continue;
        const PlotGeometry::BoxPlace place
            = PlotGeometry::horizontalBox(area, yMarks, i, count, position, m_minimalProportion);
        const int r = place.centre;
        const int d = place.width;
        // Horizontal boxes are drawn unfilled in the item pen, like the vertical ones.
        painter.setPen(m_pen);
        painter.setBrush(Qt::NoBrush);
        const int mx = x1 + pos(v.value);
        const bool hasBox = boxWhiskersHasBox(v);
        int lf = 0;
        int rt = 0;
        if (hasBox) {
            lf = x1 + pos(v.value - v.lowerBox);
            rt = x1 + pos(v.value + v.upperBox);
            // The box is d pixels tall and centred on the row r, with its left and right edges
            // taken from the value axis.
            v.rect = QRect(QPoint(lf, r - d / 2), QPoint(rt, r - d / 2 + d - 1));
            drawRectangle(painter, v.rect);
            drawLine(painter, mx, r - d / 2, mx, r + d / 2);
        }
        if (boxWhiskersHasWhiskers(v)) {
            const QPen previous = painter.pen();
            painter.setPen(QPen(whiskersColor.isValid() ? whiskersColor : QColor(Qt::black)));
            const int lw = x1 + pos(v.value - v.lowerWhisker);
            const int uw = x1 + pos(v.value + v.upperWhisker);
            const int q = d / 4;
            drawLine(painter, lw, r - q, lw, r + q);
            if (hasBox && lw < lf)
                drawLine(painter, lw, r, lf, r);
            drawLine(painter, uw, r - q, uw, r + q);
            if (hasBox && uw > rt)
                drawLine(painter, uw, r, rt, r);
            // The full line is left out only if there is a box and both whiskers reach past it. A
            // whisker that ends on an edge or inside the box therefore gets a line through it.
            if (!(hasBox && uw > rt && lw < lf))
                drawLine(painter, lw, r, uw, r);
            painter.setPen(previous);
        }
        // Only the dot's fill takes the value's own colour; its outline stays in the restored item
        // pen.
        painter.setBrush(QBrush(v.color.isValid() ? v.color : QColor(Qt::black)));
        drawCircle(painter, mx, r, 3);
        if (m_showValues)
            drawValueText(painter, v, xAxis, mx, r);
    }
}

void QPlotBoxWhiskers::drawValueText(QPainter &painter, const PlotValue &value, const QPlotAxis *axis,
                                     int centre, int level)
{
    const QString text = valueText(value, axis);
    const QSize size = getFontSize(painter.fontMetrics(), text);
    const QPen previous = painter.pen();
    painter.setPen(QPen(whiskersColor.isValid() ? whiskersColor : QColor(Qt::black)));
    // Lifts the text by its height plus the marker size: height 12 and size 4 at level 100 give a
    // top of 84.
    drawCenteredText(painter, centre - size.width() / 2, level - (size.height() + pointSize), size.width(),
                     text);
    painter.setPen(previous);
}

bool QPlotBoxWhiskers::getPlotValue(int x, int y, PlotValue &out) const
{
    if (!hoverable)
        return false;
    // Stops at the first hit, so where boxes overlap the value added earlier wins. The output is
    // filled by the hit test itself.
    return std::any_of(m_points.cbegin(), m_points.cend(),
                       [&](const PlotWhiskerValue &p) { return hits(p, x, y, out); });
}
