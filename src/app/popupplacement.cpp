/*
 * Computes where a popup opens below a button, shifting it to fit the screen's available area.
 */
#include "popupplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QPoint PopupPlacement::position(const QPoint &corner, const QSize &popupSize, const QRect &available)
{
    QPoint position = corner;
    // With left 0, width 1920 and a 300-wide popup at 1700, x becomes 1620. A popup wider than the
    // area starts left of it.
    if (position.x() + popupSize.width() > available.left() + available.width())
        position.setX(available.left() + available.width() - popupSize.width());
    if (position.y() + popupSize.height() > available.top() + available.height())
        position.setY(available.top() + available.height() - popupSize.height());
    return position;
}

QPoint PopupPlacement::below(const QWidget *button, const QSize &popupSize)
{
    const QPoint corner = button->mapToGlobal(QPoint(0, button->height()));
    const QScreen *screen = QGuiApplication::screenAt(corner);
    if (!screen)
        screen = button->screen();
    return screen ? position(corner, popupSize, screen->availableGeometry()) : corner;
}
