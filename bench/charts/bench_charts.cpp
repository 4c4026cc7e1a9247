// The environment deviation cloud on long recordings: loading (deviations of every sample over its
// 20 predecessors, three parameters) and drawing the cloud into a picture; the lifestyle spheres'
// repaint.
#include "environmentcloudwidget.h"
#include "lifestyleparams.h"
#include "lifestylewidget.h"
#include "linedataset.h"
#include "lineplotwidget.h"
#include "qplotwidget.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Builds a repeatable recording: a slow sine of one swing plus a scrambled step of 0 to 2 swings,
// so values lie between base - swing and base + 3 * swing. For base 9000 and swing 400 that is
// 8600 to 10200.
void fillRecording(LinePlotWidget &plot, const QString &name, int samples, double base, double swing)
{
    QVector<LinePlotValue> points(samples);
    for (int i = 0; i < samples; ++i) {
        // For i = 1 the remainder is 41, which adds 41 * 400 / 50 = 328 at swing 400. The product
        // i * 7919 is computed in int and fits up to i = 271181, well above the 100000 samples
        // used here.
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
    // Declared after the two plots, so it is destroyed before them.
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
    // Loaded once outside the loop, so only the drawing is timed.
    cloud.load(&area, &intensity, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(cloud.plot()->getAsPicture(QSize(900, 650)));
}
BENCHMARK(BM_CloudPicture)->Arg(100000)->Unit(benchmark::kMillisecond);

// A repaint of the lifestyle spheres at 1920 x 1080 with warm artwork caches (goal: 16 ms), light
// and dark, one sphere hovered so its bubble is drawn too.
void BM_LifestyleRepaint(benchmark::State &state)
{
    LifestyleParams params;
    const double values[] = { 72, 35, 93, 61, 48, 88 };
    params.setPhysical(values[0]);
    params.setNutrition(values[1]);
    params.setEnvironment(values[2]);
    params.setPsychology(values[3]);
    params.setSleeping(values[4]);
    params.setHormonal(values[5]);
    params.setLoaded(true);
    LifeStyleWidget widget;
    widget.load(&params);
    widget.resize(1920, 1080);
    QImage screen(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    const bool dark = state.range(0) != 0;
    {
        // The block ends this painter before the loop opens another on the same image, as a QImage
        // takes only one active painter at a time.
        QPainter warm(&screen);
        widget.paintTo(warm, screen.rect(), dark);
    }
    QMouseEvent move(QEvent::MouseMove, QPointF(widget.item(1).rect.center()), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // sendEvent delivers the event before it returns, so the hover is handled before the first
    // timed repaint.
    QApplication::sendEvent(&widget, &move);
    for (auto _ : state) {
        QPainter painter(&screen);
        widget.paintTo(painter, screen.rect(), dark);
    }
}
// Argument 0 paints the light look and 1 the dark one.
BENCHMARK(BM_LifestyleRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Widgets need a full QApplication, created after the platform is set and before any benchmark
    // builds one.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
