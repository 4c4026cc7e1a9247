#pragma once

// Colour rules of the full-scan summary cards.

#include <QColor>
#include <QString>
#include <QVector>

namespace SummaryColors {
// The outline colour of a value colour: the light yellow zone becomes the darker yellow.
QColor cardColor(const QColor &color);
// The text colour of a value colour: its card colour darker by 150, as "#rrggbb".
QString textColor(const QColor &color);
// The card colour of the colour that at least two values share (the first one on a tie);
// the green zone colour when no colour repeats.
QColor majorityColor(const QVector<QColor> &colors);
} // namespace SummaryColors
