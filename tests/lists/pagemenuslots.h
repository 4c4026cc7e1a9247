#pragma once

// The menus of a list page (the card list, a scan list) worked as a user does: a menu pops up, an
// entry is clicked, the page is right-clicked. And the check that each of the page's menu slots is
// what opening a menu, choosing an entry or the right-click reaches: the slot must exist with its
// access, the page must do the slot's work when the user acts, and once the signal no longer
// reaches the page the same act must do nothing (so no other object does that work behind it).

#include "formhandlers.h"
#include "jsontableview.h"
#include "lfjsonmodel.h"
#include "scripteddialoghandler.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QtTest>

#include <functional>

// Pops the menu up over `at`, as its tool button does; false when it did not show.
inline bool openMenu(QWidget *at, QMenu *menu)
{
    menu->popup(at->mapToGlobal(QPoint(0, 0)));
    return QTest::qWaitForWindowExposed(menu);
}

// Pops the menu up and clicks the entry; false when the menu did not show it.
inline bool clickMenuEntry(QWidget *at, QMenu *menu, QAction *entry)
{
    if (!entry || !openMenu(at, menu))
        return false;
    const QRect place = menu->actionGeometry(entry);
    if (place.isEmpty()) {
        menu->hide();
        return false;
    }
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, place.center());
    if (menu->isVisible())
        menu->hide();
    return true;
}

// A right-click at `pos` of the page.
inline void rightClick(QWidget *page, const QPoint &pos)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, page->mapToGlobal(pos));
    QApplication::sendEvent(page, &event);
}

inline QAction *menuEntryWithValue(QMenu *menu, int value)
{
    for (QAction *action : menu->actions())
        if (!action->isSeparator() && action->data().toInt() == value)
            return action;
    return nullptr;
}

// What the user does to reach a slot.
enum class PageMenuAct
{
    OpenFilterMenu,
    OpenLabelMenu,
    ChooseFilterEntry, // "No label"
    ChooseLabelEntry, // "Empty label"
    ChooseEditLabels,
    RightClick,
};

struct PageMenus
{
    QWidget *page = nullptr;
    QMenu *filterMenu = nullptr;
    QMenu *labelMenu = nullptr;
    QMenu *contextMenu = nullptr;
    LFJSONModel *model = nullptr;
    JSONTableView *view = nullptr;
    // How many label changes the server has been sent.
    std::function<int()> labelChanges;
};

// Checks the slot `slot` (private) of the page, reached by `act`. The label menus must have been
// built and the list must have a row. Disconnects the slot's signal from the page: give it a page
// made for the check.
inline void checkPageMenuSlot(const PageMenus &p, const char *slot, PageMenuAct act)
{
    const auto guard = ScriptedDialogHandler::install();
    ScriptedDialogHandler *dialogs = guard->handler.get();
    QVERIFY(!p.filterMenu->actions().isEmpty());
    QVERIFY(p.model->rowCount() > 0);

    QMenu *menu = nullptr;
    QPointer<QAction> entry;
    switch (act) {
    case PageMenuAct::OpenFilterMenu:
        menu = p.filterMenu;
        break;
    case PageMenuAct::OpenLabelMenu:
        menu = p.labelMenu;
        break;
    case PageMenuAct::ChooseFilterEntry:
        menu = p.filterMenu;
        entry = menuEntryWithValue(menu, 0);
        break;
    case PageMenuAct::ChooseLabelEntry:
        menu = p.labelMenu;
        entry = menuEntryWithValue(menu, 0);
        break;
    case PageMenuAct::ChooseEditLabels:
        menu = p.labelMenu;
        entry = menuEntryWithValue(menu, -100);
        break;
    case PageMenuAct::RightClick:
        break;
    }
    QVERIFY(menu || act == PageMenuAct::RightClick);

    // The first row alone is selected; its label decides the label menu's check marks.
    const auto selectFirstRow = [&p] {
        const QModelIndex first = p.model->index(0, 0);
        p.view->selectionModel()->select(first,
                                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        p.view->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    };
    int changesBefore = 0;
    int dialogsBefore = 0;
    // Puts back a state the slot changes.
    const auto prepare = [&] {
        p.model->removeLabelFilters(false);
        selectFirstRow();
        if (p.contextMenu)
            p.contextMenu->hide();
        for (QAction *each : p.filterMenu->actions())
            each->setChecked(false);
        // The opposite of what opening the label menu shows.
        const int label = p.model->rowCount() > 0 ? p.model->getRowLabelId(0) : 0;
        for (QAction *each : p.labelMenu->actions())
            each->setChecked(each->isCheckable() && each->data().toInt() != label);
        changesBefore = p.labelChanges();
        dialogsBefore = dialogs->dialogs.size();
    };
    const auto userActs = [&]() -> bool {
        if (act == PageMenuAct::RightClick) {
            rightClick(p.page, QPoint(5, 5));
            return true;
        }
        if (entry)
            return clickMenuEntry(p.page, menu, entry);
        if (!openMenu(p.page, menu))
            return false;
        menu->hide();
        return true;
    };
    // Whether the slot's work was done.
    const auto slotWorked = [&]() -> bool {
        switch (act) {
        case PageMenuAct::OpenFilterMenu: // no label filter: every entry shows checked
            for (QAction *each : p.filterMenu->actions())
                if (!each->isSeparator() && !each->isChecked())
                    return false;
            return true;
        case PageMenuAct::OpenLabelMenu: { // only the selected row's label is checked
            const int label = p.model->getRowLabelId(0);
            for (QAction *each : p.labelMenu->actions())
                if (each->isCheckable() && each->isChecked() != (each->data().toInt() == label))
                    return false;
            return true;
        }
        case PageMenuAct::ChooseFilterEntry:
            return p.model->getLabelFilter() == QVector<int> { 0 };
        case PageMenuAct::ChooseLabelEntry:
            return p.labelChanges() == changesBefore + 1;
        case PageMenuAct::ChooseEditLabels:
            return dialogs->dialogs.size() == dialogsBefore + 1;
        case PageMenuAct::RightClick:
            return p.contextMenu && p.contextMenu->isVisible();
        }
        return false;
    };
    const auto settle = [&p] { return !p.model->isBusy() && p.model->queuedCount() == 0; };

    prepare();
    QVERIFY(userActs());
    QTRY_VERIFY_WITH_TIMEOUT(settle(), 30000);
    QVERIFY2(slotWorked(), slot);

    // The entry was found and is still the one the page connected (no rebuild since).
    QVERIFY(entry || act == PageMenuAct::OpenFilterMenu || act == PageMenuAct::OpenLabelMenu
            || act == PageMenuAct::RightClick);
    QObject *sender = entry ? static_cast<QObject *>(entry) : menu ? static_cast<QObject *>(menu) : p.page;
    const char *signal = entry ? "triggered(bool)"
        : menu                 ? "aboutToShow()"
                               : "customContextMenuRequested(QPoint)";
    QCOMPARE(signalHandlerFault(p.page, slot, QMetaMethod::Private, sender, signal), QString());

    // Nothing else does the slot's work.
    prepare();
    QVERIFY(userActs());
    QTRY_VERIFY_WITH_TIMEOUT(settle(), 30000);
    QVERIFY2(!slotWorked(), slot);

    if (p.contextMenu)
        p.contextMenu->hide();
    p.model->removeLabelFilters(true);
    QTRY_VERIFY_WITH_TIMEOUT(settle(), 30000);
}
