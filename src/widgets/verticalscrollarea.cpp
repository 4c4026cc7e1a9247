#include "verticalscrollarea.h"

#include "wheelguard.h"

#include <QApplication>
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
    WheelGuard::install(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { showFocused(now); });
}

void VerticalScrollArea::showFocused(QWidget *now)
{
    // Only focus the keyboard moves: a press gives focus to what lies under the pointer, and the
    // column moved then would put another control under the release. Focus the program hands on
    // (a button disabled under it) leaves the column where the user put it.
    if (!now || !widget() || !widget()->isAncestorOf(now) || !now->isVisible()
        || !WheelGuard::tabKeyUnderWay())
        return;
    // A list of the column's that scrolls by itself shows the control first, then the column
    // shows it where the list has put it.
    for (QWidget *around = now->parentWidget(); around && around != widget();
         around = around->parentWidget()) {
        if (auto *inner = qobject_cast<QScrollArea *>(around))
            inner->ensureWidgetVisible(now);
    }
    ensureWidgetVisible(now);
}

bool VerticalScrollArea::focusNextPrevChild(bool next)
{
    // Not the scroll area's own, which scrolls to whatever control focus reaches: a button
    // disabled under the focus hands it on through here too, with no key pressed. The keyboard's
    // moves are followed in showFocused.
    return QWidget::focusNextPrevChild(next);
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
    // The column measures again (texts of another language, rows added): so does the area, which
    // asks for its size.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}
