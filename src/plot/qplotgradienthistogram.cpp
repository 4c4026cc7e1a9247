/*
 * Replaces the plain bar of the histogram with a two-colour gradient, for the legend as well as
 * the plot. The base class still places the bars and writes the values.
 */
#include "qplotgradienthistogram.h"

#include "drawingutils.h"

#include <QPainter>

// The black pen and crossed brush still show when both axes are symbolic, since the base then
// paints its bars without calling drawBar.
QPlotGradientHistogram::QPlotGradientHistogram(const QString &name, const QColor &firstColor,
                                               const QColor &secondColor, ValueAlignType valueAlignType)
    : QPlotHistogram(name, QPen(Qt::black), QBrush(Qt::black, Qt::DiagCrossPattern), valueAlignType)
    , m_firstColor(firstColor)
    , m_secondColor(secondColor)
{
}

void QPlotGradientHistogram::setColors(const QColor &first, const QColor &second)
{
    m_firstColor = first;
    m_secondColor = second;
}

void QPlotGradientHistogram::drawLegend(QPainter &painter, QRect rect)
{
    drawBar(painter, rect, PlotValue());
}

void QPlotGradientHistogram::drawBar(QPainter &painter, QRect rect, const PlotValue &value)
{
    // Restored at the end because drawRotatedBarAndValue writes its text with whatever pen this
    // call leaves.
    const QPen pen = painter.pen();
    const QBrush brush = painter.brush();
    QColor c1 = m_firstColor;
    QColor c2 = m_secondColor;
    if (value.color.isValid()) {
        c1 = value.color;
        c2 = value.color.darker(200);
    }
    // Also met by a black value, since black darkened is still black.
    if (c1 == c2) {
        painter.fillRect(rect, c1);
    } else {
        drawGradientRect(painter, rect, c2, c1, Qt::transparent);
        drawGradientRect(painter, rect.adjusted(1, 1, -1, -1), c1, c2, Qt::transparent);
    }
    painter.setPen(pen);
    painter.setBrush(brush);
}
