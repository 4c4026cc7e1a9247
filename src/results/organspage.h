#pragma once

// The organs-energy and yin-yang pages of the full-scan window: the tree of body systems and
// their organs, the meridian list with its pictures and descriptions, and the copies of the
// finger panels that show the chosen entry's sectors. The window builds it once with its form and
// the two slots the panel copies' clicks go to; the page reads the scan the window shows (its
// host's document) and the window's finger grid. GUI thread only.

#include "fingertype.h"

#include <QObject>
#include <QVector>

class EnergyWindow;
class MultiImagePanel;
class Organ;
class QLayout;
class QString;
class QTreeWidgetItem;
class Ui_EnergyWindow;

class OrgansPage : public QObject
{
    Q_OBJECT

public:
    using PanelSlot = void (EnergyWindow::*)(FingerType::Type);

    OrgansPage(EnergyWindow *host, Ui_EnergyWindow *form, PanelSlot systemPanelClicked,
               PanelSlot meridianPanelClicked);

    // Refill the tree (keeping which systems were open) and the meridian list from the shown scan.
    void fillTree();
    void fillMeridians();
    // A row of the tree: under the parent, or at the top when the parent is null.
    QTreeWidgetItem *addTreeItem(const QString &name, double value, int index, bool pair, double balance,
                                 QTreeWidgetItem *parent);
    // Show the values and finger panels of the selected tree row or meridian.
    void showSelectedTreeItem();
    void showSelectedMeridian();

    MultiImagePanel *meridianPictures() const { return m_meridianPictures; }

private:
    // Wide enough for every meridian row in full.
    void fitMeridianList();
    void fillPanels(const QVector<const Organ *> &organs, QLayout *right, QLayout *left,
                    const QString &namePattern, PanelSlot slot);

    EnergyWindow *m_host;
    Ui_EnergyWindow *m_ui;
    PanelSlot m_systemPanelClicked;
    PanelSlot m_meridianPanelClicked;
    MultiImagePanel *m_meridianPictures = nullptr;
    // The organs tree's place in its column: it asks the tree's one-line width.
    class TreeWidthItem;
    TreeWidthItem *m_treeWish = nullptr;
    // The top rows of the tree that were open before a refill.
    QVector<int> m_numberList;
};
