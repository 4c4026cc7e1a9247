/*
 * Keeps one value per mark of a symbolic axis and paints each as a bar. Drawing asks the geometry
 * helpers for the bar's rectangle, stores it in the value and passes it to the virtual drawBar,
 * then adds the value text if wanted; with two symbolic axes it paints the rectangle directly,
 * without text. The pointer lookup later searches the stored rectangles, so it depends on an
 * earlier draw.
 */
#include "qplothistogram.h"

#include "drawingutils.h"
#include "plotgeometry.h"
#include "qplotnumericaxis.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

QPlotHistogram::QPlotHistogram(const QString &name, const QPen &pen, const QBrush &brush,
                               ValueAlignType valueAlignType)
    : QPlotBase(name, pen, BarsType)
    , m_brush(brush)
    , m_valueAlignType(valueAlignType)
{
}

void QPlotHistogram::addPoint(double value, const QColor &color, const QMap<QString, QVariant> &data)
{
    PlotValue v;
    v.value = value;
    v.color = color;
    v.data = data;
    // Taken before the append, so that the first value replaces the default bounds instead of
    // widening them.
    const bool first = m_points.isEmpty();
    m_points.append(v);
    setArgumentBounds(0, first ? 0 : double(m_points.size()));
    widenValues(value, value, first);
}

// An index out of range is ignored. Colour and data are replaced too, so leaving them out resets
// them to their defaults.
void QPlotHistogram::setPoint(int index, double value, const QColor &color,
                              const QMap<QString, QVariant> &data)
{
    if (index < 0 || index >= m_points.size())
        return;
    PlotValue &v = m_points[index];
    v.value = value;
    v.color = color;
    v.data = data;
    // The old value stays within the bounds: changing 50 to 5 in a list whose maximum is 50 leaves
    // the maximum at 50.
    widenValues(value, value, false);
}

void QPlotHistogram::drawLegend(QPainter &painter, QRect rect)
{
    painter.setPen(m_pen);
    painter.setBrush(m_brush);
    painter.drawRect(QRect(QPoint(rect.left(), rect.top() + 1), QPoint(rect.right(), rect.bottom() - 1)));
}

void QPlotHistogram::draw(QPainter &painter, QPlotAxis *xAxis, QPlotAxis *yAxis, QPoint axisPositions,
                          QRect area, int sameTypeCount, int sameTypeIndex)
{
    if (!xAxis || !yAxis)
        return;
    painter.setPen(m_pen);
    painter.setBrush(m_brush);
    const bool xSymbolic = xAxis->getType() == QPlotAxis::SymbolicAxis;
    const bool ySymbolic = yAxis->getType() == QPlotAxis::SymbolicAxis;
    const int xMarks = xAxis->getMarksNumber();
    const int yMarks = yAxis->getMarksNumber();
    // The symbolic axis sets the number of slots, X first if both are symbolic. With two numeric
    // axes the loop runs but no branch paints.
    const int categories = xSymbolic ? xMarks : yMarks;
    for (int i = 0; i < m_points.size() && i < categories; ++i) {
        PlotValue &v = m_points[i];
        // The tolerance is far below the spacing of doubles of this size, so only the marker value
        // itself is skipped.
        if (std::fabs(v.value - c_NULL_VALUE) <= 1e-12)
            continue;
        if (xSymbolic && ySymbolic) {
            // The value acts as a row number on the Y marks here, and the bar ignores the value's
            // own colour.
            const QRect bar
                = PlotGeometry::markBar(area, xMarks, i, sameTypeCount, sameTypeIndex, yMarks, v.value);
            if (bar.isNull())
                continue;
            painter.setPen(m_pen);
            painter.setBrush(m_brush);
            painter.drawRect(bar);
            v.rect = bar;
        } else if (xSymbolic) {
            // The cast relies on every axis that is not symbolic being a numeric one.
            const auto *y = static_cast<const QPlotNumericAxis *>(yAxis);
            const QRect bar = PlotGeometry::verticalBar(area, xMarks, i, sameTypeCount, sameTypeIndex,
                                                        m_minimalProportion, v.value, y->getStart(),
                                                        y->getEnd(), axisPositions.x(), yMarks);
            if (bar.isNull())
                continue;
            v.rect = bar;
            drawBarAndValue(painter, bar, v, yAxis->getValuePrecision(), m_showValues);
        } else if (ySymbolic) {
            const auto *x = static_cast<const QPlotNumericAxis *>(xAxis);
            const QRect bar = PlotGeometry::horizontalBar(area, yMarks, i, sameTypeCount, sameTypeIndex,
                                                          m_minimalProportion, v.value, x->getStart(),
                                                          x->getEnd(), axisPositions.y(), xMarks);
            if (bar.isNull())
                continue;
            v.rect = bar;
            drawRotatedBarAndValue(painter, bar, v, xAxis->getValuePrecision(), m_showValues);
        }
    }
}

bool QPlotHistogram::getPlotValue(int x, int y, PlotValue &out) const
{
    if (!hoverable)
        return false;
    // The first value hit ends the search, and the hit test has then already filled the output.
    return std::any_of(m_points.cbegin(), m_points.cend(),
                       [&](const PlotValue &p) { return hits(p, x, y, out); });
}

void QPlotHistogram::drawBar(QPainter &painter, QRect rect, const PlotValue &value)
{
    // An own colour gives a solid bar and drops the item's brush pattern. The other branch must
    // set pen and brush again, because the bar before may have left its colour in the painter.
    if (value.color.isValid()) {
        painter.setPen(QPen(value.color));
        painter.setBrush(QBrush(value.color));
    } else {
        painter.setPen(m_pen);
        painter.setBrush(m_brush);
    }
    painter.drawRect(rect);
}

void QPlotHistogram::drawBarAndValue(QPainter &painter, QRect rect, const PlotValue &value, int precision,
                                     bool show)
{
    drawBar(painter, rect, value);
    if (!show)
        return;
    const QString text = getValueStringRepr(value, m_valueFormat, precision);
    const QFontMetrics metrics = painter.fontMetrics();
    const int h = metrics.height();
    const int w = getFontSize(metrics, text).width();
    // The text goes inside only if the bar is more than 10 pixels taller than it. With a text
    // height of 14, a bar 20 tall gets it above, at top - 18, while a bar from 100 to 139 gets it
    // inside, at 119 - 7 = 112.
    const int top = (h + 10 >= rect.height() || m_alwaysAboveValues)
        ? rect.top() - h - 4
        : (rect.top() + rect.bottom()) / 2 - h / 2;
    const QPen previous = painter.pen();
    // A bar with its own colour leaves that colour in the pen, and text in it would vanish against
    // the solid fill.
    painter.setPen(m_pen);
    drawCenteredText(painter, (rect.left() + rect.right()) / 2 - w / 2, top, w, text);
    painter.setPen(previous);
}

void QPlotHistogram::drawRotatedBarAndValue(QPainter &painter, QRect rect, const PlotValue &value,
                                            int precision, bool show)
{
    drawBar(painter, rect, value);
    if (!show)
        return;
    const QString text = getValueStringRepr(value, m_valueFormat, precision);
    const QSize size = getFontSize(painter.fontMetrics(), text);
    // Centres the text vertically: for rows 100 to 119 and a height of 14 the top is 100 + 6 / 2 =
    // 103.
    const int top = rect.top() + (rect.bottom() - size.height() - rect.top() + 1) / 2;
    // The text itself is not rotated. At 30 pixels wide it is centred in a bar of 41 or more; in a
    // bar of 40 it moves 4 pixels past the right edge. The always-above setting has no effect
    // here.
    if (size.width() + 10 < rect.width())
        drawCenteredText(painter, rect.left(), top, rect.width(), text);
    else
        drawCenteredText(painter, rect.right() + 4, top, size.width(), text);
}
