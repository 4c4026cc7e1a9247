// Throughput and latency of the stand-in server on loopback: a light JSON-RPC call and a scan
// list from several client threads, and the calculation of a full scan (with the finger analyses
// kept from posting time, and from the pictures alone).

#include "lumetraserver.h"
#include "servercore.h"

#include <httplib.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <memory>

namespace {

struct BenchServer
{
    QTemporaryDir dir;
    std::unique_ptr<LumetraServer> server;
    QString loginData;
    qint64 listCard = 0;
    qint64 fullScan = 0;
};

BenchServer *g_server = nullptr;

QByteArray rpcBody(const QString &method, QJsonObject params)
{
    static std::atomic<int> nextId { 1 };
    params.insert(QStringLiteral("logindata"), g_server->loginData);
    return QJsonDocument(QJsonObject { { QStringLiteral("id"), nextId++ },
                                       { QStringLiteral("jsonrpc"), QStringLiteral("2.0") },
                                       { QStringLiteral("method"), method },
                                       { QStringLiteral("params"), params } })
        .toJson(QJsonDocument::Indented);
}

QJsonValue call(httplib::Client &client, const QByteArray &body)
{
    auto res = client.Post("/nuvo/rpc.php", body.constData(), size_t(body.size()), "application/json");
    if (!res || res->status != 200)
        return {};
    return QJsonDocument::fromJson(QByteArray::fromStdString(res->body))
        .object()
        .value(QStringLiteral("result"));
}

QByteArray fingerPng(int seed)
{
    QImage image(320, 240, QImage::Format_Grayscale8);
    image.fill(0);
    for (int y = 0; y < image.height(); ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const double dx = (x - 160.0) / 70.0, dy = (y - 120.0) / 55.0;
            const double r = std::sqrt(dx * dx + dy * dy);
            if (r > 0.6 && r < 1.2)
                line[x] = uchar(90 + (x * 7 + y * 3 + seed * 11) % 120);
        }
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

std::unique_ptr<httplib::Client> client()
{
    auto c = std::make_unique<httplib::Client>("127.0.0.1", g_server->server->httpPort());
    c->set_keep_alive(true);
    c->set_tcp_nodelay(true);
    c->set_read_timeout(60, 0);
    return c;
}

bool setUp()
{
    g_server = new BenchServer;
    ServerOptions options;
    options.dataDir = g_server->dir.path();
    options.httpPort = 0;
    options.relayPort = 0;
    options.createDemo = false;
    g_server->server = std::make_unique<LumetraServer>(options);
    QString error;
    if (!g_server->server->start(&error))
        return false;
    AccountStore &accounts = g_server->server->core().accounts();
    if (accounts.createAccount(QStringLiteral("bench"), QStringLiteral("bench-pass")) == 0)
        return false;
    g_server->loginData
        = accounts.cipher().encrypt(QStringLiteral("bench|||%1|||lumetra")
                                        .arg(AccountStore::passwordDigest(QStringLiteral("bench-pass"))));
    auto c = client();
    const QJsonObject card { { QStringLiteral("id"), -1 },
                             { QStringLiteral("name"), QStringLiteral("Bench") },
                             { QStringLiteral("sex"), 1 },
                             { QStringLiteral("birthday"), QStringLiteral("1980-01-01") } };
    if (call(*c, rpcBody(QStringLiteral("cards_addCard"), { { QStringLiteral("fieldsarray"), card } }))
            .toInt(-1)
        != 0)
        return false;
    g_server->listCard = qint64(call(*c, rpcBody(QStringLiteral("cards_getCards"), {}))
                                    .toObject()
                                    .value(QStringLiteral("cardslist"))
                                    .toArray()
                                    .first()
                                    .toObject()
                                    .value(QStringLiteral("id"))
                                    .toDouble());
    // 60 environment scans on the card give the list something to filter, sort and page.
    for (int i = 0; i < 60; ++i) {
        const QJsonObject upload { { QStringLiteral("exptype"), 1 },
                                   { QStringLiteral("cardid"), g_server->listCard },
                                   { QStringLiteral("created"), 1600000000 + i * 3600 },
                                   { QStringLiteral("explength"), 1 },
                                   { QStringLiteral("comments"), QStringLiteral("scan %1").arg(i) },
                                   { QStringLiteral("expdata"),
                                     QStringLiteral("!expdatasplitter!1;2;3!expdatasplitter!2;3;4") } };
        if (call(*c, rpcBody(QStringLiteral("exp_uploadExperiment"), upload)).toInt(-1) != 0)
            return false;
    }
    const QJsonObject started = call(*c,
                                     rpcBody(QStringLiteral("exp_startExperiment"),
                                             { { QStringLiteral("cardid"), g_server->listCard },
                                               { QStringLiteral("exptype"), 2 },
                                               { QStringLiteral("comments"), QString() },
                                               { QStringLiteral("chipid"), QStringLiteral("BENCH") } }))
                                    .toObject();
    g_server->fullScan = qint64(started.value(QStringLiteral("retid")).toDouble());
    for (int f = 0; f < 10; ++f) {
        const QJsonObject finger { { QStringLiteral("exptype"), 2 },
                                   { QStringLiteral("expid"), g_server->fullScan },
                                   { QStringLiteral("expfinger"), f },
                                   { QStringLiteral("exppic"), QString::fromLatin1(fingerPng(f).toBase64()) },
                                   { QStringLiteral("chipid"), QStringLiteral("BENCH") },
                                   { QStringLiteral("adddata"),
                                     QStringLiteral("device{type=LUMETRA3|chipid=BENCH}") } };
        if (!call(*c, rpcBody(QStringLiteral("exp_postNewFinger"), finger)).isObject())
            return false;
    }
    return true;
}

void runCalls(benchmark::State &state, const QByteArray &body, bool objectResult)
{
    auto c = client();
    int errors = 0;
    for (auto _ : state) {
        const QJsonValue result = call(*c, body);
        const bool ok = objectResult ? result.toObject().value(QStringLiteral("errorcode")).toInt(-1) == 0
                                     : result.toInt(-1) == 0;
        if (!ok)
            ++errors;
    }
    if (errors)
        state.SkipWithError("requests failed");
    state.SetItemsProcessed(state.iterations());
}

void BM_LightRequest(benchmark::State &state)
{
    runCalls(state, rpcBody(QStringLiteral("labels_getLabels"), { { QStringLiteral("isexp"), false } }),
             true);
}

void BM_ExpList(benchmark::State &state)
{
    runCalls(state,
             rpcBody(QStringLiteral("exp_getExpList"),
                     { { QStringLiteral("cardid"), g_server->listCard },
                       { QStringLiteral("frompos"), 20 },
                       { QStringLiteral("limit"), 20 },
                       { QStringLiteral("typefilter"), -1 },
                       { QStringLiteral("ymdfilter"), QString() },
                       { QStringLiteral("orderfield"), QStringLiteral("dt|1") },
                       { QStringLiteral("labelfilter"), QStringLiteral("-1") } }),
             true);
}

void BM_FullScanCalc(benchmark::State &state)
{
    runCalls(state,
             rpcBody(QStringLiteral("exp_calcExp"), { { QStringLiteral("expid"), g_server->fullScan } }),
             false);
}

// The same calculation when no finger analysis from posting time can be reused (stores made before
// the analyses were kept, or a calibration changed in between): every picture is analysed again.
void BM_FullScanCalcFromPictures(benchmark::State &state)
{
    auto c = client();
    const QByteArray body
        = rpcBody(QStringLiteral("exp_calcExp"), { { QStringLiteral("expid"), g_server->fullScan } });
    ServerDatabase &db = g_server->server->core().db();
    int errors = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            std::lock_guard<std::recursive_mutex> lock(db.mutex());
            db.prepare("UPDATE images SET analysis = NULL")->exec();
        }
        state.ResumeTiming();
        if (call(*c, body).toInt(-1) != 0)
            ++errors;
    }
    if (errors)
        state.SkipWithError("requests failed");
}

} // namespace

BENCHMARK(BM_LightRequest)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK(BM_ExpList)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK(BM_FullScanCalc)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FullScanCalcFromPictures)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!setUp()) {
        fprintf(stderr, "bench_localserver: the server could not be set up\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_server->server->stop();
    delete g_server;
    return 0;
}
