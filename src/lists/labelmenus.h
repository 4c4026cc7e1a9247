#pragma once

// The two label menus of a list page: the filter menu ("All", "No label", one entry per label;
// checked labels combine) and the menu that gives the selected rows a label (one entry per label,
// "Empty label", "Edit labels..."). Card and scan list pages share the work; each page connects the
// menus and their entries to its own slots, which hand it on here.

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

    // The entries a rebuild made, for the page to connect.
    struct Entries
    {
        QVector<QAction *> filter; // "All", "No label" and one per label
        QVector<QAction *> label; // one per label and "Empty label"
        QAction *editLabels = nullptr;
    };

    // Whether the end of a label request of this type rebuilds the menus (an added label comes
    // with the full reload that follows it).
    static bool rebuildsAfter(JSONRequest::JSONRequestType type);
    // Rebuilds both menus from the labels and gives the list model their names and colours. The new
    // entries are not connected to anything.
    Entries rebuild(const QVector<QSharedPointer<LabelItem>> &labels);

    void filterMenuAboutToShow();
    void labelMenuAboutToShow();
    // A filter entry was chosen; the menu has already toggled its check mark. Anything but an entry
    // of the filter menu is ignored.
    void filterEntryTriggered(QAction *entry);
    // Gives every selected row the label of an entry of the label menu, in selection order.
    void labelEntryTriggered(QAction *entry);

private:
    LFJSONModel *m_model;
    JSONTableView *m_view;
    QMenu *m_filterMenu;
    QMenu *m_labelMenu;
};
