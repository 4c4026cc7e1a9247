// Interval statistics and the environment data text on a day-long recording at 1 Hz (86,400
// samples) with 100 labels: the figures, the significance tests (ALGLIB sorts for Mann-Whitney,
// so n log n per interval) and the activity level, each well under a second, so "Calculate" and
// every edit that sends the data text stay without a noticeable stall.
#include "intervalstatistics.h"
#include "monwindow.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int BenchDaySamples = 86400;

QVector<LinePlotValue> benchDay(int labels)
{
    QVector<LinePlotValue> values(BenchDaySamples);
    for (int i = 0; i < BenchDaySamples; ++i) {
        values[i].value = 5000 + 80 * std::sin(i * 0.013) + (i % 17);
        values[i].time = 1700000000 + i;
    }
    for (int k = 0; k < labels; ++k)
        values[k * (BenchDaySamples / labels)].label = QStringLiteral("L%1").arg(k);
    return values;
}

void BM_StatFigures(benchmark::State &state)
{
    const QVector<LinePlotValue> values = benchDay(100);
    QVector<StatLblData> out;
    for (auto _ : state) {
        IntervalStatistics::calcStatData(values, out, int(state.range(0)));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * BenchDaySamples);
}
BENCHMARK(BM_StatFigures)->Arg(-1)->Arg(IntervalStatistics::ActivityPoints)->Unit(benchmark::kMillisecond);

void BM_StatTests(benchmark::State &state)
{
    const QVector<LinePlotValue> values = benchDay(int(state.range(0)));
    QVector<StatTableData> out;
    for (auto _ : state) {
        IntervalStatistics::calcStatTableData(values, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * BenchDaySamples);
}
BENCHMARK(BM_StatTests)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_EnvironmentDataText(benchmark::State &state)
{
    const QVector<LinePlotValue> area = benchDay(100);
    QVector<LinePlotValue> intensity = area;
    for (LinePlotValue &v : intensity)
        v.value /= 9000;
    for (auto _ : state) {
        const QString text = MonWindow::environmentDataText(area, intensity);
        benchmark::DoNotOptimize(text.size());
    }
    state.SetItemsProcessed(state.iterations() * BenchDaySamples);
}
BENCHMARK(BM_EnvironmentDataText)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
