// Tool-bar, menu and small widget helpers of utilsgui.h.
#include "utilsgui.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QLayout>
#include <QMenu>
#include <QSplitter>
#include <QStyleFactory>
#include <QTabWidget>
#include <QToolBar>

QToolButton *getActionButton(QAction *action)
{
    if (!action)
        return nullptr;
    const QList<QWidget *> widgets = action->associatedWidgets();
    for (QWidget *widget : widgets) {
        if (auto *button = qobject_cast<QToolButton *>(widget))
            return button;
    }
    return nullptr;
}

QToolButton *createToolButtonWithAction(QAction *action, QLayout *layout, Qt::ToolButtonStyle style,
                                        QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setToolButtonStyle(style);
    if (layout)
        layout->addWidget(button);
    return button;
}

QToolButton *addActionToToolBar(QToolBar *toolBar, QAction *action, const QString &classText,
                                Qt::ToolButtonStyle style)
{
    if (!toolBar || !action)
        return nullptr;
    toolBar->addAction(action);
    const QList<QWidget *> widgets = action->associatedWidgets();
    for (QWidget *widget : widgets) {
        if (auto *button = qobject_cast<QToolButton *>(widget)) {
            if (!classText.isEmpty())
                button->setProperty("class", classText);
            button->setToolButtonStyle(style);
        }
    }
    return widgets.isEmpty() ? nullptr : qobject_cast<QToolButton *>(widgets.last());
}

QWidget *addSpacerToToolBar(QToolBar *toolBar, QAction *before, int width)
{
    auto *spacer = new QWidget(toolBar);
    if (width <= 0) {
        spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    } else {
        spacer->setFixedWidth(width);
        spacer->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    }
    spacer->setVisible(true);
    if (before)
        toolBar->insertWidget(before, spacer);
    else
        toolBar->addWidget(spacer);
    return spacer;
}

void correctToolBar(QToolBar *toolBar, bool markFirst)
{
    if (!toolBar)
        return;
    const QString mark = QStringLiteral("left_border");
    bool pending = markFirst;
    const QList<QToolButton *> buttons = toolBar->findChildren<QToolButton *>();
    for (QToolButton *button : buttons) {
        if (button->defaultAction() && !button->defaultAction()->isVisible())
            continue;
        const QString classText = button->property("class").toString();
        if (pending && button->objectName() != QLatin1String("qt_toolbar_ext_button")) {
            if (!classText.contains(mark))
                button->setProperty("class", (classText + QLatin1Char(' ') + mark).trimmed());
            pending = false;
            continue;
        }
        if (button->isVisible() || button->isVisibleTo(toolBar)) {
            if (classText.contains(mark)) {
                QString rest = classText;
                rest.remove(mark);
                button->setProperty("class", rest.trimmed());
            }
        }
    }
    // A widget does not own the style it is given; the tool bar keeps it as a child.
    QStyle *style = QStyleFactory::create(QStringLiteral("windows"));
    if (style)
        style->setParent(toolBar);
    toolBar->setStyle(style);
    toolBar->setStyleSheet(
        QStringLiteral("QMenu{ background: white; } QMenu::item:selected{ background: #428bca;}"));
}

void removeEmptySeparatorsFromToolbar(QToolBar *toolBar)
{
    if (!toolBar)
        return;
    QList<QAction *> visible;
    const QList<QAction *> actions = toolBar->actions();
    for (QAction *action : actions) {
        if (action->isVisible())
            visible.append(action);
    }
    if (visible.size() < 2)
        return;
    // A separator in front of everything separates nothing.
    int first = 0;
    while (first < visible.size() - 1 && visible.at(first)->isSeparator()) {
        visible.at(first)->setVisible(false);
        ++first;
    }
    for (int i = first; i < visible.size() - 1; ++i) {
        if (visible.at(i)->isSeparator() && visible.at(i + 1)->isSeparator()) {
            visible.at(i)->setVisible(false);
            if (i == visible.size() - 2)
                visible.at(i + 1)->setVisible(false);
        }
    }
}

void restoreHiddenSeparatorsOnToolbar(QToolBar *toolBar)
{
    if (!toolBar)
        return;
    const QList<QAction *> actions = toolBar->actions();
    for (QAction *action : actions) {
        if (action->isSeparator() && !action->isVisible())
            action->setVisible(true);
    }
}

void changeToolBarIconsSize(QWidget *widget, bool large)
{
    if (!widget)
        return;
    const QSize size = large ? QSize(24, 24) : QSize(16, 16);
    const QList<QToolBar *> bars = widget->findChildren<QToolBar *>();
    for (QToolBar *bar : bars)
        bar->setIconSize(size);
}

void changeToolButtonsIconsSize(QWidget *widget, bool large)
{
    if (!widget)
        return;
    const QSize size = large ? QSize(24, 24) : QSize(16, 16);
    const QList<QToolButton *> buttons = widget->findChildren<QToolButton *>();
    for (QToolButton *button : buttons)
        button->setIconSize(size);
}

void checkOnlyOneMenuAction(QMenu *menu, QAction *action)
{
    if (!menu || !action || action->isChecked())
        return;
    const QList<QAction *> actions = menu->actions();
    for (QAction *other : actions) {
        if (other != action && !other->isSeparator() && !other->isChecked())
            return;
    }
    for (QAction *other : actions) {
        if (!other->isSeparator())
            other->setChecked(false);
    }
    action->setChecked(true);
}

bool activateFirstvisibleAction(const QList<QAction *> &actions, bool keepChecked)
{
    if (keepChecked) {
        for (QAction *action : actions) {
            if (action && action->isVisible() && action->isChecked())
                return true;
        }
    }
    for (QAction *action : actions) {
        if (action && action->isVisible()) {
            action->setChecked(true);
            action->activate(QAction::Trigger);
            return true;
        }
    }
    return false;
}

QAction *getToolBarAction(QToolBar *toolBar, const QString &key, int &index)
{
    index = 0;
    if (!toolBar)
        return nullptr;
    const QList<QAction *> actions = toolBar->actions();
    for (; index < actions.size(); ++index) {
        if (actions.at(index)->property("key").toString() == key)
            return actions.at(index);
    }
    return nullptr;
}

QAction *getToolBarAction(QToolBar *toolBar, int position)
{
    if (!toolBar || position < 0)
        return nullptr;
    const QList<QAction *> actions = toolBar->actions();
    return position < actions.size() ? actions.at(position) : nullptr;
}

void reorderToolBarActions(QToolBar *toolBar, const QList<QPair<QString, bool>> &order)
{
    if (!toolBar)
        return;
    for (int j = 0; j < order.size(); ++j) {
        int index = 0;
        QAction *action = getToolBarAction(toolBar, order.at(j).first, index);
        if (!action)
            continue;
        action->setVisible(order.at(j).second);
        action->setProperty("hidden", !order.at(j).second);
        QAction *target = getToolBarAction(toolBar, j);
        if (index != j && target) {
            toolBar->removeAction(action);
            toolBar->insertAction(target, action);
        }
    }
    const QList<QAction *> actions = toolBar->actions();
    for (int i = 0; i < actions.size(); ++i) {
        if (!actions.at(i)->property("first").toBool())
            continue;
        if (i != 0) {
            QAction *front = actions.first();
            toolBar->removeAction(actions.at(i));
            toolBar->insertAction(front, actions.at(i));
        }
        break;
    }
}

int findIndexForComboData(QComboBox *combo, const QVariant &value)
{
    if (!combo)
        return -1;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i, Qt::UserRole) == value)
            return i;
    }
    return -1;
}

void clearLayout(QLayout *layout, bool deleteWidgets)
{
    if (!layout)
        return;
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (deleteWidgets) {
            delete item->widget();
        } else if (QLayout *child = item->layout()) {
            clearLayout(child, false);
        }
        delete item;
    }
    layout->invalidate();
}

void setRTL(QWidget *widget)
{
    const bool rtl = QApplication::translate("QApplication", "QT_LAYOUT_DIRECTION") == QLatin1String("RTL");
    QApplication::setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    if (widget)
        widget->setLayoutDirection(QApplication::layoutDirection());
}

void decorateSplitter(QSplitter *splitter)
{
    if (!splitter)
        return;
    splitter->setOpaqueResize(true);
    splitter->setChildrenCollapsible(false);
    splitter->setHandleWidth(7);
}

void decorateSplitterHandle(QSplitter *splitter, int handleIndex)
{
    if (!splitter)
        return;
    QSplitterHandle *handle = splitter->handle(handleIndex);
    if (!handle)
        return;
    auto *layout = new QHBoxLayout(handle);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto grip = [handle](int w, int h) {
        auto *frame = new QFrame(handle);
        frame->setFixedSize(w, h);
        frame->setFrameShape(QFrame::StyledPanel);
        return frame;
    };
    if (splitter->orientation() == Qt::Horizontal) {
        for (int i = 0; i < 3; ++i)
            layout->addWidget(grip(1, 30));
        return;
    }
    layout->addStretch();
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 3; ++i)
        column->addWidget(grip(30, 1));
    layout->addLayout(column);
    layout->addStretch();
}

void hideTab(QTabWidget *tabs, QWidget *page)
{
    if (!tabs || !page)
        return;
    const int index = tabs->indexOf(page);
    if (index >= 0)
        tabs->removeTab(index);
}
