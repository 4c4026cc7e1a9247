/*
 * Runs a real HTTP server on the loopback address so that client code can be tested against chosen
 * answers, including slow, cut-off and chunked ones. A listening thread passes each GET or POST to
 * serve(), which records the request, asks the current handler for an answer and sends it in the
 * mode the answer names. Handlers therefore run outside the test's thread, and the state both
 * sides use is guarded by a mutex or atomic. Destruction wakes sleeping answers before it joins
 * the thread. Further helpers build JSON-RPC replies, set up the application's settings and read
 * its log.
 */
#include "testhttpserver.h"

#include "appconfig.h"
#include "debuglogger.h"
#include "networkmanager.h"

#include <QFile>
#include <QJsonDocument>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// A body that is not a JSON object gives an empty object, so value() lookups on it yield undefined
// values.
QJsonObject RecordedRequest::json() const
{
    return QJsonDocument::fromJson(body).object();
}

// The mutex guards stopping, handler and requests. The port is set before the thread starts and
// not changed afterwards, so it is read without the lock.
struct TestHttpServer::Private
{
    httplib::Server server;
    std::thread thread;
    int port = 0;
    mutable std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    Handler handler;
    QList<RecordedRequest> requests;
    // Counts answers given up because the server stopped during the initial delay or between the
    // pieces of a paced body.
    std::atomic<int> abandoned { 0 };
    std::atomic<int> written { 0 };

    // Sleeps unless the server stops first; false when it stops.
    bool pause(int ms)
    {
        std::unique_lock<std::mutex> lock(mutex);
        // wait_for returns the value of stopping, hence the negation. The predicate ignores
        // spurious wake-ups and returns at once if the stop came earlier; the mutex is free during
        // the wait, so other requests go on.
        return !stopped.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping; });
    }

    void serve(const httplib::Request &req, httplib::Response &res)
    {
        RecordedRequest recorded;
        recorded.method = QByteArray::fromStdString(req.method);
        recorded.path = QByteArray::fromStdString(req.path);
        for (const auto &param : req.params)
            recorded.query.insert(QString::fromStdString(param.first), QString::fromStdString(param.second));
        // Names are stored in lower case so that a test can look them up however the client wrote
        // them.
        for (const auto &header : req.headers)
            recorded.headers.insert(QByteArray::fromStdString(header.first).toLower(),
                                    QByteArray::fromStdString(header.second));
        recorded.body = QByteArray::fromStdString(req.body);
        Handler current;
        {
            std::lock_guard<std::mutex> lock(mutex);
            requests.append(recorded);
            // The handler is copied and then called without the lock, so it may itself call
            // requests() or setHandler() without a deadlock. Its own request is already in the
            // list by then.
            current = handler;
        }
        HttpAnswer answer = current ? current(recorded) : HttpAnswer { 404, "no handler" };
        if (answer.delayMs > 0 && !pause(answer.delayMs)) {
            ++abandoned;
            return;
        }
        res.status = answer.status;
        const std::string type = answer.contentType.toStdString();
        // The content providers below run after serve() has returned, so they share ownership of
        // the body instead of pointing at a local.
        const auto body = std::make_shared<std::string>(answer.body.toStdString());
        // A piece has at least one byte, since a size of 0 would never move the offset forward.
        const size_t chunk = size_t(qMax(1, answer.chunkSize));
        const int chunkDelay = answer.chunkDelayMs;
        switch (answer.mode) {
        case HttpAnswer::Whole:
            res.set_content(*body, type);
            break;
        case HttpAnswer::Truncated:
            // Announces the whole length, sends half and closes the connection.
            res.set_content_provider(body->size(), type,
                                     [body](size_t offset, size_t, httplib::DataSink &sink) {
                                         if (offset == 0) {
                                             sink.write(body->data(), body->size() / 2);
                                             return true;
                                         }
                                         // The next call comes with the offset moved on, and false
                                         // ends the transfer: of 10 announced bytes the client
                                         // gets 5.
                                         return false;
                                     });
            break;
        case HttpAnswer::ChunkedNoLength:
            res.set_chunked_content_provider(
                type, [this, body, chunk, chunkDelay](size_t offset, httplib::DataSink &sink) {
                    // The client is told no length, so done() must mark the end. A body of 10
                    // bytes in pieces of 4 goes out as 4, 4 and 2, and a fourth call finishes it.
                    if (offset >= body->size()) {
                        sink.done();
                        return true;
                    }
                    if (chunkDelay > 0 && !pause(chunkDelay))
                        return false;
                    sink.write(body->data() + offset, qMin(chunk, body->size() - offset));
                    return true;
                });
            break;
        case HttpAnswer::Paced:
            res.set_content_provider(
                body->size(), type,
                [this, body, chunk, chunkDelay](size_t offset, size_t length, httplib::DataSink &sink) {
                    if (chunkDelay > 0 && !pause(chunkDelay)) {
                        ++abandoned;
                        return false;
                    }
                    // The length passed in is what remains of the announced size, so the last
                    // piece is cut to fit and no done() is needed.
                    sink.write(body->data() + offset, qMin(chunk, length));
                    return true;
                });
            break;
        }
    }
};

TestHttpServer::TestHttpServer()
    : d(new Private)
{
    auto serve = [this](const httplib::Request &req, httplib::Response &res) { d->serve(req, res); };
    // Every path leads to the same function, but only for these methods; a PUT or DELETE is
    // neither recorded nor passed to the handler.
    d->server.Get(".*", serve);
    d->server.Post(".*", serve);
    // Called once a reply has gone out (or its connection was found gone), after the handler.
    d->server.set_logger([this](const httplib::Request &, const httplib::Response &) { ++d->written; });
    // Binding happens before the thread starts, so port() and baseUrl() are usable as soon as the
    // constructor returns.
    d->port = d->server.bind_to_any_port("127.0.0.1");
    d->thread = std::thread([this] { d->server.listen_after_bind(); });
}

TestHttpServer::~TestHttpServer()
{
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        // Set under the lock so that a pause() about to sleep cannot miss it. Without the wake-up,
        // the join below would have to wait for long delays to run out.
        d->stopping = true;
    }
    d->stopped.notify_all();
    d->server.stop();
    d->thread.join();
}

int TestHttpServer::port() const
{
    return d->port;
}

QString TestHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(d->port);
}

void TestHttpServer::setHandler(Handler handler)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // A request that has already copied the old handler still finishes with it.
    d->handler = std::move(handler);
}

QList<RecordedRequest> TestHttpServer::requests() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->requests;
}

void TestHttpServer::clearRequests()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // The two answer counters are not reset here.
    d->requests.clear();
}

int TestHttpServer::abandonedAnswers() const
{
    return d->abandoned;
}

int TestHttpServer::writtenAnswers() const
{
    // The count rises on the server's side after sending, so a client may hold the full reply
    // slightly before it is counted.
    return d->written;
}

HttpAnswer TestHttpServer::rpcResult(const RecordedRequest &request, const QJsonValue &result)
{
    QJsonObject answer;
    answer.insert(QStringLiteral("jsonrpc"), QStringLiteral("2.0"));
    // The client's id is echoed so that it can match the reply; if the request had none, inserting
    // an undefined value leaves the key out.
    answer.insert(QStringLiteral("id"), request.json().value(QStringLiteral("id")));
    answer.insert(QStringLiteral("result"), result);
    HttpAnswer http;
    http.body = QJsonDocument(answer).toJson(QJsonDocument::Compact);
    return http;
}

HttpAnswer TestHttpServer::rpcError(const RecordedRequest &request, int code, const QString &message)
{
    QJsonObject error;
    error.insert(QStringLiteral("code"), code);
    error.insert(QStringLiteral("message"), message);
    QJsonObject answer;
    answer.insert(QStringLiteral("jsonrpc"), QStringLiteral("2.0"));
    answer.insert(QStringLiteral("id"), request.json().value(QStringLiteral("id")));
    answer.insert(QStringLiteral("error"), error);
    // The HTTP status keeps its default, so the failure is reported in the body alone.
    HttpAnswer http;
    http.body = QJsonDocument(answer).toJson(QJsonDocument::Compact);
    return http;
}

void initServerTestEnvironment(const QString &folder, const QString &serverUrl)
{
    // These instances are shared by the whole process, so the settings stay in force for later
    // tests until they are set again.
    AppConfig::instance()->load(folder + QStringLiteral("/config.ini"));
    AppConfig::instance()->setValue(QStringLiteral("server/address"), serverUrl);
    DebugLogger::instance()->setLogPath(folder + QStringLiteral("/logs"));
    NetworkManager::instance()->setCountry(QStringLiteral("en"));
}

QString serverTestLog()
{
    QFile file(DebugLogger::instance()->getLogName());
    // A log that cannot be opened looks the same to the caller as an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}
