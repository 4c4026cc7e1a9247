/*
 * Builds a tool button from the stored menu, icon and text whenever a container asks the action
 * for its widget.
 */
#include "menubuttonaction.h"

#include <QMenu>
#include <QToolButton>

MenuButtonAction::MenuButtonAction(QWidget *parent, QMenu *menu, const QIcon &icon, const QString &text)
    : QWidgetAction(parent)
    , m_menu(menu)
    , m_icon(icon)
    , m_text(text)
{
    setIcon(icon);
    setText(text);
}

QWidget *MenuButtonAction::createWidget(QWidget *parent)
{
    auto *button = new QToolButton(parent);
    // Only the latest button is remembered; the QPointer becomes null when that button is deleted.
    m_button = button;
    button->setText(m_text);
    button->setIcon(m_icon);
    button->setIconSize(QSize(16, 16));
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setMenu(m_menu);
    return button;
}
