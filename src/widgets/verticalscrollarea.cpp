#include "verticalscrollarea.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QScrollBar>
#include <QStyle>

VerticalScrollArea::VerticalScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // No frame and no focus mark: a Tab stop of its own would land on nothing to be seen.
    setFocusPolicy(Qt::NoFocus);
    // Wheel events reach a spin box before any filter of its parents could see them, and the
    // column's controls may be made later (a device's parameters): one filter on the application
    // sees them all, and it goes with the area.
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { showFocused(now); });
}

bool VerticalScrollArea::isValueControl(QObject *watched) const
{
    auto *control = qobject_cast<QWidget *>(watched);
    if (!control || !widget() || !widget()->isAncestorOf(control))
        return false;
    // A scroll bar moves a list inside the column, which is what the wheel is for.
    if (qobject_cast<QScrollBar *>(control))
        return false;
    return qobject_cast<QAbstractSpinBox *>(control) || qobject_cast<QComboBox *>(control)
        || qobject_cast<QAbstractSlider *>(control);
}

void VerticalScrollArea::showFocused(QWidget *now)
{
    if (now && widget() && widget()->isAncestorOf(now) && now->isVisible())
        ensureWidgetVisible(now);
}

VerticalScrollArea *VerticalScrollArea::wrap(QWidget *widget)
{
    QWidget *parent = widget ? widget->parentWidget() : nullptr;
    QLayout *layout = parent ? parent->layout() : nullptr;
    if (!layout || layout->indexOf(widget) < 0)
        return nullptr;
    auto *area = new VerticalScrollArea(parent);
    area->setObjectName(widget->objectName() + QStringLiteral("ScrollArea"));
    area->setSizePolicy(widget->sizePolicy());
    // The area takes the widget's place first: once inside the area, the widget has left the
    // layout and its place with it.
    delete layout->replaceWidget(widget, area, Qt::FindDirectChildrenOnly);
    area->setWidget(widget);
    return area;
}

int VerticalScrollArea::sideRoom() const
{
    return 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
}

QSize VerticalScrollArea::sizeHint() const
{
    const QWidget *content = widget();
    if (!content)
        return QScrollArea::sizeHint();
    // Uncapped, unlike the base's: where the screen has the room, the whole column shows.
    const QSize inner = content->sizeHint().expandedTo(content->minimumSizeHint());
    return QSize(inner.width() + sideRoom(), inner.height() + 2 * frameWidth());
}

QSize VerticalScrollArea::minimumSizeHint() const
{
    const QSize base = QScrollArea::minimumSizeHint();
    const QWidget *content = widget();
    if (!content)
        return base;
    return QSize(content->minimumSizeHint().width() + sideRoom(), base.height());
}

bool VerticalScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    // A value control takes focus from a wheel turned over it, before any filter sees the wheel,
    // and then its value would change: it takes focus from a click or Tab only. That is set when
    // it is shown in the column, as it is before any wheel can reach it there, however it came
    // in: a control polished before it was in the column (a device's parameters, listed by an
    // editor that is placed in the column once made) is shown there all the same.
    if (event->type() == QEvent::Show && isValueControl(watched)) {
        auto *control = static_cast<QWidget *>(watched);
        if (control->focusPolicy() == Qt::WheelFocus)
            control->setFocusPolicy(Qt::StrongFocus);
    } else if (event->type() == QEvent::Wheel && isValueControl(watched)
               && !static_cast<QWidget *>(watched)->hasFocus()) {
        // Until then the wheel passes it by, as a widget that takes none: on to the list around it
        // and, once that list is at its end, to the column.
        event->ignore();
        return true;
    }
    // The column measures again (texts of another language, rows added): so does the area, which
    // asks for its size.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}
