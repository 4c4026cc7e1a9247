#pragma once

// One plot of the plot stack: its titles, the save name its series is stored under, its menu
// action, the line plot and, for a derived plot, the function and state that compute it.

#include "derivedseries.h"

#include <QString>
#include <QVariant>

class LinePlotWidget;
class QAction;

struct PlotInfo
{
    QString title;
    QString saveName;
    QAction *action = nullptr;
    LinePlotWidget *plot = nullptr;
    QVariant calcData;
    LinePlotCalcFunction calcFunction = nullptr;

    bool isDerived() const { return calcFunction != nullptr; }
};
