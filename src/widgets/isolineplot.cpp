/*
 * Turns the distances of a contour into three curves over one angle axis. The constructor sets up
 * the angle axis and a provisional distance axis; load then drops the old curves, rescales the
 * distance axis and feeds the output of samples to the new series. samples uses no plot state, so
 * it can run without a widget.
 */
#include "isolineplot.h"

#include "contour.h"
#include "programcolors.h"
#include "qplotnumericaxis.h"
#include "qplotpointsarray.h"

#include <algorithm>
#include <cmath>

IsolinePlot::IsolinePlot(QWidget *parent)
    : QPlotWidget(QString(), parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    showLegend(true);

    double start = 0;
    double end = 359;
    int intervals = 0;
    computeSuitableAxisParameters(&start, true, &end, false, &intervals, false, 0, false, 0);
    auto *angleAxis = new QPlotNumericAxis(tr("Angle (degree)"), start, end, 13, 0, 0, false);
    angleAxis->showGridLines(true);
    angleAxis->showLabels(true);
    setXAxis(angleAxis);

    auto *distanceAxis = new QPlotNumericAxis(tr("Distance"), 0, 10, 11, 0, 0, false);
    distanceAxis->showGridLines(true);
    distanceAxis->showLabels(true);
    setYAxis(distanceAxis);
}

QVector<Isolines> IsolinePlot::samples(const QVector<int> &inner, const QVector<int> &outer,
                                       const QVector<double> &angles, double rotation)
{
    const int count = std::min({ inner.size(), outer.size(), angles.size() });
    QVector<Isolines> result;
    result.reserve(count);
    const double fullTurn = 2 * M_PI;
    for (int i = 0; i < count; ++i) {
        // The added turn keeps the usual case positive: angle 0.5 with rotation 1.0 gives 5.783,
        // about 331.35 degrees. An angle equal to the rotation gives exactly one turn and so lands
        // at 360, not at 0.
        double a = angles.at(i) + fullTurn - rotation;
        // Non-finite angles from a damaged file would never leave these loops.
        if (!std::isfinite(a))
            continue;
        // Brings the angle into 0..2*pi, both ends included, as adding or subtracting whole turns
        // one at a time would: an angle of exactly one turn stays 2*pi.
        if (a > fullTurn) {
            const double rest = std::fmod(a, fullTurn);
            a = rest == 0 ? fullTurn : rest;
        } else if (a < 0) {
            // fmod keeps the sign of its first argument: -7 leaves -0.717, and one added turn
            // makes it 5.566.
            const double rest = std::fmod(a, fullTurn);
            a = rest < 0 ? rest + fullTurn : 0;
        }
        result.append({ a * 57.29577951308232, double(inner.at(i)), double(outer.at(i)),
                        double(outer.at(i) - inner.at(i)) });
    }
    // Wrapping can move samples from one end of the list to the other, so the order is restored
    // here. Samples at equal angles keep their contour order.
    std::stable_sort(result.begin(), result.end(),
                     [](const Isolines &x, const Isolines &y) { return x.angle < y.angle; });
    return result;
}

// A null contour counts as an empty one: the axis is scaled from fallbackTop and the three series
// are still added, without points.
void IsolinePlot::load(const Contour *contour, int fallbackTop, double rotation)
{
    removeAllPlots();
    const QVector<int> inner = contour ? contour->iDist() : QVector<int>();
    const QVector<int> outer = contour ? contour->oDist() : QVector<int>();
    const QVector<double> angles = contour ? contour->angles() : QVector<double>();

    double top = 0;
    for (int distance : outer)
        top = std::max(top, double(distance));
    if (outer.isEmpty() || top <= 0)
        top = fallbackTop;
    double start = 0;
    // 1.1 * 100 is 110.00000000000001 in binary; the scale is meant to be 110.
    double end = std::round(1.1 * top * 1e9) / 1e9;
    int intervals = 0;
    computeSuitableAxisParameters(&start, false, &end, false, &intervals, false, 0, false, 0);
    if (auto *distanceAxis = dynamic_cast<QPlotNumericAxis *>(getYAxis())) {
        distanceAxis->setLimits(start, end);
        // The mark count includes both ends of a scale in steps of 10: an end of 110 gives 12. The
        // cast drops fractions, so 115 gives 12 as well.
        distanceAxis->setMarksNumber(int(end / 10) + 1);
    }

    const QPen errors(Qt::black, 1, Qt::DotLine);
    auto *innerSeries = new QPlotPointsArray(tr("Inner contour"), QPen(ProgramColors::PLightBlue), errors);
    auto *outerSeries = new QPlotPointsArray(tr("Outer contour"), QPen(ProgramColors::PRed), errors);
    auto *widthSeries = new QPlotPointsArray(tr("Glow width"), QPen(ProgramColors::PDarkGreen), errors);
    innerSeries->reserve(angles.size());
    outerSeries->reserve(angles.size());
    widthSeries->reserve(angles.size());
    for (const Isolines &sample : samples(inner, outer, angles, rotation)) {
        // The distance is passed first and the angle second, in all three series.
        innerSeries->addPoint(sample.inner, sample.angle, -1, -1);
        outerSeries->addPoint(sample.outer, sample.angle, -1, -1);
        widthSeries->addPoint(sample.width, sample.angle, -1, -1);
    }
    addPlot(innerSeries);
    addPlot(outerSeries);
    addPlot(widthSeries);
    showLegend(true);
    fullUpdate();
}
