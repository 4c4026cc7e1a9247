#pragma once

// The extension button of a tool bar whose actions do not all fit, as a user meets it: shown,
// the themed double chevron as big as the bar's icons, pointing the way the bar reads (to the
// left in a language read right to left), and leading to the actions out of sight.

#include "chevronway.h"
#include "toolbarlook.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace ToolBarOverflow {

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
