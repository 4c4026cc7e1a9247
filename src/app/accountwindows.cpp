#include "accountwindows.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace {
constexpr const char *kAccountWindowProperty = "lumetraAccountWindow";
// On a window that stands for one of the account's (closed with it, not with them).
constexpr const char *kAccountDetachedProperty = "lumetraAccountDetached";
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

void AccountWindows::addDetachedFrom(QWidget *window, const QWidget *home)
{
    // Set either way: the part may go back into a window that is not the account's.
    if (window)
        window->setProperty(kAccountDetachedProperty, holds(home));
}

bool AccountWindows::holds(const QWidget *widget)
{
    if (!widget)
        return false;
    const QWidget *window = widget->window();
    return window->property(kAccountWindowProperty).toBool()
        || window->property(kAccountDetachedProperty).toBool();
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
    // Those that say they hold unsaved work ask first: Cancel on the first question keeps every
    // window (after a Discard or a Save, the windows closed so far stay closed).
    std::stable_partition(windows.begin(), windows.end(),
                          [](const QPointer<QWidget> &window) { return window->isWindowModified(); });
    for (const QPointer<QWidget> &window : qAsConst(windows)) {
        if (window && !window->close())
            return false;
    }
    return true;
}
