#include "doubleclickfilter.h"

#include <QEvent>
#include <QMouseEvent>

DoubleClickFilter::DoubleClickFilter(QObject *parent)
    : QObject(parent)
{
}

bool DoubleClickFilter::eventFilter(QObject *watched, QEvent *event)
{
    const bool left
        = (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    if (left && event->type() == QEvent::MouseButtonDblClick && m_opened) {
        event->accept();
        return true;
    }
    // The filter sees a press before the widget does: what the widget emits while it handles
    // this one is this press's.
    if (left)
        m_opened = false;
    return QObject::eventFilter(watched, event);
}
