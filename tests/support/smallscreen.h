#pragma once

// The smallest screen the program is made for, 1000 x 700 pixels, as a desktop leaves it to the
// program's windows: a panel along one edge takes 32 pixels of its height, and the window
// manager's frame gives each window a 30-pixel title bar and a 2-pixel border on its other sides
// (a maximised window keeps only the title bar). The offscreen platform the tests run on has
// neither panel nor frames, so the tests size windows by these figures.

#include <QSize>

namespace SmallScreen {

constexpr int Width = 1000;
constexpr int Height = 700;
constexpr int Panel = 32;
constexpr int TitleBar = 30;
constexpr int Border = 2;

// The inside of a maximised window.
constexpr QSize maximised()
{
    return QSize(Width, Height - Panel - TitleBar);
}

// The largest inside a framed window that is not maximised can have.
constexpr QSize framedRoom()
{
    return QSize(Width - 2 * Border, Height - Panel - TitleBar - Border);
}

} // namespace SmallScreen
