// Batch layer timings: fingerCalc on one finger picture, and the scan-level results of a full scan
// (energyCalc with every output, then paramCalc) from ten finger analyses. Goal: a full scan's scan-level
// results in under 150 ms on one core.

#include "analysisfiles.h"
#include "batchcalc.h"
#include "calcparams.h"
#include "picture8bit.h"
#include "projectionmaps.h"
#include "scansummary.h"
#include "tcalibrationdata.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

// Brightness falls linearly from 220 at inner to 60 at outer, and a three-lobed ripple adds up to
// 15 either way, so ring values stay within 45 to 235 and fit a uchar. With radii 90 and 150, the
// base at distance 120 is 220 - 160 * 30 / 60 = 140. Callers must pass outer greater than inner,
// because the ring's width is the divisor.
QImage glowPicture(int width, int height, double inner, double outer)
{
    QImage image(width, height, QImage::Format_Grayscale8);
    // A new QImage holds uninitialised memory and the loop skips pixels off the ring, so the black
    // background comes from here.
    image.fill(0);
    const double cx = width / 2.0, cy = height / 2.0;
    for (int y = 0; y < height; ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const double r = std::hypot(x - cx, y - cy);
            if (r < inner || r > outer)
                continue;
            const double a = std::atan2(y - cy, x - cx);
            line[x] = uchar(std::lround(220 - 160 * (r - inner) / (outer - inner) + 15 * std::sin(3 * a)));
        }
    }
    return image;
}

// The temporary folder is deleted together with this object, so a Scan must outlive every use of
// its paths.
struct Scan
{
    QTemporaryDir dir;
    QString base;
    QString calibration;
    Scan(int width, int height)
    {
        // The slash is needed because file names are appended straight to base.
        base = dir.path() + QLatin1Char('/');
        calibration = base + QStringLiteral("calibration.ini");
        TCalibrationData c;
        c.MidIntensity = 130;
        c.EnergyMultiplier = 1;
        c.DeviceType.setType(DeviceType::LUMETRA2);
        saveToConfig(c, calibration);
        // The radii are meant for a shorter side of 480. At 1280 x 1024 the scale is about 2.13,
        // so the largest outer radius, 186, becomes about 397 and still fits the half height of
        // 512.
        const double scale = std::min(width, height) / 480.0;
        for (int j = 0; j < 10; ++j) {
            const QString name = base + QString::fromLatin1(FingerNames[j]);
            glowPicture(width, height, (90 + 3 * j) * scale, (150 + 4 * j) * scale)
                .save(name + ".png", "PNG");
            CalcParams params(j);
            fingerCalc(name + ".png", j, name + ".ini", calibration, nullptr, params);
        }
    }
};

void BM_fingerCalc(benchmark::State &state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("R1.png"));
    const double scale = std::min(width, height) / 480.0;
    glowPicture(width, height, 90 * scale, 150 * scale).save(picture, "PNG");
    // Only the calibration file is used here; the ten tiny analyses the constructor also runs stay
    // outside the timed loop.
    Scan calibrationOnly(8, 8);
    for (auto _ : state) {
        // A fresh record for each pass keeps earlier results out of the next one.
        CalcParams params(0);
        benchmark::DoNotOptimize(fingerCalc(picture, 0, dir.filePath(QStringLiteral("R1.ini")),
                                            calibrationOnly.calibration, nullptr, params));
    }
}
BENCHMARK(BM_fingerCalc)->Args({ 640, 480 })->Args({ 1280, 1024 })->Unit(benchmark::kMillisecond);

void BM_scanResults(benchmark::State &state)
{
    Scan scan(int(state.range(0)), int(state.range(1)));
    // Fetched before the loop so that decoding the maps is not timed.
    const ProjectionMaps &maps = ProjectionMaps::builtIn();
    const QString b = scan.base;
    for (auto _ : state) {
        energyCalc(b, scan.calibration, b + "chakras.ini", b + "diagram.ini", maps.maps(), b + "efield_%s",
                   b + "organs.ini", b + "lifestyle.ini", b + "enneagram.ini");
        paramCalc(b, b + "params.ini", true, scan.calibration);
    }
}
BENCHMARK(BM_scanResults)->Args({ 640, 480 })->Args({ 1280, 1024 })->Unit(benchmark::kMillisecond);

// Differs from BM_scanResults at 640 x 480 only in the empty map and field arguments, so the gap
// between the two times is the cost of the projection.
void BM_scanResultsWithoutProjection(benchmark::State &state)
{
    Scan scan(640, 480);
    const QString b = scan.base;
    for (auto _ : state) {
        energyCalc(b, scan.calibration, b + "chakras.ini", b + "diagram.ini", QString(), QString(),
                   b + "organs.ini", b + "lifestyle.ini", b + "enneagram.ini");
        paramCalc(b, b + "params.ini", true, scan.calibration);
    }
}
BENCHMARK(BM_scanResultsWithoutProjection)->Unit(benchmark::kMillisecond);

void BM_loadFingerPictures(benchmark::State &state)
{
    // The part of the scan-level results that only reads the ten finger pictures.
    Scan scan(int(state.range(0)), int(state.range(1)));
    for (auto _ : state)
        for (int j = 0; j < 10; ++j) {
            // The caller frees the pixel array with delete[]; starting from nullptr keeps that
            // harmless if no array was assigned.
            unsigned char *pixels = nullptr;
            int w = 0, h = 0;
            load8bitPNG(scan.base + QString::fromLatin1(FingerNames[j]) + ".png", &pixels, w, h);
            delete[] pixels;
        }
}
BENCHMARK(BM_loadFingerPictures)->Args({ 640, 480 })->Args({ 1280, 1024 })->Unit(benchmark::kMillisecond);

void BM_builtInMapsFirstLoad(benchmark::State &state)
{
    // The maps are decoded once per process; this measures that one decode (PNG to raw bytes).
    for (auto _ : state) {
        // Goes past builtIn(), which main has already called, so each iteration pays for a real
        // decode.
        QImage image(QStringLiteral(":/projectionmaps/map_f.png"));
        benchmark::DoNotOptimize(ProjectionMaps::fromImage(image).size());
    }
}
BENCHMARK(BM_builtInMapsFirstLoad)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Must come before the application object, which picks its platform plugin while being
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ProjectionMaps::builtIn();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
