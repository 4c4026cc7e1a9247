/*
 * Lets the user label a copy of a plot stack and starts the statistics on it. loadFrom copies the
 * plots, and label changes arrive by right click or through the labels dialog; both set the
 * window-modified flag and recheck whether enough labels exist to calculate. Scrolling and zooming
 * are handed to one PlotNavigation object, which also receives the plots' visible area changes.
 * Calculating opens a print preview whose paint signal fills statTable, and the export signal
 * writes that table, so painting has to come before exporting.
 */
#include "monstatwindow.h"

#include "appenginewidgets.h"
#include "compareresources.h"
#include "customprintpreviewdialog.h"
#include "dialogseam.h"
#include "labelsdialog.h"
#include "labeltext.h"
#include "lineplotwidget.h"
#include "menubuttonaction.h"
#include "multiplotwidget.h"
#include "plotnavigation.h"
#include "toolbarlook.h"
#include "ui_labelsdialog.h"
#include "ui_monstatwindow.h"
#include "utilsgui.h"

#include <QPrinter>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

MonStatwindow::MonStatwindow(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui_MonStatwindow>())
{
    // Runs before setupUi and the icon lookups below, which load from resource paths.
    ensureCompareResources();
    ui->setupUi(this);
    setWindowFlags((windowFlags() | Qt::Window) & ~Qt::WindowContextHelpButtonHint);
    centerWindowOnDesktop(this);
    setWindowModified(false);

    plots = new MultiPlotWidget(nullptr);
    plots->setShowCalcValues(true);
    plots->setCanMouseSelect(false);
    m_navigation = new PlotNavigation(plots, ui->SB, PlotNavigation::formActions(*ui), this);
    connect(plots, &MultiPlotWidget::visibleAreaChanged, this, &MonStatwindow::updateScrollBar);
    connect(plots, &MultiPlotWidget::rightClicked, this, &MonStatwindow::rightClicked);
    ui->verticalLayout->addWidget(plots);

    ui->actionNext->setEnabled(false);
    ui->actionPrevious->setEnabled(false);
    ui->actionTo_end->setEnabled(false);
    ui->actionTo_begin->setEnabled(false);
    ui->actionCalculate->setEnabled(false);
    ui->actionEdit_labels->setEnabled(true);
    if (auto *button = qobject_cast<QToolButton *>(ui->mainToolBar->widgetForAction(ui->actionCalculate)))
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ui->SB->setRange(0, 0);
    ui->SB->setValue(0);

    auto *view = new MenuButtonAction(ui->mainToolBar, plots->getSelectPlotsMenu(),
                                      QIcon(QStringLiteral(":/images/icons/chart-multiple.svg")), tr("View"));
    ui->mainToolBar->addAction(view);
    if (AppEngineWidgets::exists())
        ui->mainToolBar->setIconSize(AppEngineWidgets::instance()->iconSize());
    // A window narrowed by the user leaves the last actions behind the extension button.
    markToolBarOverflow(ui->mainToolBar);

    // Starts with the first two plots visible; loadFrom later replaces this with the source's own
    // choice.
    plots->setVisibleAll(false, true);
    plots->setVisiblePlot(0, true, false);
    plots->setVisiblePlot(1, true, false);
    ui->infoLabel->setShowBorder(false);
    updateNavigation();
}

MonStatwindow::~MonStatwindow() = default;

// Replaces the plots with a copy of the source's, drops the copied selection and takes over which
// plots are checked as visible. A null source changes nothing.
void MonStatwindow::loadFrom(MultiPlotWidget *source)
{
    if (!source)
        return;
    plots->assign(source);
    plots->clearSelection(true);
    updateCalculate();
    const int count = std::min(source->plotCount(), plots->plotCount());
    for (int i = 0; i < count; ++i)
        plots->setVisiblePlot(i, source->plotInfo(i).action->isChecked(), true);
    // Shorter recordings of a comparison are padded with gaps, which the statistics leave out.
    plots->addPointsTo(plots->getMaxValuesCount() - 1, true, LinePlotValue::GapValue);
}

// Sets an empty label at each index up to the longest data set of all plots, so labels near the
// end of a long one are reached too. The window-modified flag is not touched, unlike with the
// user's own edits.
void MonStatwindow::clearLabels()
{
    int longest = 0;
    for (int i = 0; i < plots->plotCount(); ++i) {
        const LinePlotWidget *plot = plots->plotInfo(i).plot;
        for (int d = 0; d < plot->getDataSetCount(); ++d)
            longest = std::max(longest, plot->getDataSet(d)->count());
    }
    for (int index = 0; index < longest; ++index)
        plots->addLabel(QString(), index);
    updateCalculate();
}

// Intervals can be compared from two labels on, so one label leaves the action disabled.
void MonStatwindow::updateCalculate()
{
    ui->actionCalculate->setEnabled(plots->getNumLabelsFromSelected() > 1);
}

void MonStatwindow::updateNavigation()
{
    m_navigation->updateActions();
}

void MonStatwindow::updateScrollBar(int positionx, int positiony, int totalwidth, int pagewidth)
{
    m_navigation->followVisibleArea(positionx, positiony, totalwidth, pagewidth);
}

void MonStatwindow::on_SB_valueChanged(int value)
{
    m_navigation->scrollTo(value);
}

void MonStatwindow::on_actionTo_begin_triggered()
{
    m_navigation->toBegin();
}

void MonStatwindow::on_actionTo_end_triggered()
{
    m_navigation->toEnd();
}

void MonStatwindow::on_actionPrevious_triggered()
{
    m_navigation->moveBy(-PlotNavigation::ScrollStep);
}

void MonStatwindow::on_actionNext_triggered()
{
    m_navigation->moveBy(PlotNavigation::ScrollStep);
}

void MonStatwindow::on_actionZoomIn_triggered()
{
    m_navigation->zoomIn();
}

void MonStatwindow::on_actionZoomOut_triggered()
{
    m_navigation->zoomOut();
}

void MonStatwindow::on_actionZoomInVertical_triggered()
{
    m_navigation->zoomInVertical();
}

void MonStatwindow::on_actionZoomOutVertical_triggered()
{
    m_navigation->zoomOutVertical();
}

void MonStatwindow::rightClicked(int index)
{
    QString text;
    // Cancelling leaves label and flag alone. An accepted empty text is passed on like any other,
    // so a label can be blanked this way.
    if (!LabelText::ask(this, plots->getLabelFromSelected(index), text))
        return;
    plots->addLabel(text, index);
    setWindowModified(true);
    updateCalculate();
}

void MonStatwindow::on_actionEdit_labels_triggered()
{
    QVector<LinePlotValue> edited;
    if (LabelsDialog::editPlotLabels(this, plots, edited)) {
        // The position in `edited` is the sample index. Samples with empty texts are written as
        // well, which carries deletions made in the dialog over to the plots.
        for (int i = 0; i < edited.size(); ++i)
            plots->addLabel(edited[i].label, i);
        setWindowModified(true);
        updateCalculate();
    }
}

// The printer is declared before the preview that keeps a pointer to it, so it is destroyed after
// it. Both live until the dialog closes, and painting and export run inside that call.
void MonStatwindow::on_actionCalculate_triggered()
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    CustomPrintPreviewDialog preview(&printer, this);
    // " [*]" is Qt's placeholder for the modified mark; it is removed so that the preview's title
    // is plain text.
    preview.setWindowTitle(windowTitle().remove(QStringLiteral(" [*]")));
    preview.setCSVExport(true);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &MonStatwindow::paintRequested);
    connect(&preview, &CustomPrintPreviewDialog::onExportToCSV, this, &MonStatwindow::onExport);
    DialogSeam::exec(&preview);
}
