/*
 * Forwards each lens call to a LensWidget that it creates and owns.
 */
#include "plotmagnifierlens.h"

#include "lenswidget.h"

PlotMagnifierLens::PlotMagnifierLens(QWidget *zoomWidget, int zoomFactor)
    : m_lens(std::make_unique<LensWidget>())
{
    m_lens->setZoomWidget(zoomWidget);
    m_lens->setZoomFactor(zoomFactor);
}

// Defined here because unique_ptr needs the complete LensWidget type to delete it, and the header
// only declares it.
PlotMagnifierLens::~PlotMagnifierLens() = default;

void PlotMagnifierLens::resizeLens(const QSize &size)
{
    m_lens->resize(size);
}

void PlotMagnifierLens::setLensPixmap(const QPixmap &pixmap)
{
    m_lens->setPixmap(pixmap);
}

void PlotMagnifierLens::setZoomPoint(const QPoint &point)
{
    m_lens->setZoomPoint(point);
    // Requests a repaint so that the lens shows the new point.
    m_lens->update();
}

void PlotMagnifierLens::showLens()
{
    m_lens->show();
}

void PlotMagnifierLens::hideLens()
{
    m_lens->hide();
}
