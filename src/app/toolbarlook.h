#pragma once

// How tool bars look on either theme: the button that leads to the actions out of sight, and the
// program's logo. Implemented with the other tool-bar helpers (toolbarutils.cpp). GUI thread only.

#include <QPixmap>

class QLabel;
class QToolBar;
class QToolButton;

// The button a tool bar shows when not all its actions fit (null before the tool bar made it).
QToolButton *toolBarOverflowButton(const QToolBar *toolBar);
// Gives that button a themed double chevron, a frame that stands out in either theme and room for
// its icon.
void markToolBarOverflow(QToolBar *toolBar);

// The program's logo for tool bars, with the light wordmark on the dark theme.
QPixmap toolBarLogo();
// Shows the tool-bar logo in the label, and again after every switch of the theme.
void showToolBarLogo(QLabel *label, int height = -1);
