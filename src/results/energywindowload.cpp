// Filling every page of the full-scan window from one scan document.

#include "accountwindows.h"
#include "analysisparams.h"
#include "aurachakraspage.h"
#include "auradetailswidget.h"
#include "aurawidget.h"
#include "balancewidget.h"
#include "biorhythmsform.h"
#include "biorhythmspage.h"
#include "chakraparams.h"
#include "chakrawidget.h"
#include "colortable.h"
#include "contentsourcemanager.h"
#include "datafile.h"
#include "diagramparams.h"
#include "diagramspage.h"
#include "diagramwidget.h"
#include "doshaswidget.h"
#include "downloadsource.h"
#include "energybalanceplot.h"
#include "energyfullreport.h"
#include "energywindow.h"
#include "fingerpanel.h"
#include "fingerparam.h"
#include "fingerparams.h"
#include "fingersgridwidget.h"
#include "fingerspage.h"
#include "hzonesbarwidget.h"
#include "lifestyleparams.h"
#include "lifestylewidget.h"
#include "organspage.h"
#include "organsparams.h"
#include "personalitypage.h"
#include "products2report.h"
#include "programcolors.h"
#include "radardiagramwidget.h"
#include "sebcontainerwidget.h"
#include "spineteethpage.h"
#include "system.h"
#include "tooth.h"
#include "ui_energywindow.h"
#include "utils.h"
#include "utilsgui.h"
#include "vantrareport.h"

#include <QFile>
#include <QTextBrowser>
#include <QToolBar>

#include <cmath>

// Fills the window from one scan document and switches between its pages. openFile() reads a file
// into a new document and passes it to loadFile(), where the page objects load their parts and the
// results decide which tool bar actions are visible. Later steps often read that visibility back
// instead of the load result, so the order of the calls matters. Once the actions are settled, one
// of them is activated, and the triggered slots bring its page to the front. The products page may
// be filled later, from a downloaded report, and finger clicks end in viewFinger().
void EnergyWindow::showWhenLoaded(QAction *action, bool loaded)
{
    // The "hidden" property wins over the data: loaded = true with hidden = true gives false. An
    // action without the property returns an invalid QVariant, whose toBool() is false, so the
    // load result alone decides.
    action->setVisible(loaded && !action->property("hidden").toBool());
}

// Returns false only for a null document, and the base class has been given that null by then. A
// scan with no page to show still returns true.
bool EnergyWindow::loadFile(DataFile *document)
{
    // The settings reload the shown scan itself: its music goes on showing its progress.
    const bool sameScan = document && document == this->document();
    // The comparison above has to come before this call, since document() may return the new scan
    // afterwards.
    ExpWindow::loadFile(document);
    if (!document)
        return false;
    // Music being made belongs to the scan shown before: it goes on to its file, while this
    // scan's chakra page gets a free overlay and a working button.
    if (!sameScan)
        releaseMusicJob();
    const QString title = getDefaultSaveFileName(QString(), QString());

    if (document->isOffline()) {
        m_ui->actionFingers->setVisible(m_fingers->loadOffline(document));
        // These actions may still be visible from the scan shown before, and nothing is loaded for
        // them here. The fingers action is left out because it was set just above.
        for (QAction *action : pageActions())
            if (action != m_ui->actionFingers)
                action->setVisible(false);
        m_ui->actionConclusions->setVisible(false);
        m_ui->actionExportParameters->setVisible(false);
    } else {
        // Chakras
        showWhenLoaded(m_ui->actionChakras, m_auraChakras->loadChakras(document, title));
        // The visibility covers both conditions, data loaded and action not marked hidden, so the
        // summary follows the page and not the data alone.
        m_auraChakras->showChakrasSummary(document, m_ui->actionChakras->isVisible());
        reloadChakrasNames();
        m_ui->BalancedChakrasButton->setChecked(false);
        // When the same scan is reloaded during a music job, m_musicJob is still set and the
        // button stays disabled until musicFinished() enables it. After a change of scan,
        // releaseMusicJob() has already cleared the pointer.
        m_ui->CreateMusicButton->setEnabled(m_ui->actionChakras->isEnabled() && !m_musicJob);

        loadDiagrams(document, title);
        showWhenLoaded(m_ui->actionFingers, m_fingers->load(document));
        m_ui->actionExportParameters->setVisible(m_ui->actionFingers->isVisible());

        // Analysis
        m_analysisBars->reset();
        showWhenLoaded(m_ui->actionAnalysis, m_analysisBars->load(document, title, false));
        if (m_ui->actionAnalysis->isVisible()) {
            EnergyFullReport report(m_auraChakras->onlyCenters(), false, false, false, false);
            report.setDataFile(document);
            m_ui->AnalysisRecommendationsText->setHtml(report.analysisReport());
        } else {
            // Without this the recommendations of the previous scan would stay in the text field.
            m_ui->AnalysisRecommendationsText->clear();
        }

        // Energy field
        showWhenLoaded(m_ui->actionEnergy_field, m_auraChakras->loadAura(document, title));
        // Reads the state of the analysis bars, so it has to come after they were loaded for this
        // scan.
        m_interpretationButton->setVisible(
            m_analysisBars->isVisibleWidget(m_analysisBars->energyReserveBar()));
        m_auraChakras->prepareAura(document, m_ui->actionEnergy_field->isVisible());

        // Organs, balance, meridians, vertebrae, teeth
        const OrgansParams *organs = document->organsParams();
        const bool organsLoaded = organs->loaded();
        m_organsPage->fillTree();
        showWhenLoaded(m_ui->actionBalance, organsLoaded);
        // Screening follows the balance action, not just the data: with organsLoaded true but
        // balance marked hidden, screening is hidden as well.
        showWhenLoaded(m_ui->actionScreening, m_ui->actionBalance->isVisible());
        m_balance->load(document, true);
        m_organsPage->fillMeridians();
        // Loaded organs are not enough here: an empty list has a count of 0 and keeps the page
        // off.
        showWhenLoaded(m_ui->actionYinYang, organsLoaded && m_ui->YinYangListWidget->count() > 0);
        // The sex is reduced to a flag: 0 gives false, other values give true.
        showWhenLoaded(m_ui->actionVertebras, m_spineTeeth->loadSpine(document->userSex() != 0));
        showWhenLoaded(m_ui->actionTeeth, m_spineTeeth->loadTeeth());

        // Doshas, lifestyle, enneagram, biorhythms
        showWhenLoaded(m_ui->actionDoshas, m_personality->loadDoshas(document, title));
        showWhenLoaded(m_ui->actionLifestyle, m_personality->loadLifestyle(document));
        showWhenLoaded(m_ui->actionEnneagram, m_personality->loadEnneagram(document, title));
        if (m_ui->actionEnneagram->isVisible())
            m_personality->trimEnneagram();
        showWhenLoaded(m_ui->actionBiorhythms, m_biorhythms->load(document));

        loadProducts(document);
        m_ui->actionSummary->setVisible(true);
        m_ui->actionConclusions->setVisible(true);
        updateSummary();
    }

    // Comes after both branches because it needs the final visibility of the actions. A false
    // result hides the stacked widget, so no page of an earlier scan stays on screen.
    const bool shown = activateFirstvisibleAction(m_tabGroup->actions(), true);
    m_ui->stackedWidget->setVisible(shown);
    m_ui->actionConclusions->setVisible(shown);
    correctToolBar(m_ui->mainToolBar, true);
    return true;
}

// The file is read into a separate document first, so a failed load returns false and leaves the
// shown scan alone. An expId or cardId of -1 keeps the id that the loaded document has.
bool EnergyWindow::openFile(const QString &fileName, int expId, int cardId)
{
    auto fresh = std::make_unique<DataFile>();
    if (!fresh->load(fileName))
        return false;
    // Has to happen before loadFile(), because loadProducts() picks the report by expId(): with 25
    // passed here, report 25 is looked up.
    if (expId != -1)
        fresh->setExpId(expId);
    if (cardId != -1)
        fresh->setCardId(cardId);
    // The pages get a raw pointer. Moving the unique_ptr afterwards does not move the document
    // itself, so that pointer stays valid.
    loadFile(fresh.get());
    // The previous document goes only after the pages stopped reading it.
    m_ownDocument = std::move(fresh);
    return true;
}

void EnergyWindow::loadDiagrams(DataFile *document, const QString &title)
{
    showWhenLoaded(m_ui->actionDiagram, m_diagrams->load(document, title));
    if (m_ui->actionDiagram->isVisible())
        m_diagrams->showEnergyReserve(document);
}

// Fills both product pages. The second is built at once from the document, while the first needs a
// report from the cache or a download and shows a waiting text until reportDownloadFinished()
// replaces it. An id of -1 leaves nothing to look a report up by, so both pages are emptied and
// hidden.
void EnergyWindow::loadProducts(DataFile *document)
{
    m_reportLoaded = false;
    const int id = document->expId();
    if (id == -1) {
        m_ui->actionProducts->setVisible(false);
        m_ui->actionProducts2->setVisible(false);
        m_products->clear();
        m_products2->clear();
        return;
    }
    DownloadSource *source
        = ContentSourceManager::instance()->getDownloadSource(ContentSourceManager::REPORT_DOWNLOAD_SOURCE);
    if (source && source->exists(id)) {
        loadReportContent(id);
    } else {
        m_products->setHtml(QStringLiteral("<p align=\"center\"><img src=\"zf-wait-loader.gif\" width=\"24\" "
                                           "height=\"24\"><br />%1</p>")
                                .arg(tr("Loading...")));
        if (source) {
            // A report that is already being downloaded is moved forward instead of being queued a
            // second time.
            if (source->isDownloading(id))
                source->moveToTop(id);
            else
                source->append(id);
        }
    }
    showWhenLoaded(m_ui->actionProducts, true);
    showWhenLoaded(m_ui->actionProducts2, true);
    Products2Report partner(this);
    partner.setDataFile(document);
    m_products2->setHtml(partner.content());
}

// Builds the page from the cached report and the current dataFile, so expId must belong to that
// scan: loadProducts() takes it from the document being loaded, and reportDownloadFinished()
// compares the ids first.
void EnergyWindow::loadReportContent(int expId)
{
    DownloadSource *source
        = ContentSourceManager::instance()->getDownloadSource(ContentSourceManager::REPORT_DOWNLOAD_SOURCE);
    if (!source || !dataFile)
        return;
    QFile file(source->getTempCacheFileName(expId));
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // The report ends at the first zero byte, which valid JSON text cannot contain unescaped.
    // Seven bytes of JSON followed by three zeros give index 7 and are cut to 7 bytes; without a
    // zero the index is -1 and nothing is cut.
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    VantraReport report(this);
    report.setDataFile(dataFile);
    // The product list is JSON, and JSON is UTF-8.
    report.setJsonContent(QString::fromUtf8(bytes));
    m_products->setHtml(report.content());
    m_reportLoaded = true;
}

// The page must already be in the stacked widget, as QStackedWidget does not add it here.
void EnergyWindow::showPage(QWidget *page)
{
    m_ui->stackedWidget->setCurrentWidget(page);
}

// Qt connects this slot and the ones below by name, on_object_signal, so renaming an action in the
// form without its slot breaks the connection.
void EnergyWindow::on_actionSummary_triggered()
{
    showPage(m_ui->SummaryTab);
}

void EnergyWindow::on_actionFingers_triggered()
{
    showPage(m_ui->FingersTab);
}

void EnergyWindow::on_actionEnergy_field_triggered()
{
    showPage(m_ui->EnergyFieldTab);
}

void EnergyWindow::on_actionChakras_triggered()
{
    showPage(m_ui->ChakrasFieldTab);
}

void EnergyWindow::on_actionYinYang_triggered()
{
    showPage(m_ui->YinYangTab);
}

void EnergyWindow::on_actionDoshas_triggered()
{
    showPage(m_ui->DoshasTab);
}

void EnergyWindow::on_actionTeeth_triggered()
{
    showPage(m_ui->TeethTab);
}

void EnergyWindow::on_actionDiagram_triggered()
{
    showPage(m_ui->DiagramTab);
}

void EnergyWindow::on_actionBalance_triggered()
{
    showPage(m_ui->BalanceTab);
}

void EnergyWindow::on_actionAnalysis_triggered()
{
    showPage(m_ui->AnalysisTab);
}

void EnergyWindow::on_actionVertebras_triggered()
{
    showPage(m_ui->VertebrasTab);
}

void EnergyWindow::on_actionLifestyle_triggered()
{
    showPage(m_ui->LifestyleTab);
}

void EnergyWindow::on_actionEnneagram_triggered()
{
    showPage(m_ui->EnneagramTab);
}

void EnergyWindow::on_actionScreening_triggered()
{
    showPage(m_ui->ScreenTab);
}

void EnergyWindow::on_actionBiorhythms_triggered()
{
    showPage(m_ui->BiorhytmsTab);
}

void EnergyWindow::on_actionProducts_triggered()
{
    showPage(m_ui->ProductsTab);
}

void EnergyWindow::on_actionProducts2_triggered()
{
    showPage(m_ui->Products2Tab);
}

bool EnergyWindow::viewFinger(FingerType::Type finger, int sector) const
{
    return viewFinger(finger, QVector<int> { sector });
}

// True means that the finger has a result record. It is also returned when no opener is set and no
// window appears.
bool EnergyWindow::viewFinger(FingerType::Type finger, const QVector<int> &sectors) const
{
    if (!dataFile)
        return false;
    const FingerParam *record = dataFile->fingerParams(false)->get(finger);
    // A finger without a result record opens nothing.
    if (!record)
        return false;
    if (s_fingerWindowOpener) {
        QWidget *opened = s_fingerWindowOpener(record, sectors, getDefaultSaveFileName(QString(), QString()),
                                               m_fingers->palette());
        AccountWindows::addOpenedFrom(opened, this);
    }
    return true;
}

void EnergyWindow::setFingerWindowOpener(FingerWindowOpener opener)
{
    s_fingerWindowOpener = std::move(opener);
}
