// The reports of a full-scan comparison: the parameter tables ("Print" in the "Parameters" menu)
// and the energy comparison report with the modules the user picks ("Report"), both opened in the
// report editing window. The views are drawn into the report's pictures at fixed sizes; every
// selection or display switch changed for drawing is put back afterwards.

#include "accountwindows.h"
#include "appenginewidgets.h"
#include "aurawidget.h"
#include "balancewidget.h"
#include "chakrawidget.h"
#include "compare.h"
#include "comparefieldswidget.h"
#include "comparewindow.h"

#include "comparisonkinds.h"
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
#include "ui_comparewindow.h"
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
    // Pictures drawn 1080 pixels wide are given a width of 486 in the report, a factor of 0.45,
    // and the height must shrink by the same factor to keep the proportions. Adding 0.5 before the
    // floor rounds to the nearest whole number: a height of 333 gives 149.85, then 150.35, then
    // 150.
    return int(std::floor(height * 0.45 + 0.5));
}

QString compareReportTitle()
{
    // A free function has no tr() of its own, so the text is looked up under CompareWindow, the
    // class whose translations hold it.
    return QStringLiteral("%1 %2").arg(
        QCoreApplication::translate("CompareWindow", "Compare parameters"),
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh_mm")));
}

} // namespace

void FullComparison::buildParametersMenu()
{
    auto *menu = new QMenu(m_window);
    menu->setObjectName(QStringLiteral("parametersMenu"));
    menu->addAction(ui().actionPrintParameters);
    menu->addSeparator();
    menu->addAction(ui().actionParametersExport_to_CSV);
    m_parametersAction = new MenuButtonAction(
        m_window, menu, QIcon(QStringLiteral(":/images/icons/printer.svg")), CompareWindow::tr("Parameters"));
    m_parametersAction->setObjectName(QStringLiteral("parametersAction"));
    ui().EnFieldToolBar->addAction(m_parametersAction);
    // The bar takes the icon size of AppEngineWidgets if that object exists and otherwise keeps
    // its own; the test comes first so that instance() is not asked for an object that is not
    // there.
    if (AppEngineWidgets::exists())
        ui().EnFieldToolBar->setIconSize(AppEngineWidgets::instance()->iconSize());
    correctToolBar(ui().EnFieldToolBar, true);
}

void FullComparison::printParameters()
{
    // Both report commands need at least one file and a full scan; in any other state they return
    // without opening a window.
    if (files().isEmpty() || m_window->m_scanKind != ExperimentTypes::FULL_SCAN)
        return;
    // The report object is destroyed when this method returns, while the editor stays open, so the
    // pictures and the HTML are handed over before that.
    auto report = std::make_unique<ParamsReport>(m_chakraView->onlyCenters(), m_window);
    report->setDataFileList(files());
    // The heading takes the text of the tab's action, so the report names the page as the window
    // does.
    report->setReportValue(QStringLiteral("CHAKRASHEADER"), tabAction(QStringLiteral("chakras"))->text());
    // The editor lives on by itself and deletes itself when closed.
    auto *editor = new EditDocumentWindow(QStringLiteral("paramsreport"), m_window);
    AccountWindows::addOpenedFrom(editor, m_window);
    editor->addImageResources(report->resources());
    editor->loadHtml(report->content(), compareReportTitle());
    editor->show();
}

void FullComparison::report()
{
    if (files().isEmpty() || m_window->m_scanKind != ExperimentTypes::FULL_SCAN)
        return;
    // The lifestyle and doshas flags depend on the data: each is true when its view is not empty.
    // They have to be known here, before the dialog is given the report.
    auto report
        = std::make_unique<EnergyCompareReport>(m_chakraView->onlyCenters(), !m_lifestyleView->empty(),
                                                !m_doshasView->empty(), false, false, m_window);
    report->setDataFileList(files());
    {
        // Both reports share one remembered choice; the dialog keeps the places of the modules
        // only the full-scan report offers when it stores the comparison's choice. The window is its
        // parent, or it may open behind the maximised window.
        FullReportOptionsDialog dialog(report.get(), m_window, QStringLiteral("fullreport/"));
        // Cancelling returns before any picture is drawn, so the views have not been touched and
        // no editor has been made.
        if (DialogSeam::exec(&dialog) != QDialog::Accepted)
            return;
        report->setActiveModules(dialog.modules());
    }
    // Must follow setActiveModules(), since each block in there asks contain() for its module, and
    // must precede the calls of resources() and content() below, which read what it adds.
    addReportPictures(report.get());
    auto *editor = new EditDocumentWindow(QStringLiteral("energycomparereport"), m_window);
    AccountWindows::addOpenedFrom(editor, m_window);
    // The pictures go in before the HTML, so they are there by name when the text is loaded.
    editor->addImageResources(report->resources());
    editor->loadHtml(report->content(), compareReportTitle());
    editor->show();
}

void FullComparison::addReportPictures(EnergyCompareReport *report)
{
    report->setReportValue(QStringLiteral("CHAKRASHEADER"), tabAction(QStringLiteral("chakras"))->text());
    report->setReportValue(QStringLiteral("ANALYSISHEADER"), tabAction(QStringLiteral("analysis"))->text());
    // The logo and the two headings are set whatever modules were chosen; everything further down
    // depends on contain().
    report->addPixmap(QStringLiteral("logo.png"),
                      loadPixmapFromResource(QStringLiteral(":/images/logo@2x.png")));

    if (report->contain(QStringLiteral("efield"))) {
        // A scan without an energy field has no data set in the view; each picture keeps its
        // scan's number.
        LegendWidget *legend = m_auraView->getLegendWidget();
        // Remembered because the loop moves the legend from row to row; without a legend there is
        // no row to put back.
        const int row = legend ? legend->currentRow() : -1;
        const bool drawAura = m_auraView->getDrawAura();
        m_auraView->setDrawAura(true);
        // The fields are hidden first and then shown in turn inside the loop, since each scan gets
        // a picture of its own while the window normally shows them together.
        m_auraView->hideAllAuras();
        for (int set = 0; set < m_auraView->count(); ++set) {
            const int scan = m_auraScans.scan(set);
            if (scan < 0)
                continue;
            if (set > 0)
                m_auraView->setVisibleAura(set - 1, false);
            m_auraView->setVisibleAura(set, true);
            if (legend)
                legend->setCurrentRow(set);
            // The name carries the scan's number, not the data set's. With three scans of which
            // the second has no energy field, sets 0 and 1 are saved as aura0.png and aura2.png.
            report->addPixmap(QStringLiteral("aura%1.png").arg(scan),
                              reportPixmap(m_auraView->getAsPicture(QSize(540, 220), true, 3.0, false, false,
                                                                    PALETTE_NEW)));
        }
        m_auraView->setDrawAura(drawAura);
        m_auraView->showAllAuras();
        if (legend)
            legend->setCurrentRow(row);
    }
    if (report->contain(QStringLiteral("chakras"))) {
        // The picture is drawn with the first scan selected, whichever the user had chosen. The
        // view is switched by calling its slot directly, and the same call with the saved number
        // brings the user's choice back.
        const int selected = m_chakraView->selectedChakraData();
        m_chakraView->currentLegendRowChanged(0);
        report->addPixmap(QStringLiteral("chakras.png"),
                          reportPixmap(m_chakraView->getAsPicture(QSize(540, 360), 3.0, false, false)));
        m_chakraView->currentLegendRowChanged(selected);
    }
    if (report->contain(QStringLiteral("areadiagram"))) {
        const bool params = m_areaDiagram->getShowParams();
        // Bold would make the current scan stand out in a picture meant for all of them, so it is
        // off while drawing.
        m_areaDiagram->setCurrentDiagramBold(false);
        m_areaDiagram->setShowParams(false);
        report->addPixmap(QStringLiteral("diagram.png"),
                          reportPixmap(m_areaDiagram->getAsPicture(QSize(540, 360), 3.0, false, false)));
        // Bold goes back to a fixed true and not to a saved value, unlike the parameter display,
        // which was read beforehand. Code that turns bold off elsewhere would find it on again
        // after a report.
        m_areaDiagram->setCurrentDiagramBold(true);
        m_areaDiagram->setShowParams(params);
    }
    if (report->contain(QStringLiteral("energydiagram"))) {
        // The title switch is read from the diagram's private part and saved, so a title the user
        // sees returns after the drawing.
        const bool title = m_energyDiagram->privatePart()->getShowTitle();
        m_energyDiagram->setShowTitle(false);
        m_energyDiagram->setCurrentDiagramBold(false);
        report->addPixmap(QStringLiteral("diagrami.png"),
                          reportPixmap(m_energyDiagram->getAsPicture(QSize(540, 360), 3.0, false, false)));
        m_energyDiagram->setShowTitle(title);
        m_energyDiagram->setCurrentDiagramBold(true);
    }
    if (report->contain(QStringLiteral("analysis"))) {
        // The column's height depends on its content, so it is asked for first and used twice: for
        // the drawing and, scaled, for the size in the report.
        const int h = m_analysisColumn->getSuitableVertSize();
        report->addPixmap(QStringLiteral("params.png"),
                          reportPixmap(m_analysisColumn->getAsPicture(QSize(1080, h), 2.0, false)));
        // Width and height must be changed together: 486 is 1080 * 0.45, and a height of 800
        // becomes 360 by the same factor. Another width would distort the picture unless
        // reportHeight() changed with it.
        report->setReportValue(QStringLiteral("PARAMSHEIGHT"), reportHeight(h));
        report->setReportValue(QStringLiteral("PARAMSWIDTH"), 486);
    }
    if (report->contain(QStringLiteral("doshas"))) {
        // Same scheme as the analysis picture above, with names and values of its own, so both can
        // stand in one report.
        const int h = m_doshasView->getSuitableVertSize();
        report->addPixmap(QStringLiteral("doshas.png"),
                          reportPixmap(m_doshasView->getAsPicture(QSize(1080, h), 2.0, false)));
        report->setReportValue(QStringLiteral("DOSHASHEIGHT"), reportHeight(h));
        report->setReportValue(QStringLiteral("DOSHASWIDTH"), 486);
    }
    if (report->contain(QStringLiteral("enneagram"))) {
        const int selected = m_radarView->selectedData();
        // No scan has the index -1, so the radar picture is drawn without a selected one; the
        // saved index is set again right after.
        m_radarView->setSelectedData(-1);
        report->addPixmap(QStringLiteral("enneagram.png"),
                          reportPixmap(m_radarView->getAsPicture(QSize(500, 500), 3.0, false, false)));
        m_radarView->setSelectedData(selected);
    }
    if (report->contain(QStringLiteral("lifestyle"))) {
        const int h = m_lifestyleView->getSuitableVertSize();
        report->addPixmap(QStringLiteral("lifestyle.png"),
                          reportPixmap(m_lifestyleView->getAsPicture(QSize(1080, h), 2.0, false)));
        report->setReportValue(QStringLiteral("LIFESTYLEHEIGHT"), reportHeight(h));
        report->setReportValue(QStringLiteral("LIFESTYLEWIDTH"), 486);
        // The six sphere pictures do not depend on the scans: they come from a static function and
        // are named lifestyle_1.png to lifestyle_6.png, counted from 1, unlike the aura and
        // balance pictures, which count from 0.
        for (int j = 1; j <= 6; ++j)
            report->addPixmap(
                QStringLiteral("lifestyle_%1.png").arg(j),
                reportPixmap(LifeStyleWidget::getSpherePixmap(j, QSize(160, 160), 1.0, false, false)));
    }
    if (report->contain(QStringLiteral("energybalance"))) {
        // One picture per scan: the legend has a row for every scan, energy field or not.
        const int row = m_balanceLegend->currentRow();
        for (int j = 0; j < files().size(); ++j) {
            m_balanceLegend->setCurrentRow(j);
            // The handler is called directly as well, so the balance view shows scan j even where
            // setting the legend's row changes nothing, as when row 0 was already current at the
            // start of the loop.
            currentBalanceLegendRowChanged(j);
            report->addPixmap(QStringLiteral("balance%1.png").arg(j),
                              reportPixmap(m_balanceView->getAsPixmap(QSize(540, 260), 3.0, true, false)));
        }
        // One legend of the organs serves all the balance pictures, so it is stored once and not
        // per scan.
        report->setReportValue(QStringLiteral("BALANCELEGEND"), m_balanceView->getAllOrgansLegend());
        m_balanceLegend->setCurrentRow(row);
        // As in the loop, the view is told directly, so legend and view both return to the row the
        // user had.
        currentBalanceLegendRowChanged(row);
    }
}
