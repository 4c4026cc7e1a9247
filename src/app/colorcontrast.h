#pragma once

#include <QColor>

#include <initializer_list>

// The contrast ratio of two colours as the accessibility guidelines define it, from 1 (the same
// luminance) to 21 (black on white); text reads well from 4.5 on.
double contrastRatio(const QColor &a, const QColor &b);

// The text colour for text drawn on fill: the first of the candidates that reads on it (a contrast
// of at least 4.5), else black or white, whichever reads better.
QColor readableTextColor(const QColor &fill, std::initializer_list<QColor> candidates);
