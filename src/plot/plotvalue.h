#pragma once

// The value records that plot items store and hand to hover handlers. `rect` is the screen
// rectangle of the value as last painted (null until painted); hover look-ups test against it, so
// they refer to the last paint. `data` is the caller's own and comes back unchanged.

#include <QColor>
#include <QMap>
#include <QMetaType>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QVector>

struct PlotValue
{
    double value = 0;
    QColor color; // invalid: the item's own colours
    QRect rect;
    QMap<QString, QVariant> data;
    bool showText = false; // show `text` instead of the formatted number
    QString text;
};

// A box of QPlotBoxWhiskers; a negative extent switches the box or the whiskers off.
struct PlotWhiskerValue : PlotValue
{
    double upperBox = 0;
    double lowerBox = 0;
    double upperWhisker = 0;
    double lowerWhisker = 0;
};

// A point of QPlotPointsArray; stored errors are never negative.
struct PlotPointsValue : PlotValue
{
    double argument = 0;
    double upperError = 0;
    double lowerError = 0;
};

// A column of QPlotMultiPointsArray; its own PlotValue fields stay at their defaults.
struct PlotMultiPointsValue : PlotValue
{
    QVector<PlotValue> values;
};

Q_DECLARE_METATYPE(PlotValue)
