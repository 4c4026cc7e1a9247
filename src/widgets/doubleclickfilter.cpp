#include "doubleclickfilter.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

DoubleClickFilter::DoubleClickFilter(QObject *parent)
    : QObject(parent)
{
}

void DoubleClickFilter::install(QWidget *widget)
{
    if (widget)
        widget->installEventFilter(new DoubleClickFilter(widget));
}

bool DoubleClickFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
