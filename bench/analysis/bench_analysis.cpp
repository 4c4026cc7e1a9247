// The whole live analysis chain on synthetic finger pictures: images per second, and the heap
// allocations one image costs once the workspace has grown (only the record's own lists remain).

#include "analysisworkspace.h"
#include "calcparams.h"
#include "liveanalysis.h"

#include <benchmark/benchmark.h>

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

BENCHMARK(BM_LiveGlow370x285)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LiveGlow640x480)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LiveSpeckled640x480)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
