// The whole live analysis chain on synthetic finger pictures: images per second, and the heap
// allocations one image costs once the workspace has grown (only the record's own lists remain).
// Beside each, the peer a developer would write with OpenCV for the same steps on the same pixels
// (threshold, 4-connected components with speck removal, centroid, 360 beams, ellipse fit,
// histogram); the ratios to it are printed at the end.

#include "../support/peerreporter.h"
#include "../support/randomorder.h"
#include "analysisworkspace.h"
#include "calcparams.h"
#include "liveanalysis.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace {
std::atomic<long> g_allocations { 0 };
} // namespace

void *operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void *p) noexcept
{
    std::free(p);
}

void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

uint32_t nextRandom(uint32_t &state)
{
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

// A glow ring around an upright elliptic finger with grain and specks, like the device emulator's.
std::vector<unsigned char> glowImage(int width, int height)
{
    std::vector<unsigned char> img(static_cast<size_t>(width) * height);
    uint32_t state = 12345;
    const double cx = width / 2.0, cy = height / 2.0, a = width * 0.16, b = height * 0.28;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double dx = (x - cx) / a, dy = (y - cy) / b;
            const double r = std::sqrt(dx * dx + dy * dy);
            int v = r >= 1.0 && r < 1.6 ? int(230 - (r - 1.0) * 300) : 0;
            v += int(nextRandom(state) % 24) - 12;
            if (nextRandom(state) % 97 == 0)
                v = 40 + int(nextRandom(state) % 120);
            img[static_cast<size_t>(y) * width + x] = static_cast<unsigned char>(v < 0         ? 0
                                                                                     : v > 255 ? 255
                                                                                               : v);
        }
    }
    return img;
}

// Every other pixel bright at random: tens of thousands of fragments to label, merge and remove.
std::vector<unsigned char> speckledImage(int width, int height)
{
    std::vector<unsigned char> img(static_cast<size_t>(width) * height);
    uint32_t state = 777;
    for (auto &p : img)
        p = nextRandom(state) % 2 ? static_cast<unsigned char>(60 + nextRandom(state) % 190) : 0;
    return img;
}

void runChain(benchmark::State &state, const std::vector<unsigned char> &source, int width, int height)
{
    std::vector<unsigned char> work(source.size());
    AnalysisWorkspace workspace;
    CalcParams record(2);
    LiveAnalysisSettings settings;
    settings.finger = 2;
    settings.eraseRadius = (width + height) / 2;
    // warm-up: the workspace grows to the image size once
    std::memcpy(work.data(), source.data(), source.size());
    runLiveAnalysis(work.data(), width, height, settings, record, workspace);

    const long before = g_allocations.load();
    for (auto _ : state) {
        std::memcpy(work.data(), source.data(), source.size());
        runLiveAnalysis(work.data(), width, height, settings, record, workspace);
        benchmark::DoNotOptimize(record.Energy);
    }
    const double images = static_cast<double>(state.iterations());
    state.counters["images_per_second"] = benchmark::Counter(images, benchmark::Counter::kIsRate);
    state.counters["allocs_per_image"] = static_cast<double>(g_allocations.load() - before) / images;
    state.counters["fragments"] = record.fragmentCount;
    state.counters["area"] = record.Area;
}

// The same steps with OpenCV: threshold at the level our analysis found, 4-connected components
// with their statistics, small ones cleared, centroid of the rest, the outermost bright pixel on
// 360 beams from it, an ellipse fitted through those, and the histogram of the result.
void runOpenCv(benchmark::State &state, const std::vector<unsigned char> &source, int width, int height)
{
    std::vector<unsigned char> work(source.size());
    std::memcpy(work.data(), source.data(), source.size());
    CalcParams record(2);
    LiveAnalysisSettings settings;
    settings.finger = 2;
    runLiveAnalysis(work.data(), width, height, settings, record);
    const double threshold = record.noiseLevel;
    constexpr int kMinArea = 30;

    const cv::Mat input(height, width, CV_8UC1, const_cast<unsigned char *>(source.data()));
    cv::Mat image, labels, stats, centroids, keep, hist;
    std::vector<cv::Point2f> beamEnds;
    beamEnds.reserve(360);
    double checksum = 0;
    for (auto _ : state) {
        cv::threshold(input, image, threshold, 255, cv::THRESH_TOZERO);
        const int count = cv::connectedComponentsWithStats(image, labels, stats, centroids, 4, CV_32S);
        keep = cv::Mat::zeros(1, count, CV_8UC1);
        double sumX = 0, sumY = 0, area = 0;
        for (int i = 1; i < count; ++i) {
            const int a = stats.at<int>(i, cv::CC_STAT_AREA);
            if (a < kMinArea)
                continue;
            keep.at<uchar>(0, i) = 255;
            sumX += centroids.at<double>(i, 0) * a;
            sumY += centroids.at<double>(i, 1) * a;
            area += a;
        }
        for (int y = 0; y < height; ++y) {
            const int *l = labels.ptr<int>(y);
            uchar *p = image.ptr<uchar>(y);
            const uchar *k = keep.ptr<uchar>(0);
            for (int x = 0; x < width; ++x)
                p[x] &= k[l[x]];
        }
        const double cx = area > 0 ? sumX / area : width / 2.0;
        const double cy = area > 0 ? sumY / area : height / 2.0;
        beamEnds.clear();
        for (int a = 0; a < 360; ++a) {
            const double dx = std::cos(a * CV_PI / 180), dy = std::sin(a * CV_PI / 180);
            cv::Point2f end { float(cx), float(cy) };
            for (double r = 0;; r += 1) {
                const int x = int(cx + dx * r), y = int(cy + dy * r);
                if (x < 0 || y < 0 || x >= width || y >= height)
                    break;
                if (image.at<uchar>(y, x))
                    end = cv::Point2f(float(x), float(y));
            }
            beamEnds.push_back(end);
        }
        const cv::RotatedRect ellipse = cv::fitEllipse(beamEnds);
        const int channels[] = { 0 };
        const int histSize[] = { 256 };
        const float range[] = { 0, 256 };
        const float *ranges[] = { range };
        cv::calcHist(&image, 1, channels, cv::Mat(), hist, 1, histSize, ranges);
        checksum += ellipse.size.width + hist.at<float>(255);
        benchmark::DoNotOptimize(checksum);
    }
    state.counters["images_per_second"]
        = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_OpenCvGlow370x285(benchmark::State &state)
{
    runOpenCv(state, glowImage(370, 285), 370, 285);
}

void BM_OpenCvGlow640x480(benchmark::State &state)
{
    runOpenCv(state, glowImage(640, 480), 640, 480);
}

void BM_OpenCvSpeckled640x480(benchmark::State &state)
{
    runOpenCv(state, speckledImage(640, 480), 640, 480);
}

void BM_LiveGlow370x285(benchmark::State &state)
{
    const auto img = glowImage(370, 285);
    runChain(state, img, 370, 285);
}

void BM_LiveGlow640x480(benchmark::State &state)
{
    const auto img = glowImage(640, 480);
    runChain(state, img, 640, 480);
}

void BM_LiveSpeckled640x480(benchmark::State &state)
{
    const auto img = speckledImage(640, 480);
    runChain(state, img, 640, 480);
}

} // namespace

// Each pair runs side by side, so that a change in the machine's load falls on both alike.
BENCHMARK(BM_LiveGlow370x285)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenCvGlow370x285)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LiveGlow640x480)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenCvGlow640x480)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LiveSpeckled640x480)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenCvSpeckled640x480)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // The peer gets one thread like ours: the benchmark runs pinned to one core.
    cv::setNumThreads(0);
    initializeInRandomOrder(argc, argv);
    PeerReporter reporter({ { "BM_LiveGlow370x285", "BM_OpenCvGlow370x285", 0.5 },
                            { "BM_LiveGlow640x480", "BM_OpenCvGlow640x480", 0.5 },
                            { "BM_LiveSpeckled640x480", "BM_OpenCvSpeckled640x480", 0.5 } });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
