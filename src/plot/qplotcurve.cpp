/*
 * Paints the legend glyph shared by point series: a line across the middle if lines are shown,
 * with a marker on top if points are shown.
 */
#include "qplotcurve.h"

#include <QPainter>

QPlotCurve::QPlotCurve(const QString &name, const QPen &pen, int type)
    : QPlotBase(name, pen, type)
{
}

void QPlotCurve::drawLegend(QPainter &painter, QRect rect)
{
    const int middle = (rect.top() + rect.bottom()) / 2;
    if (getLinesVisibility()) {
        painter.setPen(m_pen);
        painter.drawLine(rect.left(), middle, rect.right(), middle);
    }
    if (m_pointsVisibility) {
        QRect bounds;
        drawMarker(painter, (rect.left() + rect.right()) / 2, middle, bounds);
    }
}
