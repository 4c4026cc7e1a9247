#include "multicolumnpopupbutton.h"

#include "multicolumnpopup.h"

#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>

MultiColumnPopupButton::MultiColumnPopupButton(QWidget *parent)
    : QToolButton(parent)
    , m_popup(new MultiColumnPopup(this))
{
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    // An empty menu only makes the style draw the drop-down arrow; the grid opens instead.
    setPopupMode(QToolButton::InstantPopup);
    setMenu(new QMenu(this));
    connect(m_popup, &MultiColumnPopup::selected, this, &MultiColumnPopupButton::onPopupSelected);
}

MultiColumnPopupButton::~MultiColumnPopupButton() = default;

void MultiColumnPopupButton::setValues(const QStringList &values)
{
    m_popup->setValues(values);
}

void MultiColumnPopupButton::setSelectedIndex(int index)
{
    m_popup->setSelectedIndex(index);
}

void MultiColumnPopupButton::setSelectedValue(const QString &value)
{
    m_popup->setSelectedValue(value);
}

int MultiColumnPopupButton::selectedIndex() const
{
    return m_popup->selectedIndex();
}

void MultiColumnPopupButton::setColumnCount(int count)
{
    m_popup->setColumnCount(count);
}

void MultiColumnPopupButton::setWithEmpty(bool on)
{
    m_popup->setWithEmpty(on);
}

void MultiColumnPopupButton::setEmptyValueName(const QString &name)
{
    m_popup->setEmptyValueName(name);
    if (m_popup->selectedIndex() == -1) {
        setText(name);
        emit valueChanged(name);
    }
}

void MultiColumnPopupButton::onPopupSelected(const QString &value)
{
    setText(value);
    emit valueChanged(text());
    emit indexChanged(m_popup->selectedIndex());
}

QPoint MultiColumnPopupButton::popupPosition(const QPoint &corner, const QSize &popupSize,
                                             const QRect &available)
{
    // The screen's own edges: a screen to the right of or below another starts away from the
    // origin, and its width alone would pull the grid onto the neighbouring screen.
    QPoint position = corner;
    if (position.x() + popupSize.width() > available.left() + available.width())
        position.setX(available.left() + available.width() - popupSize.width());
    if (position.y() + popupSize.height() > available.top() + available.height())
        position.setY(available.top() + available.height() - popupSize.height());
    return position;
}

void MultiColumnPopupButton::mousePressEvent(QMouseEvent *event)
{
    const QPoint corner = mapToGlobal(QPoint(0, height()));
    // A button on the bottom edge of its screen has its corner just outside every screen: the
    // grid then keeps to the button's own screen instead of opening out of sight.
    const QScreen *screen = QGuiApplication::screenAt(corner);
    if (!screen)
        screen = this->screen();
    const QPoint position
        = screen ? popupPosition(corner, m_popup->size(), screen->availableGeometry()) : corner;
    m_popup->move(position);
    m_popup->show();
    event->accept();
    update();
}

void MultiColumnPopupButton::leaveEvent(QEvent *event)
{
    QToolButton::leaveEvent(event);
    update();
}
