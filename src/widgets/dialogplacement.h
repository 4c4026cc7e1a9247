#pragma once

// Small window helpers of the result dialogs: centring on the active screen and whether the
// dialog shows the dark theme (read from its palette).

class QWidget;

namespace DialogPlacement {
void centerOnScreen(QWidget *window);
bool isDark(const QWidget *widget);
} // namespace DialogPlacement
