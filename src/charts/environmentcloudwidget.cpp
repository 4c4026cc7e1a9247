/*
 * Plots the samples of each recording against their recent deviation. load() works out area,
 * intensity and their product, energy, in one go, with deviations and axis limits, and stores them
 * in m_parameters; the selector then only chooses which of them refreshPlotData() draws. The
 * legend comes from outside through setLegendWidget() and is filled by prepareAll(), which needs
 * loaded data. Its current row is kept in m_selectedRow, so the same recording stays selected when
 * another parameter is chosen.
 */
#include "environmentcloudwidget.h"

#include "geometry.h"
#include "legendwidget.h"
#include "linedataset.h"
#include "lineplotwidget.h"
#include "qplotnumericaxis.h"
#include "qplotpointsarray.h"
#include "qplotwidget.h"
#include "utils.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

// Slides a window over the values and then drops the values that have no full window before them.
// With 25 values and a window of 20, deviation 0 comes from values 0 to 19 and belongs to value
// 20; 5 pairs remain. Exactly 20 values leave both lists empty.
void CloudPlotValue::calcDeviation(int window)
{
    const int n = values.size();
    if (n < window || window < 2)
        return;
    deviations.clear();
    deviations.reserve(n - window);
    // The strict comparison leaves out the window that ends at the last value, as no value follows
    // it to be paired with.
    for (int j = 0; j + window < n; ++j)
        deviations.append(calcStDev(values.constData() + j, window));
    // Must come after the loop, which still needs the first values; from here on, equal indexes in
    // both lists belong together.
    values.remove(0, window);
}

// Finds common axis limits for all series of the parameter, so that recordings can be compared on
// the same axes. Values and deviations are searched separately, because a series shorter than the
// window has values but no deviations.
void CloudPlotParameter::calc()
{
    // The extremes start the wrong way round so that the first number replaces both. If they are
    // still reversed at the end, there were no numbers. lowest() is needed because min() of a
    // double is the smallest positive number.
    double vmin = std::numeric_limits<double>::max();
    double vmax = std::numeric_limits<double>::lowest();
    double dmin = vmin;
    double dmax = vmax;
    for (const CloudPlotValue &value : qAsConst(series)) {
        for (double v : value.values) {
            vmin = std::min(vmin, v);
            vmax = std::max(vmax, v);
        }
        for (double d : value.deviations) {
            dmin = std::min(dmin, d);
            dmax = std::max(dmax, d);
        }
    }
    const auto limits = [](double low, double high, double &outLow, double &outHigh) {
        // No numbers at all: the axis keeps its initial 0 to 10.
        if (low > high) {
            outLow = 0;
            outHigh = 10;
            return;
        }
        // A tenth of the range is left free at each end: 40 to 90 becomes 35 to 95 before
        // normalizeValue(). If all numbers are equal the range is 0, so a tenth of the number
        // itself is used: 50 alone gives 45 to 55.
        double margin = (high - low) / 10;
        if (std::fabs(margin) <= 1e-12)
            margin = high / 10;
        outLow = normalizeValue(low - margin, false, 1.0);
        outHigh = normalizeValue(high + margin, true, 1.0);
    };
    limits(vmin, vmax, valueMinimum, valueMaximum);
    limits(dmin, dmax, deviationMinimum, deviationMaximum);
}

EnvironmentCloudWidget::EnvironmentCloudWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(4);
    m_plot = new QPlotWidget(QString(), this);
    m_plot->showTitle(true);
    m_plot->showLegend(false);
    m_plot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The deviation lies on the horizontal axis and the sample on the vertical one. Both ranges
    // are only a start; refreshPlotData() sets the limits of the chosen parameter.
    m_deviationAxis = new QPlotNumericAxis(tr("Deviation"), 0, 10, 11, 4, 0, false);
    m_deviationAxis->setValuePrecision(0);
    m_deviationAxis->showGridLines(true);
    m_deviationAxis->showLabels(true);
    m_plot->setXAxis(m_deviationAxis);
    m_valueAxis = new QPlotNumericAxis(QString(), 0, 10, 11, 4, 0, false);
    m_valueAxis->setValuePrecision(0);
    m_valueAxis->showGridLines(true);
    m_valueAxis->showLabels(true);
    m_plot->setYAxis(m_valueAxis);
    column->addWidget(m_plot);

    auto *row = new QHBoxLayout;
    row->addStretch();
    m_selector = new QComboBox(this);
    m_selector->setMinimumWidth(200);
    m_selector->setFocusPolicy(Qt::NoFocus);
    row->addWidget(m_selector);
    row->addStretch();
    column->addLayout(row);
    connect(m_selector, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &EnvironmentCloudWidget::currentIndexChanged);
    resize(900, 650);
}

EnvironmentCloudWidget::~EnvironmentCloudWidget() = default;

// Rebuilds everything from the two plots, pairing their data sets by index; surplus sets in the
// longer list are ignored. The selected row goes back to 0 in any case, the chosen parameter only
// with `resetSelection`.
void EnvironmentCloudWidget::load(LinePlotWidget *areaPlot, LinePlotWidget *intensityPlot,
                                  bool resetSelection)
{
    // Read before the selector is cleared further down. An empty selector reports -1, which
    // becomes 0, the Area entry.
    const int shown = resetSelection ? 0 : qMax(0, m_selector->currentIndex());
    m_parameters.clear();
    m_selectedRow = 0;
    CloudPlotParameter area { tr("px"), {}, 3, 0 };
    CloudPlotParameter intensity { tr("r.u."), {}, 3, 0 };
    CloudPlotParameter energy { tr("10E-2 J"), {}, 3, 2 };
    // If either plot is missing the count is 0, and the three parameters are still created, with
    // no series and the limits 0 to 10.
    const int count = (areaPlot && intensityPlot)
        ? std::min(areaPlot->getDataSetCount(), intensityPlot->getDataSetCount())
        : 0;
    for (int i = 0; i < count; ++i) {
        const LineDataSet *a = areaPlot->getDataSet(i);
        const LineDataSet *b = intensityPlot->getDataSet(i);
        CloudPlotValue areaSeries { a->name(), a->color(), a->comments(), a->getPoints(), {} };
        CloudPlotValue intensitySeries { b->name(), b->color(), b->comments(), b->getPoints(), {} };
        CloudPlotValue energySeries { a->name(), a->color(), a->comments(), {}, {} };
        const int n = std::min(areaSeries.values.size(), intensitySeries.values.size());
        energySeries.values.reserve(n);
        // The product is taken sample by sample from the raw series, so this must happen before
        // calcDeviation() removes their first values. An area of 5000 and an intensity of 100 give
        // 5000 * 100 * 4e-6 = 2.
        for (int k = 0; k < n; ++k)
            energySeries.values.append(areaSeries.values.at(k) * intensitySeries.values.at(k) * 4e-6);
        for (CloudPlotValue *series : { &areaSeries, &intensitySeries, &energySeries })
            series->calcDeviation(DeviationWindow);
        area.series.append(areaSeries);
        intensity.series.append(intensitySeries);
        energy.series.append(energySeries);
    }
    for (CloudPlotParameter *parameter : { &area, &intensity, &energy })
        parameter->calc();
    // The order must match the selector entries below, because the selector's index is used
    // directly as an index into this list.
    m_parameters = { area, intensity, energy };

    // Clearing, filling and setting the selector would each be able to trigger a redraw through
    // currentIndexChanged(); with signals blocked, the plot is drawn once, by the explicit call at
    // the end.
    const QSignalBlocker blocker(m_selector);
    m_selector->clear();
    m_selector->addItems({ tr("Area"), tr("Intensity"), tr("Energy") });
    m_selector->setCurrentIndex(shown);
    refreshPlotData();
}

// An emptied selector has the index -1, so the next load() begins with Area even if it is told to
// keep the selection.
void EnvironmentCloudWidget::reset()
{
    m_parameters.clear();
    const QSignalBlocker blocker(m_selector);
    m_selector->clear();
    if (m_legend)
        m_legend->clear();
}

// The pointer is stored without taking ownership. Null is accepted, and reset() and prepareAll()
// check for it.
void EnvironmentCloudWidget::setLegendWidget(LegendWidget *legend)
{
    m_legend = legend;
    if (legend)
        connect(legend, &LegendWidget::currentRowChanged, this,
                &EnvironmentCloudWidget::currentLegendRowChanged);
}

// The names come from the first parameter alone, as all three hold the recordings in the same
// order. A legend row is therefore also the index of the recording's plot. Before load() or after
// reset() the legend is left untouched.
void EnvironmentCloudWidget::prepareAll()
{
    if (!m_legend || m_parameters.isEmpty())
        return;
    m_legend->clear();
    for (const CloudPlotValue &series : qAsConst(m_parameters.first().series))
        m_legend->addLegendItem(series.color, series.name, series.comments);
    m_legend->setCurrentRow(m_selectedRow);
}

// Renders at a fixed 900 x 650, independent of the widget's present size, and writes PNG whatever
// the suffix.
bool EnvironmentCloudWidget::saveAsPicture(const QString &fileName)
{
    return m_plot->getAsPicture(QSize(900, 650), 1.0).save(fileName, "PNG");
}

void EnvironmentCloudWidget::currentIndexChanged(int)
{
    refreshPlotData();
}

// The row is stored as well as applied, because refreshPlotData() removes all plots and has to
// select the same one again.
void EnvironmentCloudWidget::currentLegendRowChanged(int currentRow)
{
    m_selectedRow = currentRow;
    m_plot->selectPlot(currentRow);
    m_plot->fullUpdate();
    m_plot->update();
}

// Redraws the plot for the selector's present entry. An index without a parameter, such as -1,
// leaves the plot as it is.
void EnvironmentCloudWidget::refreshPlotData()
{
    const int index = m_selector->currentIndex();
    if (index < 0 || index >= m_parameters.size())
        return;
    const CloudPlotParameter &parameter = m_parameters.at(index);
    m_plot->removeAllPlots();
    m_plot->setTitle(m_selector->currentText());
    m_valueAxis->setLimits(parameter.valueMinimum, parameter.valueMaximum);
    m_valueAxis->setPrecision(parameter.valuePrecision);
    m_valueAxis->setValuePrecision(parameter.valuePrecision);
    m_valueAxis->setName(parameter.unit);
    m_deviationAxis->setLimits(parameter.deviationMinimum, parameter.deviationMaximum);
    m_deviationAxis->setPrecision(parameter.deviationPrecision);
    for (const CloudPlotValue &series : parameter.series) {
        auto *points = new QPlotPointsArray(QString(), QPen(series.color), QPen(Qt::black, 1, Qt::DotLine));
        points->pointSize = 2;
        points->setPointsVisibility(true);
        points->setLinesVisibility(false);
        points->reserve(series.values.size());
        // Series that were too short for calcDeviation() have no deviations, so their points get
        // 0: a recording of 15 samples appears as 15 points at deviation 0.
        for (int j = 0; j < series.values.size(); ++j)
            points->addPoint(series.values.at(j), j < series.deviations.size() ? series.deviations.at(j) : 0,
                             -1, -1);
        m_plot->addPlot(points);
    }
    // Only possible now that the plots have been added, since the row refers to their order.
    m_plot->selectPlot(m_selectedRow);
    m_plot->fullUpdate();
    m_plot->update();
}
