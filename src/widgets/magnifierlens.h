#pragma once

// What a picture panel needs of a magnifier lens window: the plot library's lens implements it,
// and the panel owns whichever lens it is given.

#include <QPixmap>
#include <QPoint>
#include <QSize>

class MagnifierLens
{
public:
    virtual ~MagnifierLens() = default;
    virtual void resizeLens(const QSize &size) = 0;
    virtual void setLensPixmap(const QPixmap &pixmap) = 0;
    // The pointer position in the zoomed widget's coordinates.
    virtual void setZoomPoint(const QPoint &point) = 0;
    virtual void showLens() = 0;
    virtual void hideLens() = 0;
};
