#include "accountwindows.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace {
constexpr const char *kAccountWindowProperty = "lumetraAccountWindow";
}

void AccountWindows::add(QWidget *window)
{
    if (window)
        window->window()->setProperty(kAccountWindowProperty, true);
}

void AccountWindows::addOpenedFrom(QWidget *window, const QWidget *origin)
{
    if (window && holds(origin))
        add(window);
}

bool AccountWindows::holds(const QWidget *widget)
{
    return widget && widget->window()->property(kAccountWindowProperty).toBool();
}

bool AccountWindows::closeAll(const QWidget *except)
{
    // A window may take others with it when it closes (a script window its pictures): each one
    // is looked at only while it still exists.
    QList<QPointer<QWidget>> windows;
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget *window : all) {
        if (window != except && window->property(kAccountWindowProperty).toBool())
            windows.append(window);
    }
    // Those that say they hold unsaved work ask first: a user who keeps it keeps every window.
    std::stable_partition(windows.begin(), windows.end(),
                          [](const QPointer<QWidget> &window) { return window->isWindowModified(); });
    for (const QPointer<QWidget> &window : qAsConst(windows)) {
        if (window && !window->close())
            return false;
    }
    return true;
}
