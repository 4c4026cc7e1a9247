#pragma once

// What the result windows of recordings over time share (environment and meditation scans): the
// stack of line plots on one time axis with its scroll bar, navigation and zoom, block selection,
// cutting with one level of undo, the labels dialog, the interval statistics window, paged printing
// of everything or of the selected block, PNG and table export, saving the selected block as a new
// scan file, and the question about unsaved changes. After every change of the data the window
// emits expDataChanged; getUpdatedDataToServer() of the concrete window then gives the data text.
//
// The concrete window fills the statistics window and says which data set group of the scan
// document it works on. The document is borrowed from the viewer. selectedOnly is true
// only while "Print selected" or "Save selected" runs.

#include "expwindow.h"
#include "lineplotvalue.h"

#include <QList>
#include <QVector>

class MonStatwindow;
class MultiPlotWidget;
class PlotNavigation;
class QAction;
class QPrinter;
class QScrollBar;
class QToolBar;
class QVBoxLayout;

class RecordingWindow : public ExpWindow
{
    Q_OBJECT
public:
    ~RecordingWindow() override;

    bool loadFile(DataFile *document) override;
    bool saveFile() const override;
    QToolBar *getToolbarWidget() const override;

    // Asks about unsaved changes; false keeps the window open (Cancel, or a save that failed).
    bool maybeSave();

    MultiPlotWidget *plots = nullptr;
    QString rootGroup;
    bool selectedOnly = false;

protected:
    // The objects of a recording window's form that the shared part works with. Each concrete
    // window owns its own generated form (its texts are translated in its own context); the forms
    // name these objects alike, and the concrete window's own tools stay in its form.
    struct Form
    {
        QVBoxLayout *verticalLayout = nullptr;
        QToolBar *mainToolBar = nullptr;
        QScrollBar *SB = nullptr;
        QAction *actionSave_as_picture = nullptr;
        QAction *actionEdit_labels = nullptr;
        QAction *actionCut = nullptr;
        QAction *actionPrint = nullptr;
        QAction *actionZoomIn = nullptr;
        QAction *actionZoomOut = nullptr;
        QAction *actionTo_begin = nullptr;
        QAction *actionTo_end = nullptr;
        QAction *actionPrevious = nullptr;
        QAction *actionNext = nullptr;
        QAction *actionExport_to_CSV = nullptr;
        QAction *actionSave_selected = nullptr;
        QAction *actionUndo = nullptr;
        QAction *actionZoomInVertical = nullptr;
        QAction *actionZoomOutVertical = nullptr;
        QAction *actionPrintSelected = nullptr;
        QAction *actionStatistics = nullptr;
    };
    template<class Ui> static Form formObjects(const Ui &ui)
    {
        Form form;
        form.verticalLayout = ui.verticalLayout;
        form.mainToolBar = ui.mainToolBar;
        form.SB = ui.SB;
        form.actionSave_as_picture = ui.actionSave_as_picture;
        form.actionEdit_labels = ui.actionEdit_labels;
        form.actionCut = ui.actionCut;
        form.actionPrint = ui.actionPrint;
        form.actionZoomIn = ui.actionZoomIn;
        form.actionZoomOut = ui.actionZoomOut;
        form.actionTo_begin = ui.actionTo_begin;
        form.actionTo_end = ui.actionTo_end;
        form.actionPrevious = ui.actionPrevious;
        form.actionNext = ui.actionNext;
        form.actionExport_to_CSV = ui.actionExport_to_CSV;
        form.actionSave_selected = ui.actionSave_selected;
        form.actionUndo = ui.actionUndo;
        form.actionZoomInVertical = ui.actionZoomInVertical;
        form.actionZoomOutVertical = ui.actionZoomOutVertical;
        form.actionPrintSelected = ui.actionPrintSelected;
        form.actionStatistics = ui.actionStatistics;
        return form;
    }

    // textContext names the translation context of the concrete window ("MonWindow",
    // "MedWindow"), in which the shared texts below are worded; it must outlive the window (a
    // string literal) and list those texts for the translators.
    RecordingWindow(QWidget *parent, QWidget *viewer, const QString &rootGroup, const char *textContext);

    // Makes the plot stack and completes the tool bar of the form the concrete window has just set
    // up on itself (setupUi first in its constructor: the form then connects its handlers by name
    // on the concrete window's meta-object, which holds the concrete window's own handlers next to
    // the shared ones). Every action of the form waits for a load except the zoom actions. The
    // stack gets the concrete window's extra plots (preparePlotStack) as soon as it is made, so
    // that its settings (computed values, block selection with the mouse) reach them all.
    void setUpWindow(const Form &form);

    // A text of the shared handlers in the concrete window's translation context.
    QString text(const char *source) const;

    // After a successful load, before the scroll bar goes back to the start.
    virtual void documentLoaded(DataFile *document);
    // Gives the statistics window its copy of the plot stack.
    virtual void fillStatistics(MonStatwindow &statistics) = 0;
    // The concrete window's plots beyond the five standard ones: given to this window's stack when
    // it is made, and to a new, empty stack that is to copy this window's stack.
    virtual void preparePlotStack(MultiPlotWidget *stack) const;
    // The default name of pictures and tables when no document is loaded ("environment").
    virtual QString defaultBaseName() const = 0;

    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    void updateNavigation();
    void notifyDataChanged();
    // A tool of the form's tool bar shows its text beside its icon.
    void setTextBesideIcon(QAction *action) const;

private slots:
    // From the plot stack's visibleAreaChanged and selectionChanged.
    void updateScrollBar(int positionx, int positiony, int totalwidth, int pagewidth);
    void onPlotSelectionChanged();
    // The form's handlers, connected by name.
    void on_SB_valueChanged(int value);
    void on_actionTo_begin_triggered();
    void on_actionTo_end_triggered();
    void on_actionPrevious_triggered();
    void on_actionNext_triggered();
    void on_actionZoomIn_triggered();
    void on_actionZoomOut_triggered();
    void on_actionZoomInVertical_triggered();
    void on_actionZoomOutVertical_triggered();
    void on_actionCut_triggered();
    void on_actionUndo_triggered();
    void on_actionEdit_labels_triggered();
    void on_actionStatistics_triggered();
    void on_actionPrint_triggered();
    void on_actionPrintSelected_triggered();
    void on_actionSave_as_picture_triggered();
    bool on_actionExport_to_CSV_triggered();
    void on_actionSave_selected_triggered();
    // From the print preview: paints the printout (all of the recording or the selected block) on
    // the printer's pages.
    void paintRequested(QPrinter *printer);

private:
    void takeLabels(const QVector<LinePlotValue> &values);
    Form m_form;
    QList<QAction *> m_enabledByLoad;
    const char *m_textContext;
    PlotNavigation *m_navigation = nullptr;
};
