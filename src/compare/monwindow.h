#pragma once

// The result window of an environment recording: the stack of line plots (area and intensity as
// recorded, energy, area deviation and entropy derived) on one time axis with navigation and zoom,
// block selection, cutting with one level of undo, the labels dialog, interval statistics, the
// environment cloud, bar display, paged printing of everything or of the selected block, PNG and
// table export, saving the selected block as a new scan file and the video recorded with the scan.
// After every change of the data it emits expDataChanged; getUpdatedDataToServer() then gives the
// recording as the data text the account server keeps.
//
// The document is borrowed from the viewer. selectedOnly is true only while "Print selected" or
// "Save selected" runs.

#include "expwindow.h"
#include "lineplotvalue.h"

#include <QVector>

#include <memory>

class MultiPlotWidget;
class QPrinter;
class QToolBar;
class QToolButton;
class Ui_MonWindow;

class MonWindow : public ExpWindow
{
    Q_OBJECT
public:
    MonWindow(QWidget *parent, QWidget *viewer, const QVector<int> &visiblePlots);
    ~MonWindow() override;

    bool loadFile(DataFile *document) override;
    bool saveFile() override;
    QString getUpdatedDataToServer() const override;
    QWidget *getToolbarWidget() const override;

    // The data text of a recording: per sample "!expdatasplitter!" time;area;intensity, after a
    // labelled sample "!expdatasplitter!lbl;index;text". Empty when the series differ in length.
    static QString environmentDataText(const QVector<LinePlotValue> &area,
                                       const QVector<LinePlotValue> &intensity);

    // Asks about unsaved changes; false keeps the window open (Cancel, or a save that failed).
    bool maybeSave();

    MultiPlotWidget *plots = nullptr;
    std::unique_ptr<Ui_MonWindow> ui;
    QString rootGroup;
    bool selectedOnly = false;
    QToolButton *playVideoButton = nullptr;

    // Handlers, connected by hand.
    void updateScrollBar(int positionx, int positiony, int totalwidth, int pagewidth);
    void onPlotSelectionChanged();
    void on_SB_valueChanged(int value);
    void on_actionTo_begin_triggered();
    void on_actionTo_end_triggered();
    void on_actionPrevious_triggered();
    void on_actionNext_triggered();
    void on_actionZoomIn_triggered();
    void on_actionZoomOut_triggered();
    void on_actionZoomInVertical_triggered();
    void on_actionZoomOutVertical_triggered();
    void on_actionAnalysis_triggered(bool checked);
    void on_actionCloud_triggered();
    void on_actionCut_triggered();
    void on_actionUndo_triggered();
    void on_actionEdit_labels_triggered();
    void on_actionStatistics_triggered();
    void on_actionPrint_triggered();
    void on_actionPrintSelected_triggered();
    void paintRequested(QPrinter *printer);
    void on_actionSave_as_picture_triggered();
    bool on_actionExport_to_CSV_triggered();
    void on_actionSave_selected_triggered();
    void playVideo();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateNavigation();
    void notifyDataChanged();
    void takeLabels(const QVector<LinePlotValue> &values);
};
