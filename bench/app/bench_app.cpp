// Program log write rate (one and several threads, new and repeated entries), the time from
// engine creation to the first login dialog in this process (warm, with a placeholder dialog), and
// the cold start: the real program and a bare Qt Widgets program showing a three-field dialog are
// started alternately, each with fresh HOME and XDG folders, and timed from process start until
// their dialog is on screen and their event loop first idle. Each pair gives a ratio; pairs are
// taken until the median ratio is known to within a few hundredths (its 95 % confidence interval),
// and the median with that interval and the quartiles is printed at the end. The goal counts as met
// only when the whole interval lies within it, so a lucky handful of pairs cannot meet it.
#include "../support/verdicts.h"
#include "appengine.h"
#include "appenginewidgets.h"
#include "appsession.h"
#include "debuglogger.h"
#include "placeholderlogindialog.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

QTemporaryDir *logDir()
{
    static QTemporaryDir dir;
    return &dir;
}

void BM_LogWrite(benchmark::State &state)
{
    DebugLogger *log = DebugLogger::instance();
    if (state.thread_index() == 0) {
        log->setLogPath(logDir()->path());
        log->clear();
    }
    const QString prefix = QStringLiteral("thread %1 measured value ").arg(state.thread_index());
    qint64 i = 0;
    for (auto _ : state)
        log->write(prefix + QString::number(++i));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogWrite)->ThreadRange(1, 8)->UseRealTime();

void BM_LogRepeat(benchmark::State &state)
{
    DebugLogger *log = DebugLogger::instance();
    log->setLogPath(logDir()->path());
    log->clear();
    const QString text = QStringLiteral("device not found, retrying");
    for (auto _ : state)
        log->write(text);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogRepeat);

// Start-up up to the moment the login dialog exists, then the full shutdown.
void BM_StartupToLogin(benchmark::State &state)
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    AppEngine::setArguments({ QStringLiteral("lumetra") });
    for (auto _ : state) {
        AppSession session(nullptr);
        session.setLoginDialogFactory([] {
            auto *dialog = new PlaceholderLoginDialog();
            QTimer::singleShot(0, dialog, &QDialog::reject);
            return dialog;
        });
        QElapsedTimer timer;
        timer.start();
        qint64 toLogin = 0;
        QObject::connect(&session, &AppSession::loginDialogCreated, [&] { toLogin = timer.nsecsElapsed(); });
        session.run(QString());
        state.SetIterationTime(double(toLogin) / 1e9);
    }
}
BENCHMARK(BM_StartupToLogin)->UseManualTime()->Unit(benchmark::kMillisecond);

struct ColdStarts
{
    std::vector<double> program;
    std::vector<double> bare;
    std::vector<double> ratios; // program / bare of each pair
    bool failed = false;
};

// Pairs measured at least and at most, and the half-width of the median's interval that ends the
// measuring once reached.
constexpr int kMinPairs = 40;
constexpr int kMaxPairs = 200;
constexpr double kStableHalfWidth = 0.03;
constexpr double kColdStartGoal = 1.5;

ColdStarts &coldStarts()
{
    static ColdStarts starts;
    return starts;
}

// Starts the program cold (fresh HOME and XDG folders) with the given start-up probe and returns
// what it printed once its dialog was on screen; started is the clock (ns) just before the start.
// Empty when it did not finish.
QByteArray runCold(const QString &program, const QString &probe, qint64 *started = nullptr)
{
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString base = home.path();
    for (const char *folder : { "config", "data", "cache", "runtime" })
        QDir(base).mkpath(QString::fromLatin1(folder));
    QFile::setPermissions(base + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QStringLiteral("HOME"), base);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), base + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), base + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), base + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), base + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("LUMETRA_STARTUP_PROBE"), probe);
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    if (started)
        *started = QDeadlineTimer::current().deadlineNSecs();
    process.start(program, QStringList());
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return QByteArray();
    }
    return process.readAllStandardOutput();
}

// Seconds from starting the program until it reports its dialog on screen; negative on failure.
double coldStart(const QString &program)
{
    qint64 started = 0;
    const QByteArray output = runCold(program, QStringLiteral("1"), &started);
    bool ok = false;
    const qint64 shown = output.trimmed().split('\n').last().toLongLong(&ok);
    return ok ? double(shown - started) / 1e9 : -1;
}

// The shared objects loaded by the time the program's dialog is on screen.
int sharedObjectsBeforeDialog(const QString &program)
{
    int count = 0;
    for (const QByteArray &line : runCold(program, QStringLiteral("libraries")).split('\n'))
        count += line.contains(".so") ? 1 : 0;
    return count;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The spread of a set of ratios: the median, a 95 % confidence interval of the median from the
// order statistics (the ranks n/2 -+ 1.96 sqrt(n)/2, which needs no assumption about the
// distribution) and the quartiles.
struct Spread
{
    double median = 0;
    double low = 0;
    double high = 0;
    double q1 = 0;
    double q3 = 0;
};

Spread spreadOf(std::vector<double> values)
{
    Spread s;
    if (values.empty())
        return s;
    std::sort(values.begin(), values.end());
    const int n = int(values.size());
    const double half = 1.96 * std::sqrt(double(n)) / 2;
    const auto at = [&](double rank) { return values[size_t(std::clamp(int(std::lround(rank)), 0, n - 1))]; };
    s.median = median(values);
    s.low = at(n / 2.0 - half - 1);
    s.high = at(n / 2.0 + half);
    s.q1 = at((n - 1) / 4.0);
    s.q3 = at(3 * (n - 1) / 4.0);
    return s;
}

// Both programs are started in every pair, in turns first, so a change in the machine's load hits
// both alike. One benchmark iteration takes all pairs (their number is decided while measuring);
// the reported time is the program's median.
void BM_ColdStartToLoginDialog(benchmark::State &state)
{
    ColdStarts &starts = coldStarts();
    for (auto _ : state) {
        for (int pair = 0; pair < kMaxPairs; ++pair) {
            double program = 0, bare = 0;
            if (pair % 2 == 0) {
                bare = coldStart(QStringLiteral(LUMETRA_BARE_DIALOG_PATH));
                program = coldStart(QStringLiteral(LUMETRA_PROGRAM_PATH));
            } else {
                program = coldStart(QStringLiteral(LUMETRA_PROGRAM_PATH));
                bare = coldStart(QStringLiteral(LUMETRA_BARE_DIALOG_PATH));
            }
            if (program < 0 || bare <= 0) {
                starts.failed = true;
                break;
            }
            starts.program.push_back(program);
            starts.bare.push_back(bare);
            starts.ratios.push_back(program / bare);
            if (int(starts.ratios.size()) >= kMinPairs) {
                const Spread s = spreadOf(starts.ratios);
                if ((s.high - s.low) / 2 <= kStableHalfWidth)
                    break;
            }
        }
        if (starts.failed) {
            state.SkipWithError("a program did not report its dialog");
            break;
        }
        state.SetIterationTime(median(starts.program));
    }
    state.counters["pairs"] = double(starts.ratios.size());
    state.counters["bare_ms"] = median(starts.bare) * 1000;
    state.counters["program_ms"] = median(starts.program) * 1000;
}
BENCHMARK(BM_ColdStartToLoginDialog)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    AppEngine::init();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const ColdStarts &starts = coldStarts();
    const std::string what = "cold start to idle login dialog vs bare three-field dialog";
    const std::string goal = Verdicts::figure("<= %.2f x", kColdStartGoal) + ", 95 % interval within";
    if (starts.ratios.empty() || starts.failed) {
        Verdicts::recordNotMeasured(what, goal);
    } else {
        const Spread s = spreadOf(starts.ratios);
        // Met only when the whole interval of the median is within the goal; missed otherwise,
        // whether the median itself is above the goal or the pairs cannot tell.
        const bool met = s.high <= kColdStartGoal;
        const char *verdict = met ? "met" : s.median > kColdStartGoal ? "MISSED" : "MISSED (undecided)";
        std::printf("\n%-44s %-28s %8s %8s\n", "ours", "peer", "ratio", "goal");
        std::printf("%-44s %-28s %8.3f %8.2f  %s\n", "lumetra to login dialog (cold, median)",
                    "bare three-field dialog", s.median, kColdStartGoal, verdict);
        std::printf("    median of %zu pairwise ratios; 95 %% interval of the median %.3f to %.3f; quartiles "
                    "%.3f to %.3f; program %.1f ms, bare %.1f ms (medians)\n",
                    starts.ratios.size(), s.low, s.high, s.q1, s.q3, median(starts.program) * 1e3,
                    median(starts.bare) * 1e3);
        Verdicts::record(what,
                         Verdicts::figure("%.3f x", s.median) + Verdicts::figure(" [%.3f", s.low)
                             + Verdicts::figure("-%.3f]", s.high)
                             + Verdicts::figure(" (%.0f pairs", double(starts.ratios.size()))
                             + Verdicts::figure(", %.1f ms", median(starts.program) * 1e3)
                             + Verdicts::figure(" / %.1f ms)", median(starts.bare) * 1e3),
                         goal, met);
        std::printf("shared objects loaded before the dialog: lumetra %d, bare three-field dialog %d\n",
                    sharedObjectsBeforeDialog(QStringLiteral(LUMETRA_PROGRAM_PATH)),
                    sharedObjectsBeforeDialog(QStringLiteral(LUMETRA_BARE_DIALOG_PATH)));
    }
    DebugLogger::free();
    return 0;
}
