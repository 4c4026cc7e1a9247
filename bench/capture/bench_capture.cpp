// Environment recording speed goal: the recording's own work for one image without video (the
// sample record appended to the data text and to the crash copy on disk) at most 2 ms, so even a
// one-second interval leaves the GUI thread free. The run records for ten simulated hours, so a
// data text of about 1 MB shows whether the cost grows with the recording's length.
#include "../support/verdicts.h"
#include "appengine.h"
#include "debuglogger.h"
#include "devicecontroller.h"
#include "experimenttempfile.h"
#include "scanner.h"

#include <QApplication>
#include <QDateTime>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

void BM_EnvironmentImageWithoutVideo(benchmark::State &state)
{
    DeviceController device([]() { return QVector<VorxHardware *>(); });
    Scanner scanner(&device);
    scanner.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
    scanner.prepareToStartSerie();
    const QDateTime start = QDateTime::currentDateTime();
    qint64 i = 0;
    for (auto _ : state) {
        scanner.addEnvironmentData(start.addSecs(i), 5000 + int(i % 977), 87.5 + double(i % 113) / 7.0);
        if (i % 600 == 599)
            scanner.addLabel(QStringLiteral("Bench label"));
        ++i;
        if (i == 36000) {
            state.PauseTiming();
            scanner.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
            scanner.prepareToStartSerie();
            i = 0;
            state.ResumeTiming();
        }
    }
    ExperimentTempFile::remove();
}
BENCHMARK(BM_EnvironmentImageWithoutVideo)->Unit(benchmark::kMicrosecond)->Iterations(36000);

// Prints the usual table and keeps the per-image time for the goal line.
class GoalReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.benchmark_name().find("BM_EnvironmentImageWithoutVideo") != std::string::npos)
                perImageUs = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    double perImageUs = -1;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    AppEngine::init();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.perImageUs >= 0) {
        std::printf("\n%-44s %10.1f us  goal %6.0f us  %s\n", "environment image without video",
                    reporter.perImageUs, 2000.0, reporter.perImageUs <= 2000.0 ? "met" : "MISSED");
        Verdicts::record("capture: environment image without video",
                         Verdicts::figure("%.1f us", reporter.perImageUs), "<= 2000 us",
                         reporter.perImageUs <= 2000.0);
    } else {
        Verdicts::recordNotMeasured("capture: environment image without video", "<= 2000 us");
    }
    DebugLogger::free();
    return 0;
}
