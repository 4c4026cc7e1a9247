#pragma once

// The energy field of one loaded scan: its left, front and right projections with the data set's
// colour, legend title and comment, and which projection shows its selected sector.

#include "auraimageinfo.h"

#include <QColor>
#include <array>

class AuraInfo
{
public:
    AuraInfo() = default;
    AuraInfo(const QString &title, const QColor &colour, const QString &comments);

    // Paints projection `index` into `rect`; `canvas` is the canvas shared by all data sets.
    void paintAuraContour(QPainter &painter, const QRect &rect, const QSize &canvas, int index, bool current,
                          bool drawPictures, bool contours, ImagePaletteOptions palette);

    std::array<AuraImageInfo, 3> projections;
    bool visible = true;
    QColor colour;
    QString title;
    QString comments;
    int activeProjection = 1;
};
