#pragma once

// Start-up measurements stop their clock when a window first answers the user: the first time the
// GUI thread's event loop is about to wait with nothing left to do (no posted event, no timer due,
// no window-system event) after the window was shown. Header only, so that the bare peer program
// of the start-up benchmark measures in the same way without the program's libraries.

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

class FirstIdleWatch : public QObject
{
public:
    // Calls `idle` once, from the event loop, at the first idle moment after `widget` is shown.
    static void afterShown(QWidget *widget, std::function<void()> idle)
    {
        widget->installEventFilter(new FirstIdleWatch(widget, std::move(idle)));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !m_watching) {
            m_watching = true;
            QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
            m_connection
                = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this, dispatcher] {
                      if (dispatcher->hasPendingEvents())
                          return;
                      disconnect(m_connection);
                      // Not from inside the dispatcher's signal: the call may close the window and so
                      // end the event loop.
                      QTimer::singleShot(0, this, [this] {
                          const std::function<void()> idle = std::move(m_idle);
                          deleteLater();
                          idle();
                      });
                  });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    FirstIdleWatch(QWidget *widget, std::function<void()> idle)
        : QObject(widget)
        , m_idle(std::move(idle))
    {
    }

    std::function<void()> m_idle;
    QMetaObject::Connection m_connection;
    bool m_watching = false;
};
