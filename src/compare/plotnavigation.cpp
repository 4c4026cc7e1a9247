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
    connect(plots, &MultiPlotWidget::visibleAreaChanged, this, &PlotNavigation::followVisibleArea);
    connect(scrollBar, &QScrollBar::valueChanged, this,
            [this](int value) { m_plots->setViewPositionX(value, true); });
    connect(actions.toBegin, &QAction::triggered, this, [this] { m_plots->setViewPositionX(0, true); });
    connect(actions.toEnd, &QAction::triggered, this,
            [this] { m_plots->setViewPositionX(m_plots->getTotalWidth(), true); });
    connect(actions.previous, &QAction::triggered, this, [this] { moveBy(-ScrollStep); });
    connect(actions.next, &QAction::triggered, this, [this] { moveBy(ScrollStep); });
    connect(actions.zoomIn, &QAction::triggered, this, [this] {
        m_plots->incScaleX(MaxScaleX);
        updateActions();
    });
    connect(actions.zoomOut, &QAction::triggered, this, [this] {
        m_plots->decScaleX();
        updateActions();
    });
    connect(actions.zoomInVertical, &QAction::triggered, this, [this] {
        m_plots->incScaleY(MaxScaleY);
        updateActions();
    });
    connect(actions.zoomOutVertical, &QAction::triggered, this, [this] {
        m_plots->decScaleY();
        updateActions();
    });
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
    const QSignalBlocker blocker(m_scrollBar);
    m_scrollBar->setMinimum(0);
    m_scrollBar->setMaximum(pagewidth >= totalwidth ? 0 : totalwidth - pagewidth);
    m_scrollBar->setSingleStep(ScrollStep);
    m_scrollBar->setPageStep(pagewidth);
    m_scrollBar->setValue(positionx);
    updateActions();
}

void PlotNavigation::moveBy(int dx)
{
    m_plots->setViewPositionX(m_plots->getViewPositionX() + dx, true);
}
