#include "comparewindow.h"

#include "comparisonkinds.h"

#include "analysisparams.h"
#include "appconfig.h"
#include "appenginewidgets.h"
#include "auradetailswidget.h"
#include "aurawidget.h"
#include "balancewidget.h"
#include "barchartwidget.h"
#include "chakrainformation.h"
#include "chakraparam.h"
#include "chakraparams.h"
#include "chakrawidget.h"
#include "colortable.h"
#include "compare.h"
#include "comparefieldswidget.h"
#include "compareitem.h"
#include "compareresources.h"
#include "contentsourcemanager.h"
#include "csvfile.h"
#include "diagramparams.h"
#include "diagramwidget.h"
#include "dialogseam.h"
#include "doshaswidget.h"
#include "drawingutils.h"
#include "energybalanceplot.h"
#include "enneagramparams.h"
#include "environmentcloudwidget.h"
#include "excelfile.h"
#include "fingerparam.h"
#include "fingerparams.h"
#include "fingerproperty.h"
#include "fingerpropertylist.h"
#include "geometry.h"
#include "legendwidget.h"
#include "lifestylecomparewidget.h"
#include "linedataset.h"
#include "lineplotwidget.h"
#include "monstatwindow.h"
#include "monwindow.h"
#include "multiplotwidget.h"
#include "neuroreport.h"
#include "onefingerstatplot.h"
#include "outsidetext.h"
#include "overlaywidget.h"
#include "programcolors.h"
#include "progressindicator.h"
#include "qplotboxwhiskers.h"
#include "qplotnumericaxis.h"
#include "qplotpointsarray.h"
#include "qplotsymbolicaxis.h"
#include "radardiagramwidget.h"
#include "readingwayicon.h"
#include "sebcontainerwidget.h"
#include "ui_comparewindow.h"
#include "userdata.h"
#include "utils.h"
#include "utilsgui.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

QString compareText(const char *text)
{
    return QCoreApplication::translate("CompareWindow", text);
}

QSplitter *compareSplitter(QWidget *view, QWidget *legendHolder)
{
    auto *splitter = new QSplitter(Qt::Horizontal);
    fillSplitter(splitter, view, legendHolder);
    return splitter;
}

void fillSplitter(QSplitter *splitter, QWidget *view, QWidget *legendHolder)
{
    if (view)
        splitter->addWidget(view);
    splitter->addWidget(legendHolder);
    decorateSplitter(splitter);
    splitter->setSizes({ 1000, 200 });
}

QString compareUserName(const char *function, const char *option)
{
    const UserData *user = UserData::instance();
    return user ? user->getTranslated(QString::fromLatin1(function), QString::fromLatin1(option)) : QString();
}

bool compareNotFinger()
{
    return DataFile::functionOption(QStringLiteral("scan"), QStringLiteral("one_finger_not_finger"), false);
}

ComparisonKind::ComparisonKind(CompareWindow *window)
    : QObject(window)
    , m_window(window)
{
}

CompareWindow::CompareWindow(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_CompareWindow)
{
    ensureCompareResources();
    // The form's buttons and actions find their handlers by name here, before any view exists:
    // the embedded environment window has an "actionAnalysis" of its own.
    ui->setupUi(this);
    ui->ReturnButton->setIcon(readingWayIcon(ui->ReturnButton->icon()));
    const bool largeIcons = AppEngineWidgets::exists() && AppEngineWidgets::instance()->largeIcons();
    changeToolButtonsIconsSize(ui->TopViewWidget, largeIcons);
    changeToolButtonsIconsSize(ui->EnTopWidget, largeIcons);
    ui->SaveAsCSVButton->setDefaultAction(ui->actionParametersExport_to_CSV);
    ui->SaveAsCSVButton->show();

    m_environment = new EnvironmentComparison(this);
    m_full = new FullComparison(this);
    m_stress = new StressComparison(this);
    m_oneFinger = new OneFingerComparison(this);
    for (ComparisonKind *kind :
         std::initializer_list<ComparisonKind *> { m_environment, m_full, m_stress, m_oneFinger })
        kind->buildViews();

    // Over the pages only: the top bar's Back stays within reach.
    m_loadingOverlay = new OverlayWidget(ui->VEexpTypesViewWidget);
    m_loadingOverlay->setObjectName(QStringLiteral("loadingOverlay"));
    m_loadingOverlay->setAlpha(255);
    m_loadingOverlay->setBgColor(ProgramColors::POffWhite);
    m_loadingOverlay->setTextColor(ProgramColors::PDarkGray);
    m_loadingOverlay->setIcon(QIcon(QStringLiteral(":/images/icons/scale-balance.svg")));
    m_loadingOverlay->setIconSize(QSize(128, 128));
    // The overlay takes the clicks meant for the views being filled.
    m_loadingOverlay->setMouseEvents(true);
    auto *overlayLayout = new QVBoxLayout(m_loadingOverlay);
    overlayLayout->addStretch(3);
    m_loadingSpinner = new ProgressIndicator(m_loadingOverlay);
    m_loadingSpinner->setObjectName(QStringLiteral("loadingSpinner"));
    m_loadingSpinner->setFixedSize(40, 40);
    // Drawn in the overlay's text colour, which stays dark on its light sheet in either theme.
    QPalette spinnerPalette = m_loadingSpinner->palette();
    spinnerPalette.setColor(QPalette::WindowText, ProgramColors::PDarkGray);
    m_loadingSpinner->setPalette(spinnerPalette);
    overlayLayout->addWidget(m_loadingSpinner, 0, Qt::AlignHCenter);
    overlayLayout->addStretch(1);
    m_loadingSpinner->hide();
    m_loadingOverlay->hide();
    // A short loading goes by without a spinner.
    m_spinnerDelay.setSingleShot(true);
    m_spinnerDelay.setInterval(1000);
    connect(&m_spinnerDelay, &QTimer::timeout, this, [this] {
        if (m_loading)
            m_loadingSpinner->show();
    });

    updateChakrasView();
    reloadTabs();
}

CompareWindow::~CompareWindow()
{
    qDeleteAll(m_files);
    delete ui;
}

// ---- filling ----

void CompareWindow::compare(int kind)
{
    m_keptView.clear();
    cancelLoading();
    // The list as it stands now: changes to it while the scans are read do not reach this loading.
    // Any other kind only clears the scans.
    QVector<PendingScan> scans;
    const bool comparable = kind == ExperimentTypes::ENVIRONMENT_SCAN || kind == ExperimentTypes::FULL_SCAN
        || kind == ExperimentTypes::STRESSTEST_SCAN || kind == ExperimentTypes::ONEFINGER_SCAN;
    Compare *list = Compare::instance();
    QSortFilterProxyModel *proxy = list->proxyModel();
    for (int row = 0; comparable && row < proxy->rowCount(); ++row) {
        const int sourceRow = proxy->mapToSource(proxy->index(row, 0)).row();
        const auto item = list->model()->getItemByRow(sourceRow).objectCast<CompareItem>();
        if (!item)
            continue;
        PendingScan scan;
        scan.path = ContentSourceManager::instance()->getExpFileName(item->id());
        scan.name = item->name();
        scan.sex = item->sex();
        scan.birthday = item->birthday();
        scan.comments = item->comments();
        scans.append(scan);
    }
    load(kind, scans);
}

void CompareWindow::load(int kind, const QVector<PendingScan> &scans)
{
    // What the page showed waits for the end of this reading, not of the one it replaces.
    const QVariantList kept = m_keptView;
    m_keptView.clear();
    cancelLoading();
    m_keptView = kept;
    ++m_loadGeneration;
    qDeleteAll(m_files);
    m_files.clear();
    m_labels.clear();
    m_scanKind = kind;
    m_compared = scans;
    m_pending = scans;
    m_loadTotal = m_pending.size();
    if (ComparisonKind *comparison = currentKind())
        comparison->reset();
    setLoading(true);
    scheduleNextStep();
}

void CompareWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void CompareWindow::retranslate()
{
    ui->retranslateUi(this);
    for (ComparisonKind *kind :
         std::initializer_list<ComparisonKind *> { m_environment, m_full, m_stress, m_oneFinger })
        kind->retranslate();
    ComparisonKind *shown = currentKind();
    if (!shown || m_compared.isEmpty())
        return;
    // While a reading runs the page shows nothing chosen yet: what was kept before it stays kept.
    if (!m_loading)
        m_keptView = shown->viewState();
    load(m_scanKind, m_compared);
}

void CompareWindow::cancelLoading()
{
    if (!m_loading)
        return;
    ++m_loadGeneration;
    m_pending.clear();
    finishLoading();
}

void CompareWindow::waitUntilLoaded()
{
    if (!m_loading)
        return;
    QEventLoop loop;
    connect(this, &CompareWindow::loaded, &loop, &QEventLoop::quit);
    loop.exec();
}

void CompareWindow::closeEvent(QCloseEvent *event)
{
    cancelLoading();
    QWidget::closeEvent(event);
}

void CompareWindow::setLoading(bool loading)
{
    m_loading = loading;
    // Back stays usable: it drops the loading.
    for (QWidget *control :
         { static_cast<QWidget *>(ui->VEexpTypesViewWidget), static_cast<QWidget *>(ui->SaveAsPictureButton),
           static_cast<QWidget *>(ui->ReportButton), static_cast<QWidget *>(ui->SaveAsCSVButton),
           static_cast<QWidget *>(ui->StatisticsButton) })
        control->setEnabled(!loading);
    ui->actionParametersExport_to_CSV->setEnabled(!loading);
    // Half-filled views are not painted.
    for (int page = 0; page < ui->VEexpTypesViewWidget->count(); ++page)
        ui->VEexpTypesViewWidget->widget(page)->setUpdatesEnabled(!loading);
    if (loading) {
        // The text stays until a scan is read: an environment comparison counts nothing, so its
        // overlay keeps what an earlier comparison left (nothing in a new window).
        m_loadingOverlay->show();
        m_loadingOverlay->raise();
        m_loadingSpinner->hide();
        m_spinnerDelay.start();
    } else {
        m_spinnerDelay.stop();
        m_loadingSpinner->hide();
        m_loadingOverlay->hide();
    }
}

void CompareWindow::scheduleNextStep()
{
    const int generation = m_loadGeneration;
    // Queued: the events that arrived meanwhile (paints, timers, clicks) run between two scans.
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
            if (generation == m_loadGeneration && m_loading)
                loadNextScan();
        },
        Qt::QueuedConnection);
}

void CompareWindow::loadNextScan()
{
    if (m_pending.isEmpty()) {
        finishLoading();
        return;
    }
    const PendingScan scan = m_pending.takeFirst();
    if (m_scanKind != ExperimentTypes::ENVIRONMENT_SCAN)
        m_loadingOverlay->setText(
            tr("Loading... (%1/%2)").arg(m_loadTotal - m_pending.size()).arg(m_loadTotal));
    // Painted now, before the file is read: a queued repaint would wait behind the next scan.
    // Only the overlay is painted; no other event runs in the middle of the loading.
    m_loadingOverlay->repaint();
    if (!scan.path.isEmpty() && QFile::exists(scan.path)) {
        auto document = std::make_unique<DataFile>(this);
        document->setUserName(scan.name);
        document->setUserSex(scan.sex);
        document->setUserBirthday(scan.birthday);
        if (document->load(scan.path)) {
            document->setComments(scan.comments);
            m_files.append(document.release());
            m_labels.append(m_files.last()->scanLabel());
            if (ComparisonKind *kind = currentKind())
                kind->add(m_files.size() - 1);
        }
    }
    scheduleNextStep();
}

void CompareWindow::finishLoading()
{
    // The pages are enabled first: a kind gives its legend the focus as it finishes, and a
    // disabled widget refuses it.
    setLoading(false);
    if (ComparisonKind *kind = currentKind()) {
        kind->finish();
        if (!m_keptView.isEmpty())
            kind->restoreViewState(m_keptView);
    }
    m_keptView.clear();
    emit loaded();
}

ComparisonKind *CompareWindow::currentKind() const
{
    switch (m_scanKind) {
    case ExperimentTypes::ENVIRONMENT_SCAN:
        return m_environment;
    case ExperimentTypes::FULL_SCAN:
        return m_full;
    case ExperimentTypes::STRESSTEST_SCAN:
        return m_stress;
    case ExperimentTypes::ONEFINGER_SCAN:
        return m_oneFinger;
    default:
        return nullptr;
    }
}

// ---- pictures and exports ----

QString CompareWindow::getFileName(const QString &name, const QString &extension, const QString &suffix)
{
    return QStringLiteral("%1 %2%3.%4")
        .arg(name, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh_mm")), suffix,
             extension);
}

QString CompareWindow::pictureName(QString *suffix) const
{
    // The page on show, whatever kind was compared last.
    switch (ui->VEexpTypesViewWidget->currentIndex()) {
    case EnvPage:
        return m_environment->pictureName(suffix);
    case AnalysisPage:
        return m_stress->pictureName(suffix);
    case OfPage:
        return m_oneFinger->pictureName(suffix);
    default:
        return m_full->pictureName(suffix);
    }
}

bool CompareWindow::savePicture(const QString &path)
{
    switch (ui->VEexpTypesViewWidget->currentIndex()) {
    case EnvPage:
        return m_environment->savePicture(path);
    case AnalysisPage:
        return m_stress->savePicture(path);
    case OfPage:
        return m_oneFinger->savePicture(path);
    default:
        return m_full->savePicture(path);
    }
}

void CompareWindow::on_ReturnButton_clicked()
{
    cancelLoading();
    emit backClicked();
}

void CompareWindow::on_SaveAsPictureButton_clicked()
{
    QString suffix;
    const QString name = pictureName(&suffix);
    if (name.isEmpty())
        return;
    const QString path
        = getSaveFileName(this, tr("Save as picture"), getFileName(name, QStringLiteral("png"), suffix),
                          tr("PNG files (*.png)"));
    if (!path.isEmpty() && !savePicture(path))
        DialogSeam::warning(this, tr("Save as picture"),
                            plainForAutoText(tr("The picture could not be saved:\n%1").arg(path)));
}

QStringList CompareWindow::oneFingerExportSectorNames(const DataFileList &files, bool notFinger)
{
    // Fingers offer no sector list: the export then asks nothing and writes every sector.
    if (files.isEmpty() || !notFinger)
        return {};
    const FingerParam *image = files.first()->fingerParams(false)->fingers().value(0);
    if (!image)
        return {};
    return image->statSectorNames();
}

void CompareWindow::on_actionParametersExport_to_CSV_triggered()
{
    ComparisonKind *kind = currentKind();
    // Environment recordings export the plots even when empty; the others need a scan.
    if (!kind || (m_files.isEmpty() && kind != m_environment))
        return;
    kind->exportData();
}

void CompareWindow::on_StatisticsButton_clicked()
{
    m_environment->showStatistics();
}

void CompareWindow::on_ReportButton_clicked()
{
    m_full->report();
}

void CompareWindow::on_actionPrintParameters_triggered()
{
    m_full->printParameters();
}

// ---- what the comparisons show ----

QList<std::tuple<QString, QIcon, QString>> CompareWindow::tabActions() const
{
    return m_full->tabActions();
}

void CompareWindow::reloadTabs()
{
    m_full->reloadTabs();
}

void CompareWindow::updateChakrasView()
{
    m_full->updateChakrasView();
}

void CompareWindow::reloadChakrasNames()
{
    m_full->reloadChakrasNames();
}

void CompareWindow::viewFinger(int fileIndex, FingerType::Type finger, int sector) const
{
    m_full->viewFinger(fileIndex, finger, sector);
}

void CompareWindow::calcNeurodynamic()
{
    m_full->calcNeurodynamic();
}

void CompareWindow::addReportPictures(EnergyCompareReport *report)
{
    m_full->addReportPictures(report);
}

void CompareWindow::showEnvSubPage(int page)
{
    m_environment->showEnvSubPage(page);
}

void CompareWindow::currentAuraSelectionChanged(FingerType::Type finger, int sector)
{
    m_full->currentAuraSelectionChanged(int(finger), sector);
}

void CompareWindow::clickedOnAuraSector(FingerType::Type finger, int sector)
{
    m_full->clickedOnAuraSector(int(finger), sector);
}

void CompareWindow::onClickOnDiagram(QString, double, FingerType::Type finger, int sector)
{
    if (const auto *diagram = qobject_cast<const DiagramWidget *>(sender()))
        m_full->clickedOnDiagram(diagram, finger, sector);
}

void CompareWindow::currentDiagramILegendRowChanged(int currentrow)
{
    m_full->currentDiagramILegendRowChanged(currentrow);
}

void CompareWindow::currentBalanceLegendRowChanged(int currentrow)
{
    m_full->currentBalanceLegendRowChanged(currentrow);
}

void CompareWindow::currentFingersLegendRowChanged(int currentrow)
{
    m_full->currentFingersLegendRowChanged(currentrow);
}

void CompareWindow::clickedOnEnneagram(int index)
{
    m_full->clickedOnEnneagram(index);
}

void CompareWindow::ofStatComboSelected(int)
{
    m_oneFinger->ofStatComboSelected();
}

void CompareWindow::on_OfStatAnalysisButton_toggled(bool)
{
    m_oneFinger->ofStatComboSelected();
}

void CompareWindow::on_EnPlotsButton_clicked()
{
    showEnvSubPage(EnPlotsPage);
}

void CompareWindow::on_EnChartsButton_clicked()
{
    showEnvSubPage(EnChartsPage);
}

void CompareWindow::on_EnCloudButton_clicked()
{
    showEnvSubPage(EnCloudPage);
}

void CompareWindow::on_actionCompare_triggered()
{
    m_full->showTab(ui->ComparePage, QStringLiteral("compare"));
}

void CompareWindow::on_actionEnergy_field_triggered()
{
    m_full->showTab(ui->AuraPage, QStringLiteral("fullscan"));
}

void CompareWindow::on_actionChakras_triggered()
{
    m_full->showTab(ui->ChakraPage, QStringLiteral("chakras"));
}

void CompareWindow::on_actionDiagram_S_triggered()
{
    m_full->showTab(ui->DiagramPage, QStringLiteral("diagrams"));
}

void CompareWindow::on_actionDiagram_J_triggered()
{
    m_full->showTab(ui->DiagramIPage, QStringLiteral("diagramj"));
}

void CompareWindow::on_actionGraphs_triggered()
{
    m_full->showTab(ui->GraphsPage, QStringLiteral("graphs"));
}

void CompareWindow::on_actionAnalysis_triggered()
{
    m_full->showTab(ui->EnAnalysisPage, QStringLiteral("analysis"));
}

void CompareWindow::on_actionFingers_triggered()
{
    m_full->showTab(ui->FingersPage, QStringLiteral("fingers"));
}

void CompareWindow::on_actionBalance_triggered()
{
    m_full->showTab(ui->BalancePage, QStringLiteral("balance"));
}

void CompareWindow::on_actionNeurodynamic_triggered()
{
    m_full->showTab(ui->NeurodynamicPage, QStringLiteral("neurodynamic"));
}

void CompareWindow::on_actionDoshas_triggered()
{
    m_full->showTab(ui->DoshasPage, QStringLiteral("doshas"));
}

void CompareWindow::on_actionLifestyle_triggered()
{
    m_full->showTab(ui->LifestylePage, QStringLiteral("lifestyle"));
}

void CompareWindow::on_actionEnneagram_triggered()
{
    m_full->showTab(ui->EnneagramPage, QStringLiteral("enneagram"));
}

QAction *CompareWindow::tabAction(const QString &key) const
{
    return m_full->tabAction(key);
}

LegendWidget *CompareWindow::tabLegend(const QString &key) const
{
    return m_full->tabLegend(key);
}

// ---- seams ----

QStackedWidget *CompareWindow::pages() const
{
    return ui->VEexpTypesViewWidget;
}

QToolButton *CompareWindow::returnButton() const
{
    return ui->ReturnButton;
}

QToolButton *CompareWindow::pictureButton() const
{
    return ui->SaveAsPictureButton;
}

QToolButton *CompareWindow::reportButton() const
{
    return ui->ReportButton;
}

QToolButton *CompareWindow::exportButton() const
{
    return ui->SaveAsCSVButton;
}

QToolButton *CompareWindow::statisticsButton() const
{
    return ui->StatisticsButton;
}

QAction *CompareWindow::exportAction() const
{
    return ui->actionParametersExport_to_CSV;
}

QStackedWidget *CompareWindow::envPages() const
{
    return ui->EnStackedWidget;
}

QToolButton *CompareWindow::plotsButton() const
{
    return ui->EnPlotsButton;
}

QToolButton *CompareWindow::chartsButton() const
{
    return ui->EnChartsButton;
}

QToolButton *CompareWindow::cloudButton() const
{
    return ui->EnCloudButton;
}

MonWindow *CompareWindow::monWindow() const
{
    return m_environment->m_monWindow;
}

LegendWidget *CompareWindow::plotsLegend() const
{
    return m_environment->m_plotsLegend;
}

LegendWidget *CompareWindow::chartsLegend() const
{
    return m_environment->m_chartsLegend;
}

LegendWidget *CompareWindow::cloudLegend() const
{
    return m_environment->m_cloudLegend;
}

const QVector<MonCharts> &CompareWindow::envCharts() const
{
    return m_environment->m_envCharts;
}

EnvironmentCloudWidget *CompareWindow::cloudView() const
{
    return m_environment->m_cloudView;
}

QStackedWidget *CompareWindow::fieldPages() const
{
    return ui->EnFieldStackedWidget;
}

QToolBar *CompareWindow::tabBar() const
{
    return ui->EnFieldToolBar;
}

QActionGroup *CompareWindow::tabGroup() const
{
    return m_full->m_tabGroup;
}

QAction *CompareWindow::printParametersAction() const
{
    return ui->actionPrintParameters;
}

MenuButtonAction *CompareWindow::parametersAction() const
{
    return m_full->m_parametersAction;
}

CompareFieldsWidget *CompareWindow::compareFields() const
{
    return m_full->m_compareFields;
}

AuraWidget *CompareWindow::auraView() const
{
    return m_full->m_auraView;
}

ChakraWidget *CompareWindow::chakraView() const
{
    return m_full->m_chakraView;
}

QToolButton *CompareWindow::nervousCentersButton() const
{
    return m_full->m_nervousCentersButton;
}

SEBContainerWidget *CompareWindow::analysisColumn() const
{
    return m_full->m_analysisColumn;
}

DiagramWidget *CompareWindow::areaDiagram() const
{
    return m_full->m_areaDiagram;
}

DiagramWidget *CompareWindow::energyDiagram() const
{
    return m_full->m_energyDiagram;
}

QLabel *CompareWindow::energyReserveLabel() const
{
    return m_full->m_energyReserveLabel;
}

BalanceWidget *CompareWindow::balanceView() const
{
    return m_full->m_balanceView;
}

LegendWidget *CompareWindow::balanceLegend() const
{
    return m_full->m_balanceLegend;
}

BarChartWidget *CompareWindow::leftEnergyChart() const
{
    return m_full->m_leftEnergyChart;
}

BarChartWidget *CompareWindow::frontEnergyChart() const
{
    return m_full->m_frontEnergyChart;
}

BarChartWidget *CompareWindow::rightEnergyChart() const
{
    return m_full->m_rightEnergyChart;
}

BarChartWidget *CompareWindow::alignmentChart() const
{
    return m_full->m_alignmentChart;
}

LegendWidget *CompareWindow::graphsLegend() const
{
    return m_full->m_graphsLegend;
}

DoshasWidget *CompareWindow::doshasView() const
{
    return m_full->m_doshasView;
}

LifestyleCompareWidget *CompareWindow::lifestyleView() const
{
    return m_full->m_lifestyleView;
}

RadarDiagramWidget *CompareWindow::radarView() const
{
    return m_full->m_radarView;
}

QTabWidget *CompareWindow::fingersTab() const
{
    return ui->FingersTab;
}

const QVector<ViewFingerWindow *> &CompareWindow::fingerWindows() const
{
    return m_full->m_fingerWindows;
}

LegendWidget *CompareWindow::fingersLegend() const
{
    return m_full->m_fingersLegend;
}

NeuroReport *CompareWindow::neuroReport() const
{
    return m_full->m_neuroReport;
}

QTextEdit *CompareWindow::neuroContent() const
{
    return ui->NeurodynamicsContent;
}

SEBContainerWidget *CompareWindow::stressColumn() const
{
    return m_stress->m_stressColumn;
}

LegendWidget *CompareWindow::statLegend() const
{
    return m_oneFinger->m_statLegend;
}

QComboBox *CompareWindow::ofSectorCombo() const
{
    return ui->OfStatSectorCombo;
}

QComboBox *CompareWindow::ofParamCombo() const
{
    return ui->OfStatParamCombo;
}

QToolButton *CompareWindow::ofAnalysisButton() const
{
    return ui->OfStatAnalysisButton;
}

QPlotWidget *CompareWindow::statPlot() const
{
    return m_oneFinger->m_statPlot;
}
