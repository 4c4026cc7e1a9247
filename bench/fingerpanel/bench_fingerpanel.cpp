// Finger panel drawing at full-HD size with a sector selection (mask, sectors, contours, ellipse),
// and the finger grid's restore of ten panels from an offline data string, parallel and serial.
// Run the restore pair on several cores (BENCH_CPU=5-7 scripts/bench fingerpanel) to see the gain.
#include "drawingutils.h"
#include "ellipse.h"
#include "fingerpanel.h"
#include "fingersgridwidget.h"
#include "offlinefingercache.h"

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Draws a bright ring around the image centre: brightness peaks at radius 90 and falls off as a
// Gaussian. With seed 0 a pixel at radius 90 gets 180 and one at radius 115 gets 180/e, about 66.
// The seed raises the peak, so the ten fingers differ, and the cap at 255 keeps the value within a
// uchar.
QImage benchGlow(int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_Indexed8);
    createGrayscalePalette(image);
    for (int y = 0; y < height; ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const double r = std::hypot(x - width / 2.0, y - height / 2.0);
            line[x] = uchar(std::min(255.0, (180.0 + seed) * std::exp(-std::pow((r - 90.0) / 25.0, 2))));
        }
    }
    return image;
}

// All the panel's state is set before the loop, so the timed part is paintTo() alone; the argument
// is handed on as its last flag.
void BM_PanelPaintWithSelection(benchmark::State &state)
{
    const QImage glow = benchGlow(640, 480, 0);
    FingerPanel panel;
    panel.setPicture(glow, calcImageSpectrum(glow), true, false);
    panel.setEllipse(FingerPanelEllipse { 320, 240, 90, 70, 0.2 });
    QVector<FingerPanelSector> sectors;
    // Sixteen sectors of pi/8 close the full circle; sector index 2, one of those selected below,
    // spans pi/4 to 3*pi/8.
    for (int i = 0; i < 16; ++i)
        sectors.append({ i * M_PI / 8, (i + 1) * M_PI / 8, QStringLiteral("Sector %1").arg(i + 1) });
    panel.setSectors(sectors, false);
    QPolygon inner;
    QPolygon outer;
    // One point per degree, with radii 70 and 120 on either side of the glow's peak at 90.
    for (int i = 0; i < 360; ++i) {
        inner << calcPolarPointRad(QPoint(320, 240), i * M_PI / 180, 70);
        outer << calcPolarPointRad(QPoint(320, 240), i * M_PI / 180, 120);
    }
    panel.setContours(inner, outer);
    panel.setShowContours(true);
    panel.setShowEllipse(true);
    panel.setSelectedSectors({ 2, 7, 11 });
    panel.setPanelState(IMG_OK);
    QImage target(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // The painter ends with each iteration, because an image accepts only one active painter
        // at a time.
        QPainter painter(&target);
        panel.paintTo(painter, target.rect(), state.range(0) != 0);
    }
}
BENCHMARK(BM_PanelPaintWithSelection)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Returns an empty string as soon as one finger cannot be added.
QString tenFingerOffline(const QString &folder)
{
    OfflineFingerCache cache(folder);
    for (int i = 0; i < 10; ++i) {
        Ellipse ellipse;
        ellipse.set(320, 240, 90, 70, 0);
        if (!cache.addFile(i, FingerType::Type(i), &ellipse, benchGlow(640, 480, i), QString()))
            return QString();
    }
    return cache.getOfflineString();
}

// The serial floor of a restore: rebuilding the cache (Base64 decoding, writing the image files).
void BM_CacheRebuild(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString offline = tenFingerOffline(folder.path());
    // The rebuild gets a subfolder of its own, apart from the files the string was made from.
    OfflineFingerCache cache(folder.filePath(QStringLiteral("rebuilt")));
    for (auto _ : state) {
        if (!cache.loadFromOffline(offline, 0))
            state.SkipWithError("rebuild failed");
    }
}
BENCHMARK(BM_CacheRebuild)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GridRestore(benchmark::State &state)
{
    QTemporaryDir folder;
    QString offline;
    {
        // The source cache lives only in this block, so the grid restores from the string alone.
        OfflineFingerCache cache(folder.path());
        for (int i = 0; i < 10; ++i) {
            Ellipse ellipse;
            ellipse.set(320, 240, 90, 70, 0);
            if (!cache.addFile(i, FingerType::Type(i), &ellipse, benchGlow(640, 480, i), QString())) {
                state.SkipWithError("cannot write the cache");
                return;
            }
        }
        offline = cache.getOfflineString();
    }
    const auto mode
        = state.range(0) ? FingersGridWidget::RestoreMode::Parallel : FingersGridWidget::RestoreMode::Serial;
    FingersGridWidget grid;
    grid.setupKestoGrid();
    for (auto _ : state) {
        if (!grid.loadFromOfflineString(offline, 0, mode))
            state.SkipWithError("restore failed");
    }
}
// Wall time is needed here, since CPU time is by default counted for the benchmark's own thread
// and would miss work done on others.
BENCHMARK(BM_GridRestore)->ArgName("parallel")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // Must come before QApplication, which chooses its platform plugin while it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
