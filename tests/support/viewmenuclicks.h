#pragma once

// Works the "View" menu of a plot stack as a user does: the menu pops up and an entry is clicked.
// The stack must be on screen (its plots' visibility is what the menu switches).

#include "lineplotwidget.h"
#include "multiplotwidget.h"

#include <QAction>
#include <QMenu>
#include <QtTest>

// Clicks one entry; false when the menu did not show it.
inline bool clickViewEntry(MultiPlotWidget *plots, QAction *entry)
{
    QMenu *menu = plots->getSelectPlotsMenu();
    menu->popup(plots->mapToGlobal(QPoint(0, 0)));
    if (!QTest::qWaitForWindowExposed(menu))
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

// Every entry of the menu switches its own plot: each hidden plot is shown, then each is hidden
// again down to the last one, which the stack keeps on screen (it never shows nothing). Leaves
// the plots as they were.
inline void checkViewMenuSwitchesPlots(MultiPlotWidget *plots)
{
    QList<QAction *> entries;
    const QList<QAction *> all = plots->getSelectPlotsMenu()->actions();
    for (QAction *entry : all)
        if (entry->isVisible())
            entries.append(entry);
    QVERIFY(!entries.isEmpty());
    auto plotOf = [plots](QAction *entry) { return plots->plotInfo(entry->data().toInt()).plot; };
    QList<QAction *> shownBefore;
    for (QAction *entry : qAsConst(entries))
        if (entry->isChecked())
            shownBefore.append(entry);

    for (QAction *entry : qAsConst(entries)) {
        if (entry->isChecked())
            continue;
        QVERIFY2(!plotOf(entry)->isVisible(), qPrintable(entry->text()));
        QVERIFY(clickViewEntry(plots, entry));
        QVERIFY2(entry->isChecked(), qPrintable(entry->text()));
        QVERIFY2(plotOf(entry)->isVisible(), qPrintable(entry->text()));
    }
    for (int i = 0; i + 1 < entries.size(); ++i) {
        QAction *entry = entries[i];
        QVERIFY(clickViewEntry(plots, entry));
        QVERIFY2(!entry->isChecked(), qPrintable(entry->text()));
        QVERIFY2(!plotOf(entry)->isVisible(), qPrintable(entry->text()));
    }
    QAction *last = entries.last();
    QVERIFY(clickViewEntry(plots, last));
    QVERIFY(last->isChecked());
    QVERIFY(plotOf(last)->isVisible());

    // Back to what was shown.
    for (QAction *entry : qAsConst(shownBefore))
        if (!entry->isChecked())
            QVERIFY(clickViewEntry(plots, entry));
    if (!shownBefore.contains(last))
        QVERIFY(clickViewEntry(plots, last));
    for (QAction *entry : qAsConst(entries))
        QCOMPARE(plotOf(entry)->isVisible(), shownBefore.contains(entry));
}
