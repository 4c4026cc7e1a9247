#include "wheelguard.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

WheelGuard::WheelGuard(QScrollArea *area)
    : QObject(area)
    , m_area(area)
{
    // Wheel events reach a spin box before any filter of its parents could see them, and the
    // area's controls may be made later (a device's parameters): one filter on the application
    // sees them all, and it goes with the area.
    qApp->installEventFilter(this);
}

void WheelGuard::install(QScrollArea *area)
{
    if (area)
        new WheelGuard(area);
}

bool WheelGuard::isValueControl(QObject *watched) const
{
    auto *control = qobject_cast<QWidget *>(watched);
    if (!control || !m_area->widget() || !m_area->widget()->isAncestorOf(control))
        return false;
    // A scroll bar moves a list inside the area, which is what the wheel is for.
    if (qobject_cast<QScrollBar *>(control))
        return false;
    return qobject_cast<QAbstractSpinBox *>(control) || qobject_cast<QComboBox *>(control)
        || qobject_cast<QAbstractSlider *>(control);
}

bool WheelGuard::eventFilter(QObject *watched, QEvent *event)
{
    // A value control takes focus from a wheel turned over it, before any filter sees the wheel,
    // and then its value would change: it takes focus from a click or Tab only. That is set when
    // it is shown in the area, as it is before any wheel can reach it there, however it came in:
    // a control polished before it was in the area (a device's parameters, listed by an editor
    // that is placed in a column once made) is shown there all the same.
    if (event->type() == QEvent::Show && isValueControl(watched)) {
        auto *control = static_cast<QWidget *>(watched);
        if (control->focusPolicy() == Qt::WheelFocus)
            control->setFocusPolicy(Qt::StrongFocus);
    } else if (event->type() == QEvent::Wheel && isValueControl(watched)
               && !static_cast<QWidget *>(watched)->hasFocus()) {
        // Until then the wheel passes it by, as a widget that takes none: on to the list around it
        // and, once that list is at its end, to what is around that.
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
