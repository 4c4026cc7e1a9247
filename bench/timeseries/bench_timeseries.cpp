// Time-series speed goals: appending a sample under 1 us; the series text encoded and decoded at
// 100 MB/s or more; a ten-hour recording (36,000 samples) loaded and its derived series recomputed
// without a stall; and a line-plot repaint whose time does not grow with the series' length (the
// 1,000 and 1,000,000 sample runs of one scale within 20 % of each other).
#include "datafile.h"
#include "linedataset.h"
#include "lineplotwidget.h"
#include "multiplotwidget.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

LineDataSet benchSeries(int count)
{
    LineDataSet set(QStringLiteral("bench"), Qt::red, QString());
    for (int i = 0; i < count; ++i)
        set.addValue(1000 + 50 * std::sin(i * 0.01), 1600000000 + i);
    set.addLabel(QStringLiteral("Start"), count / 2);
    return set;
}

void BM_AddPoint(benchmark::State &state)
{
    for (auto _ : state) {
        LineDataSet set;
        for (int i = 0; i < 100000; ++i)
            set.addValue(i % 977, i);
        benchmark::DoNotOptimize(set.sum());
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_AddPoint)->Unit(benchmark::kMillisecond);

void BM_RecalcValues(benchmark::State &state)
{
    LineDataSet set = benchSeries(100000);
    for (auto _ : state) {
        set.recalcValues();
        benchmark::DoNotOptimize(set.bars().size());
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_RecalcValues)->Unit(benchmark::kMillisecond);

void BM_EncodeText(benchmark::State &state)
{
    const LineDataSet set = benchSeries(100000);
    QString text;
    for (auto _ : state) {
        set.saveToString(text);
        benchmark::DoNotOptimize(text.size());
    }
    state.SetBytesProcessed(state.iterations() * qint64(text.size()));
}
BENCHMARK(BM_EncodeText)->Unit(benchmark::kMillisecond);

void BM_DecodeText(benchmark::State &state)
{
    QString text;
    benchSeries(100000).saveToString(text);
    LineDataSet set;
    for (auto _ : state) {
        set.loadFromString(text);
        benchmark::DoNotOptimize(set.count());
    }
    state.SetBytesProcessed(state.iterations() * qint64(text.size()));
}
BENCHMARK(BM_DecodeText)->Unit(benchmark::kMillisecond);

void BM_StackLoadTenHours(benchmark::State &state)
{
    DataFile file;
    QString text;
    benchSeries(36000).saveToString(text);
    file.setSaveData(QStringLiteral("plotdata"), QStringLiteral("plots"), text);
    file.setSaveData(QStringLiteral("plotdata"), QStringLiteral("plote"), text);
    MultiPlotWidget stack;
    for (auto _ : state) {
        stack.reset();
        stack.load(&file, QStringLiteral("plotdata"), QString());
        stack.recalcGraphs();
        benchmark::DoNotOptimize(stack.getMaxValuesCount());
    }
    state.SetItemsProcessed(state.iterations() * 36000);
}
BENCHMARK(BM_StackLoadTenHours)->Unit(benchmark::kMillisecond);

// Arguments: samples, horizontal scale.
void BM_LinePlotPaint(benchmark::State &state)
{
    const int samples = int(state.range(0));
    // 900 pixels wide, so even 1,000 samples one pixel apart fill the view; the values repeat every
    // 250 samples, so every view shows the same curve whatever the series' length.
    LinePlotWidget plot;
    plot.resize(900, 400);
    plot.setScaleX(int(state.range(1)));
    plot.addNewPlotData(QStringLiteral("bench"));
    for (int i = 0; i < samples; ++i)
        plot.addValue(1000 + 50 * std::sin(i % 250 * 6.283185307179586 / 250), 1600000000 + i, false);
    QImage image(plot.size(), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&image);
        plot.paintTo(painter, plot.rect(), false, false);
    }
    // The view sits in the middle of the recording, as while scrolling through it.
    const int step = plot.getPointStep();
    plot.setViewPositionX((plot.getGraphRect().width() / 2) / (250 * step) * (250 * step), true);
    for (auto _ : state) {
        QPainter painter(&image);
        plot.paintTo(painter, plot.rect(), false, false);
    }
}
BENCHMARK(BM_LinePlotPaint)
    ->ArgsProduct({ { 1000, 100000, 1000000 }, { 1, 3, 10 } })
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
