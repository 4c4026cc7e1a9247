/*
 * Paints a marker once into a small transparent image and then copies that image to each point
 * instead of drawing the shape again. RasterStamp::exactOn admits only painters on which a copy
 * matches direct drawing; otherwise the constructor returns early and m_image stays null.
 */
#include "rasterstamp.h"

#include "qplotbase.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {
// Marker kinds drawn with flat colours only (the gradient bead is not).
constexpr int c_gradientKind = 8;
constexpr int c_largestStampedSize = 64;
} // namespace

bool RasterStamp::exactOn(const QPainter &painter)
{
    const QPaintEngine *engine = painter.paintEngine();
    if (!painter.isActive() || !engine || engine->type() != QPaintEngine::Raster)
        return false;
    if (painter.renderHints() & (QPainter::Antialiasing | QPainter::Qt4CompatiblePainting))
        return false;
    if (painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() != 1.0)
        return false;
    const QTransform transform = painter.deviceTransform();
    // Only shifts by whole pixels pass: scaling, turning or a shift of 0.5 would map the marker's
    // pixels differently than a copied image.
    return transform.type() <= QTransform::TxTranslate && transform.dx() == std::floor(transform.dx())
        && transform.dy() == std::floor(transform.dy());
}

bool RasterStamp::isPlainLinePen(const QPen &pen)
{
    return pen.style() == Qt::SolidLine && pen.capStyle() == Qt::SquareCap && pen.widthF() <= 1.0
        && pen.brush().style() == Qt::SolidPattern && pen.color().alpha() == 255;
}

MarkerStamp::MarkerStamp(const QPainter &painter, int kind, int size, const QColor &color)
{
    if (kind == c_gradientKind || size < 0 || size > c_largestStampedSize || color.alpha() != 255
        || !RasterStamp::exactOn(painter))
        return;
    // Every kind stays within its size (the small triangle within 4 pixels) plus the pen.
    m_radius = std::max(size, 4) + 2;
    // The odd side gives a true centre pixel: size 10 makes radius 12 and side 25, with the centre
    // at 12.
    const int side = 2 * m_radius + 1;
    m_image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    m_image.fill(Qt::transparent);
    QPainter stamp(&m_image);
    stamp.setRenderHints(painter.renderHints());
    QPlotBase::drawPointMarker(stamp, m_radius, m_radius, kind, size, QPen(color), QBrush(color), m_bounds);
    // Makes the bounds relative to the marker's centre, so draw only has to add the point.
    m_bounds.translate(-m_radius, -m_radius);
}

void MarkerStamp::draw(QPainter &painter, int x, int y, QRect &bounds) const
{
    painter.drawImage(x - m_radius, y - m_radius, m_image);
    bounds = m_bounds.translated(x, y);
}
