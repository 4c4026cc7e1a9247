/*
 * Places several values in one column at a shared x and links the columns by a line through the
 * average of their pixel rows. addPoint builds a column from the values and reports its least and
 * greatest to widenValues before storing it. draw needs a numeric Y axis with a non-empty range
 * and hands the rect of a stored value to drawMarker. getPlotValue searches the same stored
 * values, column by column, and stops at the first that hits accepts.
 */
#include "qplotmultipointsarray.h"

#include "drawingutils.h"
#include "plotgeometry.h"
#include "qplotnumericaxis.h"

#include <QPainter>

#include <algorithm>

QPlotMultiPointsArray::QPlotMultiPointsArray(const QString &name, const QPen &pen)
    : QPlotCurve(name, pen, PointsType)
{
}

void QPlotMultiPointsArray::addPoint(const QVector<double> &values,
                                     const QVector<QMap<QString, QVariant>> &data)
{
    PlotMultiPointsValue column;
    for (int j = 0; j < values.size(); ++j) {
        PlotValue v;
        v.value = values[j];
        if (j < data.size())
            v.data = data[j];
        column.values.append(v);
    }
    double least = 0;
    double greatest = 0;
    if (!values.isEmpty()) {
        least = *std::min_element(values.cbegin(), values.cend());
        greatest = *std::max_element(values.cbegin(), values.cend());
    }
    // The emptiness test has to come before the append, since it tells widenValues whether this is
    // the first column. Values 3, 7 and 5 are passed on as 3 and 7.
    widenValues(least, greatest, m_points.isEmpty());
    m_points.append(column);
}

void QPlotMultiPointsArray::draw(QPainter &painter, QPlotAxis *xAxis, QPlotAxis *yAxis, QPoint, QRect area,
                                 int, int)
{
    if (!xAxis || !yAxis || yAxis->getType() != QPlotAxis::NumericAxis || m_points.isEmpty())
        return;
    const auto *y = static_cast<const QPlotNumericAxis *>(yAxis);
    if (y->getStart() == y->getEnd())
        return;
    const bool xSymbolic = xAxis->getType() == QPlotAxis::SymbolicAxis;
    const int xMarks = xAxis->getMarksNumber();
    bool havePrevious = false;
    QPoint previous;
    for (int i = 0; i < m_points.size(); ++i) {
        // Columns past the last mark have no cell: with 3 marks and 5 columns, the last two are
        // not drawn.
        if (xSymbolic && i >= xMarks)
            break;
        int px = 0;
        if (xSymbolic) {
            px = PlotGeometry::symbolicX(area, xMarks, i);
        } else {
            const auto *x = static_cast<const QPlotNumericAxis *>(xAxis);
            px = PlotGeometry::numericX(area, x->getStart(), x->getEnd(), 0);
        }
        PlotMultiPointsValue &column = m_points[i];
        // Adds up the rows of all values in the column, including those whose marker falls outside
        // the area.
        qint64 sum = 0;
        for (PlotValue &v : column.values) {
            const int py = PlotGeometry::numericY(area, y->getStart(), y->getEnd(), v.value);
            sum += py;
            if (m_pointsVisibility && area.contains(px, py))
                drawMarker(painter, px, py, v.rect);
            if (m_showValues) {
                const QString text = valueText(v, yAxis);
                const QSize size = getFontSize(painter.fontMetrics(), text);
                painter.setPen(m_pen);
                drawCenteredText(painter, px - size.width() / 2, py - (size.height() + pointSize),
                                 size.width(), text);
            }
        }
        // Prevents a division by zero below. previous stays as it was, so the line runs from the
        // column before the empty one to the column after it.
        if (column.values.isEmpty())
            continue;
        // Integer division drops the fraction: rows 10, 15 and 18 add up to 43 and give 14.
        const QPoint mean(px, int(sum / column.values.size()));
        if (havePrevious && getLinesVisibility()) {
            painter.setPen(m_pen);
            painter.drawLine(previous, mean);
        }
        previous = mean;
        havePrevious = true;
    }
}

bool QPlotMultiPointsArray::getPlotValue(int x, int y, PlotValue &out) const
{
    if (!hoverable)
        return false;
    for (const PlotMultiPointsValue &column : m_points) {
        for (const PlotValue &v : column.values) {
            if (hits(v, x, y, out))
                return true;
        }
    }
    return false;
}
