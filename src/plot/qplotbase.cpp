/*
 * Supplies what the plot items share: value bounds that grow as values are stored, the text for a
 * value, point markers and the hit test for the pointer. Subclasses report each new value through
 * the widening methods and let their drawing code leave a painted rectangle in each value. The hit
 * test reads those rectangles, so it finds a value only after a draw has placed it.
 */
#include "qplotbase.h"

#include "drawingutils.h"
#include "qplotaxis.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>

QPlotBase::QPlotBase(const QString &name, const QPen &pen, int type)
    : m_pen(pen)
    , m_name(name)
    , m_type(type)
{
}

void QPlotBase::draw(QPainter &, QPlotAxis *, QPlotAxis *, QPoint, QRect, int, int) { }

// A precision of 2 with an empty format builds "%0.2lf", which turns 3.14159 into 3.14. A value
// flagged to show its own text skips the format altogether.
QString QPlotBase::getValueStringRepr(const PlotValue &value, const QString &format, int precision)
{
    if (value.showText)
        return value.text;
    const QString used = format.isEmpty() ? QString::asprintf("%%0.%dlf", precision) : format;
    return QString::asprintf(used.toLatin1().constData(), value.value);
}

void QPlotBase::drawPointMarker(QPainter &painter, int x, int y, int kind, int size, const QPen &pen,
                                const QBrush &brush, QRect &bounds)
{
    painter.setPen(pen);
    painter.setBrush(brush);
    const int s = size;
    const int h = s / 2;
    // The two-corner QRect includes both corners, so size 4 at x = 10 spans 6 to 13, eight pixels.
    const QRect square(QPoint(x - s, y - s), QPoint(x + s - 1, y + s - 1));
    switch (kind) {
    case 1:
        painter.drawRect(square);
        bounds = square;
        break;
    case 2: {
        // Uses half the size, so at size 4 the diamond reaches only 2 pixels from its centre.
        const QPolygon diamond({ QPoint(x, y - h), QPoint(x + h, y), QPoint(x, y + h), QPoint(x - h, y) });
        painter.drawConvexPolygon(diamond);
        bounds = diamond.boundingRect();
        break;
    }
    case 3: {
        // Fixed offsets: this marker ignores the size argument.
        const QPolygon triangle({ QPoint(x - 4, y + 2), QPoint(x - 1, y - 4), QPoint(x, y - 4),
                                  QPoint(x + 3, y + 2), QPoint(x + 3, y + 3), QPoint(x - 4, y + 3) });
        painter.drawConvexPolygon(triangle);
        bounds = triangle.boundingRect();
        break;
    }
    case 4: {
        const QPolygon triangle({ QPoint(x - h, y - h), QPoint(x + h - 1, y - h), QPoint(x - 1, y + h) });
        painter.drawConvexPolygon(triangle);
        bounds = triangle.boundingRect();
        break;
    }
    case 5:
        // Two adjacent lines each way make the arms two pixels thick, so the ranges run from -s +
        // 1 to +s around the pair.
        painter.drawLine(x, y - s + 1, x, y + s);
        painter.drawLine(x + 1, y - s + 1, x + 1, y + s);
        painter.drawLine(x - s + 1, y, x + s, y);
        painter.drawLine(x - s + 1, y + 1, x + s, y + 1);
        bounds = QRect(QPoint(x - s + 1, y - s + 1), QPoint(x + s - 1, y + s - 1));
        break;
    case 6:
        painter.drawLine(x - s + 1, y - s + 1, x + s, y + s);
        painter.drawLine(x - s + 1, y - h, x + s, y + s - 1);
        painter.drawLine(x - s + 1, y + s, x + s, y - s + 1);
        painter.drawLine(x - s + 1, y + s - 1, x + s, y - h);
        bounds = QRect(QPoint(x - s + 1, y - s + 1), QPoint(x + s - 1, y + s - 1));
        break;
    case 7:
        painter.drawLine(x - s, y - h, x + s, y + h);
        painter.drawLine(x - s, y + h, x + s, y - h);
        painter.drawLine(x, y - s, x, y + s);
        bounds = square;
        break;
    case 8: {
        const QColor c = pen.color();
        const QColor dark = c.darker(200);
        const QColor light = c.lighter(150);
        // The second circle is smaller by one and has the colours swapped, which leaves a rim of
        // the reverse shading. Only the pen's colour counts here, not the brush.
        drawGradientCircle(painter, QPoint(x, y), s, dark, light);
        drawGradientCircle(painter, QPoint(x, y), s - 1, light, dark);
        bounds = square;
        break;
    }
    default:
        painter.drawEllipse(square);
        bounds = square;
        break;
    }
}

void QPlotBase::widenValues(double minValue, double maxValue, bool first)
{
    // The first call must overwrite the default 0 to 1, or values of 5 to 8 would keep 0 in their
    // range. Later calls never narrow the bounds.
    if (first) {
        m_minValue = minValue;
        m_maxValue = maxValue;
        return;
    }
    m_minValue = std::min(m_minValue, minValue);
    m_maxValue = std::max(m_maxValue, maxValue);
}

void QPlotBase::setArgumentBounds(double minArgument, double maxArgument)
{
    m_minArgument = minArgument;
    m_maxArgument = maxArgument;
}

void QPlotBase::widenArguments(double minArgument, double maxArgument, bool first)
{
    if (first) {
        setArgumentBounds(minArgument, maxArgument);
        return;
    }
    m_minArgument = std::min(m_minArgument, minArgument);
    m_maxArgument = std::max(m_maxArgument, maxArgument);
}

// Writes the output only on a hit. The copy takes just the PlotValue part, so a whisker value
// loses its box and whisker extents.
bool QPlotBase::hits(const PlotValue &value, int x, int y, PlotValue &out) const
{
    if (value.rect.isNull() || !value.rect.contains(x, y))
        return false;
    out = value;
    return true;
}

QString QPlotBase::valueText(const PlotValue &value, const QPlotAxis *axis) const
{
    return getValueStringRepr(value, m_valueFormat, axis ? axis->getValuePrecision() : 0);
}

void QPlotBase::drawMarker(QPainter &painter, int x, int y, QRect &bounds) const
{
    // A pen built from the colour alone is solid and one pixel wide, so a thick or dashed item pen
    // does not change the marker outline.
    drawPointMarker(painter, x, y, pointType, pointSize, QPen(m_pen.color()), QBrush(m_pen.color()), bounds);
}
