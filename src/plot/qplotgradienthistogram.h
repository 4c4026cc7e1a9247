#pragma once

// A histogram whose bars show two colours as a vertical gradient with a one-pixel rim of the
// reverse shading; a value with its own colour c uses c over c darkened.

#include "qplothistogram.h"

class QPlotGradientHistogram : public QPlotHistogram
{
public:
    QPlotGradientHistogram(const QString &name, const QColor &firstColor, const QColor &secondColor,
                           ValueAlignType valueAlignType = AlignAuto);

    void setColors(const QColor &first, const QColor &second);
    QColor getFirstColor() const { return m_firstColor; }
    QColor getSecondColor() const { return m_secondColor; }

    void drawLegend(QPainter &painter, QRect rect) override;
    void drawBar(QPainter &painter, QRect rect, const PlotValue &value) override;

private:
    QColor m_firstColor;
    QColor m_secondColor;
};
