/*
 * Shows, edits, prints and exports a recording through one plot stack. The constructor leaves the
 * form, the stack and the navigation unset, so setUpWindow() has to run before loadFile() or a
 * handler uses them. Scroll and zoom handlers pass to m_navigation, and the stack's
 * visibleAreaChanged brings the new position back to the scroll bar. Cuts and label edits announce
 * the change and mark the window modified, which maybeSave() reads on closing. selectedOnly turns
 * saveFile() and paintRequested() to the selected block, so code that sets it must see that it is
 * cleared again.
 */
#include "recordingwindow.h"

#include "compareresources.h"
#include "customprintpreviewdialog.h"
#include "datafile.h"
#include "dialogseam.h"
#include "labelsdialog.h"
#include "labeltext.h"
#include "lineplotwidget.h"
#include "menubuttonaction.h"
#include "monstatwindow.h"
#include "multiplotwidget.h"
#include "outsidetext.h"
#include "plotnavigation.h"
#include "utils.h"
#include "utilsgui.h"
#include "viewexpwidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The result window base names its change signal with or without the sender.
template<class Window>
auto emitRecordingDataChanged(Window *window, int) -> decltype(window->expDataChanged(window), void())
{
    emit window->expDataChanged(window);
}
// The caller passes the int 0, so the overload above fits exactly and this one needs a conversion
// to long. It is chosen only when expDataChanged(window) does not compile and the other overload
// drops out.
template<class Window> void emitRecordingDataChanged(Window *window, long)
{
    emit window->expDataChanged();
}

} // namespace

void RecordingWindow::setTextBesideIcon(QAction *action) const
{
    // An action that is not in the bar has no widget there; the cast then gives null and nothing
    // is changed.
    if (auto *button = qobject_cast<QToolButton *>(m_form.mainToolBar->widgetForAction(action)))
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

RecordingWindow::RecordingWindow(QWidget *parent, QWidget *viewer, const QString &group,
                                 const char *textContext)
    : ExpWindow(parent, viewer)
    , rootGroup(group)
    , m_textContext(textContext)
{
    ensureCompareResources();
}

void RecordingWindow::setUpWindow(const Form &form)
{
    m_form = form;
    // Only the form's own actions wait for a load: the plot stack's show/hide actions of the
    // "View" menu work from the start.
    const QList<QAction *> formActions = findChildren<QAction *>();
    // The list has to be taken before the stack is made below, or the stack's own actions would be
    // disabled with the rest.
    for (QAction *action : formActions)
        action->setEnabled(false);

    plots = new MultiPlotWidget(this);
    preparePlotStack(plots);
    plots->setShowCalcValues(true);
    plots->setCanMouseSelect(true);
    m_navigation = new PlotNavigation(plots, m_form.SB, PlotNavigation::formActions(m_form), this);
    connect(plots, &MultiPlotWidget::visibleAreaChanged, this, &RecordingWindow::updateScrollBar);
    connect(plots, &MultiPlotWidget::selectionChanged, this, &RecordingWindow::onPlotSelectionChanged);
    m_form.verticalLayout->addWidget(plots);

    for (QAction *action : { m_form.actionZoomIn, m_form.actionZoomOut, m_form.actionZoomInVertical,
                             m_form.actionZoomOutVertical })
        action->setEnabled(true);
    m_form.SB->setRange(0, 0);
    m_form.SB->setValue(0);
    // Left out are the actions that depend on more than a load: Cut, Save selected and Print
    // selected follow the selection, Undo follows a cut, and the four moves follow the scroll bar.
    m_enabledByLoad = { m_form.actionPrint, m_form.actionStatistics, m_form.actionEdit_labels,
                        m_form.actionSave_as_picture, m_form.actionExport_to_CSV };

    QToolBar *bar = m_form.mainToolBar;
    setTextBesideIcon(m_form.actionSave_as_picture);
    setTextBesideIcon(m_form.actionStatistics);
    m_form.actionSave_as_picture->setIconVisibleInMenu(true);
    auto *printMenu = new QMenu(this);
    printMenu->addAction(m_form.actionPrint);
    printMenu->addAction(m_form.actionPrintSelected);
    printMenu->addSeparator();
    printMenu->addAction(m_form.actionExport_to_CSV);
    bar->addAction(new MenuButtonAction(bar, printMenu, QIcon(QStringLiteral(":/images/icons/printer.svg")),
                                        text("Print")));
    bar->addSeparator();
    bar->addAction(m_form.actionZoomIn);
    bar->addAction(m_form.actionZoomOut);
    bar->addSeparator();
    bar->addAction(m_form.actionZoomInVertical);
    bar->addAction(m_form.actionZoomOutVertical);
    bar->addSeparator();
    bar->addAction(m_form.actionTo_begin);
    bar->addAction(m_form.actionPrevious);
    bar->addAction(m_form.actionNext);
    bar->addAction(m_form.actionTo_end);
    bar->addSeparator();
    bar->addAction(new MenuButtonAction(bar, plots->getSelectPlotsMenu(),
                                        QIcon(QStringLiteral(":/images/icons/chart-multiple.svg")),
                                        text("View")));
    correctToolBar(bar, false);
}

bool RecordingWindow::loadFile(DataFile *document)
{
    ExpWindow::loadFile(document);
    plots->reset();
    // A failed load returns here, before the tools are enabled and before documentLoaded() runs.
    if (!plots->load(document, rootGroup, QString()))
        return false;
    for (QAction *action : qAsConst(m_enabledByLoad))
        action->setEnabled(true);
    // Both belong to what was done with the previous recording: Undo becomes available again with
    // the next cut, Cut with the next selection.
    m_form.actionUndo->setEnabled(false);
    m_form.actionCut->setEnabled(false);
    documentLoaded(document);
    // Emits valueChanged only if the bar stood elsewhere; the handler then takes the stack to the
    // start as well.
    m_form.SB->setValue(0);
    return true;
}

void RecordingWindow::documentLoaded(DataFile *) { }

QString RecordingWindow::text(const char *source) const
{
    // tr() would look in this class's own context, while the shared texts are listed under that of
    // the concrete window.
    return QCoreApplication::translate(m_textContext, source);
}

void RecordingWindow::preparePlotStack(MultiPlotWidget *) const { }

void RecordingWindow::on_actionStatistics_triggered()
{
    MonStatwindow statistics(this);
    const QString name = dataFile ? dataFile->defaultSaveFileName(QString(), QString()) : QString();
    // Qt shows its modified mark in place of [*]. Both values go in with one arg() call, so a
    // percent sign followed by a digit in the file name is not taken for a place marker.
    statistics.setWindowTitle(QStringLiteral("%1 - %2 [*]").arg(statistics.windowTitle(), name));
    fillStatistics(statistics);
    DialogSeam::exec(&statistics);
    // The dialog's modified mark decides whether labels come back, not the result of exec(). They
    // are read from the first plot, so an empty stack has none to give.
    if (statistics.isWindowModified() && statistics.plots->plotCount() > 0) {
        const QVector<LinePlotValue> *values = statistics.plots->plotInfo(0).plot->getSelectedValuesArray();
        if (values)
            takeLabels(*values);
    }
}

// The stack, the navigation and the print menu were made with this window as parent, so Qt deletes
// them with it.
RecordingWindow::~RecordingWindow() = default;

QToolBar *RecordingWindow::getToolbarWidget() const
{
    return m_form.mainToolBar;
}

bool RecordingWindow::saveFile() const
{
    DataFile *file = dataFile;
    // The stack has to put its series into the document before the base class saves, and a failure
    // there ends the save early. With selectedOnly set it is asked for the selected block alone.
    if (!file || !plots->save(file, rootGroup, selectedOnly))
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool saved = ExpWindow::saveFile();
    QApplication::restoreOverrideCursor();
    return saved;
}

void RecordingWindow::notifyDataChanged()
{
    // The cast makes the overloads above test the signal as ExpWindow declares it.
    emitRecordingDataChanged(static_cast<ExpWindow *>(this), 0);
}

void RecordingWindow::updateNavigation()
{
    m_navigation->updateActions();
}

void RecordingWindow::updateScrollBar(int positionx, int positiony, int totalwidth, int pagewidth)
{
    m_navigation->followVisibleArea(positionx, positiony, totalwidth, pagewidth);
}

void RecordingWindow::on_SB_valueChanged(int value)
{
    m_navigation->scrollTo(value);
}

void RecordingWindow::on_actionTo_begin_triggered()
{
    m_navigation->toBegin();
}

void RecordingWindow::on_actionTo_end_triggered()
{
    m_navigation->toEnd();
}

void RecordingWindow::on_actionPrevious_triggered()
{
    // From position 10 this asks for -10, and the stack brings it back within its width.
    m_navigation->moveBy(-PlotNavigation::ScrollStep);
}

void RecordingWindow::on_actionNext_triggered()
{
    m_navigation->moveBy(PlotNavigation::ScrollStep);
}

void RecordingWindow::on_actionZoomIn_triggered()
{
    m_navigation->zoomIn();
}

void RecordingWindow::on_actionZoomOut_triggered()
{
    m_navigation->zoomOut();
}

void RecordingWindow::on_actionZoomInVertical_triggered()
{
    m_navigation->zoomInVertical();
}

void RecordingWindow::on_actionZoomOutVertical_triggered()
{
    m_navigation->zoomOutVertical();
}

void RecordingWindow::onPlotSelectionChanged()
{
    const bool selected = plots->isBlockSelected();
    // These three work on a selected block, so they are enabled and disabled together at each
    // change of the selection.
    m_form.actionCut->setEnabled(selected);
    m_form.actionSave_selected->setEnabled(selected);
    m_form.actionPrintSelected->setEnabled(selected);
}

void RecordingWindow::on_actionCut_triggered()
{
    if (!askQuestion(this, text("Question"), text("Cut selected ?")))
        return;
    plots->deleteSelectedBlock();
    notifyDataChanged();
    setWindowModified(true);
    if (DataFile *file = dataFile) {
        // The document's modification time moves to the moment of the cut; without a document only
        // the window carries the change.
        const QDateTime now = QDateTime::currentDateTime();
        if (file->modified() != now)
            file->setModified(now);
    }
    m_form.actionUndo->setEnabled(true);
}

void RecordingWindow::on_actionUndo_triggered()
{
    plots->undo();
    // One level only: Undo stays disabled until the next cut. The modified mark is left set, so
    // closing still asks.
    m_form.actionUndo->setEnabled(false);
    notifyDataChanged();
}

void RecordingWindow::takeLabels(const QVector<LinePlotValue> &values)
{
    // Labels are matched by index alone, so values must keep the order of the stack's samples.
    // Entries with an empty label are passed on too.
    for (int i = 0; i < values.size(); ++i)
        plots->addLabelToSelected(LabelText::clean(values[i].label), i);
    notifyDataChanged();
    setWindowModified(true);
}

void RecordingWindow::on_actionEdit_labels_triggered()
{
    QVector<LinePlotValue> edited;
    if (LabelsDialog::editPlotLabels(this, plots, edited))
        takeLabels(edited);
}

void RecordingWindow::on_actionPrint_triggered()
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    CustomPrintPreviewDialog preview(&printer, this);
    // The preview asks for the pages again whenever its settings change and once more for the real
    // print, so paintRequested() must leave the window's stack as it found it.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &RecordingWindow::paintRequested);
    DialogSeam::exec(&preview);
    // Cleared only after the preview has closed, because each repaint while it is open reads the
    // flag.
    selectedOnly = false;
}

void RecordingWindow::on_actionPrintSelected_triggered()
{
    // Has to be set before the shared handler opens the preview; that handler also clears it.
    selectedOnly = true;
    on_actionPrint_triggered();
}

void RecordingWindow::paintRequested(QPrinter *printer)
{
    const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
    // The target starts at 0,0 because the painter's origin already lies at the corner of the
    // printable area, inside the margins.
    const QRect target(0, 0, page.width(), page.height());
    QPainter painter;
    // Nothing in the stack has been changed yet, so there is nothing to restore on this return.
    if (!painter.begin(printer))
        return;
    std::unique_ptr<MultiPlotWidget> selection;
    MultiPlotWidget *stack = plots;
    if (selectedOnly) {
        // Laid out like a shown stack, never on screen.
        selection = std::make_unique<MultiPlotWidget>(nullptr);
        selection->setAttribute(Qt::WA_DontShowOnScreen);
        selection->resize(plots->size());
        preparePlotStack(selection.get());
        selection->assign(plots);
        // Plots are matched by index, which is why the copy first got the same extra plots from
        // preparePlotStack().
        for (int i = 0; i < plots->plotCount(); ++i)
            selection->setVisiblePlot(i, plots->plotInfo(i).action->isChecked(), true);
        selection->show();
        // Only the copy loses the samples outside the block; the window's own stack keeps the
        // whole recording, and the copy goes when this method returns.
        selection->deleteUnselected(false);
        stack = selection.get();
    }
    // Paging moves the view, so the position is kept here and put back after the last page.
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
        // With a total of 2500 and pages of 1000, x takes 0, 1000 and 2000, which gives three
        // pages; a total of 2000 gives two. The test comes last, so an empty stack still prints
        // one page, and newPage() comes before each page but the first, so no blank one follows.
        x += pageWidth;
    } while (x < total);
    painter.end();
    stack->setViewPositionX(position, true);
    stack->setShowAsBars(bars);
}

void RecordingWindow::on_actionSave_as_picture_triggered()
{
    const QString defaultName = dataFile ? dataFile->defaultSaveFileName(QStringLiteral("png"), QString())
                                           : defaultBaseName() + QStringLiteral(".png");
    const QString fileName
        = getSaveFileName(this, text("Save as picture"), defaultName, text("PNG files (*.png)"));
    // An empty name means that the file dialog was cancelled, which needs no message.
    if (fileName.isEmpty())
        return;
    if (!plots->saveAsPicture(fileName, false))
        DialogSeam::warning(
            this, text("Save as picture"),
            plainForAutoText(text("Could not write the file %1.").arg(QDir::toNativeSeparators(fileName))));
}

bool RecordingWindow::on_actionExport_to_CSV_triggered()
{
    const QString defaultName = dataFile ? dataFile->defaultSaveFileName(QStringLiteral("csv"), QString())
                                           : defaultBaseName() + QStringLiteral(".csv");
    QString failedFile;
    if (plots->exportData(this, defaultName, &failedFile))
        return true;
    // A false result without a file name passes silently; a warning appears only when the export
    // names the file it failed on.
    if (!failedFile.isEmpty())
        DialogSeam::warning(
            this, text("Export"),
            plainForAutoText(text("Could not write the file %1.").arg(QDir::toNativeSeparators(failedFile))));
    return false;
}

void RecordingWindow::on_actionSave_selected_triggered()
{
    DataFile *file = dataFile;
    auto *viewer = qobject_cast<ViewExpWidget *>(viewWidget);
    // The viewer's Save As saves the document of the window it shows.
    if (!file || !viewer || viewer->shownWindow() != this || viewer->document() != file)
        return;
    // Set only after the checks above, so that each run that sets the flag also reaches the line
    // that clears it.
    selectedOnly = true;
    const QString previous = file->fileName();
    // Asks for the name, saves (only the selected block while selectedOnly is set) and reports a
    // failure itself.
    viewer->saveAs();
    // The window goes on with the file it had, and its plots keep the whole recording.
    if (file->fileName() != previous)
        file->setFileName(previous);
    selectedOnly = false;
}

bool RecordingWindow::maybeSave()
{
    if (!isWindowModified())
        return true;
    const QMessageBox::StandardButton answer = DialogSeam::warning(
        this, text("Question"), text("The file has been modified.\nDo you want to save your changes?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Save) {
        // Closing goes on only when the save succeeded; otherwise the user is told and the changes
        // stay in the open window.
        if (saveFile())
            return true;
        DialogSeam::warning(
            this, text("Question"),
            text("The changes could not be saved. The window stays open so that they are not lost."));
        return false;
    }
    // Discard lets the window close with its changes dropped; any other answer that gets here
    // keeps it open.
    return answer == QMessageBox::Discard;
}

void RecordingWindow::closeEvent(QCloseEvent *event)
{
    // Ignoring the event is what makes Qt leave the window open.
    if (maybeSave())
        event->accept();
    else
        event->ignore();
}

void RecordingWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}
