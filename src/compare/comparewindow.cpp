#include "comparewindow.h"

#include "analysisparams.h"
#include "appconfig.h"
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
#include "progressindicator.h"
#include "qplotboxwhiskers.h"
#include "qplotnumericaxis.h"
#include "qplotpointsarray.h"
#include "qplotsymbolicaxis.h"
#include "radardiagramwidget.h"
#include "sebcontainerwidget.h"
#include "userdata.h"
#include "utils.h"
#include "utilsgui.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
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

namespace {

struct CompareTab
{
    const char *object;
    const char *text;
    const char *icon;
    const char *key;
    const char *page;
};

// Tool-bar order.
const CompareTab kCompareTabs[] = {
    { "actionLifestyle", QT_TRANSLATE_NOOP("CompareWindow", "Lifestyle"), "lifestyle.svg", "lifestyle",
      "LifestylePage" },
    { "actionCompare", QT_TRANSLATE_NOOP("CompareWindow", "Compare"), "aura_double.svg", "compare",
      "ComparePage" },
    { "actionEnergy_field", QT_TRANSLATE_NOOP("CompareWindow", "Energy field"), "aura.svg", "fullscan",
      "AuraPage" },
    { "actionChakras", QT_TRANSLATE_NOOP("CompareWindow", "Chakras"), "chakras.svg", "chakras",
      "ChakraPage" },
    { "actionDoshas", QT_TRANSLATE_NOOP("CompareWindow", "Doshas"), "ayurveda.svg", "doshas", "DoshasPage" },
    { "actionEnneagram", QT_TRANSLATE_NOOP("CompareWindow", "Enneagram"), "enneagram.svg", "enneagram",
      "EnneagramPage" },
    { "actionAnalysis", QT_TRANSLATE_NOOP("CompareWindow", "Analysis"), "analysis.svg", "analysis",
      "EnAnalysisPage" },
    { "actionBalance", QT_TRANSLATE_NOOP("CompareWindow", "Balance"), "balance.svg", "balance",
      "BalancePage" },
    { "actionDiagram_J", QT_TRANSLATE_NOOP("CompareWindow", "Energy diagram"), "diagram.svg", "diagramj",
      "DiagramIPage" },
    { "actionDiagram_S", QT_TRANSLATE_NOOP("CompareWindow", "Area diagram"), "diagram.svg", "diagrams",
      "DiagramPage" },
    { "actionFingers", QT_TRANSLATE_NOOP("CompareWindow", "Fingers"), "one_finger.svg", "fingers",
      "FingersPage" },
    { "actionGraphs", QT_TRANSLATE_NOOP("CompareWindow", "Graphs"), "graphs.svg", "graphs", "GraphsPage" },
    { "actionNeurodynamic", QT_TRANSLATE_NOOP("CompareWindow", "Neurodynamic"), "brain.svg", "neurodynamic",
      "NeurodynamicPage" },
};

// Order in the tab group: the first visible one is activated.
const char *const kCompareGroupOrder[]
    = { "lifestyle", "compare", "fullscan", "chakras",      "analysis", "diagrams", "diagramj",
        "balance",   "fingers", "graphs",   "neurodynamic", "doshas",   "enneagram" };

QString compareText(const char *text)
{
    return QCoreApplication::translate("CompareWindow", text);
}

QToolButton *compareTopButton(QWidget *parent, const char *object, const char *text, const char *icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(object));
    button->setText(compareText(text));
    button->setIcon(QIcon(QStringLiteral(":/images/icons/") + QString::fromLatin1(icon)));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

QSplitter *compareSplitter(QWidget *view, QWidget *legendHolder)
{
    auto *splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(view);
    splitter->addWidget(legendHolder);
    decorateSplitter(splitter);
    splitter->setSizes({ 1000, 200 });
    return splitter;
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

} // namespace

CompareWindow::CompareWindow(QWidget *parent)
    : QWidget(parent)
{
    ensureCompareResources();
    setObjectName(QStringLiteral("CompareWindow"));
    setWindowTitle(tr("Compare"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setContentsMargins(4, 4, 4, 4);

    auto *top = new QWidget(this);
    top->setObjectName(QStringLiteral("TopViewWidget"));
    auto *topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->setSpacing(4);
    returnButton = compareTopButton(top, "ReturnButton", QT_TR_NOOP("Back"), "arrow-left.svg");
    pictureButton
        = compareTopButton(top, "SaveAsPictureButton", QT_TR_NOOP("Save as picture"), "image-outline.svg");
    pictureButton->setToolTip(tr("Save as picture"));
    reportButton = compareTopButton(top, "ReportButton", QT_TR_NOOP("Report"), "printer.svg");
    exportButton = compareTopButton(top, "SaveAsCSVButton", QT_TR_NOOP("Export"), "file-delimited.svg");
    exportButton->setToolTip(tr("Export"));
    statisticsButton = compareTopButton(top, "StatisticsButton", QT_TR_NOOP("Statistics"), "school.svg");
    statisticsButton->setToolTip(tr("Statistics"));
    for (QToolButton *button : { returnButton, pictureButton, reportButton, exportButton, statisticsButton })
        topLayout->addWidget(button);
    topLayout->addStretch(1);
    outer->addWidget(top);

    pages = new QStackedWidget(this);
    pages->setObjectName(QStringLiteral("VEexpTypesViewWidget"));
    for (const char *name : { "EnvPage", "EnFieldPage", "AnalysisPage", "OfPage" }) {
        auto *page = new QWidget;
        page->setObjectName(QString::fromLatin1(name));
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        pages->addWidget(page);
    }
    outer->addWidget(pages, 1);

    exportAction
        = new QAction(QIcon(QStringLiteral(":/images/icons/file-delimited.svg")), tr("Export"), this);
    exportAction->setObjectName(QStringLiteral("actionParametersExport_to_CSV"));
    exportButton->setDefaultAction(exportAction);
    exportButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(exportAction, &QAction::triggered, this,
            &CompareWindow::on_actionParametersExport_to_CSV_triggered);
    connect(returnButton, &QToolButton::clicked, this, &CompareWindow::cancelLoading);
    connect(returnButton, &QToolButton::clicked, this, &CompareWindow::backClicked);
    connect(pictureButton, &QToolButton::clicked, this, &CompareWindow::on_SaveAsPictureButton_clicked);
    connect(statisticsButton, &QToolButton::clicked, this, &CompareWindow::on_StatisticsButton_clicked);

    buildEnvPage(pages->widget(EnvPage));
    buildFieldPage(pages->widget(EnFieldPage));
    buildParametersMenu();

    stressColumn = SEBContainerWidget::createSEBContainerWidget(pages->widget(AnalysisPage), true, -1);
    for (int bar : { 2, 3, 4 })
        stressColumn->setVisibleWidget(bar, false);

    QWidget *ofPage = pages->widget(OfPage);
    auto *ofBar = new QWidget(ofPage);
    ofBar->setObjectName(QStringLiteral("StatOptionsContainerWidget"));
    auto *ofBarLayout = new QHBoxLayout(ofBar);
    ofBarLayout->setContentsMargins(0, 0, 0, 0);
    ofSectorCombo = new QComboBox(ofBar);
    ofSectorCombo->setObjectName(QStringLiteral("OfStatSectorCombo"));
    ofParamCombo = new QComboBox(ofBar);
    ofParamCombo->setObjectName(QStringLiteral("OfStatParamCombo"));
    ofBarLayout->addWidget(ofSectorCombo);
    ofBarLayout->addWidget(ofParamCombo);
    ofAnalysisButton = new QToolButton(ofBar);
    ofAnalysisButton->setObjectName(QStringLiteral("OfStatAnalysisButton"));
    ofAnalysisButton->setText(tr("Analysis"));
    ofAnalysisButton->setCheckable(true);
    ofAnalysisButton->setProperty("class", QStringLiteral("btn-success"));
    ofBarLayout->addWidget(ofAnalysisButton);
    ofBarLayout->addStretch(1);
    ofBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    ofPage->layout()->addWidget(ofBar);
    statPlot = new QPlotWidget(tr("Statistics"), this);
    statPlot->setObjectName(QStringLiteral("statPlot"));
    statPlot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    statPlot->showLegend(false);
    statPlot->showTitle(true);
    auto *yAxis = new QPlotNumericAxis(QString(), 0, 10, 11, 0, 2, false);
    yAxis->showGridLines(true);
    yAxis->showLabels(true);
    statPlot->setYAxis(yAxis);
    auto *xAxis = new QPlotSymbolicAxis(QString(), QStringList());
    xAxis->showGridLines(true);
    xAxis->showLabels(false);
    statPlot->setXAxis(xAxis);
    QSplitter *ofSplitter = compareSplitter(statPlot, LegendWidget::createLegendWidget(&statLegend));
    ofSplitter->setObjectName(QStringLiteral("ofSplitter"));
    static_cast<QVBoxLayout *>(ofPage->layout())->addWidget(ofSplitter, 1);
    ofParamCombo->addItems(FingerPropertyList::instance()->propertyNames());
    connect(ofSectorCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CompareWindow::ofStatComboSelected);
    connect(ofParamCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CompareWindow::ofStatComboSelected);
    connect(ofAnalysisButton, &QToolButton::toggled, this, [this] { ofStatComboSelected(0); });

    // Over the pages only: the top bar's Back stays within reach.
    loadingOverlay = new OverlayWidget(pages);
    loadingOverlay->setObjectName(QStringLiteral("loadingOverlay"));
    loadingOverlay->setAlpha(255);
    loadingOverlay->setIcon(QIcon(QStringLiteral(":/images/icons/scale-balance.svg")));
    loadingOverlay->setIconSize(QSize(128, 128));
    // The overlay takes the clicks meant for the views being filled.
    loadingOverlay->setMouseEvents(true);
    auto *overlayLayout = new QVBoxLayout(loadingOverlay);
    overlayLayout->addStretch(3);
    loadingSpinner = new ProgressIndicator(loadingOverlay);
    loadingSpinner->setObjectName(QStringLiteral("loadingSpinner"));
    loadingSpinner->setFixedSize(40, 40);
    overlayLayout->addWidget(loadingSpinner, 0, Qt::AlignHCenter);
    overlayLayout->addStretch(1);
    loadingSpinner->hide();
    loadingOverlay->hide();
    // A short loading goes by without a spinner.
    m_spinnerDelay.setSingleShot(true);
    m_spinnerDelay.setInterval(1000);
    connect(&m_spinnerDelay, &QTimer::timeout, this, [this] {
        if (m_loading)
            loadingSpinner->show();
    });

    pages->setCurrentIndex(EnFieldPage);
    updateChakrasView();
    reloadTabs();
}

CompareWindow::~CompareWindow()
{
    qDeleteAll(files);
}

void CompareWindow::buildEnvPage(QWidget *page)
{
    auto *bar = new QWidget(page);
    bar->setObjectName(QStringLiteral("EnTopWidget"));
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(0, 0, 0, 4);
    barLayout->setSpacing(4);
    plotsButton = compareTopButton(bar, "EnPlotsButton", QT_TR_NOOP("Plots"), "chart-multiple.svg");
    chartsButton = compareTopButton(bar, "EnChartsButton", QT_TR_NOOP("Charts"), "chart-bar.svg");
    cloudButton = compareTopButton(bar, "EnCloudButton", QT_TR_NOOP("Cloud"), "dots-hexagon.svg");
    int index = 0;
    for (QToolButton *button : { plotsButton, chartsButton, cloudButton }) {
        button->setCheckable(true);
        barLayout->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, index] { showEnvSubPage(index); });
        ++index;
    }
    barLayout->addStretch(1);
    page->layout()->addWidget(bar);

    envPages = new QStackedWidget(page);
    envPages->setObjectName(QStringLiteral("EnStackedWidget"));
    page->layout()->addWidget(envPages);

    monWindow = new MonWindow(nullptr, this, { 0, 1 });
    QSplitter *plotsSplitter = compareSplitter(monWindow, LegendWidget::createLegendWidget(&plotsLegend));
    plotsSplitter->setObjectName(QStringLiteral("EnPlotsPage"));
    monWindow->plots->setLegendWidget(plotsLegend);
    envPages->addWidget(plotsSplitter);

    chartsPanel = new QWidget;
    chartsPanel->setObjectName(QStringLiteral("chartsPanel"));
    auto *grid = new QGridLayout(chartsPanel);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(4);
    QWidget *chartsLegendHolder = LegendWidget::createLegendWidget(&chartsLegend);
    for (int j = 0; j < monWindow->plots->plotCount(); ++j)
        addBarChartForEnvPlots(monWindow->plots->plotInfo(j).title, chartsLegend, grid, j);
    QSplitter *chartsSplitter = compareSplitter(chartsPanel, chartsLegendHolder);
    chartsSplitter->setObjectName(QStringLiteral("EnChartsPage"));
    envPages->addWidget(chartsSplitter);

    cloudView = new EnvironmentCloudWidget(this);
    QSplitter *cloudSplitter = compareSplitter(cloudView, LegendWidget::createLegendWidget(&cloudLegend));
    cloudSplitter->setObjectName(QStringLiteral("EnCloudPage"));
    cloudView->setLegendWidget(cloudLegend);
    envPages->addWidget(cloudSplitter);
    plotsButton->setChecked(true);
}

void CompareWindow::addBarChartForEnvPlots(const QString &title, LegendWidget *legend, QGridLayout *grid,
                                           int index)
{
    MonCharts charts;
    auto *cell = new QVBoxLayout;
    cell->setContentsMargins(0, 0, 0, 0);
    cell->setSpacing(4);
    auto *label = new QLabel(title);
    QFont font = label->font();
    font.setPointSize(10);
    label->setFont(font);
    label->setMinimumHeight(QFontMetrics(font).height());
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    for (auto entry :
         { std::make_pair(&charts.min, QT_TR_NOOP("Min")), std::make_pair(&charts.max, QT_TR_NOOP("Max")),
           std::make_pair(&charts.mid, QT_TR_NOOP("Mid")) }) {
        auto *chart = new BarChartWidget;
        chart->setPlotName(tr(entry.second));
        chart->setLegendWidget(legend);
        chart->setPrecission(1);
        chart->setFrameShape(QFrame::StyledPanel);
        chart->setFrameShadow(QFrame::Plain);
        *entry.first = chart;
    }
    row->addWidget(charts.min);
    row->addWidget(charts.max);
    row->addWidget(charts.mid);
    cell->addWidget(label, 1);
    cell->addLayout(row, 100);
    grid->addLayout(cell, index / 3, index % 3);
    envCharts.append(charts);
}

void CompareWindow::buildFieldPage(QWidget *page)
{
    tabBar = new QToolBar(page);
    tabBar->setObjectName(QStringLiteral("EnFieldToolBar"));
    tabBar->setProperty("class", QStringLiteral("tabtoolbar"));
    tabBar->setMaximumHeight(31);
    tabBar->setMovable(false);
    tabBar->setFloatable(false);
    tabBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    page->layout()->addWidget(tabBar);
    fieldPages = new QStackedWidget(page);
    fieldPages->setObjectName(QStringLiteral("EnFieldStackedWidget"));
    fieldPages->setProperty("class", QStringLiteral("tabarea"));
    page->layout()->addWidget(fieldPages);

    QHash<QString, QAction *> byKey;
    for (const CompareTab &tab : kCompareTabs) {
        auto *pageWidget = new QWidget;
        pageWidget->setObjectName(QString::fromLatin1(tab.page));
        auto *layout = new QVBoxLayout(pageWidget);
        layout->setContentsMargins(0, 0, 0, 0);
        fieldPages->addWidget(pageWidget);
        auto *action = new QAction(QIcon(QStringLiteral(":/images/icons/") + QString::fromLatin1(tab.icon)),
                                   compareText(tab.text), this);
        action->setObjectName(QString::fromLatin1(tab.object));
        if (qstrcmp(tab.key, "neurodynamic") != 0)
            action->setToolTip(action->text());
        action->setCheckable(true);
        action->setProperty("key", QString::fromLatin1(tab.key));
        tabBar->addAction(action);
        const QString key = QString::fromLatin1(tab.key);
        connect(action, &QAction::triggered, this, [this, pageWidget, key] {
            fieldPages->setCurrentWidget(pageWidget);
            if (LegendWidget *legend = tabLegend(key))
                legend->setFocus(Qt::OtherFocusReason);
        });
        byKey.insert(QString::fromLatin1(tab.key), action);
    }
    tabGroup = new QActionGroup(this);
    tabGroup->setExclusive(true);
    for (const char *key : kCompareGroupOrder)
        tabGroup->addAction(byKey.value(QString::fromLatin1(key)));
    const QString analysisName = compareUserName("view", "analysis_name");
    if (!analysisName.isEmpty()) {
        tabAction(QStringLiteral("analysis"))->setText(analysisName);
        tabAction(QStringLiteral("analysis"))->setToolTip(plainForAutoText(analysisName));
    }
    auto pageOf
        = [this](const char *name) { return fieldPages->findChild<QWidget *>(QString::fromLatin1(name)); };

    compareFields = new CompareFieldsWidget(this);
    pageOf("ComparePage")->layout()->addWidget(compareFields);

    auraView = AuraWidget::createAuraWidget(pageOf("AuraPage"), true, true, &auraDetails);
    auraView->setDrawAura(false);
    auraView->setCanSelect(true);
    auraView->setImagePalette(PALETTE_NEW);
    connect(
        auraView, &AuraWidget::currentSelectionChanged, this,
        [this](FingerType::Type finger, int sector) { currentAuraSelectionChanged(int(finger), sector); });
    connect(auraView, &AuraWidget::clickedOnSector, this,
            [this](FingerType::Type finger, int sector) { clickedOnAuraSector(int(finger), sector); });
    if (auraDetails)
        auraDetails->clearAll();

    QWidget *chakraPage = pageOf("ChakraPage");
    chakraView = ChakraWidget::createChakraWidget(chakraPage, true, true);
    coloredViewButton = new QToolButton(chakraView);
    coloredViewButton->setObjectName(QStringLiteral("coloredViewButton"));
    coloredViewButton->setText(tr("Colored view"));
    coloredViewButton->setCheckable(true);
    coloredViewButton->move(2, 17);
    nervousCentersButton = new QToolButton(chakraView);
    nervousCentersButton->setObjectName(QStringLiteral("nervousCentersButton"));
    nervousCentersButton->setText(tr("Nervous centers"));
    nervousCentersButton->setCheckable(true);
    nervousCentersButton->move(coloredViewButton->sizeHint().width() - 1, 17);
    connect(coloredViewButton, &QToolButton::clicked, this,
            [this](bool checked) { chakraView->setSimpleView(!checked); });
    connect(nervousCentersButton, &QToolButton::clicked, this, [this](bool checked) {
        chakraView->setOnlyCenters(checked);
        reloadChakrasNames();
    });
    energyBalancePlot = new EnergyBalancePlot(this);
    energyBalancePlot->setObjectName(QStringLiteral("energyBalancePlot"));
    energyBalancePlot->showLegend(false);
    energyBalancePlot->setShowValues(true);
    energyBalancePlot->setTitle(QCoreApplication::translate("common", "Energy") + QStringLiteral(", ")
                                + createEnergySuffix(false));
    energyBalancePlot->showTitle(true);
    energyBalancePlot->setXAxisTitle(QString());
    energyBalancePlot->setYAxisTitle(QString());
    energyBalancePlot->setAlwaysShowXLabels(true);
    energyBalancePlot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *chakraLayout = static_cast<QVBoxLayout *>(chakraPage->layout());
    chakraLayout->addWidget(energyBalancePlot);
    chakraLayout->setStretch(0, 5);
    chakraLayout->setStretch(1, 3);

    analysisColumn = SEBContainerWidget::createSEBContainerWidget(pageOf("EnAnalysisPage"), true, -1);

    areaDiagram = DiagramWidget::createDiagramWidget(false, pageOf("DiagramPage"), true, 0);
    energyDiagram = DiagramWidget::createDiagramWidget(true, pageOf("DiagramIPage"), true, 0);
    energyReserveLabel = new QLabel(pageOf("DiagramIPage"));
    energyReserveLabel->setObjectName(QStringLiteral("energyReserveLabel"));
    energyReserveLabel->setAlignment(Qt::AlignCenter);
    energyReserveLabel->setProperty("class", QStringLiteral("subtitle"));
    energyReserveLabel->hide();
    pageOf("DiagramIPage")->layout()->addWidget(energyReserveLabel);
    if (LegendWidget *legend = energyDiagram->getLegendWidget())
        connect(legend, &LegendWidget::currentRowChanged, this,
                &CompareWindow::currentDiagramILegendRowChanged);
    // A click on a finger sector of a diagram opens that finger of the diagram's scan.
    for (DiagramWidget *diagram : { areaDiagram, energyDiagram }) {
        connect(diagram, &DiagramWidget::clickOnDiagram, this,
                [this, diagram](const QString &, double, FingerType::Type finger, int sector) {
                    viewFinger(diagram->getSelectedDiagram(), finger, sector);
                });
    }

    balanceView = new BalanceWidget(this);
    QSplitter *balanceSplitter
        = compareSplitter(balanceView, LegendWidget::createLegendWidget(&balanceLegend));
    balanceSplitter->setObjectName(QStringLiteral("BalanceSplitter"));
    pageOf("BalancePage")->layout()->addWidget(balanceSplitter);
    connect(balanceLegend, &LegendWidget::currentRowChanged, this,
            &CompareWindow::currentBalanceLegendRowChanged);

    auto *graphs = new QWidget;
    graphs->setObjectName(QStringLiteral("widget"));
    auto *graphsGrid = new QGridLayout(graphs);
    graphsGrid->setObjectName(QStringLiteral("GraphsGridLayout"));
    graphsGrid->setContentsMargins(0, 0, 0, 0);
    graphsGrid->setSpacing(4);
    QWidget *graphsLegendHolder = LegendWidget::createLegendWidget(&graphsLegend);
    int column = 0;
    for (auto entry : { std::make_pair(&leftEnergyChart, QT_TR_NOOP("Left energy")),
                        std::make_pair(&frontEnergyChart, QT_TR_NOOP("Front energy")),
                        std::make_pair(&rightEnergyChart, QT_TR_NOOP("Right energy")),
                        std::make_pair(&alignmentChart, QT_TR_NOOP("Chakras alignment")) }) {
        auto *chart = new BarChartWidget(this);
        chart->setPlotName(tr(entry.second));
        chart->setPrecission(2);
        chart->setNormalized(false);
        chart->setFromZero(true);
        chart->setFrameShape(QFrame::StyledPanel);
        chart->setFrameShadow(QFrame::Plain);
        chart->setLegendWidget(graphsLegend);
        graphsGrid->addWidget(chart, 0, column++);
        *entry.first = chart;
    }
    QSplitter *graphsSplitter = compareSplitter(graphs, graphsLegendHolder);
    graphsSplitter->setObjectName(QStringLiteral("GraphsPageSplitter"));
    pageOf("GraphsPage")->layout()->addWidget(graphsSplitter);

    doshasView = DoshasWidget::createDoshasContainerWidget(pageOf("DoshasPage"), true);
    lifestyleView = LifestyleCompareWidget::createLifestyleContainerWidget(pageOf("LifestylePage"), true);
    radarView = RadarDiagramWidget::createRadarChart(pageOf("EnneagramPage"), true);
    connect(radarView, &RadarDiagramWidget::clicked, this, &CompareWindow::clickedOnEnneagram);

    buildFingersPage(pageOf("FingersPage"));
    buildNeurodynamicPage(pageOf("NeurodynamicPage"));
}

LegendWidget *CompareWindow::tabLegend(const QString &key) const
{
    if (key == QLatin1String("lifestyle"))
        return lifestyleView->getLegendWidget();
    if (key == QLatin1String("enneagram"))
        return radarView->getLegendWidget();
    if (key == QLatin1String("fullscan"))
        return auraView->getLegendWidget();
    if (key == QLatin1String("chakras"))
        return chakraView->getLegendWidget();
    if (key == QLatin1String("analysis"))
        return analysisColumn->getLegendWidget();
    if (key == QLatin1String("diagrams"))
        return areaDiagram->getLegendWidget();
    if (key == QLatin1String("diagramj"))
        return energyDiagram->getLegendWidget();
    if (key == QLatin1String("balance"))
        return balanceLegend;
    if (key == QLatin1String("graphs"))
        return graphsLegend;
    if (key == QLatin1String("fingers"))
        return fingersLegend;
    if (key == QLatin1String("doshas"))
        return doshasView->getLegendWidget();
    return nullptr;
}

QAction *CompareWindow::tabAction(const QString &key) const
{
    for (QAction *action : tabBar->actions()) {
        if (action->property("key").toString() == key)
            return action;
    }
    return nullptr;
}

QList<std::tuple<QString, QIcon, QString>> CompareWindow::tabActions() const
{
    QList<std::tuple<QString, QIcon, QString>> list;
    for (QAction *action : tabBar->actions()) {
        const QString key = action->property("key").toString();
        if (!key.isEmpty())
            list.append(std::make_tuple(action->text(), action->icon(), key));
    }
    return list;
}

void CompareWindow::reloadTabs()
{
    const QList<QPair<QString, bool>> pairs
        = AppConfig::instance()->keyValue<bool>(QStringLiteral("viewCompare/tabs"));
    reorderToolBarActions(tabBar, pairs);
    activateFirstvisibleAction(tabGroup->actions(), true);
    correctToolBar(tabBar, true);
}

void CompareWindow::updateChakrasView()
{
    chakraView->loadFromConfig(QStringLiteral("chakrawidget"));
    chakraView->update();
    coloredViewButton->setChecked(!chakraView->simpleView());
    nervousCentersButton->setChecked(chakraView->onlyCenters());
    reloadChakrasNames();
}

void CompareWindow::reloadChakrasNames()
{
    const bool centers = chakraView->onlyCenters();
    QAction *action = tabAction(QStringLiteral("chakras"));
    action->setText(centers ? tr("Nervous centers") : tr("Chakras"));
    action->setToolTip(action->text());
    alignmentChart->setPlotName(centers ? tr("Nervous centers alignment") : tr("Chakras alignment"));
    QStringList marks;
    if (ChakraInformation *info = ChakraInformation::instance()) {
        for (const ChakraInfo &entry : info->items())
            marks.append(centers ? entry.nameCenter : entry.name);
    }
    energyBalancePlot->setMarkLabels(marks);
    energyBalancePlot->fullUpdate();
}

QString CompareWindow::getFileName(const QString &name, const QString &extension, const QString &suffix) const
{
    return QStringLiteral("%1 %2%3.%4")
        .arg(name, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh_mm")), suffix,
             extension);
}

void CompareWindow::showEnvSubPage(int page)
{
    envPages->setCurrentIndex(page);
    plotsButton->setChecked(page == EnPlotsPage);
    chartsButton->setChecked(page == EnChartsPage);
    cloudButton->setChecked(page == EnCloudPage);
    LegendWidget *legend = page == EnPlotsPage ? plotsLegend
        : page == EnChartsPage                 ? chartsLegend
                                               : cloudLegend;
    legend->setFocus(Qt::OtherFocusReason);
}

void CompareWindow::currentAuraSelectionChanged(int finger, int sector)
{
    if (!auraDetails)
        return;
    auraDetails->clearAll();
    if (sector == -1)
        return;
    const int i = auraView->getSelectedAuraData();
    if (i >= 0 && i < files.size())
        auraDetails->showFingerSector(files[i]->fingerParams(false)->get(FingerType::Type(finger)), sector);
}

void CompareWindow::currentDiagramILegendRowChanged(int row)
{
    if (row < 0 || row >= files.size()) {
        energyReserveLabel->hide();
        return;
    }
    const long r = std::lround(files[row]->diagramParams(false)->hs());
    if (r < 0) {
        energyReserveLabel->hide();
        return;
    }
    energyReserveLabel->setText(tr("Energy reserve* %1%").arg(r));
    energyReserveLabel->show();
}

void CompareWindow::currentBalanceLegendRowChanged(int row)
{
    if (row >= 0 && row < files.size())
        balanceView->load(files[row], false);
}

void CompareWindow::clickedOnEnneagram(int index)
{
    if (files.isEmpty())
        return;
    const EnneagramParams *params = files.first()->enneagramParams();
    DialogSeam::information(this, params->title(index), params->fullDescription(index), QMessageBox::Ok);
}

// ---- filling ----

void CompareWindow::compare(int kind)
{
    cancelLoading();
    ++m_loadGeneration;
    qDeleteAll(files);
    files.clear();
    labels.clear();
    m_pending.clear();
    scanKind = kind;
    // The list as it stands now: changes to it while the scans are read do not reach this loading.
    // Any other kind only clears the scans.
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
        m_pending.append(scan);
    }
    m_loadTotal = m_pending.size();
    resetViews();
    setLoading(true);
    scheduleNextStep();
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
    for (QWidget *control : { static_cast<QWidget *>(pages), static_cast<QWidget *>(pictureButton),
                              static_cast<QWidget *>(reportButton), static_cast<QWidget *>(exportButton),
                              static_cast<QWidget *>(statisticsButton) })
        control->setEnabled(!loading);
    exportAction->setEnabled(!loading);
    // Half-filled views are not painted.
    for (int page = 0; page < pages->count(); ++page)
        pages->widget(page)->setUpdatesEnabled(!loading);
    if (loading) {
        loadingOverlay->setText(m_loadTotal > 0 ? tr("Loading... (%1/%2)").arg(0).arg(m_loadTotal)
                                                : QString());
        // The theme's colours: an off-white sheet would glare in the dark theme.
        loadingOverlay->setBgColor(palette().color(QPalette::Window));
        loadingOverlay->setTextColor(palette().color(QPalette::WindowText));
        loadingOverlay->show();
        loadingOverlay->raise();
        loadingSpinner->hide();
        m_spinnerDelay.start();
    } else {
        m_spinnerDelay.stop();
        loadingSpinner->hide();
        loadingOverlay->hide();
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
    loadingOverlay->setText(tr("Loading... (%1/%2)").arg(m_loadTotal - m_pending.size()).arg(m_loadTotal));
    if (!scan.path.isEmpty() && QFile::exists(scan.path)) {
        auto document = std::make_unique<DataFile>(this);
        document->setUserName(scan.name);
        document->setUserSex(scan.sex);
        document->setUserBirthday(scan.birthday);
        if (document->load(scan.path)) {
            document->setComments(scan.comments);
            files.append(document.release());
            labels.append(files.last()->defaultSaveFileName(QString(), QString()));
            addScan(files.size() - 1);
        }
    }
    scheduleNextStep();
}

void CompareWindow::finishLoading()
{
    finishViews();
    setLoading(false);
    emit loaded();
}

void CompareWindow::resetViews()
{
    switch (scanKind) {
    case ExperimentTypes::ENVIRONMENT_SCAN:
        resetEnvironment();
        break;
    case ExperimentTypes::FULL_SCAN:
        resetFull();
        break;
    case ExperimentTypes::STRESSTEST_SCAN:
        resetStress();
        break;
    case ExperimentTypes::ONEFINGER_SCAN:
        resetOneFinger();
        break;
    default:
        break;
    }
}

void CompareWindow::addScan(int k)
{
    switch (scanKind) {
    case ExperimentTypes::ENVIRONMENT_SCAN:
        addEnvironment(k);
        break;
    case ExperimentTypes::FULL_SCAN:
        addFull(k);
        break;
    case ExperimentTypes::STRESSTEST_SCAN:
        stressColumn->load(files[k], labels[k], false);
        break;
    default:
        break;
    }
}

void CompareWindow::finishViews()
{
    switch (scanKind) {
    case ExperimentTypes::ENVIRONMENT_SCAN:
        finishEnvironment();
        break;
    case ExperimentTypes::FULL_SCAN:
        finishFull();
        break;
    case ExperimentTypes::STRESSTEST_SCAN:
        finishStress();
        break;
    case ExperimentTypes::ONEFINGER_SCAN:
        finishOneFinger();
        break;
    default:
        break;
    }
}

void CompareWindow::resetEnvironment()
{
    monWindow->plots->reset();
    cloudView->reset();
    for (const MonCharts &charts : qAsConst(envCharts)) {
        charts.max->reset();
        charts.min->reset();
        charts.mid->reset();
    }
}

void CompareWindow::addEnvironment(int k)
{
    MultiPlotWidget *plots = monWindow->plots;
    const QString &label = labels[k];
    const QString comments = files[k]->comments();
    if (!plots->load(files[k], QStringLiteral("plotdata"), label))
        return;
    for (int j = 0; j < envCharts.size() && j < plots->plotCount(); ++j) {
        const LineDataSet *set = plots->plotInfo(j).plot->getLastLineDataSet();
        if (!set)
            continue;
        const bool valid = set->hasValidValue();
        envCharts[j].max->addValue(label, valid ? set->maxValue() : 0, comments);
        envCharts[j].min->addValue(label, valid ? set->minValue() : 0, comments);
        envCharts[j].mid->addValue(label, valid ? set->getMiddle() : 0, comments);
    }
}

void CompareWindow::finishEnvironment()
{
    MultiPlotWidget *plots = monWindow->plots;
    plots->prepareAll();
    for (const MonCharts &charts : qAsConst(envCharts)) {
        charts.max->prepareAll();
        charts.min->prepareAll();
        charts.mid->prepareAll();
    }
    PlotInfo *area = plots->searchBySaveName(QStringLiteral("plots"));
    PlotInfo *intensity = plots->searchBySaveName(QStringLiteral("plote"));
    if (area && intensity) {
        cloudView->load(area->plot, intensity->plot, true);
        cloudView->prepareAll();
    }
    for (LegendWidget *legend : { plotsLegend, chartsLegend, cloudLegend })
        legend->setCurrentRow(0);
    showEnvSubPage(EnPlotsPage);
    statisticsButton->show();
    reportButton->hide();
    pages->setCurrentIndex(EnvPage);
}

void CompareWindow::resetFull()
{
    auraView->reset();
    chakraView->reset();
    analysisColumn->reset();
    doshasView->reset();
    lifestyleView->reset();
    radarView->reset();
    areaDiagram->reset();
    energyDiagram->reset();
    for (BarChartWidget *chart : { leftEnergyChart, frontEnergyChart, rightEnergyChart, alignmentChart })
        chart->reset();
    compareFields->reset();
    energyBalancePlot->removeAllPlots();
    fingersLegend->clear();
    clearFingerViews();
}

void CompareWindow::addFull(int k)
{
    const DataFile *doc = files[k];
    const QString &label = labels[k];
    const QString comments = doc->comments();
    fingersLegend->addLegendItem(findSuitableColor(k), label, comments);
    const bool aura = auraView->load(doc, label, false);
    if (chakraView->load(doc, label, false)) {
        QVector<double> values;
        for (const ChakraParam *chakra : doc->chakraParams(false)->chakras())
            values.append(chakra->value());
        energyBalancePlot->addNewPlot(values, chakraView->chakraData().last().color);
    }
    areaDiagram->load(doc, label, false, false);
    energyDiagram->load(doc, label, true, false);
    if (aura) {
        const int i = auraView->getSelectedAuraData();
        leftEnergyChart->addValue(label, auraView->imageInfo(i, 0).energy, comments);
        frontEnergyChart->addValue(label, auraView->imageInfo(i, 1).energy, comments);
        rightEnergyChart->addValue(label, auraView->imageInfo(i, 2).energy, comments);
    }
    alignmentChart->addValue(label, doc->chakraParams(false)->midAlign(), comments);
    if (aura)
        compareFields->add(doc, auraView);
    doshasView->load(doc, label);
    lifestyleView->load(doc, label);
    radarView->load(doc, label);
    radarView->removeEmptyItems();
    if (analysisColumn->load(doc, label, false) && aura) {
        auraView->correctLastAuraData(doc->fingerParams(false), doc->analysisParams(false)->energy());
        compareFields->correctAuraData(auraView);
    }
    if (aura)
        frontEnergyChart->changeValue(auraView->imageInfo(auraView->getSelectedAuraData(), 1).energy, -1);
}

void CompareWindow::finishFull()
{
    auraView->prepareAll();
    chakraView->prepareAll();
    energyBalancePlot->fullUpdate();
    analysisColumn->prepareAll();
    areaDiagram->prepareAll();
    energyDiagram->prepareAll();
    doshasView->prepareAll();
    lifestyleView->prepareAll();
    radarView->prepareAll();
    for (BarChartWidget *chart : { leftEnergyChart, frontEnergyChart, rightEnergyChart, alignmentChart })
        chart->prepareAll();
    compareFields->prepareAll();
    graphsLegend->setCurrentRow(0);
    balanceLegend->assign(fingersLegend);
    balanceLegend->setCurrentRow(0);
    fingersLegend->setCurrentRow(0);

    statisticsButton->hide();
    const std::pair<const char *, bool> optional[] = { { "doshas", !doshasView->empty() },
                                                       { "lifestyle", !lifestyleView->empty() },
                                                       { "enneagram", !radarView->empty() } };
    for (const auto &entry : optional) {
        QAction *action = tabAction(QString::fromLatin1(entry.first));
        action->setVisible(entry.second && !action->property("hidden").toBool());
    }
    // Set before a tab is chosen, so that a hidden Neurodynamic tab is never the one activated.
    QAction *neurodynamic = tabAction(QStringLiteral("neurodynamic"));
    neurodynamic->setVisible(files.size() >= NeuroReport::MinimumScans
                             && !neurodynamic->property("hidden").toBool());
    pages->setCurrentIndex(EnFieldPage);
    const bool visible = activateFirstvisibleAction(tabGroup->actions(), false);
    fieldPages->setVisible(visible);
    tabBar->setVisible(visible);
    reportButton->setVisible(visible);
    correctToolBar(tabBar, true);
    calcNeurodynamic();
}

void CompareWindow::resetStress()
{
    stressColumn->reset();
}

void CompareWindow::finishStress()
{
    stressColumn->prepareAll();
    if (LegendWidget *legend = stressColumn->getLegendWidget())
        legend->setFocus(Qt::OtherFocusReason);
    reportButton->hide();
    statisticsButton->hide();
    pages->setCurrentIndex(AnalysisPage);
}

void CompareWindow::resetOneFinger()
{
    statLegend->clear();
}

void CompareWindow::finishOneFinger()
{
    const bool notFinger = compareNotFinger();
    int smallest = 1000;
    int base = -1;
    auto namesOf = [notFinger](const DataFile *doc) {
        const FingerParam *image = doc->fingerParams(false)->fingers().value(0);
        if (!image)
            return QStringList();
        return notFinger ? image->statSectorNames() : image->sectorNames();
    };
    for (int k = 0; k < files.size(); ++k) {
        const int c = namesOf(files[k]).size();
        if (c < smallest) {
            smallest = c;
            base = k;
        }
        statLegend->addLegendItem(findSuitableColor(k), labels[k], files[k]->comments());
    }
    statLegend->setCurrentRow(0);
    ofSectorCombo->clear();
    ofSectorCombo->addItem(tr("Whole image"));
    if (base >= 0) {
        QStringList names = namesOf(files[base]).mid(0, smallest);
        for (int k = 0; k < files.size(); ++k) {
            if (k == base || files[k]->userSex() == files[base]->userSex())
                continue;
            const QStringList other = namesOf(files[k]).mid(0, smallest);
            for (int j = 0; j < names.size() && j < other.size(); ++j) {
                if (!other[j].isEmpty() && other[j] != names[j])
                    names[j] += QStringLiteral(" / ") + other[j];
            }
            break;
        }
        ofSectorCombo->addItems(names);
    }
    ofSectorCombo->setCurrentIndex(0);
    ofParamCombo->setCurrentIndex(0);
    ofStatComboSelected(0);
    reportButton->hide();
    statisticsButton->hide();
    pages->setCurrentIndex(OfPage);
}

// ---- pictures and exports ----

QString CompareWindow::pictureName(QString *suffix) const
{
    suffix->clear();
    const int page = pages->currentIndex();
    if (page == EnvPage) {
        const QString name = compareUserName("scan", "environment_name").toLower();
        switch (envPages->currentIndex()) {
        case EnPlotsPage:
            return tr("Compare %1 - plots").arg(name);
        case EnChartsPage:
            return tr("Compare %1 - charts").arg(name);
        default:
            return tr("Compare %1 - cloud").arg(name);
        }
    }
    if (page == AnalysisPage)
        return tr("Compare %1").arg(compareUserName("scan", "stress_test_name"));
    if (page == OfPage)
        return tr("Compare %1 Statistics").arg(compareUserName("scan", "one_finger_name"));
    const QString key
        = tabGroup->checkedAction() ? tabGroup->checkedAction()->property("key").toString() : QString();
    const QString actionText
        = tabGroup->checkedAction() ? tabGroup->checkedAction()->text().toLower() : QString();
    if (key == QLatin1String("fullscan"))
        return tr("Compare energy field");
    if (key == QLatin1String("chakras") || key == QLatin1String("doshas") || key == QLatin1String("lifestyle")
        || key == QLatin1String("enneagram"))
        return tr("Compare %1").arg(actionText);
    if (key == QLatin1String("analysis"))
        return tr("Compare %1").arg(compareUserName("view", "analysis_header").toLower());
    if (key == QLatin1String("diagrams") || key == QLatin1String("diagramj")) {
        *suffix = key == QLatin1String("diagrams") ? QStringLiteral(" S") : QStringLiteral(" J");
        return tr("Compare diagram");
    }
    if (key == QLatin1String("balance"))
        return tr("Balance %1").arg(balanceView->getCurrentSystem().toLower());
    if (key == QLatin1String("graphs"))
        return tr("Graphs");
    if (key == QLatin1String("compare") && !compareFields->isEmpty())
        return tr("Compare fields");
    return QString();
}

bool CompareWindow::savePicture(const QString &path)
{
    const QSize size(-1, -1);
    const int page = pages->currentIndex();
    if (page == EnvPage) {
        switch (envPages->currentIndex()) {
        case EnPlotsPage:
            return monWindow->plots->saveAsPicture(path, true);
        case EnChartsPage: {
            const QPixmap charts = chartsPanel->grab();
            const QPixmap legend = chartsLegend->getAsPicture(chartsLegend->devicePixelRatioF(), true);
            return joinPixmaps({ charts, legend }, false, 10, Qt::white, Qt::AlignLeft | Qt::AlignTop)
                .save(path, "PNG");
        }
        default:
            return cloudView->saveAsPicture(path);
        }
    }
    if (page == AnalysisPage)
        return stressColumn->saveAsPicture(path, size, true);
    if (page == OfPage) {
        return joinPixmaps({ statPlot->getAsPicture(size, 1.0), statLegend->getAsPicture(1.0, true) }, true,
                           0, Qt::white, Qt::AlignLeft | Qt::AlignTop)
            .save(path, "PNG");
    }
    const QString key
        = tabGroup->checkedAction() ? tabGroup->checkedAction()->property("key").toString() : QString();
    if (key == QLatin1String("fullscan"))
        return auraView->saveAsPicture(path, size, true, true, auraView->imagePalette());
    if (key == QLatin1String("chakras"))
        return chakraView->saveAsPicture(path, size, true, true);
    if (key == QLatin1String("analysis"))
        return analysisColumn->saveAsPicture(path, size, true);
    if (key == QLatin1String("diagrams"))
        return areaDiagram->saveAsPicture(path, size, true);
    if (key == QLatin1String("diagramj"))
        return energyDiagram->saveAsPicture(path, size, true);
    if (key == QLatin1String("balance")) {
        balanceView->saveAsPicture(path, false);
        return QFile::exists(path);
    }
    if (key == QLatin1String("graphs")) {
        QVector<QPixmap> parts;
        for (BarChartWidget *chart : { leftEnergyChart, frontEnergyChart, rightEnergyChart, alignmentChart })
            parts.append(chart->getAsPicture(size));
        parts.append(graphsLegend->getAsPicture(1.0, true));
        return joinPixmaps(parts, false, 0, Qt::white, Qt::AlignLeft | Qt::AlignTop).save(path, "PNG");
    }
    if (key == QLatin1String("compare"))
        return compareFields->saveAsPicture(path);
    if (key == QLatin1String("doshas"))
        return doshasView->saveAsPicture(path, size, true);
    if (key == QLatin1String("lifestyle"))
        return lifestyleView->saveAsPicture(path, size, true);
    if (key == QLatin1String("enneagram"))
        return radarView->saveAsPicture(path, size, true, true);
    return false;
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
    if (!path.isEmpty())
        savePicture(path);
}

QStringList CompareWindow::oneFingerExportSectorNames(const DataFileList &files, bool notFinger)
{
    if (files.isEmpty())
        return {};
    const FingerParam *image = files.first()->fingerParams(false)->fingers().value(0);
    if (!image)
        return {};
    return notFinger ? image->statSectorNames() : image->sectorNames();
}

void CompareWindow::on_actionParametersExport_to_CSV_triggered()
{
    switch (scanKind) {
    case ExperimentTypes::ENVIRONMENT_SCAN:
        monWindow->plots->exportData(
            this,
            getFileName(tr("Compare %1").arg(compareUserName("scan", "environment_name").toLower()),
                        QStringLiteral("csv"), QString()));
        return;
    case ExperimentTypes::FULL_SCAN:
    case ExperimentTypes::STRESSTEST_SCAN:
    case ExperimentTypes::ONEFINGER_SCAN:
        break;
    default:
        return;
    }
    if (files.isEmpty())
        return;
    if (scanKind == ExperimentTypes::ONEFINGER_SCAN) {
        // The one-finger window's export: its dialog chooses the sectors and figures.
        if (const auto &exportData = fingerViews().exportData)
            exportData(this, getFileName(tr("Compare parameters"), QStringLiteral("csv"), QString()), files,
                       oneFingerExportSectorNames(files, compareNotFinger()));
        return;
    }
    const QString name = scanKind == ExperimentTypes::STRESSTEST_SCAN
        ? tr("Compare %1").arg(compareUserName("scan", "stress_test_name").toLower())
        : tr("Compare parameters");
    std::shared_ptr<BaseOutFile> out;
    if (!openOutFile<CSVFile, ExcelFile>(out, this, getFileName(name, QStringLiteral("csv"), QString())))
        return;
    QSharedPointer<BaseOutFile> writer(out.get(), [](BaseOutFile *) {});
    if (scanKind == ExperimentTypes::FULL_SCAN) {
        files[0]->exportFullScan(writer, files, true, !lifestyleView->empty(), true,
                                 tabAction(QStringLiteral("chakras"))->text(), chakraView->onlyCenters(),
                                 !doshasView->empty(), false, false, false, false, false,
                                 !radarView->empty());
    } else {
        files[0]->exportStressTest(writer, files);
    }
    if (!out->finish())
        DialogSeam::warning(this, tr("Export"), tr("The table could not be written."));
}

void CompareWindow::on_StatisticsButton_clicked()
{
    MonStatwindow statistics(this);
    statistics.setWindowTitle(
        QStringLiteral("%1 - %2 [*]")
            .arg(statistics.windowTitle(),
                 tr("Compare %1").arg(compareUserName("scan", "environment_name").toLower())));
    statistics.loadFrom(monWindow->plots);
    statistics.clearLabels();
    DialogSeam::exec(&statistics);
}

void CompareWindow::ofStatComboSelected(int)
{
    statPlot->removeAllPlots();
    statPlot->setTitle(ofSectorCombo->currentText());
    const QVector<FingerProperty *> &properties = FingerPropertyList::instance()->items();
    const int p = ofParamCombo->currentIndex();
    if (p < 0 || p >= properties.size()) {
        statPlot->fullUpdate();
        return;
    }
    const QString key = properties[p]->propertyName();
    const int sector = std::max(0, ofSectorCombo->currentIndex());
    const bool boxes = ofAnalysisButton->isChecked();
    QStringList xLabels;
    double low = std::numeric_limits<double>::max();
    double high = -low;
    int precision = 0;
    int longest = 0;
    QPlotBoxWhiskers *boxItem = nullptr;
    if (boxes) {
        boxItem = new QPlotBoxWhiskers(QString(), QPen(Qt::black));
        boxItem->whiskersColor = Qt::black;
    }
    for (int k = 0; k < files.size(); ++k) {
        std::vector<double> v;
        for (const QVariant &value : files[k]->getFingerStatValues(sector, key)) {
            bool ok = false;
            const double x = value.toDouble(&ok);
            if (ok && std::isfinite(x))
                v.push_back(x);
        }
        if (v.empty())
            continue;
        const int n = int(v.size());
        if (boxes) {
            std::sort(v.begin(), v.end());
            const double median = findMedian(v.data(), 0, n);
            // One value: both quartiles are the value itself.
            const double q3 = n > 1 ? findMedian(v.data(), n - n / 2, n) : median;
            const double q1 = n > 1 ? findMedian(v.data(), 0, n / 2) : median;
            const double sd = calcStDev(v.data(), n);
            boxItem->addPoint(median, q3 - median, median - q1, q3 + sd - median, median - (q1 - sd),
                              findSuitableColor(k));
            xLabels.append(labels[k]);
            precision = std::max(precision, calcPrecission(median, 4));
            low = std::min(low, q1 - sd);
            high = std::max(high, q3 + sd);
        } else {
            auto *points
                = new QPlotPointsArray(labels[k], QPen(findSuitableColor(k)),
                                       QPen(QBrush(Qt::black), 1, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
            points->setPointsVisibility(true);
            points->showValues(true);
            for (double x : v) {
                points->addPoint(x, 0, -1, -1);
                precision = std::max(precision, calcPrecission(x, 4));
                low = std::min(low, x);
                high = std::max(high, x);
            }
            longest = std::max(longest, n);
            statPlot->addPlot(points);
        }
    }
    if (boxItem)
        statPlot->addPlot(boxItem);
    if (!boxes) {
        for (int j = 1; j <= longest; ++j)
            xLabels.append(QString::number(j));
    }
    if (auto *xAxis = dynamic_cast<QPlotSymbolicAxis *>(statPlot->getXAxis()))
        xAxis->setMarkLabels(xLabels);
    if (auto *yAxis = dynamic_cast<QPlotNumericAxis *>(statPlot->getYAxis())) {
        // Without any value the axis keeps a finite default range.
        if (!(low <= high)) {
            low = 0;
            high = 10;
        }
        double g = (high - low) / 10;
        // Equal values: a band around them instead of an empty range.
        if (g <= 0)
            g = std::max(std::fabs(low) / 10, 1.0);
        yAxis->setLimits(low - g, high + g);
        yAxis->setPrecision(precision);
        yAxis->setValuePrecision(precision);
        yAxis->zones.clear();
    }
    if (!boxes && key == QLatin1String("areaC"))
        OneFingerStatPlot::setZones(statPlot, false);
    else if (!boxes && key == QLatin1String("energyI"))
        OneFingerStatPlot::setZones(statPlot, true);
    statPlot->fullUpdate();
}
