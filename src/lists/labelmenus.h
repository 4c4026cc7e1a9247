#pragma once

// The two label menus of a list page: the filter menu ("All", "No label", one entry per label;
// checked labels combine) and the menu that gives the selected rows a label (one entry per label,
// "Empty label", "Edit labels..."). Card and scan list pages share them.

#include "jsonrequest.h"
#include "labelitem.h"

#include <QObject>
#include <QSharedPointer>
#include <QVector>

class JSONTableView;
class LFJSONModel;
class QAction;
class QMenu;

class LabelMenus : public QObject
{
    Q_OBJECT

public:
    // The value of "Edit labels...", which no label has.
    static constexpr int EditLabelsValue = -100;

    LabelMenus(LFJSONModel *model, JSONTableView *view, QMenu *filterMenu, QMenu *labelMenu,
               QObject *parent = nullptr);

    // Whether the end of a label request of this type rebuilds the menus (an added label comes
    // with the full reload that follows it).
    static bool rebuildsAfter(JSONRequest::JSONRequestType type);
    // Rebuilds both menus from the labels and gives the list model their names and colours.
    void rebuild(const QVector<QSharedPointer<LabelItem>> &labels);

    void filterMenuAboutToShow();
    void labelMenuAboutToShow();
    // A filter entry was chosen; the menu has already toggled its check mark.
    void filterEntryTriggered(QAction *entry);
    // Gives every selected row the entry's label, in selection order.
    void labelEntryTriggered(QAction *entry);

signals:
    void editLabelsRequested();

private:
    LFJSONModel *m_model;
    JSONTableView *m_view;
    QMenu *m_filterMenu;
    QMenu *m_labelMenu;
};
