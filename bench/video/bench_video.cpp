// Adding one 640 × 480 grey capture image to a recording video (goal: at most 5 ms on one core, so
// a recording of one image per second never lags). "Flat" is a plain grey frame; "Capture" a
// glowing ring with fresh noise in every frame, the hard case for the encoder.
#include "videoencoder.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int FrameWidth = 640;
constexpr int FrameHeight = 480;

std::vector<QByteArray> captureFrames(bool noisy)
{
    std::vector<QByteArray> frames;
    unsigned seed = 12345;
    for (int f = 0; f < 8; ++f) {
        QByteArray grey(FrameWidth * FrameHeight, char(90));
        if (noisy) {
            for (int y = 0; y < FrameHeight; ++y) {
                for (int x = 0; x < FrameWidth; ++x) {
                    const double r = std::hypot(x - 320.0, y - 240.0);
                    seed = seed * 1103515245u + 12345u;
                    const double glow = 200.0 * std::exp(-std::pow((r - 140.0 - f) / 25.0, 2));
                    grey[y * FrameWidth + x] = char(qBound(0, int(30 + glow + (seed >> 27)), 255));
                }
            }
        }
        frames.push_back(grey);
    }
    return frames;
}

void addFrames(benchmark::State &state, bool noisy)
{
    QTemporaryDir dir;
    const std::vector<QByteArray> frames = captureFrames(noisy);
    VideoEncoder encoder;
    if (!encoder.start(dir.filePath(QStringLiteral("bench.mov")), 1, 1, FrameWidth, FrameHeight)) {
        state.SkipWithError("the encoder cannot start");
        return;
    }
    size_t i = 0;
    for (auto _ : state) {
        if (!encoder.addFrame(frames[i++ % frames.size()].constData())) {
            state.SkipWithError("a frame cannot be added");
            break;
        }
    }
    encoder.end();
    state.SetItemsProcessed(state.iterations());
}

void BM_AddFrameFlat(benchmark::State &state)
{
    addFrames(state, false);
}

void BM_AddFrameCapture(benchmark::State &state)
{
    addFrames(state, true);
}

} // namespace

BENCHMARK(BM_AddFrameFlat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddFrameCapture)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
