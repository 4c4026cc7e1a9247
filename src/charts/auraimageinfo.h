#pragma once

// One energy-field projection as the chart draws it: the field picture in three palettes, the
// ellipse fitted around the body, the contour and the angular sectors that point back to finger
// sectors. Everything is in the projection frame (origin at the ellipse centre, y downwards,
// angle t standing for (a·cos t, b·sin t), radians in [0, 2π]); the painting transform of the most
// recent painting maps that frame to the painter, and hit tests use it.

#include "colortable.h"
#include "fingertype.h"

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTransform>
#include <QVector>

class QPainter;

struct TAuraSector
{
    FingerType::Type finger = FingerType::FINGER_1R;
    double startAngle = 0;
    double endAngle = 0;
    int sector = -1;
    QString name;
};

// Geometry of one projection, free of painting state, so that tables can check it.
namespace AuraGeometry {
// Fits a canvas of the given size into the rectangle keeping its aspect ratio, the canvas origin
// (the ellipse centre) on the rectangle's centre.
QTransform paintingTransform(const QRect &rect, const QSize &canvas);
// The ellipse point at angle t and the point `length` further out along the ellipse normal.
void ellipsePerp(double a, double b, double t, int length, QPoint &point, QPoint &outer);
// The angle of the ellipse point closest to (x, y) when that point lies closer than the band
// width; -1 otherwise, also when the distance cannot be found (the pointer then picks nothing).
double bandAngle(double x, double y, double a, double b, int bandWidth);
// The first sector in list order that contains the angle; -1 for none.
int sectorAt(const QVector<TAuraSector> &sectors, double angle);
} // namespace AuraGeometry

class AuraImageInfo
{
public:
    void prepareToPaint(const QRect &rect, const QSize &canvas);
    void paintContour(QPainter &painter) const;
    void paintImage(QPainter &painter, bool silhouette, ImagePaletteOptions palette);
    void paintSelSector(QPainter &painter, const QRect &rect) const;
    void getEllipsePerp(double t, int length, QPoint &point, QPoint &outer) const;
    // Resolves a pointer position in painter coordinates; true when the selection changed.
    bool processMouseEvent(const QPoint &p);

    QPixmap scaledPicture;
    QPixmap silhouettePicture;
    QSize silhouetteSize { -1, -1 };
    QTransform transform;
    QPixmap greyPicture;
    QPixmap energyPicture;
    QPixmap newPalettePicture;
    ImagePaletteOptions cachedPalette = PALETTE_OLD;
    QString silhouettePath;
    QVector<QPoint> contour;
    double cx = 0;
    double cy = 0;
    double a = 0;
    double b = 0;
    int bandWidth = 0;
    QVector<TAuraSector> sectors;
    int selectedSector = -1;
    double energy = 0;
    // How often each cache was refilled, for tests and benchmarks of the caches.
    int silhouetteRenders = 0;
    int pictureRescales = 0;

private:
    void paintSilhouette(QPainter &painter);
    void paintPicture(QPainter &painter, ImagePaletteOptions palette);
};
