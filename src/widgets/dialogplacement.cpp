#include "dialogplacement.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace DialogPlacement {

QRect keptInside(QRect frame, const QRect &area)
{
    if (area.isNull())
        return frame;
    if (frame.right() > area.right())
        frame.moveRight(area.right());
    if (frame.bottom() > area.bottom())
        frame.moveBottom(area.bottom());
    // A frame larger than the area keeps its title bar and left edge in reach.
    if (frame.left() < area.left())
        frame.moveLeft(area.left());
    if (frame.top() < area.top())
        frame.moveTop(area.top());
    return frame;
}

void centerOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // A layout that fixes the window's size does so when it is activated, which would otherwise
    // happen only at show: the window is centred at the size it shows with.
    if (QLayout *layout = window->layout())
        layout->activate();
    window->adjustSize();
    const QRect area = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(keptInside(frame, area).topLeft());
}

bool isDark(const QWidget *widget)
{
    return widget->palette().color(QPalette::Window).lightness() < 128;
}

} // namespace DialogPlacement
