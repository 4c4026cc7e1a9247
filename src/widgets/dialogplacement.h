#pragma once

// Small window helpers of the result dialogs: centring on the active screen and whether the
// dialog shows the dark theme (read from its palette).

#include <QRect>

class QWidget;

namespace DialogPlacement {
// `frame` moved by the least amount that puts it inside `area`; one larger than the area keeps
// its top-left corner at the area's.
QRect keptInside(QRect frame, const QRect &area);
void centerOnScreen(QWidget *window);
bool isDark(const QWidget *widget);
} // namespace DialogPlacement
