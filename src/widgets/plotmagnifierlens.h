#pragma once

// The plot library's round lens window behind the picture panels' lens interface. The lens window
// has no parent (it floats above the panel) and is deleted with this object.

#include "magnifierlens.h"

#include <memory>

class LensWidget;
class QWidget;

class PlotMagnifierLens : public MagnifierLens
{
public:
    PlotMagnifierLens(QWidget *zoomWidget, int zoomFactor);
    ~PlotMagnifierLens() override;

    void resizeLens(const QSize &size) override;
    void setLensPixmap(const QPixmap &pixmap) override;
    void setZoomPoint(const QPoint &point) override;
    void showLens() override;
    void hideLens() override;

    LensWidget *lensWidget() const { return m_lens.get(); }

private:
    std::unique_ptr<LensWidget> m_lens;
};
