/*
 * Joins a tool button to the popup grid it owns as a child. The selection lives in the popup:
 * setters forward to it, and its selected signal, raised by code or by the user, comes back to
 * onPopupSelected, which updates the text before emitting valueChanged and then indexChanged.
 */
#include "multicolumnpopupbutton.h"

#include "multicolumnpopup.h"
#include "popupplacement.h"

#include <QMenu>
#include <QMouseEvent>

MultiColumnPopupButton::MultiColumnPopupButton(QWidget *parent)
    : QToolButton(parent)
    , m_popup(new MultiColumnPopup(this))
{
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    // An empty menu only makes the style draw the drop-down arrow; the grid opens instead.
    setPopupMode(QToolButton::InstantPopup);
    setMenu(new QMenu(this));
    // The theme draws that arrow in a padding of its own, not over the value's last letters.
    setProperty("class", QStringLiteral("menu_beside_word"));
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

// The popup emits nothing when its empty entry is renamed, so the button refreshes its own text if
// that entry is selected. The index stays -1, hence no indexChanged.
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

// The base handler is not called, since it would open the empty menu instead of the grid.
void MultiColumnPopupButton::mousePressEvent(QMouseEvent *event)
{
    m_popup->move(PopupPlacement::below(this, m_popup->size()));
    m_popup->show();
    event->accept();
    update();
}

// The popup posts a Leave event here when it is shown; the repaint then drops the hover look.
void MultiColumnPopupButton::leaveEvent(QEvent *event)
{
    QToolButton::leaveEvent(event);
    update();
}
