// The organs-and-systems tree, the meridian list and the finger panel copies they show: the
// window's side, which hands the work to the organs page.

#include "energywindow.h"
#include "fingerpanel.h"
#include "organspage.h"

// A null parent makes a top-level row. The index is stored in the row, where
// showSelectedTreeItem() reads it back to find the system or organ.
QTreeWidgetItem *EnergyWindow::addScreenTreeItem(const QString &name, double value, int index, bool pair,
                                                 double balance, QTreeWidgetItem *parent)
{
    return m_organsPage->addTreeItem(name, value, index, pair, balance, parent);
}

void EnergyWindow::on_ScreenTreeWidget_itemSelectionChanged()
{
    m_organsPage->showSelectedTreeItem();
}

void EnergyWindow::on_YinYangListWidget_itemSelectionChanged()
{
    m_organsPage->showSelectedMeridian();
}

bool EnergyWindow::panelClicked(const QString &pattern, FingerType::Type finger) const
{
    // The panel copies are found by the object name OrgansPage::fillPanels() gave them: finger 3
    // of the tree page is OSFingerPanel3. Renaming them there breaks the click here. Without such
    // a panel the result is false.
    const auto *panel = findChild<FingerPanel *>(pattern.arg(static_cast<int>(finger)));
    return panel && viewFinger(finger, panel->getSelectedSectors());
}

void EnergyWindow::onOrgansAndSystemsFingerPanelClicked(FingerType::Type finger)
{
    panelClicked(QStringLiteral("OSFingerPanel%1"), finger);
}

void EnergyWindow::onYinYangFingerPanelClicked(FingerType::Type finger)
{
    panelClicked(QStringLiteral("YinYangFingerPanel%1"), finger);
}

void EnergyWindow::onVertebrasFingerPanelClicked(FingerType::Type finger)
{
    panelClicked(QStringLiteral("VertebrasFingerPanel%1"), finger);
}

void EnergyWindow::fingerPanelClicked(FingerType::Type finger)
{
    // A click in the main grid passes -1 where the copies pass their selected sectors.
    viewFinger(finger, -1);
}
