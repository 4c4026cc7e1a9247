#pragma once

// One bar row of a zone bar: a single value or a pair drawn from a common zero, with the
// rectangles where it was last painted.

#include <QColor>
#include <QRect>
#include <QString>

struct HZonesBarValue
{
    QString name;
    QColor color;
    double value = 0;
    QString suffix;
    QString comments;
    int colour = 0; // colour number (findSuitableColor) while the bar shows several rows
    double pos = 0;
    QRect barRect;
    bool isDouble = false;
    QColor color2;
    double value2 = 0;
    double pos2 = 0;
    QString suffix2;
    QRect barRect2;
};
