/*
 * Keeps a scroll bar, a stack of plots and eight navigation actions in step. A move goes to the
 * stack as a view position and leaves the bar alone; the bar changes in followVisibleArea(), which
 * has to be fed with the stack's report of its visible area. Following the stack and zooming both
 * end in updateActions(), which reads the bar and the scales afresh.
 */
#include "plotnavigation.h"

#include "multiplotwidget.h"

#include <QAction>
#include <QScrollBar>
#include <QSignalBlocker>

PlotNavigation::PlotNavigation(MultiPlotWidget *plots, QScrollBar *scrollBar, const Actions &actions,
                               QObject *parent)
    : QObject(parent)
    , m_plots(plots)
    , m_scrollBar(scrollBar)
    , m_actions(actions)
{
}

void PlotNavigation::updateActions()
{
    const int value = m_scrollBar->value();
    m_actions.toBegin->setEnabled(value > 0);
    m_actions.previous->setEnabled(value > 0);
    m_actions.toEnd->setEnabled(value < m_scrollBar->maximum());
    m_actions.next->setEnabled(value < m_scrollBar->maximum());
    m_actions.zoomIn->setEnabled(m_plots->getScaleX() < MaxScaleX);
    m_actions.zoomOut->setEnabled(m_plots->getScaleX() >= 2);
    m_actions.zoomInVertical->setEnabled(m_plots->getScaleY() < MaxScaleY);
    m_actions.zoomOutVertical->setEnabled(m_plots->getScaleY() >= 2);
}

void PlotNavigation::followVisibleArea(int positionx, int, int totalwidth, int pagewidth)
{
    // Unblocked, setValue() would emit valueChanged, which the recording window sends back to
    // scrollTo().
    const QSignalBlocker blocker(m_scrollBar);
    m_scrollBar->setMinimum(0);
    // The last position that still fills a page: a width of 1000 with pages of 300 gives 700. A
    // maximum of 0 disables all four moves.
    m_scrollBar->setMaximum(pagewidth >= totalwidth ? 0 : totalwidth - pagewidth);
    m_scrollBar->setSingleStep(ScrollStep);
    m_scrollBar->setPageStep(pagewidth);
    m_scrollBar->setValue(positionx);
    updateActions();
}

void PlotNavigation::scrollTo(int position)
{
    m_plots->setViewPositionX(position, true);
}

void PlotNavigation::toBegin()
{
    scrollTo(0);
}

void PlotNavigation::toEnd()
{
    scrollTo(m_plots->getTotalWidth());
}

void PlotNavigation::moveBy(int dx)
{
    scrollTo(m_plots->getViewPositionX() + dx);
}

void PlotNavigation::zoomIn()
{
    m_plots->incScaleX(MaxScaleX);
    updateActions();
}

void PlotNavigation::zoomOut()
{
    m_plots->decScaleX();
    updateActions();
}

void PlotNavigation::zoomInVertical()
{
    m_plots->incScaleY(MaxScaleY);
    updateActions();
}

void PlotNavigation::zoomOutVertical()
{
    m_plots->decScaleY();
    updateActions();
}
