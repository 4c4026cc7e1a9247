#pragma once

// Colour rules of the full-scan summary cards.

#include <QColor>
#include <QString>
#include <QVector>

namespace SummaryColors {
// The outline colour of a value colour: the light yellow zone becomes the darker yellow.
QColor cardColor(const QColor &color);
// The text colour of a value colour: its card colour darker by 150, as "#rrggbb", on either theme.
QString textColor(const QColor &color);
// A colour as text colour on the theme's background: made light enough to read on the dark
// theme's window; on the light one darkened, keeping its hue, until it reaches a contrast of
// 4.5 to 1 against the given background (a colour that already reads well stays as it is).
QColor readableOn(const QColor &color, bool dark, const QColor &background = Qt::white);
// The card colour of the colour that at least two values share (the first one on a tie);
// the green zone colour when no colour repeats.
QColor majorityColor(const QVector<QColor> &colors);
} // namespace SummaryColors
