/*
 * Stores points with their errors and draws them in the order they were added, each with its line
 * segment, marker, projection, error mark and text as switched on. addPoint normalises the errors
 * first, so the value range it reports includes them. draw works out one pixel position per point,
 * passes the point's rect to the marker code and records where the text went. getPlotValue later
 * tests the same stored points, so it depends on what the last drawing left in them.
 */
#include "qplotpointsarray.h"

#include "drawingutils.h"
#include "plotgeometry.h"
#include "qplotnumericaxis.h"
#include "rasterstamp.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

QPlotPointsArray::QPlotPointsArray(const QString &name, const QPen &pen, const QPen &errorsPen)
    : QPlotCurve(name, pen, PointsType)
    , m_errorsPen(errorsPen)
{
}

void QPlotPointsArray::addPoint(double value, double argument, double upperError, double lowerError,
                                const QMap<QString, QVariant> &data)
{
    // Errors of -1 and -1 become 0 and 0, so no error mark is drawn for the point.
    if (upperError < 0 && lowerError < 0) {
        upperError = lowerError = 0;
    } else if (upperError * lowerError <= 0) {
        // Upper 2 with lower 0 gives 2 and 2, and upper -1 with lower 3 gives 3 and 3. Two
        // positive errors such as 2 and 1 skip this branch and stay different.
        upperError = lowerError = std::max(upperError, lowerError);
    }
    PlotPointsValue point;
    point.value = value;
    point.data = data;
    point.argument = argument;
    point.upperError = upperError;
    point.lowerError = lowerError;
    // Read before the append, because both widen calls need to know whether this is the first
    // point.
    const bool first = m_points.isEmpty();
    widenArguments(argument, argument, first);
    // The range covers the error marks too: value 10 with upper error 2 and lower error 1 widens
    // it to 9 and 12.
    widenValues(value - lowerError, value + upperError, first);
    m_points.append(point);
}

void QPlotPointsArray::removePoint(int index)
{
    if (index >= 0 && index < m_points.size())
        m_points.remove(index);
}

void QPlotPointsArray::clear()
{
    m_points.resize(0);
}

void QPlotPointsArray::setPen(const QPen &pen)
{
    QPlotBase::setPen(pen);
    // Only the colour is taken over; the width and style of the errors pen stay as they were.
    m_errorsPen.setColor(pen.color());
}

namespace {
// Far outside any picture, and far enough from the int limits that a mark's width added to it stays
// in range.
int clampToCanvas(int v)
{
    constexpr int limit = 1 << 24;
    return std::clamp(v, -limit, limit);
}
} // namespace

namespace {

// A value text above its point, moved into the area: below the point when the top edge would cut
// it (a value near the axis end), against the edge when neither place has the room.
QRect pointsValueTextInside(QRect box, const QRect &area, int py, int pointSize)
{
    // For an area from row 0, a point at row 5, size 4 and a text 12 high, the box starts at -11.
    // Below the point it would take rows 9 to 20; if the area ends before row 20, it moves to row
    // 0 instead.
    if (box.top() < area.top()) {
        QRect below = box;
        below.moveTop(py + pointSize);
        box = below.bottom() <= area.bottom() ? below : box.translated(0, area.top() - box.top());
    }
    if (box.bottom() > area.bottom())
        box.moveBottom(area.bottom());
    // Checked after the bottom edge, so a text taller than the area lines up with the top.
    if (box.top() < area.top())
        box.moveTop(area.top());
    if (box.right() > area.right())
        box.moveRight(area.right());
    // Checked after the right edge, so a text wider than the area keeps its beginning visible.
    if (box.left() < area.left())
        box.moveLeft(area.left());
    return box;
}

} // namespace

void QPlotPointsArray::draw(QPainter &painter, QPlotAxis *xAxis, QPlotAxis *yAxis, QPoint, QRect area, int,
                            int)
{
    if (!xAxis || !yAxis || yAxis->getType() != QPlotAxis::NumericAxis || m_points.isEmpty())
        return;
    const auto *y = static_cast<const QPlotNumericAxis *>(yAxis);
    const double a = y->getStart();
    const double b = y->getEnd();
    // The error marks below divide by b - a, which must not be zero.
    if (a == b)
        return;
    const bool xSymbolic = xAxis->getType() == QPlotAxis::SymbolicAxis;
    const auto *xNumeric = xSymbolic ? nullptr : static_cast<const QPlotNumericAxis *>(xAxis);
    const int xMarks = xAxis->getMarksNumber();
    const int h = area.height();
    bool havePrevious = false;
    QPoint previous;
    bool haveErrorMark = false;
    int lastErrorX = 0;
    // Built once: the painter skips a pen or brush equal to its current one, and a brush counts as
    // equal only when it is the same object.
    const QPen markerPen(m_pen.color());
    const QBrush markerBrush(m_pen.color());
    // One stamp serves all points of this drawing, as shape, size and colour are the same for
    // each. When it is not usable, drawPointMarker takes over with the pen and brush above.
    const MarkerStamp stamp(painter, pointType, pointSize, m_pen.color());
    const bool fillErrorMarks = RasterStamp::exactOn(painter) && RasterStamp::isPlainLinePen(m_errorsPen);
    const QColor errorsColor = m_errorsPen.color();
    // Gives every point an empty rectangle, so the indexes match m_points and a point without a
    // text does not keep its place from the drawing before.
    m_valueTextRects.fill(QRect(), m_points.size());
    for (int i = 0; i < m_points.size(); ++i) {
        if (xSymbolic && i >= xMarks)
            break;
        PlotPointsValue &point = m_points[i];
        const int px = xSymbolic
            ? PlotGeometry::symbolicX(area, xMarks, i)
            : PlotGeometry::numericX(area, xNumeric->getStart(), xNumeric->getEnd(), point.argument);
        // Only values within the axis range are pulled into the area below, whichever end is
        // greater. Others keep their row, and area.contains decides whether they get a marker.
        int py = PlotGeometry::numericY(area, a, b, point.value);
        // A value on the axis's end, or within a pixel of it, maps to the row just outside the
        // area: it lies on the axis and is drawn on its edge.
        if (point.value >= qMin(a, b) && point.value <= qMax(a, b))
            py = qBound(area.top(), py, area.bottom());
        // Drawn before this point's marker, which therefore covers the end of the segment.
        if (havePrevious && getLinesVisibility()) {
            painter.setPen(m_pen);
            painter.drawLine(previous, QPoint(px, py));
        }
        if (m_pointsVisibility && area.contains(px, py)) {
            if (stamp.isUsable())
                stamp.draw(painter, px, py, point.rect);
            else
                drawPointMarker(painter, px, py, pointType, pointSize, markerPen, markerBrush, point.rect);
        }
        if (m_projectionsVisibility) {
            painter.setPen(markerPen);
            painter.drawLine(px, py, px, area.bottom());
        }
        const bool hasErrors = std::fabs(point.upperError) > 1e-12 || std::fabs(point.lowerError) > 1e-12;
        // Distances count from the last mark drawn, not from the last point. With an interval of
        // 10 and points at x 0, 4, 9 and 12, the marks appear at 0 and 12.
        if (m_errorsVisibility && hasErrors
            && (m_errorMarksInterval <= 0 || !haveErrorMark
                || std::abs(px - lastErrorX) >= m_errorMarksInterval)) {
            // With height 200, an axis from 0 to 50, py 100 and errors 5 and 2, top is 100 - 200 *
            // 5 / 50 = 80 and down is 200 * 2 / 50 + 100 = 108.
            const int top = PlotGeometry::truncToInt(py - h * point.upperError / (b - a));
            const int down = PlotGeometry::truncToInt(h * point.lowerError / (b - a) + py);
            if (fillErrorMarks) {
                // Both strokes start at the point, so together they are one column.
                const int x = clampToCanvas(px);
                // On an axis whose start is above its end, b - a is negative and top lies below
                // the point, so the column's ends have to be sorted.
                const int y0 = clampToCanvas(std::min({ py, top, down }));
                const int y1 = clampToCanvas(std::max({ py, top, down }));
                painter.fillRect(QRect(QPoint(x, y0), QPoint(x, y1)), errorsColor);
                // A rectangle built from two corner points includes both, so the cap is 7 pixels
                // wide and 1 high.
                painter.fillRect(QRect(QPoint(x - 3, clampToCanvas(top)), QPoint(x + 3, clampToCanvas(top))),
                                 errorsColor);
                painter.fillRect(
                    QRect(QPoint(x - 3, clampToCanvas(down)), QPoint(x + 3, clampToCanvas(down))),
                    errorsColor);
            } else {
                const QLine marks[] = { QLine(px, py, px, top), QLine(px - 3, top, px + 3, top),
                                        QLine(px, py, px, down), QLine(px - 3, down, px + 3, down) };
                painter.setPen(m_errorsPen);
                painter.drawLines(marks, 4);
            }
            haveErrorMark = true;
            lastErrorX = px;
        }
        if (m_showValues) {
            const QString text = valueText(point, yAxis);
            const QSize size = getFontSize(painter.fontMetrics(), text);
            painter.setPen(m_pen);
            QRect box(px - size.width() / 2, py - (size.height() + pointSize), size.width(),
                      painter.fontMetrics().height());
            if (m_valuesInsideArea)
                box = pointsValueTextInside(box, area, py, pointSize);
            drawCenteredText(painter, box.x(), box.y(), box.width(), text);
            m_valueTextRects[i] = box;
        }
        // Set even for a point outside the area, so the line still leads to it and on from it.
        previous = QPoint(px, py);
        havePrevious = true;
    }
}

bool QPlotPointsArray::getPlotValue(int x, int y, PlotValue &out) const
{
    if (!hoverable)
        return false;
    // Stops at the first match in stored order, so the earlier of two overlapping points is
    // reported.
    return std::any_of(m_points.cbegin(), m_points.cend(),
                       [&](const PlotPointsValue &p) { return hits(p, x, y, out); });
}
