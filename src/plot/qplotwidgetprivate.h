#pragma once

// State, layout and frame drawing of QPlotWidget. Kept apart so that the widget's header stays
// small; the geometry itself lives in plotgeometry.h.

#include "plotgeometry.h"
#include "plotvalue.h"

#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <QVector>

class QPaintDevice;
class QPainter;
class QPlotAxis;
class QPlotBase;

class QPlotWidgetPrivate
{
public:
    explicit QPlotWidgetPrivate(const QString &title);
    virtual ~QPlotWidgetPrivate();
    QPlotWidgetPrivate(const QPlotWidgetPrivate &) = delete;
    QPlotWidgetPrivate &operator=(const QPlotWidgetPrivate &) = delete;

    void setXAxis(QPlotAxis *axis);
    void setYAxis(QPlotAxis *axis);
    bool setXAxisPosition(int position);
    bool setYAxisPosition(int position);
    void addPlot(QPlotBase *plot);
    void selectPlot(int index);
    void removePlot(QPlotBase *plot);
    void removeAllPlots();
    int visiblePlotsNumber() const;
    QPlotBase *plot(int index) const;

    void paintTo(QPainter &painter, const QRect &rect, bool dark);
    // The font every text is drawn in, from the painter's (widget's) font on the device.
    QFont textFont(const QFont &base, const QPaintDevice *device) const;
    void forgetLayout() { lastLayoutRect = QRect(); }
    // The first item (in the order added) that holds a drawn value at (x, y).
    bool getValue(int x, int y, PlotValue &value, const QPlotBase **plot) const;
    QRect getPlotArea() const { return plotArea; }

    void recalculateSizes(QPainter &painter, const QRect &rect);
    // The least layout height at which a numeric Y axis draws its mark labels (see
    // QPlotWidget::heightForValueLabels), measured with the given metrics.
    int heightForYLabels(const QFontMetrics &metrics) const;
    void drawArea(QPainter &painter, bool dark);

    QVector<QPlotBase *> items;
    int fontSize = -1;
    QString title;
    bool showTitle = true;
    QPlotAxis *xAxis = nullptr;
    QPlotAxis *yAxis = nullptr;
    int spacing = 4;
    QRect plotArea;
    QSize xLabel;
    QSize yLabel;
    // Category labels of the X axis that do not fit their cells side by side stand upright, each
    // under its own bar; xLabel is then the upright size (font height x widest label).
    bool xLabelsUpright = false;
    int legendHeight = 0;
    int legendRowHeight = 0;
    int legendWidth = 0;
    int legendLeft = 0;
    int legendTop = 0;
    QRect xNameRect;
    QRect yNameRect;
    QRect titleRect;
    bool showLegend = true;
    bool combineHistograms = false;
    QVector<int> legendEntryWidths;
    int xAxisPosition = 0;
    int yAxisPosition = 0;
    double minArgument = 0;
    double maxArgument = 1;
    double minValue = 0;
    double maxValue = 1;
    QRect lastLayoutRect;

private:
    void recalculateBounds();
    void drawZones(QPainter &painter);
    void drawXMarks(QPainter &painter, const QPen &axisPen, const QPen &gridPen);
    void drawYMarks(QPainter &painter, const QPen &axisPen, const QPen &gridPen);
    void drawLegend(QPainter &painter, const QPen &axisPen);
    void drawItems(QPainter &painter);
};
