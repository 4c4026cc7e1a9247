// The Fingers and Neurodynamic tabs of the comparison window and the opening of finger windows.

#include "comparewindow.h"

#include "accountwindows.h"
#include "comparisonkinds.h"
#include "ui_comparewindow.h"

#include "aurawidget.h"
#include "drawingutils.h"
#include "fingerparam.h"
#include "fingerparams.h"
#include "legendwidget.h"
#include "neuroreport.h"
#include "utilsgui.h"
#include "viewfingerwindow.h"

#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

// Adds one tab per finger in the order of the FingerType values. The other methods here turn a
// position in m_fingerWindows straight back into a FingerType and use it as the tab index too, so
// these three numberings must stay equal and start at zero.
void FullComparison::buildFingersPage()
{
    QTabWidget *tabs = ui().FingersTab;
    for (int j = FingerType::FINGER_1R; j <= FingerType::FINGER_5L; ++j) {
        auto *view = new ViewFingerWindow(m_window);
        auto *holder = new QWidget;
        auto *layout = new QVBoxLayout(holder);
        layout->setContentsMargins(9, 9, 9, 9);
        layout->addWidget(view);
        m_fingerWindows.append(view);
        // The tab has no text yet; nameFingerTabs sets it once all the windows exist.
        tabs->addTab(holder, QString());
    }
    nameFingerTabs();
    fillSplitter(ui().FingersPageSplitter, nullptr, LegendWidget::createLegendWidget(&m_fingersLegend));
    connect(m_fingersLegend, &LegendWidget::currentRowChanged, m_window,
            &CompareWindow::currentFingersLegendRowChanged);
}

void FullComparison::nameFingerTabs()
{
    for (int j = 0; j < m_fingerWindows.size(); ++j) {
        const QString name = FingerType::name(FingerType::Type(j));
        m_fingerWindows[j]->setWindowTitle(name);
        ui().FingersTab->setTabText(j, name);
    }
}

void FullComparison::currentFingersLegendRowChanged(int row)
{
    // A row that matches no scan, such as -1, leaves the tabs as they are.
    if (row < 0 || row >= files().size())
        return;
    const bool notFinger = compareNotFinger();
    for (int j = 0; j < m_fingerWindows.size(); ++j) {
        const FingerParam *record = files()[row]->fingerParams(false)->get(FingerType::Type(j));
        // A finger the scan lacks is never shown with another scan's picture.
        m_fingerWindows[j]->setVisible(record != nullptr);
        // The view is hidden inside its holder and the tab is disabled as well, so the empty page
        // cannot be opened by a click.
        ui().FingersTab->setTabEnabled(j, record != nullptr);
        if (record)
            m_fingerWindows[j]->loadParams(record, notFinger);
    }
}

void FullComparison::clearFingerViews()
{
    // Until a scan is chosen no finger of an earlier comparison stays on show.
    for (int j = 0; j < m_fingerWindows.size(); ++j) {
        m_fingerWindows[j]->setVisible(false);
        ui().FingersTab->setTabEnabled(j, false);
    }
    // Done after the loop, because disabling the current tab can make Qt move to another one.
    ui().FingersTab->setCurrentIndex(0);
}

void FullComparison::clickedOnAuraSector(int finger, int sector)
{
    // A sector of -1 opens nothing. The energy field numbers its data sets on its own, so
    // m_auraScans turns the selected one into an index of files(), which viewFinger then checks.
    if (sector != -1)
        viewFinger(m_auraScans.scan(m_auraView->getSelectedAuraData()), FingerType::Type(finger), sector);
}

void FullComparison::viewFinger(int fileIndex, FingerType::Type finger, int sector) const
{
    if (fileIndex < 0 || fileIndex >= files().size())
        return;
    const FingerParam *record = files()[fileIndex]->fingerParams(false)->get(finger);
    if (!record)
        return;
    // The finger window adds the finger's name to the scan's name itself.
    AccountWindows::addOpenedFrom(
        ViewFingerWindow::showFingerWindow(record, sector,
                                           files()[fileIndex]->defaultSaveFileName(QString(), QString()),
                                           compareNotFinger(), PALETTE_NEW),
        m_window);
}

void FullComparison::calcNeurodynamic()
{
    // One report object serves each calculation, so it is reset before it gets the present scans,
    // and its HTML is read last.
    m_neuroReport->reset();
    m_neuroReport->setDataFileList(files());
    ui().NeurodynamicsContent->setHtml(m_neuroReport->content());
}
