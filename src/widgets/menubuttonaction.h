#pragma once

// A tool-bar action shown as a tool button with icon and text that opens its menu at once when
// pressed. The menu is borrowed and must outlive the action.

#include <QIcon>
#include <QPointer>
#include <QToolButton>
#include <QWidgetAction>

class QMenu;

class MenuButtonAction : public QWidgetAction
{
    Q_OBJECT

public:
    MenuButtonAction(QWidget *parent, QMenu *menu, const QIcon &icon, const QString &text);

    QToolButton *button() const { return m_button; }

protected:
    QWidget *createWidget(QWidget *parent) override;

private:
    QPointer<QToolButton> m_button;
    QMenu *m_menu;
    QIcon m_icon;
    QString m_text;
};
