// EnergyWindow::loadFile of a full scan computed by the stand-in server: every chart, the organ
// tree, the meridian list, the analysis text and the summary card pictures (goal: at most 300 ms
// on one core), and saving all its pictures (goal: at most 2 s on one core). Both goals go to the
// verdict table. The scan has no server id, so no download is started.

#include "../support/peerreporter.h"
#include "appconfig.h"
#include "datafile.h"
#include "energywindow.h"
#include "serverfixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct BenchScan
{
    QTemporaryDir dir;
    std::unique_ptr<ServerFixture> server;
    std::unique_ptr<DataFile> file;
};

DataFile *benchScan()
{
    static BenchScan *scan = [] {
        auto *s = new BenchScan;
        AppConfig::instance()->load(s->dir.filePath(QStringLiteral("config.ini")));
        s->server = std::make_unique<ServerFixture>();
        ServerOptions options;
        options.createDemo = false;
        if (!s->server->start(options))
            qFatal("stand-in server did not start");
        const QString path = s->server->saveFullScan(s->dir.path(), QStringLiteral("Bench Person"), 0);
        s->file = std::make_unique<DataFile>();
        if (path.isEmpty() || !s->file->load(path))
            qFatal("no computed scan");
        return s;
    }();
    return scan->file.get();
}

void BM_LoadFullScan(benchmark::State &state)
{
    DataFile *file = benchScan();
    EnergyWindow window;
    window.resize(1400, 900);
    for (auto _ : state)
        benchmark::DoNotOptimize(window.loadFile(file));
    int shown = 0;
    for (QAction *action : window.pageActions())
        shown += action->isVisible() ? 1 : 0;
    // Summary and fifteen result pages; the product pages need a server id.
    state.counters["pages"] = shown;
    if (shown != 15)
        state.SkipWithError("the scan did not fill every page");
}
BENCHMARK(BM_LoadFullScan)->Unit(benchmark::kMillisecond);

// Save all pictures of the loaded scan into a folder (goal: at most 2 s).
void BM_SaveAllPictures(benchmark::State &state)
{
    DataFile *file = benchScan();
    EnergyWindow window;
    window.resize(1400, 900);
    window.loadFile(file);
    QTemporaryDir folder;
    for (auto _ : state) {
        const QStringList failed = window.saveAllPictures(folder.path());
        if (!failed.isEmpty())
            state.SkipWithError("a picture could not be written");
    }
    state.counters["files"] = double(QDir(folder.path()).entryList(QDir::Files).size());
}
BENCHMARK(BM_SaveAllPictures)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchScan();
    PeerReporter reporter({});
    reporter.addLimit("BM_LoadFullScan", 0.3,
                      "a computed full scan loaded into the full-scan window: every page, chart and picture", false,
                      "full-scan window, scan loaded (CPU)");
    reporter.addLimit("BM_SaveAllPictures", 2.0, "every picture of the loaded scan saved into a folder", false,
                      "full-scan window, all pictures saved (CPU)");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    return 0;
}
