// The conclusions report of the full-scan window: the full energy report with pictures of the
// window's own charts.

#include "accountwindows.h"
#include "aurachakraspage.h"
#include "aurawidget.h"
#include "balancewidget.h"
#include "biorhythmsform.h"
#include "biorhythmspage.h"
#include "chakrawidget.h"
#include "datafile.h"
#include "diagramspage.h"
#include "diagramwidget.h"
#include "dialogseam.h"
#include "doshaswidget.h"
#include "drawingutils.h"
#include "editdocumentwindow.h"
#include "energyfullreport.h"
#include "energywindow.h"
#include "exttextbrowser.h"
#include "fullreportoptionsdialog.h"
#include "lifestyleparams.h"
#include "lifestylewidget.h"
#include "multiimagepanel.h"
#include "organspage.h"
#include "organsparams.h"
#include "personalitypage.h"
#include "qplotwidget.h"
#include "radardiagramwidget.h"
#include "sebcontainerwidget.h"
#include "spineteethpage.h"
#include "ui_energywindow.h"
#include "utils.h"
#include "utilsgui.h"

#include <QListWidget>
#include <QToolButton>

#include <cmath>

namespace {

// Rendered at a higher scale for print: the report lays it out by pixels.
QPixmap printPixmap(QPixmap pixmap)
{
    // The pixmap comes in by value, so only the returned copy loses its ratio. At ratio 1 the
    // logical size equals the pixel count: 1620 by 1080 pixels at ratio 3 count as 540 by 360
    // before and as 1620 by 1080 after.
    pixmap.setDevicePixelRatio(1.0);
    return pixmap;
}

QPixmap halved(const QPixmap &pixmap)
{
    // Each side is halved and rounded by itself, so 2160 by 960 becomes 1080 by 480 and an odd 481
    // becomes 241. The aspect ratio still holds within that box.
    return pixmap.scaled(int(std::lround(pixmap.width() / 2.0)), int(std::lround(pixmap.height() / 2.0)),
                         Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

// Decides from the loaded scan which optional parts the report can have and sets up no pictures
// yet. Both createConclusionsReport() and the menu action start here, so they work from the same
// set of modules. It reads dataFile unchecked: a document must be loaded.
std::unique_ptr<EnergyFullReport> EnergyWindow::newConclusionsReport()
{
    DataFile *file = dataFile;
    const OrgansParams *organs = file->organsParams();
    auto report = std::make_unique<EnergyFullReport>(
        m_auraChakras->chakra()->onlyCenters(), file->lifestyleParams()->loaded(),
        !organs->doshas().isEmpty(), !organs->vertebras().isEmpty(), !organs->teeths().isEmpty(), this);
    report->setDataFile(file);
    // An offline scan has no results yet: of the report only the general pages have data, and
    // the charts still hold the scan shown before it, whose pictures must not pass for this
    // person's.
    if (file->isOffline())
        report->keepModules({ QStringLiteral("about") });
    return report;
}

// The way to a report without the dialog: the caller names the modules and owns the result. Like
// newConclusionsReport() it needs a loaded document.
std::unique_ptr<EnergyFullReport> EnergyWindow::createConclusionsReport(const QStringList &modules)
{
    std::unique_ptr<EnergyFullReport> report = newConclusionsReport();
    fillConclusionsReport(report.get(), modules);
    return report;
}

// Narrows the report to the chosen modules first, because the contain() checks that follow decide
// which charts are rendered. The pictures come from the window's live widgets, so these must
// already show the scan in dataFile.
void EnergyWindow::fillConclusionsReport(EnergyFullReport *report, const QStringList &modules)
{
    DataFile *file = dataFile;
    const bool centres = m_auraChakras->chakra()->onlyCenters();
    QStringList offered;
    for (const ReportItem &item : report->modules())
        offered.append(item.id);
    // Requested ids the report does not offer are dropped, and the rest keep the caller's order:
    // with a, b and c on offer, a request for c, x, a gives c, a.
    QStringList chosen;
    for (const QString &id : modules)
        if (offered.contains(id))
            chosen.append(id);
    report->setActiveModules(chosen);
    const bool description = report->contain(QStringLiteral("chakrasdescr"));
    // At most one of the two flags is true, depending on the view the chakra chart is in; without
    // the description both are false. Both are set each time, so neither is left undefined.
    report->setReportFlag(QStringLiteral("CHAKRASCENTERS"), centres && description);
    report->setReportFlag(QStringLiteral("CHAKRASNORMAL"), !centres && description);
    // The headings are taken from the window's own actions, so the report names its sections as
    // the window does.
    report->setReportValue(QStringLiteral("CHAKRASHEADER"), m_ui->actionChakras->text());
    report->setReportValue(QStringLiteral("ANALYSISHEADER"), m_ui->actionAnalysis->text());
    report->setReportValue(QStringLiteral("VERTEBRAENAME"), m_ui->actionVertebras->text());

    // The logo comes from the resources and not from a chart, so it is added ahead of the return
    // for offline scans.
    report->addPixmap(QStringLiteral("logo.png"),
                      loadPixmapFromResource(QStringLiteral(":/images/logo@2x.png")));
    if (file->isOffline())
        return;
    if (report->contain(QStringLiteral("efield")))
        report->addPixmap(QStringLiteral("aura.png"),
                          printPixmap(m_auraChakras->aura()->getAsPicture(QSize(540, 360), false, 3, true,
                                                                          false, PALETTE_NEW)));
    if (report->contain(QStringLiteral("chakras")))
        report->addPixmap(
            QStringLiteral("chakras.png"),
            printPixmap(m_auraChakras->chakra()->getAsPicture(QSize(540, 360), 3, false, false)));
    if (report->contain(QStringLiteral("areadiagram"))) {
        // The chart on the screen is the one being drawn. Its parameter display is switched off
        // for the picture only and put back right after, so no return may come between the two
        // calls.
        const bool params = m_diagrams->area()->getShowParams();
        m_diagrams->area()->setShowParams(false);
        const QPixmap picture
            = printPixmap(m_diagrams->area()->getAsPicture(QSize(1080, 480), 2, true, false));
        m_diagrams->area()->setShowParams(params);
        report->addPixmap(QStringLiteral("diagram.png"), halved(picture));
    }
    if (report->contain(QStringLiteral("energydiagram"))) {
        // The health overlay must not be in the report's picture. Its earlier state is not saved
        // here: updateHealthOverlay() at the end of the block leaves it to the page to set the
        // overlay again.
        m_diagrams->setHealthOverlay(false);
        const bool params = m_diagrams->energy()->getShowParams();
        m_diagrams->energy()->setShowParams(false);
        const QPixmap picture
            = printPixmap(m_diagrams->energy()->getAsPicture(QSize(1080, 480), 2, true, false));
        m_diagrams->energy()->setShowParams(params);
        report->addPixmap(QStringLiteral("diagrami.png"), halved(picture));
        m_diagrams->updateHealthOverlay();
    }
    if (report->contain(QStringLiteral("analysis"))) {
        const QPixmap picture = m_analysisBars->getReportPixmap(QSize(540, 240));
        report->addPixmap(QStringLiteral("params.png"), picture);
        // The height is taken from the picture that came back, not from the size asked for, and
        // the division is a whole-number one: 720 pixels give 240, 725 give 241.
        report->setReportValue(QStringLiteral("PARAMSHEIGHT"), picture.height() / 3);
    }
    if (report->contain(QStringLiteral("doshas"))) {
        const QPixmap picture = m_personality->doshas()->getReportPixmap(QSize(540, 360));
        report->addPixmap(QStringLiteral("doshas.png"), picture);
        // As with the analysis bars, the picture's real height sets the value, because it may
        // differ from the 360 asked for.
        report->setReportValue(QStringLiteral("DOSHASHEIGHT"), picture.height() / 3);
    }
    if (report->contain(QStringLiteral("vertebra"))) {
        report->addPixmap(QStringLiteral("vertebrae.png"),
                          printPixmap(m_spineTeeth->spinePicture(QSize(220, 480), 3)));
    }
    if (report->contain(QStringLiteral("teeth"))) {
        report->addPixmap(QStringLiteral("teeth.png"),
                          printPixmap(m_spineTeeth->teethPicture(QSize(220, 480), 3)));
    }
    if (report->contain(QStringLiteral("enneagram")))
        report->addPixmap(
            QStringLiteral("enneagram.png"),
            printPixmap(m_personality->enneagram()->getAsPicture(QSize(500, 500), 3, false, false)));
    if (report->contain(QStringLiteral("energybalance")))
        report->addPixmap(QStringLiteral("orgbalance.png"),
                          printPixmap(m_balance->getAsPixmap(QSize(540, 460), 3, true, false)));
    // Biorhythms are counted from the date of birth, so without a valid one neither the picture
    // nor its date range is set.
    if (report->contain(QStringLiteral("biorhythms")) && file->userBirthday().isValid()) {
        report->addPixmap(QStringLiteral("biorhythms.png"),
                          printPixmap(m_biorhythms->curves()->plot()->getAsPicture(QSize(540, 360), 3)));
        report->setReportValue(QStringLiteral("BRCURDATE"), m_biorhythms->curves()->dateRangeString());
    }
    report->setReportValue(QStringLiteral("BALANCELEGEND"), m_balance->getAllOrgansLegend());
    // The meridian pictures are loaded once with the organs page, whatever the scan holds. The
    // list has rows only when the scan's organ data is loaded, so its count tells whether the
    // pictures belong in the report. Their names count from 0, beginning with meridian0.png.
    if (report->contain(QStringLiteral("yinyang")) && m_ui->YinYangListWidget->count() > 0)
        for (int i = 0; i < m_organsPage->meridianPictures()->count(); ++i)
            report->addPixmap(QStringLiteral("meridian%1.png").arg(i),
                              printPixmap(m_organsPage->meridianPictures()->getImage(i)));
    // Every picture of the product report, once it has been shown: those still on their way
    // and those that could not be had come as the browser shows them, never as a missing name.
    if (m_reportLoaded)
        if (auto *products = qobject_cast<ExtTextBrowser *>(m_products))
            report->addImageResources(products->getImageResources());
    // The names count from 1 and the items from 0: lifestyle_1.png shows item(0). There are at
    // most six pictures, and with four items the names end at lifestyle_4.png.
    if (report->contain(QStringLiteral("lifestyle")))
        for (int i = 1; i <= 6 && i <= m_personality->lifestyle()->count(); ++i)
            report->addPixmap(
                QStringLiteral("lifestyle_%1.png").arg(i),
                LifeStyleWidget::getSpherePixmap(m_personality->lifestyle()->item(i - 1).pictureNumber,
                                                 QSize(160, 160), 1.0, false, false));
}

void EnergyWindow::on_actionConclusions_triggered()
{
    if (!dataFile)
        return;
    // The report exists before the dialog because the dialog is built on it. The charts are
    // rendered only after the dialog is accepted, so cancelling costs no drawing and the
    // unique_ptr frees the report.
    std::unique_ptr<EnergyFullReport> report = newConclusionsReport();
    // Declared outside the block, because the dialog is destroyed at the block's end and its
    // choice is needed after that.
    QStringList modules;
    {
        // With the window as its parent it opens over the window, also a maximised one.
        FullReportOptionsDialog dialog(report.get(), this, QStringLiteral("fullreport/"));
        if (DialogSeam::exec(&dialog) != QDialog::Accepted)
            return;
        modules = dialog.modules();
    }
    fillConclusionsReport(report.get(), modules);
    // The editor lives on by itself and deletes itself when closed.
    auto *editor = new EditDocumentWindow(QStringLiteral("energyfullreport"), this);
    AccountWindows::addOpenedFrom(editor, this);
    // The pictures are handed over before the HTML that refers to them by name. The report is
    // freed when this method returns while the editor stays open, so the editor must get all it
    // needs here.
    editor->addImageResources(report->resources());
    editor->loadHtml(report->content(), getDefaultSaveFileName(QString(), tr("(Conclusions)")));
    editor->show();
}
