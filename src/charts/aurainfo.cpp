#include "aurainfo.h"

#include <QPainter>

AuraInfo::AuraInfo(const QString &title, const QColor &colour, const QString &comments)
    : colour(colour)
    , title(title)
    , comments(comments)
{
}

void AuraInfo::paintAuraContour(QPainter &painter, const QRect &rect, const QSize &canvas, int index,
                                bool current, bool drawPictures, bool contours, ImagePaletteOptions palette)
{
    if (index < 0 || index > 2)
        return;
    AuraImageInfo &projection = projections[size_t(index)];
    if (projection.energyPicture.width() <= 0 || projection.energyPicture.height() <= 0)
        return;
    projection.prepareToPaint(rect, canvas);
    if (index == activeProjection)
        projection.paintSelSector(painter, rect);
    QPen pen(colour);
    if (current)
        pen.setWidth(2);
    painter.setPen(pen);
    if (contours && !drawPictures) {
        painter.save();
        painter.setTransform(projection.transform);
        painter.setBrush(Qt::NoBrush);
        projection.paintContour(painter);
        painter.restore();
    }
    // The picture covers the silhouette where it is opaque; the silhouette shows alone when the
    // pictures are off.
    if (current)
        projection.paintImage(painter, true, palette);
    if (drawPictures)
        projection.paintImage(painter, false, palette);
}
