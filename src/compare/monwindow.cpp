#include "monwindow.h"

#include "appfolders.h"
#include "compareresources.h"
#include "customprintpreviewdialog.h"
#include "datafile.h"
#include "dialogseam.h"
#include "environmentcloudwidget.h"
#include "labelsdialog.h"
#include "labeltext.h"
#include "lineplotwidget.h"
#include "menubuttonaction.h"
#include "monstatwindow.h"
#include "multiplotwidget.h"
#include "ui_monwindow.h"
#include "utils.h"
#include "utilsgui.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

namespace {
constexpr int MonScrollStep = 20;
constexpr int MonMaxScaleX = 20;
constexpr int MonMaxScaleY = 10;
const QString MonRecordSeparator = QStringLiteral("!expdatasplitter!");
const QString MonVideoExtension = QStringLiteral("mov");

// The result window base names its change signal with or without the sender.
template<class Window>
auto emitExpDataChanged(Window *window, int) -> decltype(window->expDataChanged(window), void())
{
    emit window->expDataChanged(window);
}
template<class Window> void emitExpDataChanged(Window *window, long)
{
    emit window->expDataChanged();
}

void setTextBesideIcon(QToolBar *toolBar, QAction *action)
{
    if (auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(action)))
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}
} // namespace

MonWindow::MonWindow(QWidget *parent, QWidget *viewer, const QVector<int> &visiblePlots)
    : ExpWindow(parent)
    , ui(std::make_unique<Ui_MonWindow>())
    , rootGroup(QStringLiteral("plotdata"))
{
    ensureCompareResources();
    setViewWidget(viewer);
    ui->setupUi(this);

    plots = new MultiPlotWidget(this);
    plots->setShowCalcValues(true);
    plots->setCanMouseSelect(true);
    connect(plots, &MultiPlotWidget::visibleAreaChanged, this, &MonWindow::updateScrollBar);
    connect(plots, &MultiPlotWidget::selectionChanged, this, &MonWindow::onPlotSelectionChanged);
    ui->verticalLayout->addWidget(plots);

    const QList<QAction *> all = findChildren<QAction *>();
    for (QAction *action : all)
        action->setEnabled(false);
    for (QAction *action : { ui->actionZoomIn, ui->actionZoomOut, ui->actionZoomInVertical,
                             ui->actionZoomOutVertical, ui->actionCloud })
        action->setEnabled(true);
    ui->SB->setRange(0, 0);
    ui->SB->setValue(0);

    QToolBar *bar = ui->mainToolBar;
    setTextBesideIcon(bar, ui->actionSave_as_picture);
    setTextBesideIcon(bar, ui->actionStatistics);
    setTextBesideIcon(bar, ui->actionAnalysis);
    setTextBesideIcon(bar, ui->actionCloud);
    ui->actionSave_as_picture->setIconVisibleInMenu(true);
    auto *printMenu = new QMenu(this);
    printMenu->addAction(ui->actionPrint);
    printMenu->addAction(ui->actionPrintSelected);
    printMenu->addSeparator();
    printMenu->addAction(ui->actionExport_to_CSV);
    bar->addAction(new MenuButtonAction(bar, printMenu, QIcon(QStringLiteral(":/images/icons/printer.svg")),
                                        tr("Print")));
    bar->addSeparator();
    bar->addAction(ui->actionZoomIn);
    bar->addAction(ui->actionZoomOut);
    bar->addSeparator();
    bar->addAction(ui->actionZoomInVertical);
    bar->addAction(ui->actionZoomOutVertical);
    bar->addSeparator();
    bar->addAction(ui->actionTo_begin);
    bar->addAction(ui->actionPrevious);
    bar->addAction(ui->actionNext);
    bar->addAction(ui->actionTo_end);
    bar->addSeparator();
    bar->addAction(new MenuButtonAction(bar, plots->getSelectPlotsMenu(),
                                        QIcon(QStringLiteral(":/images/icons/chart-multiple.svg")),
                                        tr("View")));
    correctToolBar(bar, false);

    connect(ui->SB, &QScrollBar::valueChanged, this, &MonWindow::on_SB_valueChanged);
    connect(ui->actionTo_begin, &QAction::triggered, this, &MonWindow::on_actionTo_begin_triggered);
    connect(ui->actionTo_end, &QAction::triggered, this, &MonWindow::on_actionTo_end_triggered);
    connect(ui->actionPrevious, &QAction::triggered, this, &MonWindow::on_actionPrevious_triggered);
    connect(ui->actionNext, &QAction::triggered, this, &MonWindow::on_actionNext_triggered);
    connect(ui->actionZoomIn, &QAction::triggered, this, &MonWindow::on_actionZoomIn_triggered);
    connect(ui->actionZoomOut, &QAction::triggered, this, &MonWindow::on_actionZoomOut_triggered);
    connect(ui->actionZoomInVertical, &QAction::triggered, this,
            &MonWindow::on_actionZoomInVertical_triggered);
    connect(ui->actionZoomOutVertical, &QAction::triggered, this,
            &MonWindow::on_actionZoomOutVertical_triggered);
    connect(ui->actionAnalysis, &QAction::triggered, this, &MonWindow::on_actionAnalysis_triggered);
    connect(ui->actionCloud, &QAction::triggered, this, &MonWindow::on_actionCloud_triggered);
    connect(ui->actionCut, &QAction::triggered, this, &MonWindow::on_actionCut_triggered);
    connect(ui->actionUndo, &QAction::triggered, this, &MonWindow::on_actionUndo_triggered);
    connect(ui->actionEdit_labels, &QAction::triggered, this, &MonWindow::on_actionEdit_labels_triggered);
    connect(ui->actionStatistics, &QAction::triggered, this, &MonWindow::on_actionStatistics_triggered);
    connect(ui->actionPrint, &QAction::triggered, this, &MonWindow::on_actionPrint_triggered);
    connect(ui->actionPrintSelected, &QAction::triggered, this, &MonWindow::on_actionPrintSelected_triggered);
    connect(ui->actionSave_as_picture, &QAction::triggered, this,
            &MonWindow::on_actionSave_as_picture_triggered);
    connect(ui->actionExport_to_CSV, &QAction::triggered, this, &MonWindow::on_actionExport_to_CSV_triggered);
    connect(ui->actionSave_selected, &QAction::triggered, this, &MonWindow::on_actionSave_selected_triggered);

    if (!visiblePlots.isEmpty()) {
        plots->setVisibleAll(false, true);
        for (int index : visiblePlots)
            plots->setVisiblePlot(index, true, false);
    }
    plots->loadFromConfig(QStringLiteral("plots"));

    playVideoButton = new QToolButton(plots);
    playVideoButton->setText(tr("Play video"));
    playVideoButton->setIcon(QIcon(QStringLiteral(":/images/icons/play.svg")));
    playVideoButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    playVideoButton->move(0, 0);
    playVideoButton->hide();
    connect(playVideoButton, &QToolButton::clicked, this, &MonWindow::playVideo);
    updateNavigation();
}

MonWindow::~MonWindow() = default;

QWidget *MonWindow::getToolbarWidget() const
{
    return ui->mainToolBar;
}

bool MonWindow::loadFile(DataFile *document)
{
    ExpWindow::loadFile(document);
    plots->reset();
    if (!plots->load(document, rootGroup, QString()))
        return false;
    for (QAction *action : { ui->actionPrint, ui->actionStatistics, ui->actionAnalysis, ui->actionEdit_labels,
                             ui->actionSave_as_picture, ui->actionExport_to_CSV })
        action->setEnabled(true);
    ui->actionUndo->setEnabled(false);
    ui->actionCut->setEnabled(false);

    const QString videoFolder = checkLocalDirectory(QStringLiteral("video"));
    const QList<QFileInfo> videos = listDirectory(
        videoFolder,
        QStringLiteral("*%1.%2").arg(document->created().toSecsSinceEpoch()).arg(MonVideoExtension),
        QString());
    if (!videos.isEmpty())
        playVideoButton->setProperty("videofile", videos.constFirst().absoluteFilePath());
    playVideoButton->setVisible(!videos.isEmpty());
    playVideoButton->raise();
    ui->SB->setValue(0);
    return true;
}

bool MonWindow::saveFile()
{
    DataFile *file = document();
    if (!file || !plots->save(file, rootGroup, selectedOnly))
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool saved = ExpWindow::saveFile();
    QApplication::restoreOverrideCursor();
    return saved;
}

QString MonWindow::environmentDataText(const QVector<LinePlotValue> &area,
                                       const QVector<LinePlotValue> &intensity)
{
    if (area.size() != intensity.size() || area.isEmpty())
        return QString();
    QString text;
    text.reserve(area.size() * 48);
    for (int j = 0; j < area.size(); ++j) {
        text += MonRecordSeparator;
        text += QString::number(area[j].time);
        text += QLatin1Char(';');
        text += QString::number(area[j].value, 'g', 6);
        text += QLatin1Char(';');
        text += QString::number(intensity[j].value, 'g', 6);
        const QString label = LabelText::clean(area[j].label);
        if (!label.isEmpty()) {
            text += MonRecordSeparator;
            text += QStringLiteral("lbl;%1;%2").arg(j).arg(label);
        }
    }
    return text;
}

QString MonWindow::getUpdatedDataToServer() const
{
    if (plots->plotCount() < 2)
        return QString();
    const QVector<LinePlotValue> *area = plots->plotInfo(0).plot->getSelectedValuesArray();
    const QVector<LinePlotValue> *intensity = plots->plotInfo(1).plot->getSelectedValuesArray();
    if (!area || !intensity)
        return QString();
    return environmentDataText(*area, *intensity);
}

void MonWindow::notifyDataChanged()
{
    emitExpDataChanged(static_cast<ExpWindow *>(this), 0);
}

void MonWindow::updateNavigation()
{
    const int value = ui->SB->value();
    ui->actionTo_begin->setEnabled(value > 0);
    ui->actionPrevious->setEnabled(value > 0);
    ui->actionTo_end->setEnabled(value < ui->SB->maximum());
    ui->actionNext->setEnabled(value < ui->SB->maximum());
    ui->actionZoomIn->setEnabled(plots->getScaleX() < MonMaxScaleX);
    ui->actionZoomOut->setEnabled(plots->getScaleX() >= 2);
    ui->actionZoomInVertical->setEnabled(plots->getScaleY() < MonMaxScaleY);
    ui->actionZoomOutVertical->setEnabled(plots->getScaleY() >= 2);
}

void MonWindow::updateScrollBar(int positionx, int, int totalwidth, int pagewidth)
{
    const QSignalBlocker blocker(ui->SB);
    ui->SB->setMinimum(0);
    ui->SB->setMaximum(pagewidth >= totalwidth ? 0 : totalwidth - pagewidth);
    ui->SB->setSingleStep(MonScrollStep);
    ui->SB->setPageStep(pagewidth);
    ui->SB->setValue(positionx);
    updateNavigation();
}

void MonWindow::onPlotSelectionChanged()
{
    const bool selected = plots->isBlockSelected();
    ui->actionCut->setEnabled(selected);
    ui->actionSave_selected->setEnabled(selected);
    ui->actionPrintSelected->setEnabled(selected);
}

void MonWindow::on_SB_valueChanged(int value)
{
    plots->setViewPositionX(value, true);
}

void MonWindow::on_actionTo_begin_triggered()
{
    plots->setViewPositionX(0, true);
}

void MonWindow::on_actionTo_end_triggered()
{
    plots->setViewPositionX(plots->getTotalWidth(), true);
}

void MonWindow::on_actionPrevious_triggered()
{
    plots->setViewPositionX(plots->getViewPositionX() - MonScrollStep, true);
}

void MonWindow::on_actionNext_triggered()
{
    plots->setViewPositionX(plots->getViewPositionX() + MonScrollStep, true);
}

void MonWindow::on_actionZoomIn_triggered()
{
    plots->incScaleX(MonMaxScaleX);
    updateNavigation();
}

void MonWindow::on_actionZoomOut_triggered()
{
    plots->decScaleX();
    updateNavigation();
}

void MonWindow::on_actionZoomInVertical_triggered()
{
    plots->incScaleY(MonMaxScaleY);
    updateNavigation();
}

void MonWindow::on_actionZoomOutVertical_triggered()
{
    plots->decScaleY();
    updateNavigation();
}

void MonWindow::on_actionAnalysis_triggered(bool checked)
{
    plots->setShowAsBars(checked);
}

void MonWindow::on_actionCloud_triggered()
{
    auto *cloud = new EnvironmentCloudWidget(nullptr);
    PlotInfo *area = plots->searchBySaveName(QStringLiteral("plots"));
    PlotInfo *intensity = plots->searchBySaveName(QStringLiteral("plote"));
    if (area && intensity)
        cloud->load(area->plot, intensity->plot, true);
    cloud->setAttribute(Qt::WA_DeleteOnClose);
    cloud->show();
}

void MonWindow::on_actionCut_triggered()
{
    if (!askQuestion(this, tr("Question"), tr("Cut selected ?")))
        return;
    plots->deleteSelectedBlock();
    notifyDataChanged();
    setWindowModified(true);
    if (DataFile *file = document()) {
        const QDateTime now = QDateTime::currentDateTime();
        if (file->modified() != now)
            file->setModified(now);
    }
    ui->actionUndo->setEnabled(true);
}

void MonWindow::on_actionUndo_triggered()
{
    plots->undo();
    ui->actionUndo->setEnabled(false);
    notifyDataChanged();
}

void MonWindow::takeLabels(const QVector<LinePlotValue> &values)
{
    for (int i = 0; i < values.size(); ++i)
        plots->addLabelToSelected(LabelText::clean(values[i].label), i);
    notifyDataChanged();
    setWindowModified(true);
}

void MonWindow::on_actionEdit_labels_triggered()
{
    PlotInfo *info = plots->findFirstVisible();
    if (!info)
        return;
    LabelsDialog dialog(this);
    dialog.setCanAddIntervals();
    dialog.addLabels(info->plot->getSelectedValuesArray());
    if (DialogSeam::exec(&dialog) == QDialog::Accepted) {
        const int index = dialog.selectedIndex();
        if (index >= 0)
            plots->scrollToPoint(index);
    }
    if (dialog.isWindowModified())
        takeLabels(dialog.values);
}

void MonWindow::on_actionStatistics_triggered()
{
    MonStatwindow statistics(this);
    const QString name = document() ? document()->defaultSaveFileName(QString(), QString()) : QString();
    statistics.setWindowTitle(QStringLiteral("%1 - %2 [*]").arg(statistics.windowTitle(), name));
    statistics.loadFrom(plots);
    DialogSeam::exec(&statistics);
    if (statistics.isWindowModified() && statistics.plots->plotCount() > 0) {
        const QVector<LinePlotValue> *values = statistics.plots->plotInfo(0).plot->getSelectedValuesArray();
        if (values)
            takeLabels(*values);
    }
}

void MonWindow::on_actionPrint_triggered()
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    CustomPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &MonWindow::paintRequested);
    DialogSeam::exec(&preview);
    selectedOnly = false;
}

void MonWindow::on_actionPrintSelected_triggered()
{
    selectedOnly = true;
    on_actionPrint_triggered();
}

void MonWindow::paintRequested(QPrinter *printer)
{
    const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
    const QRect target(0, 0, page.width(), page.height());
    QPainter painter;
    if (!painter.begin(printer))
        return;
    std::unique_ptr<MultiPlotWidget> selection;
    MultiPlotWidget *stack = plots;
    if (selectedOnly) {
        // Laid out like a shown stack, never on screen.
        selection = std::make_unique<MultiPlotWidget>(nullptr);
        selection->setAttribute(Qt::WA_DontShowOnScreen);
        selection->resize(plots->size());
        selection->assign(plots);
        for (int i = 0; i < plots->plotCount(); ++i)
            selection->setVisiblePlot(i, plots->plotInfo(i).action->isChecked(), true);
        selection->show();
        selection->deleteUnselected(false);
        stack = selection.get();
    }
    const int position = stack->getViewPositionX();
    const bool bars = stack->getShowAsBars();
    stack->setViewPositionX(0, true);
    stack->paintTo(painter, target, false, true);
    const int total = stack->getTotalWidth();
    const int pageWidth = stack->getOnePageWidth();
    int x = 0;
    bool first = true;
    do {
        if (!first)
            printer->newPage();
        stack->setViewPositionX(x, false);
        stack->paintTo(painter, target, false, true);
        first = false;
        // A stack laid out without width prints its one page.
        if (pageWidth <= 0)
            break;
        x += pageWidth;
    } while (x < total);
    painter.end();
    stack->setViewPositionX(position, true);
    stack->setShowAsBars(bars);
}

void MonWindow::on_actionSave_as_picture_triggered()
{
    const QString defaultName = document() ? document()->defaultSaveFileName(QStringLiteral("png"), QString())
                                           : QStringLiteral("environment.png");
    const QString fileName
        = getSaveFileName(this, tr("Save as picture"), defaultName, tr("PNG files (*.png)"));
    if (fileName.isEmpty())
        return;
    plots->saveAsPicture(fileName, false);
}

bool MonWindow::on_actionExport_to_CSV_triggered()
{
    const QString defaultName = document() ? document()->defaultSaveFileName(QStringLiteral("csv"), QString())
                                           : QStringLiteral("environment.csv");
    return plots->exportData(this, defaultName);
}

void MonWindow::on_actionSave_selected_triggered()
{
    DataFile *file = document();
    if (!file)
        return;
    selectedOnly = true;
    const QString previous = file->fileName();
    const QString fileName
        = getSaveFileName(this, tr("Save As"), file->defaultSaveFileName(QStringLiteral("kvx")),
                          tr("%1 files (*.kvx);;All Files (*)").arg(QStringLiteral("Lumetra")));
    if (!fileName.isEmpty()) {
        file->setFileName(fileName);
        if (!saveFile())
            DialogSeam::warning(this, tr("Save selected"),
                                tr("The file %1 could not be written.").arg(fileName));
    }
    if (file->fileName() != previous)
        file->setFileName(previous);
    selectedOnly = false;
}

void MonWindow::playVideo()
{
    const QString path = playVideoButton->property("videofile").toString();
    if (!path.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool MonWindow::maybeSave()
{
    if (!isWindowModified())
        return true;
    const QMessageBox::StandardButton answer = DialogSeam::warning(
        this, tr("Question"), tr("The file has been modified.\nDo you want to save your changes?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Save) {
        if (saveFile())
            return true;
        DialogSeam::warning(
            this, tr("Question"),
            tr("The changes could not be saved. The window stays open so that they are not lost."));
        return false;
    }
    return answer == QMessageBox::Discard;
}

void MonWindow::closeEvent(QCloseEvent *event)
{
    if (maybeSave())
        event->accept();
    else
        event->ignore();
}

void MonWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}
