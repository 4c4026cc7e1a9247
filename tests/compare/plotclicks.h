#pragma once

// Works a plot stack with the mouse as a user does: on the first visible plot, at the middle of
// a sample's column. Each returns false when the sample is not on the screen.

#include "lineplotwidget.h"
#include "multiplotwidget.h"

#include <QtTest>

inline LinePlotWidget *firstVisiblePlot(MultiPlotWidget *plots)
{
    for (int p = 0; p < plots->plotCount(); ++p)
        if (plots->plotInfo(p).plot->isVisible())
            return plots->plotInfo(p).plot;
    return nullptr;
}

// The point of a sample on the plot; a null point when the sample is not shown.
inline QPoint samplePoint(LinePlotWidget *plot, int index)
{
    if (!plot || !QTest::qWaitForWindowExposed(plot->window()))
        return QPoint();
    plot->repaint();
    const QRect area = plot->getDrawRect();
    const int step = plot->getPointStep();
    const QPoint at(area.left() - plot->getViewPositionX() + index * step + step / 2, area.center().y());
    if (plot->getPointIndexFromX(at.x()) == index && area.contains(at))
        return at;
    qWarning("sample %d is not on the screen (plot area %d..%d, %d pixels a sample, scrolled by %d)", index,
             area.left(), area.right(), step, plot->getViewPositionX());
    return QPoint();
}

inline bool rightClickSample(MultiPlotWidget *plots, int index)
{
    LinePlotWidget *plot = firstVisiblePlot(plots);
    const QPoint at = samplePoint(plot, index);
    if (at.isNull())
        return false;
    QTest::mousePress(plot, Qt::RightButton, Qt::NoModifier, at);
    QTest::mouseRelease(plot, Qt::RightButton, Qt::NoModifier, at);
    return true;
}

// Selects the block of samples from..to by dragging with the right button.
inline bool dragSelectSamples(MultiPlotWidget *plots, int from, int to)
{
    LinePlotWidget *plot = firstVisiblePlot(plots);
    const QPoint start = samplePoint(plot, from);
    const QPoint end = samplePoint(plot, to);
    if (start.isNull() || end.isNull())
        return false;
    QTest::mousePress(plot, Qt::RightButton, Qt::NoModifier, start);
    QTest::mouseMove(plot, end);
    QTest::mouseRelease(plot, Qt::RightButton, Qt::NoModifier, end);
    return true;
}
