// Program log write rate (one and several threads, new and repeated entries) and the time from
// engine creation to the first login dialog.
#include "appengine.h"
#include "appenginewidgets.h"
#include "appsession.h"
#include "debuglogger.h"
#include "placeholderlogindialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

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
    DebugLogger::free();
    return 0;
}
