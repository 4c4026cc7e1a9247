// Repaint of a full-HD plot with 10,000 points and 100 histogram bars (goal: well under 16 ms on one
// core) and the hover look-up over those points (goal: under 0.1 ms).
#include "../support/peerreporter.h"
#include "qplothistogram.h"
#include "qplotnumericaxis.h"
#include "qplotpointsarray.h"
#include "qplotwidget.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Both benchmarks build one of these before their timed loop. The hover benchmark reads a point's
// rect straight after construction, so the constructor already paints once.
struct BenchPlot
{
    QPlotWidget plot;
    QPlotPointsArray *points = nullptr;
    QImage image { 1920, 1080, QImage::Format_ARGB32_Premultiplied };

    BenchPlot()
    {
        plot.setXAxis(new QPlotNumericAxis("Time", 0, 10000, 11, 1, 0, false));
        plot.setYAxis(new QPlotNumericAxis("Value", -2, 2, 9, 1, 1, true));
        plot.getXAxis()->showLabels(true);
        plot.getYAxis()->showLabels(true);
        plot.getYAxis()->showGridLines(true);
        points = new QPlotPointsArray("points", QPen(Qt::red), QPen(Qt::blue));
        points->setPointsVisibility(true);
        points->setErrorsVisibility(true);
        points->hoverable = true;
        // sin stays within -1 and 1 and i ends at 9999, so the points lie inside the axes set
        // above, -2 to 2 and 0 to 10000.
        for (int i = 0; i < 10000; ++i)
            points->addPoint(std::sin(i * 0.01), i, 0.1, 0.1);
        auto *bars = new QPlotHistogram("bars", QPen(Qt::black), QBrush(Qt::gray));
        for (int i = 0; i < 100; ++i)
            bars->addPoint(std::cos(i * 0.1));
        plot.addPlot(points);
        plot.addPlot(bars);
        paint();
    }

    void paint()
    {
        // The fill is part of the measured repaint; without it a frame would be drawn over the one
        // before.
        image.fill(Qt::white);
        QPainter painter(&image);
        plot.paintTo(painter, image.rect(), false);
    }
};

void BM_PlotRepaint(benchmark::State &state)
{
    BenchPlot bench;
    for (auto _ : state)
        bench.paint();
}
BENCHMARK(BM_PlotRepaint)->Unit(benchmark::kMillisecond);

void BM_PlotHover(benchmark::State &state)
{
    BenchPlot bench;
    // The point added last, i = 9999: a search from the front of the list would pass the other
    // 9,999 first. The rect is copied here to keep fetching it out of the timing.
    const QRect last = bench.points->points().last().rect;
    PlotValue value;
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.points->getPlotValue(last.center().x(), last.center().y(), value));
}
BENCHMARK(BM_PlotHover)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    PeerReporter reporter({});
    // Limits are in seconds, whatever unit the benchmark shows: 0.016 is 16 ms, and 0.0001 below
    // is 0.1 ms.
    reporter.addLimit("BM_PlotRepaint", 0.016,
                      "a full-HD plot, 10,000 points with markers and error marks, 100 bars", false,
                      "plot repaint (CPU)");
    reporter.addLimit("BM_PlotHover", 0.0001, "the value under the pointer among 10,000 points", false,
                      "plot hover look-up (CPU)");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
