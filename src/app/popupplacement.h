#pragma once

// Where a drop-down popup opens under the button that opened it: its top-left corner at the
// button's bottom-left corner, pushed left and up where it would pass the right or bottom edge of
// the screen it opens on, so that the whole popup can be seen and used. The date pickers and the
// colour picker share this rule. GUI thread only.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace PopupPlacement {
// The popup's top-left corner for the button's bottom-left corner `corner` (global) on a screen
// whose available area is `available`; the area's own edges count, as a screen beside or below
// another does not start at the origin.
QPoint position(const QPoint &corner, const QSize &popupSize, const QRect &available);
// The same for a popup opened under `button`, on the screen that holds the button's bottom-left
// corner, or on the button's own screen when that corner lies on none (a button on the bottom
// edge of its screen); the corner itself when there is no screen at all.
QPoint below(const QWidget *button, const QSize &popupSize);
} // namespace PopupPlacement
