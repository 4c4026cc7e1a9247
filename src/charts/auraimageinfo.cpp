#include "auraimageinfo.h"

#include "geometry.h"
#include "programcolors.h"
#include "svgcache.h"

#include <QPainter>
#include <QPolygon>
#include <QRegion>

#include <cmath>

namespace {
constexpr double kAuraTwoPi = 2 * M_PI;

int auraTrunc(double value)
{
    return static_cast<int>(value);
}
} // namespace

QTransform AuraGeometry::paintingTransform(const QRect &rect, const QSize &canvas)
{
    QTransform transform;
    transform.translate((rect.left() + rect.right()) / 2, (rect.top() + rect.bottom()) / 2);
    if (canvas.width() > 0 && canvas.height() > 0) {
        const QSize scaled = canvas.scaled(rect.size(), Qt::KeepAspectRatio);
        transform.scale(double(scaled.width()) / canvas.width(), double(scaled.height()) / canvas.height());
    }
    return transform;
}

void AuraGeometry::ellipsePerp(double a, double b, double t, int length, QPoint &point, QPoint &outer)
{
    point = QPoint(auraTrunc(a * std::cos(t)), auraTrunc(b * std::sin(t)));
    if (point.x() != 0) {
        const double k = (point.y() * a * a) / (point.x() * b * b);
        double s = std::sqrt(k * k + 1);
        if (t > M_PI / 2 && t < 3 * M_PI / 2)
            s = -s;
        outer = QPoint(auraTrunc(point.x() + length / s), auraTrunc(point.y() + k * length / s));
    } else {
        outer = QPoint(0, point.y() >= 0 ? point.y() + length : point.y() - length);
    }
}

double AuraGeometry::bandAngle(double x, double y, double a, double b, int bandWidth)
{
    if (!(a > 0) || !(b > 0))
        return -1;
    const double epsilon = 2.220446049250313e-16;
    int iterations = 0;
    double x0 = 0;
    double y0 = 0;
    const double d = distancePointEllipse(x, y, a, b, epsilon, 1000, iterations, x0, y0);
    // A negative distance means the search did not converge and the closest point is unknown.
    if (!(d >= 0) || !(d < bandWidth))
        return -1;
    // For a circle the distance routine gives no closest point; it lies on the pointer's own ray.
    double t = std::fabs(a - b) < epsilon ? std::atan2(y, x) : std::atan2(y0 * a, x0 * b);
    while (t < 0)
        t += kAuraTwoPi;
    while (t > kAuraTwoPi)
        t -= kAuraTwoPi;
    return t;
}

int AuraGeometry::sectorAt(const QVector<TAuraSector> &sectors, double angle)
{
    for (int i = 0; i < sectors.size(); ++i) {
        if (isContainAngle(sectors.at(i).startAngle, sectors.at(i).endAngle, angle))
            return i;
    }
    return -1;
}

void AuraImageInfo::prepareToPaint(const QRect &rect, const QSize &canvas)
{
    transform = AuraGeometry::paintingTransform(rect, canvas);
}

void AuraImageInfo::paintContour(QPainter &painter) const
{
    painter.drawPolyline(contour.constData(), contour.size());
    if (a >= 0 && b >= 0)
        painter.drawEllipse(QRectF(-a, -b, 2 * a, 2 * b));
}

void AuraImageInfo::getEllipsePerp(double t, int length, QPoint &point, QPoint &outer) const
{
    AuraGeometry::ellipsePerp(a, b, t, length, point, outer);
}

void AuraImageInfo::paintSelSector(QPainter &painter, const QRect &rect) const
{
    if (selectedSector < 0 || selectedSector >= sectors.size() || a < 0 || b < 0)
        return;
    const QRect box(auraTrunc(-a), auraTrunc(-b), auraTrunc(2 * a), auraTrunc(2 * b));
    const QRegion clip
        = QRegion(QRect(QPoint(rect.left(), rect.top() - 200), QPoint(rect.right(), rect.bottom() + 200)))
              .subtracted(QRegion(transform.mapRect(box), QRegion::Ellipse));
    const TAuraSector &sector = sectors.at(selectedSector);
    QPoint p1, q1, p2, q2;
    getEllipsePerp(sector.startAngle, 1000, p1, q1);
    getEllipsePerp(sector.endAngle, 1000, p2, q2);
    const QPolygon polygon = transform.map(QPolygon({ p1, q1, q2, p2 }));
    painter.save();
    painter.setClipRegion(clip);
    painter.setPen(Qt::NoPen);
    QColor fill = ProgramColors::PRed;
    fill.setAlpha(80);
    painter.setBrush(fill);
    painter.drawConvexPolygon(polygon);
    painter.restore();
}

void AuraImageInfo::paintImage(QPainter &painter, bool silhouette, ImagePaletteOptions palette)
{
    if (silhouette)
        paintSilhouette(painter);
    else
        paintPicture(painter, palette);
}

void AuraImageInfo::paintSilhouette(QPainter &painter)
{
    const qreal r = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QRect frame(auraTrunc(35 - a), auraTrunc(35 - b), auraTrunc(2 * (a - 35)), auraTrunc(2 * (b - 35)));
    const QRect target = transform.mapRect(frame);
    const QSize pixels(qRound(target.width() * r), qRound(target.height() * r));
    if (pixels != silhouetteSize) {
        silhouettePicture
            = pixels.isEmpty() ? QPixmap() : SVGCache::toPixmap(silhouettePath, pixels, Qt::KeepAspectRatio);
        silhouettePicture.setDevicePixelRatio(r);
        silhouetteSize = pixels;
        ++silhouetteRenders;
    }
    if (silhouettePicture.isNull())
        return;
    const qreal q = silhouettePicture.devicePixelRatio();
    painter.drawPixmap(
        QPoint(auraTrunc(target.left() + (target.width() - silhouettePicture.width() / q) * 0.5),
               auraTrunc(target.top() + (target.height() - silhouettePicture.height() / q) * 0.5)),
        silhouettePicture);
}

void AuraImageInfo::paintPicture(QPainter &painter, ImagePaletteOptions palette)
{
    const qreal r = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QRect target
        = transform.mapRect(QRect(QPoint(auraTrunc(-cx), auraTrunc(-cy)), energyPicture.size()));
    const QSize pixels = energyPicture.size().scaled(
        QSize(qRound(target.width() * r), qRound(target.height() * r)), Qt::KeepAspectRatio);
    if (pixels.isEmpty())
        return;
    if (pixels != scaledPicture.size() || palette != cachedPalette) {
        cachedPalette = palette;
        const QPixmap &source = palette == PALETTE_GREY ? greyPicture
            : palette == PALETTE_NEW                    ? newPalettePicture
                                                        : energyPicture;
        scaledPicture = (source.isNull() ? energyPicture : source)
                            .scaled(pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        scaledPicture.setDevicePixelRatio(r);
        ++pictureRescales;
    }
    painter.drawPixmap(target.topLeft(), scaledPicture);
}

bool AuraImageInfo::processMouseEvent(const QPoint &p)
{
    bool invertible = false;
    const QPointF local = transform.inverted(&invertible).map(QPointF(p));
    if (!invertible)
        return false;
    const double t = AuraGeometry::bandAngle(local.x(), local.y(), a, b, bandWidth);
    if (t < 0)
        return false;
    const int index = AuraGeometry::sectorAt(sectors, t);
    if (index < 0 || index == selectedSector)
        return false;
    selectedSector = index;
    return true;
}
