// Repaint of the tracker chart over 1,000 scans of one card: the redraw that rebuilds positions,
// zones and biorhythm curves, then the paint of a full-HD picture; in date mode over 1,000 days
// and in list-of-scans mode (where the plot's fitted mark labels dominate). The scans come from
// the stand-in server through the tracker's own model, as in the program.

#include "accountstore.h"
#include "appconfig.h"
#include "contentsourcemanager.h"
#include "datecombowidget.h"
#include "debuglogger.h"
#include "experimentpropertymodel.h"
#include "lumetraserver.h"
#include "networkmanager.h"
#include "scannode.h"
#include "servercore.h"
#include "serverdatabase.h"
#include "trackerwidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

// The number of scans startServer() inserts, and the exact row count waitForLoad() demands before
// a benchmark is timed.
constexpr int scanCount = 1000;
// Scan i is dated i days after this one, so the scans run from 2021-01-01 to 2023-09-27.
const QDate firstDay(2021, 1, 1);

// Members are destroyed in reverse order, so the server goes away before the temporary directory
// that holds its data.
struct BenchServer
{
    QTemporaryDir dir;
    std::unique_ptr<LumetraServer> server;
    qint64 card = 0;
};

BenchServer *g_server = nullptr;

// Starts the server, writes one card and its scans straight into the server's database, then
// points the client singletons at it. The order matters: the port is asked for only once the
// server runs, and the scans need the card's id.
bool startServer()
{
    g_server = new BenchServer;
    ServerOptions options;
    options.dataDir = g_server->dir.path();
    options.httpPort = 0;
    options.relayPort = 0;
    options.fastPasswordHash = true;
    options.keepAliveSeconds = 1;
    g_server->server = std::make_unique<LumetraServer>(options);
    QString error;
    if (!g_server->server->start(&error))
        return false;
    ServerCore &core = g_server->server->core();
    const qint64 account
        = core.accounts().createAccount(QStringLiteral("alice"), QStringLiteral("alice-pass"), {});
    if (account <= 0)
        return false;
    ServerDatabase &db = core.db();
    // Held until the function returns, so the inserts and the id read between them run under one
    // lock.
    std::lock_guard<std::recursive_mutex> lock(db.mutex());
    auto card = db.prepare("INSERT INTO cards(account, name, birthday) VALUES(?, 'Tracked', '1980-05-17')");
    card->bind(1, account);
    if (!card->exec())
        return false;
    // Read before the scans are inserted, as their inserts would change the last id.
    g_server->card = db.lastInsertId();
    for (int i = 0; i < scanCount; ++i) {
        ScanNode root(QStringLiteral("lumetra"));
        ScanNode &common = root.child(QStringLiteral("params")).child(QStringLiteral("common"));
        // Energy swings between 20 and 80 and Stress between 2 and 8, so the curves have a shape
        // to draw.
        common.setValue(QStringLiteral("Energy"), 50 + 30 * std::sin(i * 0.1));
        common.setValue(QStringLiteral("Stress"), 5 + 3 * std::cos(i * 0.07));
        // The hour cycles from 8 to 17: scan 13 falls on 2021-01-14 at 11:00.
        const QDateTime when(firstDay.addDays(i), QTime(8 + i % 10, 0));
        auto scan = db.prepare("INSERT INTO scans(account, card, exptype, dt, length, state, result) "
                               "VALUES(?, ?, 2, ?, 60, 1, ?)");
        scan->bind(1, account).bind(2, g_server->card).bind(3, when.toSecsSinceEpoch()).bind(4, root.toXml());
        if (!scan->exec())
            return false;
    }
    AppConfig::instance()->load(g_server->dir.filePath(QStringLiteral("config.ini")));
    AppConfig::instance()->setValue(QStringLiteral("server/address"),
                                    QStringLiteral("http://127.0.0.1:%1").arg(g_server->server->httpPort()));
    DebugLogger::instance()->setLogPath(g_server->dir.filePath(QStringLiteral("logs")));
    NetworkManager::instance()->setCountry(QStringLiteral("en"));
    ContentSourceManager::init();
    // The same name and password as the account created above, but here the password goes in as
    // its digest.
    ContentSourceManager::instance()->setLoginPass(
        QStringLiteral("alice"), AccountStore::passwordDigest(QStringLiteral("alice-pass")));
    return true;
}

// Waits for the tracker's model to end its load (the benchmark's set-up, not its timed part).
bool waitForLoad(TrackerWidget &tracker)
{
    // The loop is entered only while a load is running; after a finished load no further signal
    // might come to end it.
    if (tracker.model()->loading()) {
        QEventLoop loop;
        QObject::connect(tracker.model(), &ExperimentPropertyModel::loadingChanged, &loop, [&] {
            if (!tracker.model()->loading())
                loop.quit();
        });
        // Ends the wait after 60 seconds; the check below then decides whether the load was
        // complete.
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return !tracker.model()->loading() && tracker.model()->getCount() == scanCount;
}

// Both benchmarks time this loop. The box flips on each pass, so the figure averages the chart
// with autoscale on and off. The image is allocated once, outside the timing.
void repaint(benchmark::State &state, TrackerWidget &tracker)
{
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // A change of the autoscale box redraws the whole chart from the model's rows.
        tracker.autoscaleBox()->toggle();
        image.fill(Qt::white);
        // Destroyed at the end of each pass, so the next fill() finds no painter active on the
        // image.
        QPainter painter(&image);
        tracker.paintTo(painter, image.rect());
    }
}

void BM_TrackerRepaintDays(benchmark::State &state)
{
    TrackerWidget tracker;
    tracker.birthdaySelector()->setDate(QDate(1980, 5, 17));
    // The last day is scanCount - 1 days on, because the first scan falls on firstDay itself.
    tracker.model()->setDateRange(firstDay, firstDay.addDays(scanCount - 1));
    tracker.setCardId(int(g_server->card));
    if (!waitForLoad(tracker)) {
        state.SkipWithError("the scans did not load");
        return;
    }
    repaint(state, tracker);
}
BENCHMARK(BM_TrackerRepaintDays)->Unit(benchmark::kMillisecond);

// Sets no birthday and no date range, yet waitForLoad() still expects all the scans.
void BM_TrackerRepaintList(benchmark::State &state)
{
    TrackerWidget tracker;
    tracker.setShowBiorhythms(false, false);
    tracker.setListExperimentsMode(true);
    tracker.resetDate();
    tracker.setCardId(int(g_server->card));
    if (!waitForLoad(tracker)) {
        state.SkipWithError("the scans did not load");
        return;
    }
    repaint(state, tracker);
}
BENCHMARK(BM_TrackerRepaintList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Keeps a proxy set in the environment from catching the requests to the local server.
    qputenv("no_proxy", "127.0.0.1");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!startServer()) {
        qWarning("the stand-in server did not start");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    // Runs while the QApplication still exists, as that is destroyed only when main returns.
    delete g_server;
    return 0;
}
