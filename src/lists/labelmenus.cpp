/*
 * Builds the filter and label menus from a list of labels and turns chosen entries into calls on
 * the list model. Each entry carries its label id as data, and the handlers work from that number
 * alone, with -1 for all labels and 0 for none. Check marks are set from the model just before a
 * menu opens, so they need no upkeep in between.
 */
#include "labelmenus.h"

#include "jsontableview.h"
#include "lfjsonmodel.h"

#include "../app/drawingutils.h"
#include "../app/utilsgui.h"

#include <QAction>
#include <QMenu>

namespace {

QAction *addLabelMenuEntry(QMenu *menu, const QIcon &icon, const QString &text, int value, bool checkable)
{
    QAction *action = menu->addAction(icon, text);
    action->setData(value);
    action->setCheckable(checkable);
    action->setChecked(false);
    return action;
}

} // namespace

LabelMenus::LabelMenus(LFJSONModel *model, JSONTableView *view, QMenu *filterMenu, QMenu *labelMenu,
                       QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_view(view)
    , m_filterMenu(filterMenu)
    , m_labelMenu(labelMenu)
{
}

bool LabelMenus::rebuildsAfter(JSONRequest::JSONRequestType type)
{
    switch (type) {
    case JSONRequest::List:
    case JSONRequest::ListAppend:
    case JSONRequest::Edit:
    case JSONRequest::Delete:
    case JSONRequest::SetSomeFields:
    case JSONRequest::Move:
        return true;
    default:
        return false;
    }
}

// Clearing a menu deletes the entries it owns, so pointers from an earlier rebuild must not be
// used afterwards. The label list goes to the model last and may change rows there.
LabelMenus::Entries LabelMenus::rebuild(const QVector<QSharedPointer<LabelItem>> &labels)
{
    m_filterMenu->clear();
    m_labelMenu->clear();
    Entries entries;
    QVector<QAction *> &filterEntries = entries.filter;
    QVector<QAction *> &labelEntries = entries.label;
    filterEntries << addLabelMenuEntry(m_filterMenu, {}, tr("All"), -1, true);
    m_filterMenu->addSeparator();
    filterEntries << addLabelMenuEntry(m_filterMenu, {}, tr("No label"), 0, true);
    m_filterMenu->addSeparator();
    for (const auto &label : labels) {
        const QIcon icon = iconFromColor(label->color(), 16);
        filterEntries << addLabelMenuEntry(m_filterMenu, icon, label->name(), label->id(), true);
        labelEntries << addLabelMenuEntry(m_labelMenu, icon, label->name(), label->id(), true);
    }
    m_labelMenu->addSeparator();
    labelEntries << addLabelMenuEntry(m_labelMenu, {}, tr("Empty label"), 0, true);
    m_labelMenu->addSeparator();
    entries.editLabels = addLabelMenuEntry(m_labelMenu, {}, tr("Edit labels..."), EditLabelsValue, false);
    m_model->setLabelItems(labels);
    return entries;
}

void LabelMenus::filterMenuAboutToShow()
{
    const QVector<int> filter = m_model->getLabelFilter();
    for (QAction *entry : m_filterMenu->actions()) {
        if (entry->isSeparator())
            continue;
        // A filter of -1 checks every entry, not just "All".
        entry->setChecked(filter.contains(entry->data().toInt()) || filter.contains(-1));
    }
}

void LabelMenus::filterEntryTriggered(QAction *entry)
{
    if (!entry || !m_filterMenu->actions().contains(entry))
        return;
    // An unchecked "All" means that it was already in force; nothing changes, and the check mark
    // is restored when the menu next opens.
    if (entry->data().toInt() == -1) {
        if (entry->isChecked())
            m_model->removeLabelFilters(true);
        return;
    }
    // The filter is rebuilt from the check marks without loading in between, so one choice costs
    // one reload. With labels 3 and 5 checked it goes from -1 to 3 and then to 3, 5; with nothing
    // checked it stays at -1.
    m_model->removeLabelFilters(false);
    checkOnlyOneMenuAction(m_filterMenu, entry);
    for (QAction *other : m_filterMenu->actions())
        if (!other->isSeparator() && other->isChecked())
            m_model->appendLabelFilter(other->data().toInt(), false);
    m_model->refreshData();
}

void LabelMenus::labelMenuAboutToShow()
{
    const auto entries = m_labelMenu->actions();
    for (QAction *entry : entries)
        entry->setChecked(false);
    // Rows with different labels leave several entries checked. Label 0 matches "Empty label".
    for (int row : m_view->selectedRows()) {
        const int label = m_model->getRowLabelId(row);
        for (QAction *entry : entries)
            if (!entry->isSeparator() && entry->isCheckable() && entry->data().toInt() == label)
                entry->setChecked(true);
    }
}

void LabelMenus::labelEntryTriggered(QAction *entry)
{
    // "Edit labels..." is the one entry that cannot be checked, so this test keeps its value from
    // being sent as a label id.
    if (!entry || !m_labelMenu->actions().contains(entry) || !entry->isCheckable())
        return;
    for (int id : m_view->selectedIds())
        m_model->setLabel(id, entry->data().toInt());
}
