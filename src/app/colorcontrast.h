#pragma once

#include <QColor>

// The contrast ratio of two colours as the accessibility guidelines define it, from 1 (the same
// luminance) to 21 (black on white); text reads well from 4.5 on.
double contrastRatio(const QColor &a, const QColor &b);
