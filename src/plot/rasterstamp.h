#pragma once

// Shortcuts for series with thousands of points: a marker drawn once and then copied, error marks
// filled as rectangles. Both come out pixel for pixel as the ordinary QPainter calls would, and are
// used only where that holds: the raster engine, no antialiasing, at most a whole-pixel
// translation, source-over at full opacity, opaque solid colours. Everywhere else (PDF, SVG,
// printing, antialiased high-DPI painting) callers draw the ordinary way.

#include <QColor>
#include <QImage>
#include <QRect>

class QPainter;
class QPen;

namespace RasterStamp {
// Whether the painter's state allows the shortcuts at all.
bool exactOn(const QPainter &painter);
// A pen whose lines along a row or a column cover exactly the pixels from one end to the other:
// solid, opaque, one pixel wide (or cosmetic), square ends, a plain colour.
bool isPlainLinePen(const QPen &pen);
} // namespace RasterStamp

// A marker of one kind, size and colour (pen and brush of that colour, as QPlotBase draws them),
// rendered once into an image and copied to each point. A stamp serves one paint.
class MarkerStamp
{
public:
    MarkerStamp(const QPainter &painter, int kind, int size, const QColor &color);

    // False when the painter, kind or colour needs ordinary drawing.
    bool isUsable() const { return !m_image.isNull(); }
    // Copies the marker centred at (x, y) and gives its bounds as QPlotBase::drawPointMarker does.
    void draw(QPainter &painter, int x, int y, QRect &bounds) const;

private:
    QImage m_image;
    QRect m_bounds; // relative to the centre
    int m_radius = 0;
};
