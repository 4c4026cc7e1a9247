// The Fingers and Neurodynamic tabs of the comparison window and the opening of finger windows.

#include "comparewindow.h"

#include "comparisonkinds.h"

#include "aurawidget.h"
#include "drawingutils.h"
#include "fingerparam.h"
#include "fingerparams.h"
#include "legendwidget.h"
#include "neuroreport.h"
#include "utilsgui.h"

#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

CompareWindow::FingerViews &compareFingerViews()
{
    static CompareWindow::FingerViews views;
    return views;
}

} // namespace

void CompareWindow::setFingerViews(const FingerViews &views)
{
    compareFingerViews() = views;
}

const CompareWindow::FingerViews &CompareWindow::fingerViews()
{
    return compareFingerViews();
}

void FullComparison::buildFingersPage(QWidget *page)
{
    m_fingersTab = new QTabWidget;
    m_fingersTab->setObjectName(QStringLiteral("FingersTab"));
    m_fingersTab->setUsesScrollButtons(false);
    const CompareWindow::FingerViews &views = CompareWindow::fingerViews();
    for (int j = FingerType::FINGER_1R; j <= FingerType::FINGER_5L; ++j) {
        const QString name = FingerType::name(FingerType::Type(j));
        auto *holder = new QWidget;
        auto *layout = new QVBoxLayout(holder);
        layout->setContentsMargins(9, 9, 9, 9);
        if (views.create && views.load) {
            QWidget *view = views.create(holder);
            view->setWindowTitle(name);
            layout->addWidget(view);
            m_fingerWindows.append(view);
        }
        m_fingersTab->addTab(holder, name);
    }
    auto *splitter = new QSplitter(Qt::Horizontal);
    splitter->setObjectName(QStringLiteral("FingersPageSplitter"));
    splitter->addWidget(m_fingersTab);
    splitter->addWidget(LegendWidget::createLegendWidget(&m_fingersLegend));
    decorateSplitter(splitter);
    splitter->setSizes({ 1000, 200 });
    page->layout()->addWidget(splitter);
    connect(m_fingersLegend, &LegendWidget::currentRowChanged, m_window,
            &CompareWindow::currentFingersLegendRowChanged);
}

void FullComparison::buildNeurodynamicPage(QWidget *page)
{
    auto *header = new QLabel(CompareWindow::tr("Neurodynamic characteristics"), page);
    header->setObjectName(QStringLiteral("NeurodynamicsHeaderLabel"));
    header->setProperty("class", QStringLiteral("largetitle"));
    m_neuroContent = new QTextEdit(page);
    m_neuroContent->setObjectName(QStringLiteral("NeurodynamicsContent"));
    m_neuroContent->setReadOnly(true);
    page->layout()->addWidget(header);
    page->layout()->addWidget(m_neuroContent);
    m_neuroReport = new NeuroReport(m_window);
}

void FullComparison::currentFingersLegendRowChanged(int row)
{
    if (row < 0 || row >= files().size())
        return;
    const CompareWindow::FingerViews &views = CompareWindow::fingerViews();
    const bool notFinger = compareNotFinger();
    for (int j = 0; j < m_fingerWindows.size(); ++j) {
        const FingerParam *record = files()[row]->fingerParams(false)->get(FingerType::Type(j));
        // A finger the scan lacks is never shown with another scan's picture.
        m_fingerWindows[j]->setVisible(record != nullptr);
        m_fingersTab->setTabEnabled(j, record != nullptr);
        if (record && views.load)
            views.load(m_fingerWindows[j], record, notFinger);
    }
}

void FullComparison::clearFingerViews()
{
    // Until a scan is chosen no finger of an earlier comparison stays on show.
    for (int j = 0; j < m_fingerWindows.size(); ++j) {
        m_fingerWindows[j]->setVisible(false);
        m_fingersTab->setTabEnabled(j, false);
    }
    m_fingersTab->setCurrentIndex(0);
}

void FullComparison::clickedOnAuraSector(int finger, int sector)
{
    if (sector != -1)
        viewFinger(m_auraScans.scan(m_auraView->getSelectedAuraData()), FingerType::Type(finger), sector);
}

void FullComparison::viewFinger(int fileIndex, FingerType::Type finger, int sector) const
{
    if (fileIndex < 0 || fileIndex >= files().size())
        return;
    const CompareWindow::FingerViews &views = CompareWindow::fingerViews();
    const FingerParam *record = files()[fileIndex]->fingerParams(false)->get(finger);
    if (!record || !views.open)
        return;
    // The finger window adds the finger's name to the scan's name itself.
    views.open(record, sector, files()[fileIndex]->defaultSaveFileName(QString(), QString()),
               compareNotFinger(), PALETTE_NEW);
}

void FullComparison::calcNeurodynamic()
{
    m_neuroReport->reset();
    m_neuroReport->setDataFileList(files());
    m_neuroContent->setHtml(m_neuroReport->content());
}
