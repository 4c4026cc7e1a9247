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

#include <memory>

class MonStatwindow;
class MultiPlotWidget;
class PlotNavigation;
class QAction;
class QPrinter;
class Ui_MonWindow;

class RecordingWindow : public ExpWindow
{
    Q_OBJECT
public:
    ~RecordingWindow() override;

    bool loadFile(DataFile *document) override;
    bool saveFile() override;
    QWidget *getToolbarWidget() const override;

    // Asks about unsaved changes; false keeps the window open (Cancel, or a save that failed).
    bool maybeSave();

    MultiPlotWidget *plots = nullptr;
    // The form shared by the recording windows; the meditation window has no "Analysis" and no
    // "Cloud" (both null there).
    std::unique_ptr<Ui_MonWindow> ui;
    QString rootGroup;
    bool selectedOnly = false;

protected:
    enum class Kind
    {
        Environment,
        Meditation
    };

    // An environment window keeps "Analysis" and "Cloud" in the form. A meditation window has
    // neither (both actions are removed before the tool bar is completed), and its stack gets the
    // two meditation plots as soon as it is made, so that the stack's settings (computed values,
    // block selection with the mouse) reach all seven plots. textContext names the translation
    // context of the concrete window ("MonWindow", "MedWindow"), in which the shared texts below
    // are worded; it must outlive the window (a string literal) and list those texts for the
    // translators.
    RecordingWindow(QWidget *parent, QWidget *viewer, const QString &rootGroup, Kind kind,
                    const char *textContext);

    // Builds the form, the plot stack and the tool bar. The concrete window calls it first in its
    // constructor: the form then connects its handlers by name on the concrete window's
    // meta-object, which holds the concrete window's own handlers next to the shared ones.
    void setUpWindow();

    // A text of the shared handlers in the concrete window's translation context.
    QString text(const char *source) const;

    // After a successful load, before the scroll bar goes back to the start.
    virtual void documentLoaded(DataFile *document);
    // Gives the statistics window its copy of the plot stack.
    virtual void fillStatistics(MonStatwindow &statistics) = 0;
    // A new, empty stack that is to copy this window's stack gets the same plots first.
    virtual void preparePlotStack(MultiPlotWidget *stack) const;
    // The default name of pictures and tables when no document is loaded ("environment").
    virtual QString defaultBaseName() const = 0;

    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    void updateNavigation();
    void notifyDataChanged();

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
    QList<QAction *> m_enabledByLoad;
    const Kind m_kind;
    const char *m_textContext;
    PlotNavigation *m_navigation = nullptr;
};
