#pragma once

// Drawing and state of ImageHistogramWidget: 256 counts and display colours, the marked level and
// the histogram area of the last paint (mouse positions are read against it).

#include <QColor>
#include <QFont>
#include <QRect>
#include <QVector>

#include <array>

class QPainter;

class ImageHistogramWidgetPrivate
{
public:
    void paintTo(QPainter &painter, const QRect &rect, bool dark);
    void paintHistogram(QPainter &painter, const QRect &rect, int barWidth, int maxCount, int fontHeight);
    // True when the marked level changed; x in the painted rectangle's coordinates.
    bool setMarkerPos(int x);
    void loadColors(const QVector<unsigned int> &colors);
    void loadHistogram(const QVector<unsigned int> &colors, const std::array<int, 256> &counts);
    int spectrumValue(int level) const;

    QRect area;
    QFont font;
    std::array<int, 256> counts {};
    std::array<QColor, 256> colors;
    int marker = -1;
};
