// The reports of a full-scan comparison: the parameter tables ("Print" in the "Parameters" menu)
// and the energy comparison report with the modules the user picks ("Report"), both opened in the
// report editing window. The views are drawn into the report's pictures at fixed sizes; every
// selection or display switch changed for drawing is put back afterwards.

#include "appenginewidgets.h"
#include "auraparams.h"
#include "aurawidget.h"
#include "balancewidget.h"
#include "chakrawidget.h"
#include "compare.h"
#include "comparefieldswidget.h"
#include "comparewindow.h"
#include "diagramwidget.h"
#include "diagramwidget_p.h"
#include "dialogseam.h"
#include "doshaswidget.h"
#include "drawingutils.h"
#include "editdocumentwindow.h"
#include "energycomparereport.h"
#include "fullreportoptionsdialog.h"
#include "legendwidget.h"
#include "lifestylecomparewidget.h"
#include "lifestylewidget.h"
#include "menubuttonaction.h"
#include "paramsreport.h"
#include "radardiagramwidget.h"
#include "sebcontainerwidget.h"
#include "utilsgui.h"

#include <QAction>
#include <QDateTime>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
#include <memory>

namespace {

// Report pictures are laid out by their pixels: a drawing scale above 1 must not shrink them.
QPixmap reportPixmap(QPixmap pixmap)
{
    pixmap.setDevicePixelRatio(1.0);
    return pixmap;
}

int reportHeight(int height)
{
    return int(std::floor(height * 0.45 + 0.5));
}

QString compareReportTitle()
{
    return QStringLiteral("%1 %2").arg(
        QCoreApplication::translate("CompareWindow", "Compare parameters"),
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh_mm")));
}

} // namespace

void CompareWindow::buildParametersMenu()
{
    printParametersAction
        = new QAction(QIcon(QStringLiteral(":/images/icons/printer.svg")), tr("Print"), this);
    printParametersAction->setObjectName(QStringLiteral("actionPrintParameters"));
    connect(printParametersAction, &QAction::triggered, this,
            &CompareWindow::on_actionPrintParameters_triggered);
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("parametersMenu"));
    menu->addAction(printParametersAction);
    menu->addSeparator();
    menu->addAction(exportAction);
    parametersAction = new MenuButtonAction(this, menu, QIcon(QStringLiteral(":/images/icons/printer.svg")),
                                            tr("Parameters"));
    parametersAction->setObjectName(QStringLiteral("parametersAction"));
    tabBar->addAction(parametersAction);
    if (AppEngineWidgets::exists())
        tabBar->setIconSize(AppEngineWidgets::instance()->iconSize());
    correctToolBar(tabBar, true);
    connect(reportButton, &QToolButton::clicked, this, &CompareWindow::on_ReportButton_clicked);
}

void CompareWindow::on_actionPrintParameters_triggered()
{
    if (files.isEmpty() || scanKind != ExperimentTypes::FULL_SCAN)
        return;
    auto report = std::make_unique<ParamsReport>(chakraView->onlyCenters(), this);
    report->setDataFileList(files);
    report->setReportValue(QStringLiteral("CHAKRASHEADER"), tabAction(QStringLiteral("chakras"))->text());
    // The editor lives on by itself and deletes itself when closed.
    auto *editor = new EditDocumentWindow(QStringLiteral("paramsreport"), this);
    editor->addImageResources(report->resources());
    editor->loadHtml(report->content(), compareReportTitle());
    editor->show();
}

void CompareWindow::on_ReportButton_clicked()
{
    if (files.isEmpty() || scanKind != ExperimentTypes::FULL_SCAN)
        return;
    auto report = std::make_unique<EnergyCompareReport>(chakraView->onlyCenters(), !lifestyleView->empty(),
                                                        !doshasView->empty(), false, false, this);
    report->setDataFileList(files);
    {
        FullReportOptionsDialog dialog(report.get(), nullptr, QStringLiteral("fullreport/"));
        if (DialogSeam::exec(&dialog) != QDialog::Accepted)
            return;
        report->setActiveModules(dialog.modules());
    }
    addReportPictures(report.get());
    auto *editor = new EditDocumentWindow(QStringLiteral("energycomparereport"), this);
    editor->addImageResources(report->resources());
    editor->loadHtml(report->content(), compareReportTitle());
    editor->show();
}

void CompareWindow::addReportPictures(EnergyCompareReport *report)
{
    report->setReportValue(QStringLiteral("CHAKRASHEADER"), tabAction(QStringLiteral("chakras"))->text());
    report->setReportValue(QStringLiteral("ANALYSISHEADER"), tabAction(QStringLiteral("analysis"))->text());
    report->addPixmap(QStringLiteral("logo.png"),
                      loadPixmapFromResource(QStringLiteral(":/images/logo@2x.png")));

    if (report->contain(QStringLiteral("efield"))) {
        // A scan without an energy field has no data set in the view: the view's sets are the
        // scans that have one, in list order, and each picture keeps its scan's number.
        LegendWidget *legend = auraView->getLegendWidget();
        const int row = legend ? legend->currentRow() : -1;
        const bool drawAura = auraView->getDrawAura();
        auraView->setDrawAura(true);
        auraView->hideAllAuras();
        int set = 0;
        for (int i = 0; i < files.size() && set < auraView->count(); ++i) {
            const AuraParams *aura = files[i]->auraParams(false);
            if (!aura || !aura->loaded())
                continue;
            if (set > 0)
                auraView->setVisibleAura(set - 1, false);
            auraView->setVisibleAura(set, true);
            if (legend)
                legend->setCurrentRow(set);
            report->addPixmap(
                QStringLiteral("aura%1.png").arg(i),
                reportPixmap(auraView->getAsPicture(QSize(540, 220), true, 3.0, false, false, PALETTE_NEW)));
            ++set;
        }
        auraView->setDrawAura(drawAura);
        auraView->showAllAuras();
        if (legend)
            legend->setCurrentRow(row);
    }
    if (report->contain(QStringLiteral("chakras"))) {
        const int selected = chakraView->selectedChakraData();
        chakraView->currentLegendRowChanged(0);
        report->addPixmap(QStringLiteral("chakras.png"),
                          reportPixmap(chakraView->getAsPicture(QSize(540, 360), 3.0, false, false)));
        chakraView->currentLegendRowChanged(selected);
    }
    if (report->contain(QStringLiteral("areadiagram"))) {
        const bool params = areaDiagram->getShowParams();
        areaDiagram->setCurrentDiagramBold(false);
        areaDiagram->setShowParams(false);
        report->addPixmap(QStringLiteral("diagram.png"),
                          reportPixmap(areaDiagram->getAsPicture(QSize(540, 360), 3.0, false, false)));
        areaDiagram->setCurrentDiagramBold(true);
        areaDiagram->setShowParams(params);
    }
    if (report->contain(QStringLiteral("energydiagram"))) {
        const bool title = energyDiagram->privatePart()->getShowTitle();
        energyDiagram->setShowTitle(false);
        energyDiagram->setCurrentDiagramBold(false);
        report->addPixmap(QStringLiteral("diagrami.png"),
                          reportPixmap(energyDiagram->getAsPicture(QSize(540, 360), 3.0, false, false)));
        energyDiagram->setShowTitle(title);
        energyDiagram->setCurrentDiagramBold(true);
    }
    if (report->contain(QStringLiteral("analysis"))) {
        const int h = analysisColumn->getSuitableVertSize();
        report->addPixmap(QStringLiteral("params.png"),
                          reportPixmap(analysisColumn->getAsPicture(QSize(1080, h), 2.0, false)));
        report->setReportValue(QStringLiteral("PARAMSHEIGHT"), reportHeight(h));
        report->setReportValue(QStringLiteral("PARAMSWIDTH"), 486);
    }
    if (report->contain(QStringLiteral("doshas"))) {
        const int h = doshasView->getSuitableVertSize();
        report->addPixmap(QStringLiteral("doshas.png"),
                          reportPixmap(doshasView->getAsPicture(QSize(1080, h), 2.0, false)));
        report->setReportValue(QStringLiteral("DOSHASHEIGHT"), reportHeight(h));
        report->setReportValue(QStringLiteral("DOSHASWIDTH"), 486);
    }
    if (report->contain(QStringLiteral("enneagram"))) {
        const int selected = radarView->selectedData();
        radarView->setSelectedData(-1);
        report->addPixmap(QStringLiteral("enneagram.png"),
                          reportPixmap(radarView->getAsPicture(QSize(500, 500), 3.0, false, false)));
        radarView->setSelectedData(selected);
    }
    if (report->contain(QStringLiteral("lifestyle"))) {
        const int h = lifestyleView->getSuitableVertSize();
        report->addPixmap(QStringLiteral("lifestyle.png"),
                          reportPixmap(lifestyleView->getAsPicture(QSize(1080, h), 2.0, false)));
        report->setReportValue(QStringLiteral("LIFESTYLEHEIGHT"), reportHeight(h));
        report->setReportValue(QStringLiteral("LIFESTYLEWIDTH"), 486);
        for (int j = 1; j <= 6; ++j)
            report->addPixmap(
                QStringLiteral("lifestyle_%1.png").arg(j),
                reportPixmap(LifeStyleWidget::getSpherePixmap(j, QSize(160, 160), 1.0, false, false)));
    }
    if (report->contain(QStringLiteral("energybalance"))) {
        // One picture per scan: the legend has a row for every scan, energy field or not.
        const int row = balanceLegend->currentRow();
        for (int j = 0; j < files.size(); ++j) {
            balanceLegend->setCurrentRow(j);
            currentBalanceLegendRowChanged(j);
            report->addPixmap(QStringLiteral("balance%1.png").arg(j),
                              reportPixmap(balanceView->getAsPixmap(QSize(540, 260), 3.0, true, false)));
        }
        report->setReportValue(QStringLiteral("BALANCELEGEND"), balanceView->getAllOrgansLegend());
        balanceLegend->setCurrentRow(row);
        currentBalanceLegendRowChanged(row);
    }
}
