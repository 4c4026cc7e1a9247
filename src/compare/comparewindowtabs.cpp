// The Fingers and Neurodynamic tabs of the comparison window and the opening of finger windows.

#include "comparewindow.h"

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

bool compareTabsNotFinger()
{
    return DataFile::functionOption(QStringLiteral("scan"), QStringLiteral("one_finger_not_finger"), false);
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

void CompareWindow::buildFingersPage(QWidget *page)
{
    fingersTab = new QTabWidget;
    fingersTab->setObjectName(QStringLiteral("FingersTab"));
    fingersTab->setUsesScrollButtons(false);
    const FingerViews &views = compareFingerViews();
    for (int j = FingerType::FINGER_1R; j <= FingerType::FINGER_5L; ++j) {
        const QString name = FingerType::name(FingerType::Type(j));
        auto *holder = new QWidget;
        auto *layout = new QVBoxLayout(holder);
        layout->setContentsMargins(9, 9, 9, 9);
        if (views.create && views.load) {
            QWidget *view = views.create(holder);
            view->setWindowTitle(name);
            layout->addWidget(view);
            fingerWindows.append(view);
        }
        fingersTab->addTab(holder, name);
    }
    auto *splitter = new QSplitter(Qt::Horizontal);
    splitter->setObjectName(QStringLiteral("FingersPageSplitter"));
    splitter->addWidget(fingersTab);
    splitter->addWidget(LegendWidget::createLegendWidget(&fingersLegend));
    decorateSplitter(splitter);
    splitter->setSizes({ 1000, 200 });
    page->layout()->addWidget(splitter);
    connect(fingersLegend, &LegendWidget::currentRowChanged, this,
            &CompareWindow::currentFingersLegendRowChanged);
}

void CompareWindow::buildNeurodynamicPage(QWidget *page)
{
    auto *header = new QLabel(tr("Neurodynamic characteristics"), page);
    header->setObjectName(QStringLiteral("NeurodynamicsHeaderLabel"));
    header->setProperty("class", QStringLiteral("largetitle"));
    neuroContent = new QTextEdit(page);
    neuroContent->setObjectName(QStringLiteral("NeurodynamicsContent"));
    neuroContent->setReadOnly(true);
    page->layout()->addWidget(header);
    page->layout()->addWidget(neuroContent);
    neuroReport = new NeuroReport(this);
}

void CompareWindow::currentFingersLegendRowChanged(int row)
{
    if (row < 0 || row >= files.size())
        return;
    const FingerViews &views = compareFingerViews();
    const bool notFinger = compareTabsNotFinger();
    for (int j = 0; j < fingerWindows.size(); ++j) {
        const FingerParam *record = files[row]->fingerParams(false)->get(FingerType::Type(j));
        // A finger the scan lacks is never shown with another scan's picture.
        fingerWindows[j]->setVisible(record != nullptr);
        fingersTab->setTabEnabled(j, record != nullptr);
        if (record && views.load)
            views.load(fingerWindows[j], record, notFinger);
    }
}

void CompareWindow::clearFingerViews()
{
    // Until a scan is chosen no finger of an earlier comparison stays on show.
    for (int j = 0; j < fingerWindows.size(); ++j) {
        fingerWindows[j]->setVisible(false);
        fingersTab->setTabEnabled(j, false);
    }
    fingersTab->setCurrentIndex(0);
}

void CompareWindow::clickedOnAuraSector(int finger, int sector)
{
    if (sector != -1)
        viewFinger(auraView->getSelectedAuraData(), FingerType::Type(finger), sector);
}

void CompareWindow::viewFinger(int fileIndex, FingerType::Type finger, int sector) const
{
    if (fileIndex < 0 || fileIndex >= files.size())
        return;
    const FingerViews &views = compareFingerViews();
    const FingerParam *record = files[fileIndex]->fingerParams(false)->get(finger);
    if (!record || !views.open)
        return;
    // The finger window adds the finger's name to the scan's name itself.
    views.open(record, sector, files[fileIndex]->defaultSaveFileName(QString(), QString()),
               compareTabsNotFinger(), PALETTE_NEW);
}

void CompareWindow::calcNeurodynamic()
{
    neuroReport->reset();
    neuroReport->setDataFileList(files);
    neuroContent->setHtml(neuroReport->content());
}
