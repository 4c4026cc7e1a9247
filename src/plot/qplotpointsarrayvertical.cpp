/*
 * Draws one value per index, where a symbolic axis supplies the position from the index and a
 * numeric axis from the value. This lets the same code draw a profile along either direction. draw
 * makes two passes: the first draws lines, projections and texts and collects the marker
 * positions, the second draws the markers over them. Gaps are stored as NaN entries, so they use
 * up an index without being drawn.
 */
#include "qplotpointsarrayvertical.h"

#include "drawingutils.h"
#include "plotgeometry.h"
#include "qplotnumericaxis.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

QPlotPointsArrayVertical::QPlotPointsArrayVertical(const QString &name, const QPen &pen)
    : QPlotCurve(name, pen, PointsType)
{
}

void QPlotPointsArrayVertical::addPoint(double value, const QMap<QString, QVariant> &data,
                                        const QString &label)
{
    PlotValue v;
    v.value = value;
    v.data = data;
    // Without a label, text and showText keep the defaults of PlotValue.
    if (!label.isEmpty()) {
        v.text = label;
        v.showText = true;
    }
    widenValues(value, value, m_points.isEmpty());
    m_points.append(v);
}

void QPlotPointsArrayVertical::addGap()
{
    PlotValue v;
    // NaN is how draw recognises the gap. widenValues is not called, so a gap leaves the value
    // range alone.
    v.value = std::numeric_limits<double>::quiet_NaN();
    m_points.append(v);
}

void QPlotPointsArrayVertical::removePoint(int index)
{
    if (index >= 0 && index < m_points.size())
        m_points.remove(index);
}

namespace {
// Position of value i along one axis: its cell on a symbolic axis, its number on a numeric one.
int verticalArrayCoordinate(const QPlotAxis *axis, const QRect &area, int index, double value,
                            bool horizontal)
{
    // For value 7 at index 2, a symbolic axis uses cell 2 and ignores the 7, while a numeric axis
    // uses the 7 and ignores the index.
    if (axis->getType() == QPlotAxis::SymbolicAxis) {
        return horizontal ? PlotGeometry::symbolicX(area, axis->getMarksNumber(), index)
                          : PlotGeometry::symbolicY(area, axis->getMarksNumber(), index);
    }
    const auto *numeric = static_cast<const QPlotNumericAxis *>(axis);
    return horizontal ? PlotGeometry::numericX(area, numeric->getStart(), numeric->getEnd(), value)
                      : PlotGeometry::numericY(area, numeric->getStart(), numeric->getEnd(), value);
}
} // namespace

void QPlotPointsArrayVertical::draw(QPainter &painter, QPlotAxis *xAxis, QPlotAxis *yAxis, QPoint, QRect area,
                                    int, int)
{
    // A numeric axis reports at least 2 marks, so the mark checks catch a symbolic axis without
    // labels, which has no cell to offer.
    if (!xAxis || !yAxis || m_points.isEmpty() || xAxis->getMarksNumber() <= 0
        || yAxis->getMarksNumber() <= 0)
        return;
    const bool xSymbolic = xAxis->getType() == QPlotAxis::SymbolicAxis;
    const int xMarks = xAxis->getMarksNumber();
    // Pairs of point index and pixel position; the index leads the second pass back to the stored
    // value.
    QVector<QPair<int, QPoint>> markers;
    bool havePrevious = false;
    QPoint previous;
    for (int i = 0; i < m_points.size(); ++i) {
        if (xSymbolic && i >= xMarks)
            break;
        const PlotValue &v = m_points[i];
        // Skipping before previous is set makes the line join the values on both sides of the gap.
        // Infinite values are skipped in the same way.
        if (!std::isfinite(v.value))
            continue; // a gap: its row stays empty
        const QPoint p(verticalArrayCoordinate(xAxis, area, i, v.value, true),
                       verticalArrayCoordinate(yAxis, area, i, v.value, false));
        if (havePrevious && getLinesVisibility()) {
            painter.setPen(m_pen);
            painter.drawLine(previous, p);
        }
        // Collected without looking at the area; the second pass leaves out positions outside it.
        if (m_pointsVisibility)
            markers.append({ i, p });
        if (m_projectionsVisibility) {
            painter.setPen(QPen(m_pen.color()));
            painter.drawLine(p.x(), p.y(), p.x(), area.bottom());
        }
        if (m_showValues) {
            const QString text = valueText(v, yAxis);
            const QSize size = getFontSize(painter.fontMetrics(), text);
            painter.setPen(m_pen);
            drawCenteredText(painter, p.x() - size.width() / 2, p.y() - (size.height() + pointSize),
                             size.width(), text);
        }
        previous = p;
        havePrevious = true;
    }
    // Runs after the whole first pass, since a marker drawn there would be crossed by the segment
    // leading to the next value. m_points must not change between the passes, or the indexes would
    // no longer fit.
    for (const auto &marker : markers) {
        if (area.contains(marker.second))
            drawMarker(painter, marker.second.x(), marker.second.y(), m_points[marker.first].rect);
    }
}

bool QPlotPointsArrayVertical::getPlotValue(int x, int y, PlotValue &out) const
{
    if (!hoverable)
        return false;
    return std::any_of(m_points.cbegin(), m_points.cend(),
                       [&](const PlotValue &p) { return hits(p, x, y, out); });
}
