#pragma once

// The base of the point series: a line and/or a marker as legend glyph.

#include "qplotbase.h"

class QPlotCurve : public QPlotBase
{
public:
    QPlotCurve(const QString &name, const QPen &pen, int type);

    void drawLegend(QPainter &painter, QRect rect) override;
};
