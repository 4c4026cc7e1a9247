#include "wheelguard.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace {

// Set on a value control while the user's own click or Tab put the focus it holds there.
const char kWheelAimedProperty[] = "lumetraWheelAimed";

// Sees every Tab and Backtab press before the widget that handles it: the focus moves it makes
// happen while it is handled, and it counts as handled until the events already waiting are done.
class TabKeyWatch : public QObject
{
public:
    static TabKeyWatch *instance()
    {
        static QPointer<TabKeyWatch> watch;
        if (!watch) {
            watch = new TabKeyWatch(qApp);
            qApp->installEventFilter(watch);
        }
        return watch;
    }

    bool underWay() const { return m_underWay; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || m_underWay)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            m_underWay = true;
            QTimer::singleShot(0, this, [this] { m_underWay = false; });
        }
        return false;
    }

private:
    using QObject::QObject;
    bool m_underWay = false;
};

} // namespace

WheelGuard::WheelGuard(QWidget *holder)
    : QObject(holder)
    , m_holder(holder)
{
    TabKeyWatch::instance();
    // Wheel events reach a spin box before any filter of its parents could see them, and the
    // area's controls may be made later (a device's parameters): one filter on the application
    // sees them all, and it goes with the area.
    qApp->installEventFilter(this);
}

void WheelGuard::install(QWidget *holder)
{
    if (holder)
        new WheelGuard(holder);
}

bool WheelGuard::tabKeyUnderWay()
{
    return TabKeyWatch::instance()->underWay();
}

QWidget *WheelGuard::guarded() const
{
    if (auto *area = qobject_cast<QScrollArea *>(m_holder))
        return area->widget();
    return m_holder;
}

bool WheelGuard::isValueControl(QObject *watched) const
{
    auto *control = qobject_cast<QWidget *>(watched);
    QWidget *inside = guarded();
    if (!control || !inside || !inside->isAncestorOf(control))
        return false;
    // A scroll bar moves a list inside the area, which is what the wheel is for.
    if (qobject_cast<QScrollBar *>(control))
        return false;
    return qobject_cast<QAbstractSpinBox *>(control) || qobject_cast<QComboBox *>(control)
        || qobject_cast<QAbstractSlider *>(control);
}

bool WheelGuard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        // A value control takes focus from a wheel turned over it, before any filter sees the
        // wheel, and then its value would change: it takes focus from a click or Tab only. That
        // is set when it is shown in the area, as it is before any wheel can reach it there,
        // however it came in: a control polished before it was in the area (a device's
        // parameters, listed by an editor that is placed in a column once made) is shown there
        // all the same.
        if (isValueControl(watched)) {
            auto *control = static_cast<QWidget *>(watched);
            if (control->focusPolicy() == Qt::WheelFocus)
                control->setFocusPolicy(Qt::StrongFocus);
        }
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (isValueControl(watched)) {
            // The reason alone does not tell the user's Tab: a button disabled under the focus
            // hands it on to the next control as a Tab would. A window that comes back or a
            // popup that closes gives focus back where it was, aimed or not.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                break;
            const bool aimed = event->type() == QEvent::FocusIn
                && (reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason
                    || ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                        && tabKeyUnderWay()));
            watched->setProperty(kWheelAimedProperty, aimed ? QVariant(true) : QVariant());
        }
        break;
    case QEvent::MouseButtonPress:
        // A click into the control that has the focus already (handed on to it) aims the wheel at
        // it as well: the press reaches the text field inside a spin box first.
        for (QObject *at = watched; at; at = at->parent()) {
            if (isValueControl(at)) {
                at->setProperty(kWheelAimedProperty, true);
                break;
            }
            if (!at->isWidgetType() || static_cast<QWidget *>(at)->isWindow())
                break;
        }
        break;
    case QEvent::Wheel:
        if (isValueControl(watched)) {
            auto *control = static_cast<QWidget *>(watched);
            if (!control->hasFocus() || !control->property(kWheelAimedProperty).toBool()) {
                // Until then the wheel passes it by, as a widget that takes none: on to the list
                // around it and, once that list is at its end, to what is around that.
                event->ignore();
                return true;
            }
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
