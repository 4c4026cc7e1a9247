// Chakra music from the seven built-in samples: a 240-second piece to MP3 (goal: at most 3 s with
// two cores for the sample jobs), and the same piece to a writer that drops its blocks, which
// leaves the sample preparation and the mix.

#include "chakramusic.h"
#include "chakramusicwriter.h"
#include "debuglogger.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QThreadPool>

#include <array>

#include <benchmark/benchmark.h>

namespace {

class DroppingWriter : public ChakraMusicWriter
{
public:
    DroppingWriter()
        : ChakraMusicWriter(static_cast<QByteArray *>(nullptr))
    {
    }
    int write16(short *, int count) override { return count; }
};

std::array<ChakraMusicParams, 7> benchRecords()
{
    std::array<ChakraMusicParams, 7> params;
    for (int i = 0; i < 7; ++i)
        params[size_t(i)] = ChakraMusicParams::forChakra(i, 3.0 + 0.3 * i, 0.12 * (i % 3) - 0.1);
    return params;
}

// First and second phase together 300 s: the seventh chakra enters at 60 s, so the piece lasts
// about 240 s.
constexpr float benchFirstLength = 120.0f;
constexpr float benchSecondLength = 180.0f;

void BM_ChakraMusicMp3(benchmark::State &state)
{
    QThreadPool::globalInstance()->setMaxThreadCount(int(state.range(0)));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("piece.mp3"));
    for (auto _ : state) {
        std::array<ChakraMusicParams, 7> params = benchRecords();
        ChakraMusic music;
        music.generateMusic(params.data(), 5.0, 0.1, benchFirstLength, benchSecondLength, file, true);
    }
    state.counters["MB"] = double(QFileInfo(file).size()) / 1e6;
}
BENCHMARK(BM_ChakraMusicMp3)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_ChakraMusicWithoutEncoder(benchmark::State &state)
{
    QThreadPool::globalInstance()->setMaxThreadCount(int(state.range(0)));
    for (auto _ : state) {
        std::array<ChakraMusicParams, 7> params = benchRecords();
        ChakraMusic music;
        DroppingWriter writer;
        music.generateMusicFile(&writer, params.data(), 5.0, 0.1, benchFirstLength, benchSecondLength);
    }
}
BENCHMARK(BM_ChakraMusicWithoutEncoder)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QTemporaryDir logs;
    DebugLogger::instance()->setLogPath(logs.filePath(QStringLiteral("logs")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
