// Throughput and latency of the stand-in server on loopback: a light JSON-RPC call and a scan
// list from several client threads, and the calculation of a full scan (with the finger analyses
// kept from posting time, and from the pictures alone). The server program itself, started as a
// process: how long a SIGTERM takes to end it when idle (goal: at most 0.5 s), and its peak
// resident memory while four clients each send a 64 MiB request at once.

#include "../support/peerreporter.h"
#include "accountstore.h"
#include "httpfrontend.h"
#include "logincipher.h"
#include "lumetraserver.h"
#include "servercore.h"

#include <httplib.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <cmath>
#include <memory>
#include <signal.h>

namespace {

// The in-process server with what the requests need to address it. Members are destroyed in
// reverse order, so the server goes before the temporary folder that holds its data.
struct BenchServer
{
    QTemporaryDir dir;
    std::unique_ptr<LumetraServer> server;
    QString loginData;
    qint64 listCard = 0;
    qint64 fullScan = 0;
};

// Created by setUp() and deleted at the end of main(). The request helpers and the in-process
// benchmarks dereference it unchecked, so setUp() has to succeed before they run.
BenchServer *g_server = nullptr;
// Peak resident memory of the server program with four large requests; negative until measured.
double g_fourLargePeakMiB = -1;

// Wraps the parameters in a JSON-RPC 2.0 envelope and adds the login, so callers pass only the
// method's own fields. The id counter is atomic because the threaded benchmarks build their bodies
// concurrently.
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

// Posts one body and returns the "result" member. No response, or a status other than 200, gives a
// null value, and a reply without a result gives an undefined one. Callers rely on both turning
// into -1 through toInt(-1), which keeps a failure apart from the success code 0.
QJsonValue call(httplib::Client &client, const QByteArray &body)
{
    auto res = client.Post("/nuvo/rpc.php", body.constData(), size_t(body.size()), "application/json");
    if (!res || res->status != 200)
        return {};
    return QJsonDocument::fromJson(QByteArray::fromStdString(res->body))
        .object()
        .value(QStringLiteral("result"));
}

// Makes an elliptical ring with a seeded pattern, encoded as PNG. On the middle row the ring
// covers offsets between 42 and 84 pixels from the centre. Values stay within 90 to 209, so the
// cast cannot overflow: at x=230, y=120 and seed 0 the sum is 1970, its remainder 50 and the pixel
// 140.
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

// Each caller gets a connection of its own. Keep-alive spares later calls the TCP handshake, and
// no-delay keeps small requests from being held back by Nagle's algorithm, so neither distorts the
// latency.
std::unique_ptr<httplib::Client> client()
{
    auto c = std::make_unique<httplib::Client>("127.0.0.1", g_server->server->httpPort());
    c->set_keep_alive(true);
    c->set_tcp_nodelay(true);
    c->set_read_timeout(60, 0);
    return c;
}

// Starts the server and fills it in order of dependence: the account, the login data made from it,
// the card, then the scans that refer to the card's id. It returns false at the first step that
// reports a failure.
bool setUp()
{
    g_server = new BenchServer;
    ServerOptions options;
    options.dataDir = g_server->dir.path();
    // No fixed port is set, so client() asks the running server for httpPort().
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
    // The login is the account name, the password digest and a fixed word joined by "|||",
    // encrypted with the server's own cipher. It has to be in place before the first rpcBody(),
    // which copies it into the request.
    g_server->loginData
        = accounts.cipher().encrypt(QStringLiteral("bench|||%1|||lumetra")
                                        .arg(AccountStore::passwordDigest(QStringLiteral("bench-pass"))));
    auto c = client();
    const QJsonObject card { { QStringLiteral("id"), -1 },
                             { QStringLiteral("name"), QStringLiteral("Bench") },
                             { QStringLiteral("sex"), 1 },
                             { QStringLiteral("birthday"), QStringLiteral("1980-01-01") } };
    // Success is the number 0 and not the new card's id, so the id is read back from the card list
    // afterwards.
    if (call(*c, rpcBody(QStringLiteral("cards_addCard"), { { QStringLiteral("fieldsarray"), card } }))
            .toInt(-1)
        != 0)
        return false;
    // JSON numbers are read as doubles, which hold integers exactly up to 2^53, so the id survives
    // the detour.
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
        // The creation times lie an hour apart, so no two scans tie when sorted by date; the last
        // one is 59 * 3600 = 212400 seconds after the first.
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
    // The ten pictures below are posted under this id, and both calculation benchmarks use it
    // again.
    g_server->fullScan = qint64(started.value(QStringLiteral("retid")).toDouble());
    for (int f = 0; f < 10; ++f) {
        const QJsonObject finger { { QStringLiteral("exptype"), 2 },
                                   { QStringLiteral("expid"), g_server->fullScan },
                                   { QStringLiteral("expfinger"), f },
                                   { QStringLiteral("exppic"), QString::fromLatin1(fingerPng(f).toBase64()) },
                                   { QStringLiteral("chipid"), QStringLiteral("BENCH") },
                                   { QStringLiteral("adddata"),
                                     QStringLiteral("device{type=LUMETRA3|chipid=BENCH}") } };
        // A posted finger is answered with an object, unlike the plain 0 of an upload.
        if (!call(*c, rpcBody(QStringLiteral("exp_postNewFinger"), finger)).isObject())
            return false;
    }
    return true;
}

// Sends the same body over one connection in every iteration. Methods answer in two shapes, and
// objectResult tells which one to check: an object whose errorcode is 0, or a bare 0. A missing or
// wrongly typed answer becomes -1 and counts as an error.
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
    // A single failed request voids the run, because quick error replies would otherwise improve
    // the figure.
    if (errors)
        state.SkipWithError("requests failed");
    state.SetItemsProcessed(state.iterations());
}

void BM_LightRequest(benchmark::State &state)
{
    runCalls(state, rpcBody(QStringLiteral("labels_getLabels"), { { QStringLiteral("isexp"), false } }),
             true);
}

// Asks for 20 entries from position 20 of the 60 uploaded scans, so the page comes from the middle
// of the list.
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
        // Clearing the analyses is preparation and stays outside the measured time. It is repeated
        // before each call, so that analyses stored by one calculation cannot speed up the next.
        state.PauseTiming();
        {
            // The lock must be released before the timed call: the request is served on another
            // thread, and a recursive mutex can be taken again only by the thread that holds it.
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

// The server program on a fresh data folder with one account; stopped by SIGTERM when destroyed.
struct ServerProgram
{
    QTemporaryDir dir;
    QProcess process;
    QByteArray output;
    int port = 0;

    // Runs the program twice on the same folder: once to add the account, waiting for it to end,
    // and then as the server. Returns true only when the server has printed a usable HTTP port.
    bool start()
    {
        QProcess add;
        add.start(QStringLiteral(LUMETRA_SERVER_PROGRAM),
                  { QStringLiteral("--data"), dir.path(), QStringLiteral("--add-account"),
                    QStringLiteral("bench") });
        // The password goes in as a line on standard input; closing the channel then signals the
        // end of input.
        add.write("bench-pass\n");
        add.closeWriteChannel();
        if (!add.waitForFinished(60000) || add.exitCode() != 0)
            return false;
        process.start(QStringLiteral(LUMETRA_SERVER_PROGRAM),
                      { QStringLiteral("--data"), dir.path(), QStringLiteral("--http-port"),
                        QStringLiteral("0"), QStringLiteral("--relay-port"), QStringLiteral("0"),
                        QStringLiteral("--no-demo") });
        const QRegularExpression relay(QStringLiteral("relay-port: -?\\d+"));
        const QRegularExpression http(QStringLiteral("http-port: (\\d+)"));
        // Output is collected across reads because one read may end in the middle of a line. The
        // relay line marks the end of the wait, so the HTTP port must have been printed by then;
        // without it the capture is empty, port becomes 0 and start() fails.
        while (!relay.match(QString::fromUtf8(output)).hasMatch()) {
            // No event loop runs here, so this call is what lets QProcess receive output. It fails
            // after a minute of silence or when the process ends.
            if (!process.waitForReadyRead(60000))
                return false;
            output += process.readAllStandardOutput();
        }
        port = http.match(QString::fromUtf8(output)).captured(1).toInt();
        return port > 0;
    }
    // Seconds from SIGTERM to the process's end; negative when it did not end within a minute.
    double stop()
    {
        const auto start = std::chrono::steady_clock::now();
        ::kill(pid_t(process.processId()), SIGTERM);
        // On a timeout the process is still running and is left to the destructor.
        if (!process.waitForFinished(60000))
            return -1;
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // The peak resident memory so far, in MiB (the kernel's VmHWM).
    double peakMiB() const
    {
        // The kernel gives the value in kB after the label, whose six characters are cut off; stod
        // skips the blanks and stops at the unit. A value of 131072 kB gives 128 MiB. The result
        // is -1 when the entry cannot be read, for instance once the process is gone.
        std::ifstream status("/proc/" + std::to_string(process.processId()) + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("VmHWM:", 0) == 0)
                return std::stod(line.substr(6)) / 1024.0;
        }
        return -1;
    }
    // Covers the paths on which stop() was not called or timed out: kill() ends the process by
    // SIGKILL, without a chance to clean up. Members are destroyed after this body, so the process
    // is waited for before its data folder is removed.
    ~ServerProgram()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(30000);
        }
    }
};

// SIGTERM on an idle server, a fresh process each time: the time until it has ended.
void BM_StopIdleServer(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        ServerProgram program;
        if (!program.start()) {
            state.SkipWithError("the server program did not start");
            return;
        }
        // Idle: one request answered, its connection closed.
        httplib::Client warm("127.0.0.1", program.port);
        // The reply itself is not checked; the request only takes the server through one
        // connection before it is stopped.
        warm.Get("/");
        warm.stop();
        state.ResumeTiming();
        const double seconds = program.stop();
        if (seconds < 0) {
            state.SkipWithError("the server did not stop within a minute");
            return;
        }
        // With manual timing this is the figure that counts, so starting the process and the
        // warm-up request do not enter it.
        state.SetIterationTime(seconds);
    }
}
// The count is fixed because each iteration launches a whole new server.
BENCHMARK(BM_StopIdleServer)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Four clients each send a share of a 48 MiB PDF padded to a 64 MiB body, at once; the server's
// peak resident memory against its resident memory before them.
void BM_FourLargeRequests(benchmark::State &state)
{
    ServerProgram program;
    if (!program.start()) {
        state.SkipWithError("the server program did not start");
        return;
    }
    const QString login
        = LoginCipher().encrypt(QStringLiteral("bench|||%1|||lumetra")
                                    .arg(AccountStore::passwordDigest(QStringLiteral("bench-pass"))));
    QByteArray pdf = "%PDF-1.4\n";
    // Base64 turns 3 bytes into 4, so 36 MiB of raw data (48 MiB / 4 * 3) become 48 MiB of text.
    // Subtracting the header's size keeps the total exact, and as it divides by 3 no padding is
    // added.
    pdf += QByteArray((48 << 20) / 4 * 3 - pdf.size(), 'p');
    // The text stops inside the open "pad" string, which the next statement fills and closes.
    const QByteArray head
        = "{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"share_put\",\"params\":{\"logindata\":\""
        + login.toUtf8() + "\",\"type\":\"pdf\",\"title\":\"bench\",\"image\":\"" + pdf.toBase64()
        + "\",\"pad\":\"";
    // The 3 bytes held back are for the closing quote and two braces, so the body is exactly
    // HttpFrontend::maxBodyBytes long.
    const std::string body
        = (head + QByteArray(HttpFrontend::maxBodyBytes - head.size() - 3, 'x') + "\"}}").toStdString();
    // This is already a peak, the one reached during start-up. The mark does not fall when memory
    // is freed, so the reading after the loop covers the process's whole life.
    const double before = program.peakMiB();
    int answered = 0;
    for (auto _ : state) {
        std::vector<std::thread> clients;
        // Counted by four threads at once, hence atomic. The threads capture it and the body by
        // reference, so they must be joined before the iteration ends.
        std::atomic<int> ok { 0 };
        for (int i = 0; i < 4; ++i)
            clients.emplace_back([&] {
                httplib::Client c("127.0.0.1", program.port);
                c.set_read_timeout(300, 0);
                c.set_write_timeout(300, 0);
                auto res = c.Post("/nuvo/rpc.php", body, "application/json");
                // Status 200 alone is not enough, since a JSON-RPC error can arrive with it; the
                // "url" member shows that the share was stored.
                if (res && res->status == 200 && res->body.find("\"url\"") != std::string::npos)
                    ++ok;
            });
        for (std::thread &t : clients)
            t.join();
        answered += ok;
    }
    if (answered != 4 * int(state.iterations()))
        state.SkipWithError("not every request was answered");
    state.counters["body_MiB"] = double(body.size()) / (1 << 20);
    state.counters["rss_before_MiB"] = before;
    state.counters["peak_rss_MiB"] = program.peakMiB();
    // Handed to main(), which judges it after the benchmarks have run.
    g_fourLargePeakMiB = program.peakMiB();
}
// One iteration is enough for a peak, and wall time is used because the work happens in other
// threads and another process.
BENCHMARK(BM_FourLargeRequests)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// With four threads, each runs runCalls() with its own client against the one shared server.
BENCHMARK(BM_LightRequest)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK(BM_ExpList)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK(BM_FullScanCalc)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FullScanCalcFromPictures)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Comes after Initialize(), which takes the benchmark's own flags from the command line, and
    // before any benchmark can touch g_server.
    if (!setUp()) {
        fprintf(stderr, "bench_localserver: the server could not be set up\n");
        return 1;
    }
    PeerReporter reporter({});
    reporter.addLimit("BM_StopIdleServer", 0.5,
                      "SIGTERM to an idle server program until the process has ended (mean of five)", true,
                      "stand-in stop on SIGTERM (wall)");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    // The large requests in flight share a budget of one 64 MiB body, the others wait unread; the
    // bound is ten such bodies (the body, its parsed JSON, the picture's text twice, the decoded
    // bytes and SQLite's copy of one request, the rest of the program, and room to spare).
    const std::string peakWhat = "stand-in peak memory, four 64 MiB requests at once";
    const double peakBound = 10 * 64;
    // Still negative when a command-line filter left the benchmark out, or when its server did not
    // start; that is recorded as not measured and not as a missed goal.
    if (g_fourLargePeakMiB < 0) {
        Verdicts::recordNotMeasured(peakWhat, "<= 640 MiB");
    } else {
        const bool met = g_fourLargePeakMiB <= peakBound;
        std::printf("%-44s %8.0f MiB  goal %6.0f MiB  %s\n", "peak memory, four 64 MiB requests",
                    g_fourLargePeakMiB, peakBound, met ? "met" : "MISSED");
        Verdicts::record(peakWhat, Verdicts::figure("%.0f MiB", g_fourLargePeakMiB), "<= 640 MiB", met);
    }
    benchmark::Shutdown();
    // The server is stopped before the delete, which also removes its temporary data folder.
    g_server->server->stop();
    delete g_server;
    return 0;
}
