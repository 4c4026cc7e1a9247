#pragma once

// The modal window in which the operator labels the stretches of a recording to compare and starts
// the statistics. It shows a copy of the owner's plot stack with its own navigation and zoom; a
// right click on a point or the labels dialog changes labels in every data set of every plot, and
// "Calculate" opens the print preview of the statistics printout (a page per plot with a chart of
// the intervals, their figures and significance, then the activity page), whose "Export" writes
// the table collected while painting. The window-modified flag tells the owner that labels
// changed; the owner then takes the labels of the first plot's selected data set back.

#include "datatable.h"
#include "intervalstatistics.h"

#include <QDialog>
#include <QRect>

#include <functional>
#include <memory>

class MultiPlotWidget;
class PlotNavigation;
class QPlotWidget;
class CustomPrintPreviewDialog;
class QPrinter;
class QPainter;
class Ui_MonStatwindow;

class MonStatwindow : public QDialog
{
    Q_OBJECT
public:
    explicit MonStatwindow(QWidget *parent = nullptr);
    ~MonStatwindow() override;

    void loadFrom(MultiPlotWidget *source);
    void clearLabels();

    // The interval statistics (IntervalStatistics::calcStatData), reachable here for the printout.
    static void calcStatData(const QVector<LinePlotValue> &values, QVector<StatLblData> &out, int maxPoints)
    {
        IntervalStatistics::calcStatData(values, out, maxPoints);
    }
    static void calcStatTableData(const QVector<LinePlotValue> &values, QVector<StatTableData> &out)
    {
        IntervalStatistics::calcStatTableData(values, out);
    }
    static StatTableData fillStatTableData(const QVector<LinePlotValue> &values, int start, int end)
    {
        return IntervalStatistics::fillStatTableData(values, start, end);
    }
    static QColor GetActivityLevelColor(double value)
    {
        return IntervalStatistics::activityLevelColor(value);
    }

    void paintOneDataset(QPrinter *printer, QPainter &painter, int dataSet, DataTable &table,
                         const QString &name) const;
    QPlotWidget *createPlot(const QString &title, const QString &yLabel,
                            const QVector<StatLblData> &figures) const;
    QPlotWidget *createDevPlot(const QString &title, const QString &yLabel,
                               const QVector<StatLblData> &figures, QColor (*colorOf)(double)) const;
    static void paintGrid(QPainter &painter, QPrinter *printer, QRect area, const QStringList &cells,
                          const QVector<TableColorData> &colors, const QColor &pen, int rows, int columns,
                          QRect &drawn);

    MultiPlotWidget *plots = nullptr;
    DataTable statTable;
    std::unique_ptr<Ui_MonStatwindow> ui;

private slots:
    void updateScrollBar(int positionx, int positiony, int totalwidth, int pagewidth);
    void rightClicked(int index);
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
    void on_actionEdit_labels_triggered();
    void on_actionCalculate_triggered();
    // The statistics printout and its table export (true when a table file was written).
    void paintRequested(QPrinter *printer);
    bool onExport();

private:

    void updateNavigation();
    void updateCalculate();

    PlotNavigation *m_navigation = nullptr;
};
