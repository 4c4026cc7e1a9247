/*
 * Computes the contrast of two colours from their relative luminance and uses it to pick a legible
 * text colour.
 */
#include "colorcontrast.h"

#include <QtGlobal>

#include <cmath>

static double colorContrastLuminance(const QColor &color)
{
    const auto channel
        = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF())
        + 0.0722 * channel(color.blueF());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = colorContrastLuminance(a);
    const double lb = colorContrastLuminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QColor readableTextColor(const QColor &fill, std::initializer_list<QColor> candidates)
{
    // The order of the candidates is their priority: the first legible one wins, not the one with
    // the highest contrast.
    for (const QColor &candidate : candidates)
        if (contrastRatio(candidate, fill) >= 4.5)
            return candidate;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // One of the two always reaches about 4.58, the value at which both are equal.
    return contrastRatio(black, fill) >= contrastRatio(white, fill) ? black : white;
}
