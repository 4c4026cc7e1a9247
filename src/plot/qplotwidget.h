#pragma once

// The chart frame of the plot library. It owns an X and a Y axis and any number of plot items,
// lays out title, axis names, mark labels, plot area and legend in pixels and draws everything
// through paintTo, so the screen, PNG pictures and report pages look the same. Items are drawn in
// the order added, selected ones last (on top); items of one kind share each mark's slot.
//
// The layout is computed lazily: when paintTo gets a rectangle other than the last one, or after
// fullUpdate(). Call fullUpdate() after changing axes, title, font size, the legend or the items.
// Painting stores every drawn value's screen rectangle in its PlotValue; the hover signal and the
// manual Y range (a click left of the plot area) work on the geometry of the last paint.

#include "plotvalue.h"

#include <QFrame>
#include <QPixmap>
#include <QSize>

#include <memory>

class QPlotAxis;
class QPlotBase;
class QPlotWidgetPrivate;

class QPlotWidget : public QFrame
{
    Q_OBJECT
public:
    explicit QPlotWidget(const QString &title = QString(), QWidget *parent = nullptr);
    ~QPlotWidget() override;

    void setTitle(const QString &title);
    QString getTitle() const;
    void showTitle(bool on);
    // Point size of all texts; -1: automatic (10 pixels on the target device).
    void setFontSize(int size);
    void showLegend(bool on);
    bool needToShowLegend() const;
    // Draws every histogram/box item as if it were the only one (overlaid instead of side by side).
    void combineHistograms(bool on);
    bool needToCombineHistograms() const;
    // Mark index of the Y (X) axis at which the horizontal (vertical) axis line is solid; ignored
    // outside 0 .. mark count.
    void setXAxisPosition(int position);
    int getXAxisPosition() const;
    void setYAxisPosition(int position);
    int getYAxisPosition() const;
    // Takes ownership; null is ignored.
    void setXAxis(QPlotAxis *axis);
    void setYAxis(QPlotAxis *axis);
    QPlotAxis *getXAxis() const;
    QPlotAxis *getYAxis() const;

    // Takes ownership; an item already held is not added twice. Recomputes the bounds.
    void addPlot(QPlotBase *plot);
    // Selects the item at the index and unselects the others (an index outside: none selected).
    void selectPlot(int index);
    void removePlot(QPlotBase *plot);
    void removeAllPlots();
    int getPlotsNumber() const;
    int getVisiblePlotsNumber() const;
    QPlotBase *getPlot(int index) const;
    double getMinArgument() const;
    double getMaxArgument() const;
    double getMinValue() const;
    double getMaxValue() const;

    void setHoverPoints(bool on);
    bool getHoverPoints() const;

    void paintTo(QPainter &painter, const QRect &rect, bool dark);
    void fullUpdate();
    // A negative width or height renders 900 x 650; always light colours on white.
    QPixmap getAsPicture(QSize size, double scale = 1.0);
    bool saveAsPicture(const QString &fileName, QSize size);
    // The plot area of the last layout (empty before the first paint).
    QRect plotArea() const;
    // The font the texts are drawn in on the screen (the widget's font at the set or automatic size):
    // what measures the labels as they will be drawn.
    QFont textFont() const;
    // The least height at which a numeric Y axis draws its mark labels on the screen (each needs
    // more than its own height between two marks), with the title above and a line of X labels
    // below; 0 when the Y axis is symbolic or shows no labels. Taken in the widget's font and
    // font size as it paints, so it changes with them and with the title.
    int heightForValueLabels() const;

    // Number of equal intervals (10 down to 2, else 1) that divide max - min exactly.
    static void determineSuitableMarksNumber(double min, double max, int *intervals);
    // Rounds axis limits to whole steps of ceil(range / 10) and gives the interval count; see the
    // design note in the source for the keep and limit flags.
    static void computeSuitableAxisParameters(double *min, bool keepMin, double *max, bool keepMax,
                                              int *intervals, bool useLowerLimit, double lowerLimit,
                                              bool useUpperLimit, double upperLimit);

signals:
    void hoverPoint(PlotValue value, const QPlotBase *plot);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<QPlotWidgetPrivate> d;
    bool m_hover = false;
    PlotValue m_lastValue;
    const QPlotBase *m_lastPlot = nullptr;
    // A value was reported and not yet taken back by leaving. Stays set when the hovered item is
    // removed (m_lastPlot is cleared then, so that a new item at the same address is not taken for
    // it): leaving still tells the owner that the pointer is over nothing.
    bool m_hovered = false;
};
