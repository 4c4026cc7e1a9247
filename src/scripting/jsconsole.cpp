/*
 * Passes log text on to the script window, or drops it without one.
 */
#include "jsconsole.h"

#include "calcscriptwindow.h"

JSConsole::JSConsole(QObject *window, QObject *parent)
    : QObject(parent)
    , m_window(window)
{
}

void JSConsole::log(const QString &msg)
{
    if (auto *window = qobject_cast<CalcScriptWindow *>(m_window))
        window->log(msg);
}
