#pragma once

// Right-clicks a sample of a plot stack as a user does: on the first visible plot, at the middle
// of the sample's column.

#include "lineplotwidget.h"
#include "multiplotwidget.h"

#include <QtTest>

inline bool rightClickSample(MultiPlotWidget *plots, int index)
{
    LinePlotWidget *plot = nullptr;
    for (int p = 0; p < plots->plotCount() && !plot; ++p)
        if (plots->plotInfo(p).plot->isVisible())
            plot = plots->plotInfo(p).plot;
    if (!plot || !QTest::qWaitForWindowExposed(plot->window()))
        return false;
    plot->repaint();
    const QRect area = plot->getDrawRect();
    const int step = plot->getPointStep();
    const QPoint at(area.left() - plot->getViewPositionX() + index * step + step / 2, area.center().y());
    if (plot->getPointIndexFromX(at.x()) != index)
        return false;
    QTest::mousePress(plot, Qt::RightButton, Qt::NoModifier, at);
    QTest::mouseRelease(plot, Qt::RightButton, Qt::NoModifier, at);
    return true;
}
