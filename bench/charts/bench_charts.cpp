// The environment deviation cloud on long recordings: loading (deviations of every sample over its
// 20 predecessors, three parameters) and drawing the cloud into a picture.
#include "environmentcloudwidget.h"
#include "linedataset.h"
#include "lineplotwidget.h"
#include "qplotwidget.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cmath>

namespace {

void fillRecording(LinePlotWidget &plot, const QString &name, int samples, double base, double swing)
{
    QVector<LinePlotValue> points(samples);
    for (int i = 0; i < samples; ++i) {
        points[i].value = base + swing * std::sin(i / 97.0) + (i * 7919 % 101) * swing / 50;
        points[i].time = i;
    }
    plot.appendPlotDataFromString(name, LineDataSet::encodeText(points));
}

void BM_CloudLoad(benchmark::State &state)
{
    const int samples = int(state.range(0));
    LinePlotWidget area;
    LinePlotWidget intensity;
    fillRecording(area, QStringLiteral("rec"), samples, 9000, 400);
    fillRecording(intensity, QStringLiteral("rec"), samples, 60, 5);
    EnvironmentCloudWidget cloud;
    for (auto _ : state)
        cloud.load(&area, &intensity, true);
    state.SetItemsProcessed(state.iterations() * samples);
}
BENCHMARK(BM_CloudLoad)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_CloudPicture(benchmark::State &state)
{
    const int samples = int(state.range(0));
    LinePlotWidget area;
    LinePlotWidget intensity;
    fillRecording(area, QStringLiteral("rec"), samples, 9000, 400);
    fillRecording(intensity, QStringLiteral("rec"), samples, 60, 5);
    EnvironmentCloudWidget cloud;
    cloud.load(&area, &intensity, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(cloud.plot()->getAsPicture(QSize(900, 650)));
}
BENCHMARK(BM_CloudPicture)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
