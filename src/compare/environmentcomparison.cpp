// The environment comparison: the recordings' plots, their Min/Max/Mid bar charts and the cloud.

#include "comparewindow.h"

#include "comparisonkinds.h"
#include "ui_comparewindow.h"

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
#include "simplelabel.h"
#include "ui_monwindow.h"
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

// Shows a comparison of environment recordings in three ways: line plots, bar charts of the
// lowest, highest and middle value of each plot, and a cloud. buildViews has to run first, since
// the other methods use the widgets it makes. Data then passes through reset, add for each
// recording index, and finish. add loads the plots and reads the bars' values back from the line
// it has just added; finish feeds the cloud from two of the plots. The current page of
// EnStackedWidget is shared state: it decides the picture's name, the picture and the saved view
// state.
void EnvironmentComparison::buildViews()
{
    m_monWindow = new MonWindow(nullptr, m_window, { 0, 1 });
    adaptRecordingToolBar();
    // The recordings' window and its legend share the width by their own size policies.
    auto *plotsSplitter = new QSplitter(Qt::Horizontal);
    plotsSplitter->addWidget(m_monWindow);
    // createLegendWidget returns the panel for the splitter and hands the list itself back through
    // the pointer, so it has to run before m_plotsLegend is passed to the plots.
    plotsSplitter->addWidget(LegendWidget::createLegendWidget(&m_plotsLegend));
    decorateSplitter(plotsSplitter);
    m_monWindow->plots->setLegendWidget(m_plotsLegend);
    ui().EnPlotsLayout->addWidget(plotsSplitter);

    m_chartsPanel = new QWidget;
    m_chartsPanel->setObjectName(QStringLiteral("chartsPanel"));
    auto *grid = new QGridLayout(m_chartsPanel);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(4);
    QWidget *chartsLegendHolder = LegendWidget::createLegendWidget(&m_chartsLegend);
    // One group of charts per plot, in plot order. add() pairs m_envCharts[j] with plot j by this
    // number alone, so the order of both must stay the same.
    for (int j = 0; j < m_monWindow->plots->plotCount(); ++j)
        addBarChartForEnvPlots(m_monWindow->plots->plotInfo(j).title, m_chartsLegend, grid, j);
    QSplitter *chartsSplitter = compareSplitter(m_chartsPanel, chartsLegendHolder);
    ui().EnChartsLayout->addWidget(chartsSplitter);

    m_cloudView = new EnvironmentCloudWidget(m_window);
    QSplitter *cloudSplitter = compareSplitter(m_cloudView, LegendWidget::createLegendWidget(&m_cloudLegend));
    m_cloudView->setLegendWidget(m_cloudLegend);
    ui().EnCloudLayout->addWidget(cloudSplitter);
    // The bar charts get their names only here, so this has to follow the loop that makes them.
    retranslate();
}

void EnvironmentComparison::retranslate()
{
    for (const MonCharts &charts : qAsConst(m_envCharts)) {
        charts.min->setPlotName(CompareWindow::tr("Min"));
        charts.max->setPlotName(CompareWindow::tr("Max"));
        charts.mid->setPlotName(CompareWindow::tr("Mid"));
    }
}

QVariantList EnvironmentComparison::viewState() const
{
    // A list of one entry, the page number; restoreViewState reads it back from position 0.
    return { ui().EnStackedWidget->currentIndex() };
}

void EnvironmentComparison::restoreViewState(const QVariantList &state)
{
    // An empty list yields an invalid QVariant, whose toInt() is 0, so the page with number 0 is
    // shown.
    showEnvSubPage(state.value(0).toInt());
}

void EnvironmentComparison::adaptRecordingToolBar()
{
    // The recordings of a comparison are no one scan document: its tools (saving, labels, undo,
    // statistics of one recording) go; what works on the compared plots stays. Nothing loads a
    // document here, so the actions that a load would enable are enabled now.
    Ui_MonWindow &form = *m_monWindow->ui;
    QToolBar *bar = form.mainToolBar;
    const QList<QAction *> actions = bar->actions();
    // Hides what stands before the zoom-in action and leaves the rest alone. actionAnalysis and
    // actionCut are made visible again below, in case they were among the hidden ones.
    for (QAction *action : actions) {
        if (action == form.actionZoomIn)
            break;
        action->setVisible(false);
    }
    form.actionPrint->setEnabled(true);
    form.actionAnalysis->setEnabled(true);
    // Inserting an action that the bar already holds moves it. The bar makes a new button for it
    // then, so the button's style can only be set after this step.
    bar->insertAction(form.actionZoomIn, form.actionPrint);
    if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(form.actionPrint)))
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    form.actionAnalysis->setVisible(true);
    bar->insertSeparator(form.actionAnalysis);
    bar->insertSeparator(form.actionZoomIn);
    form.actionCut->setVisible(true);
}

void EnvironmentComparison::addBarChartForEnvPlots(const QString &title, LegendWidget *legend,
                                                   QGridLayout *grid, int index)
{
    MonCharts charts;
    auto *cell = new QVBoxLayout;
    cell->setContentsMargins(0, 0, 0, 0);
    cell->setSpacing(4);
    auto *label = new SimpleLabel;
    label->setText(title);
    const QFont font = setupFontSize(label, 10);
    label->setFont(font);
    // The title gets a stretch of 1 against 100 for the charts, so the minimum height is what
    // keeps one line of its text whole.
    label->setMinimumHeight(QFontMetrics(font).height());
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    // Fills the three members through their addresses, so that each chart gets the same settings.
    // Where a chart stands in the row is decided by the addWidget calls below.
    for (BarChartWidget **entry : { &charts.min, &charts.max, &charts.mid }) {
        auto *chart = new BarChartWidget;
        chart->setLegendWidget(legend);
        chart->setPrecission(1);
        chart->setFrameShape(QFrame::StyledPanel);
        chart->setFrameShadow(QFrame::Plain);
        *entry = chart;
    }
    row->addWidget(charts.min);
    row->addWidget(charts.max);
    row->addWidget(charts.mid);
    cell->addWidget(label, 1);
    cell->addLayout(row, 100);
    // Three groups to a row, filled from left to right: index 4 goes to row 1, column 1.
    grid->addLayout(cell, index / 3, index % 3);
    m_envCharts.append(charts);
}

void EnvironmentComparison::showEnvSubPage(int page)
{
    ui().EnStackedWidget->setCurrentIndex(page);
    // The buttons are set from the page number, so they also agree with the page when finish() or
    // restoreViewState() changes it without a click.
    ui().EnPlotsButton->setChecked(page == CompareWindow::EnPlotsPage);
    ui().EnChartsButton->setChecked(page == CompareWindow::EnChartsPage);
    ui().EnCloudButton->setChecked(page == CompareWindow::EnCloudPage);
    // A page that is neither plots nor charts counts as the cloud, as it does in pictureName and
    // savePicture.
    LegendWidget *legend = page == CompareWindow::EnPlotsPage ? m_plotsLegend
        : page == CompareWindow::EnChartsPage                 ? m_chartsLegend
                                                              : m_cloudLegend;
    legend->setFocus(Qt::OtherFocusReason);
}

void EnvironmentComparison::reset()
{
    // Only the data goes. The widgets and the pairing of charts with plots stay for the next
    // comparison.
    m_monWindow->plots->reset();
    m_cloudView->reset();
    for (const MonCharts &charts : qAsConst(m_envCharts)) {
        charts.max->reset();
        charts.min->reset();
        charts.mid->reset();
    }
}

void EnvironmentComparison::add(int k)
{
    MultiPlotWidget *plots = m_monWindow->plots;
    const QString &label = labels()[k];
    const QString comments = files()[k]->comments();
    // The plots come first because the bars are computed from the line added here. A recording
    // that the plots refuse gets no bars either.
    if (!plots->load(files()[k], QStringLiteral("plotdata"), label))
        return;
    for (int j = 0; j < m_envCharts.size() && j < plots->plotCount(); ++j) {
        // The last line of the plot is the one that load() has just added, so it belongs to
        // recording k. A plot without a line gets no bars.
        const LineDataSet *set = plots->plotInfo(j).plot->getLastLineDataSet();
        if (!set)
            continue;
        // A line without a valid value still gets its three bars, with the value 0, instead of
        // whatever minimum and maximum an empty line reports.
        const bool valid = set->hasValidValue();
        m_envCharts[j].max->addValue(label, valid ? set->maxValue() : 0, comments);
        m_envCharts[j].min->addValue(label, valid ? set->minValue() : 0, comments);
        m_envCharts[j].mid->addValue(label, valid ? set->getMiddle() : 0, comments);
    }
}

void EnvironmentComparison::finish()
{
    MultiPlotWidget *plots = m_monWindow->plots;
    plots->prepareAll();
    for (const MonCharts &charts : qAsConst(m_envCharts)) {
        charts.max->prepareAll();
        charts.min->prepareAll();
        charts.mid->prepareAll();
    }
    // The cloud needs both plots. If either name is not found, the cloud stays as reset() left it.
    PlotInfo *area = plots->searchBySaveName(QStringLiteral("plots"));
    PlotInfo *intensity = plots->searchBySaveName(QStringLiteral("plote"));
    if (area && intensity) {
        m_cloudView->load(area->plot, intensity->plot, true);
        m_cloudView->prepareAll();
    }
    for (LegendWidget *legend : { m_plotsLegend, m_chartsLegend, m_cloudLegend })
        legend->setCurrentRow(0);
    // A finished comparison starts on the plots, so an earlier page can only be restored after
    // this call.
    showEnvSubPage(CompareWindow::EnPlotsPage);
    // The full-scan comparison sets the same buttons of the window the other way round, so each
    // kind has to set them itself.
    ui().StatisticsButton->show();
    ui().ReportButton->hide();
    ui().VEexpTypesViewWidget->setCurrentIndex(CompareWindow::EnvPage);
}

QString EnvironmentComparison::pictureName(QString *suffix) const
{
    suffix->clear();
    const QString name = compareUserName("scan", "environment_name").toLower();
    switch (ui().EnStackedWidget->currentIndex()) {
    case CompareWindow::EnPlotsPage:
        return CompareWindow::tr("Compare %1 - plots").arg(name);
    case CompareWindow::EnChartsPage:
        return CompareWindow::tr("Compare %1 - charts").arg(name);
    default:
        return CompareWindow::tr("Compare %1 - cloud").arg(name);
    }
}

bool EnvironmentComparison::savePicture(const QString &path)
{
    switch (ui().EnStackedWidget->currentIndex()) {
    case CompareWindow::EnPlotsPage:
        return m_monWindow->plots->saveAsPicture(path, true);
    case CompareWindow::EnChartsPage: {
        // grab() renders at the screen's pixel ratio, so the legend is asked for the same ratio;
        // otherwise the two parts would differ in scale on a high-density screen.
        const QPixmap charts = m_chartsPanel->grab();
        const QPixmap legend = m_chartsLegend->getAsPicture(m_chartsLegend->devicePixelRatioF(), true);
        return joinPixmaps({ charts, legend }, false, 10, Qt::white, Qt::AlignLeft | Qt::AlignTop)
            .save(path, "PNG");
    }
    default:
        return m_cloudView->saveAsPicture(path);
    }
}

void EnvironmentComparison::exportData()
{
    QString failedFile;
    // The warning needs both a failed export and the name of a failed file. A failure that names
    // no file ends without a message.
    if (m_monWindow->plots->exportData(
            m_window,
            CompareWindow::getFileName(
                CompareWindow::tr("Compare %1").arg(compareUserName("scan", "environment_name").toLower()),
                QStringLiteral("csv"), QString()),
            &failedFile)
        || failedFile.isEmpty())
        return;
    DialogSeam::warning(m_window, CompareWindow::tr("Export"), CompareWindow::tr("The table could not be written."));
}

void EnvironmentComparison::showStatistics()
{
    MonStatwindow statistics(m_window);
    // Qt replaces [*] with the mark of a modified window, or with nothing. The arg() with two
    // texts fills both places in one pass, so a "%2" inside the first text would not be filled by
    // mistake.
    statistics.setWindowTitle(
        QStringLiteral("%1 - %2 [*]")
            .arg(statistics.windowTitle(),
                 CompareWindow::tr("Compare %1").arg(compareUserName("scan", "environment_name").toLower())));
    statistics.loadFrom(m_monWindow->plots);
    statistics.clearLabels();
    DialogSeam::exec(&statistics);
}
