#pragma once

// The extension button of a tool bar whose actions do not all fit, as a user meets it: shown,
// the themed double chevron as big as the bar's icons, pointing the way the bar reads (to the
// left in a language read right to left), and leading to the actions out of sight.

#include "toolbarlook.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

namespace ToolBarOverflow {

// The way a chevron drawn in the colour `ink` points: 1 to the right, -1 to the left, 0 where
// none is drawn. At its tip a chevron's pixels gather at its middle row; at its open end they
// spread to its top and bottom.
inline int chevronWay(const QImage &image, const QColor &ink)
{
    int left = image.width();
    int right = -1;
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == ink.rgb()) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right - left < 3 || bottom - top < 3)
        return 0;
    // Twice the greatest distance of a column's pixels from the middle row.
    const auto spread = [&](int x) {
        int most = 0;
        for (int y = top; y <= bottom; ++y)
            if (image.pixel(x, y) == ink.rgb())
                most = std::max(most, std::abs(2 * y - top - bottom));
        return most;
    };
    const int atLeft = spread(left);
    const int atRight = spread(right);
    return atRight < atLeft ? 1 : (atLeft < atRight ? -1 : 0);
}

// Checks the bar's extension button; the bar must hold actions it has no room for.
inline void check(QToolBar *bar)
{
    QVERIFY(bar);
    QToolButton *more = toolBarOverflowButton(bar);
    QVERIFY(more);
    QTRY_VERIFY(more->isVisible());
    QCOMPARE(more->toolButtonStyle(), Qt::ToolButtonIconOnly);
    const QSize icon = bar->iconSize();
    QVERIFY2(more->width() >= icon.width() && more->height() >= icon.height(),
             qPrintable(QStringLiteral("%1 x %2 beside icons of %3 px")
                            .arg(more->width())
                            .arg(more->height())
                            .arg(icon.width())));
    QVERIFY(bar->rect().contains(more->geometry()));

    // The themed chevron, in the theme's button text colour, in the icon's square.
    const QImage shot = more->grab().toImage();
    QRect square(QPoint(0, 0), icon + QSize(4, 4));
    square.moveCenter(shot.rect().center());
    const QColor ink = QApplication::palette().color(QPalette::Active, QPalette::ButtonText);
    const int reading = bar->layoutDirection() == Qt::RightToLeft ? -1 : 1;
    QCOMPARE(chevronWay(shot.copy(square), ink), reading);

    if (qEnvironmentVariableIsSet("LUMETRA_TEST_SHOTS"))
        bar->window()->grab().save(QDir(qEnvironmentVariable("LUMETRA_TEST_SHOTS"))
                                       .filePath(QStringLiteral("toolbar-%1-%2.png")
                                                     .arg(QLatin1String(QTest::currentTestFunction()),
                                                          QLatin1String(QTest::currentDataTag()))));

    // Clicking it shows what the bar had no room for.
    QList<QWidget *> hidden;
    const QList<QAction *> actions = bar->actions();
    for (QAction *action : actions) {
        QWidget *widget
            = action->isVisible() && !action->isSeparator() ? bar->widgetForAction(action) : nullptr;
        if (widget && !widget->isVisible())
            hidden << widget;
    }
    QVERIFY(!hidden.isEmpty());
    if (qobject_cast<QMainWindow *>(bar->parentWidget())) {
        QTest::mouseClick(more, Qt::LeftButton);
        for (QWidget *widget : qAsConst(hidden))
            QTRY_VERIFY2(widget->isVisible(), qPrintable(widget->objectName()));
        QTest::mouseClick(more, Qt::LeftButton);
        QTRY_VERIFY(!hidden.last()->isVisible());
    } else {
        // Outside a main window the bar lists them in the button's menu.
        QVERIFY(more->menu());
        QMetaObject::invokeMethod(more->menu(), "aboutToShow");
        QVERIFY(!more->menu()->actions().isEmpty());
    }
}

} // namespace ToolBarOverflow
