#include "httpfrontend.h"

#include "downloadservice.h"
#include "rpcdispatcher.h"
#include "servercore.h"

#include <httplib.h>

#include <QDebug>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>

#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

namespace {

constexpr int kWorkerThreads = 16;
// Connections waiting to be accepted. The library listens with a queue of 5, and a burst of
// clients beyond that (64 writers at once) sees an occasional reset; the accepting thread hands
// each connection to the workers at once, so a queue of several bursts of every worker's clients
// is ample.
constexpr int kListenBacklog = kWorkerThreads * 16;

void sleepFor(int ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// A reply that never completes: the connection closes after the headers.
void dropConnection(httplib::Response &res)
{
    res.set_content_provider(1, "application/json",
                             [](size_t, size_t, httplib::DataSink &) { return false; });
}

void send(httplib::Response &res, const DownloadService::Reply &reply)
{
    res.status = reply.status;
    res.set_content(reply.body.constData(), size_t(reply.body.size()), reply.contentType.constData());
}

// A reply whose Content-Length promises the whole body but whose connection closes after the
// first `keep` bytes, as a broken transfer would.
void sendTruncated(httplib::Response &res, const DownloadService::Reply &reply, int keep)
{
    res.status = reply.status;
    const QByteArray body = reply.body;
    const size_t cut = size_t(qMin(keep, body.size()));
    res.set_content_provider(size_t(body.size()), reply.contentType.constData(),
                             [body, cut](size_t offset, size_t, httplib::DataSink &sink) {
                                 if (offset >= cut)
                                     return false;
                                 sink.write(body.constData() + offset, cut - offset);
                                 return true;
                             });
}

// The local port of a socket, -1 when it is no TCP socket or listens.
int connectedLocalPort(int fd)
{
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0 || !S_ISSOCK(info.st_mode))
        return -1;
    int listening = 0;
    socklen_t size = sizeof listening;
    if (::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 || listening)
        return -1;
    sockaddr_storage address {};
    socklen_t length = sizeof address;
    if (::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return -1;
    if (address.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in &>(address).sin_port);
    if (address.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6 &>(address).sin6_port);
    return -1;
}

// Ends every client connection the server accepted on `port`. The HTTP library closes only its
// listening socket when stopped, and its workers keep serving an open connection until the client
// has been idle for the keep-alive time or a half-sent request times out: a minute in the worst
// case. A connection shut down here wakes its worker at once; a request being handled still
// finishes its work on the store, only its answer is lost. Accepted sockets are the only ones whose
// local port is the server's.
void shutDownConnections(int port)
{
    DIR *dir = ::opendir("/proc/self/fd");
    if (!dir)
        return;
    const int own = ::dirfd(dir);
    while (const dirent *entry = ::readdir(dir)) {
        char *end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0' || fd == own)
            continue;
        if (connectedLocalPort(int(fd)) == port)
            ::shutdown(int(fd), SHUT_RDWR);
    }
    ::closedir(dir);
}

// Listens again with a longer queue on a socket that listens already; false when `fd` is no
// listening socket or the call fails.
bool widenListenQueue(int fd, int backlog)
{
    int listening = 0;
    socklen_t size = sizeof listening;
    if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 || !listening)
        return false;
    return ::listen(fd, backlog) == 0;
}

QString param(const httplib::Request &req, const char *key)
{
    return req.has_param(key) ? QString::fromUtf8(req.get_param_value(key).c_str()) : QString();
}

} // namespace

struct HttpFrontend::Private
{
    Private(ServerCore &c, RpcDispatcher &d)
        : core(c)
        , dispatcher(d)
        , downloads(c)
    {
    }

    // The body bytes that large requests may hold at once. A request takes its share before its body
    // is read, so a waiting client's body stays in its socket, and gives it back when answered.
    class BodyBudget
    {
    public:
        explicit BodyBudget(qint64 total)
            : m_available(total)
        {
        }

        // False when the server stops first.
        bool acquire(qint64 bytes)
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_changed.wait(lock, [&] { return m_stopping || m_available >= bytes; });
            if (m_stopping)
                return false;
            m_available -= bytes;
            return true;
        }
        void release(qint64 bytes)
        {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_available += bytes;
            }
            m_changed.notify_all();
        }
        void stop()
        {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_stopping = true;
            }
            m_changed.notify_all();
        }

    private:
        std::mutex m_mutex;
        std::condition_variable m_changed;
        qint64 m_available;
        bool m_stopping = false;
    };

    // Applies a configured download fault; true when the reply was replaced.
    bool applyFault(const QString &name, httplib::Response &res, std::optional<int> *truncateAt = nullptr)
    {
        const Fault fault = core.faults().faultFor(name);
        if (truncateAt)
            *truncateAt = fault.truncateAt;
        sleepFor(fault.delayMs);
        if (fault.drop) {
            dropConnection(res);
            return true;
        }
        if (fault.httpStatus) {
            res.status = *fault.httpStatus;
            res.set_content("Injected fault", "text/plain");
            return true;
        }
        return false;
    }

    void setupRoutes();

    ServerCore &core;
    RpcDispatcher &dispatcher;
    DownloadService downloads;
    BodyBudget budget { HttpFrontend::maxBodyBytes };
    httplib::Server server;
    std::thread thread;
    int port = -1;
    // The socket the library made last for listening (its socket options hook sees it).
    int listenSocket = -1;
};

void HttpFrontend::Private::setupRoutes()
{
    server.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    // The port is this server's alone. The library's own options would share it (SO_REUSEPORT):
    // a second server started on another data folder and the same port then listened beside this
    // one, the kernel handed each new connection to either, and a program signed in here had
    // some of its requests answered from the other server's accounts ("wrong password" from a
    // demo account made there with another password). SO_REUSEADDR alone still lets a restarted
    // server take its port back while old connections linger, but a port in use is refused.
    // The socket is kept so that its listen queue can be widened.
    server.set_socket_options([this](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listenSocket = sock;
    });
    server.set_payload_max_length(size_t(HttpFrontend::maxBodyBytes));
    // Answers are small and go out in pieces; without this every reply waits for a delayed ACK.
    server.set_tcp_nodelay(true);
    server.set_keep_alive_max_count(1000);
    server.set_keep_alive_timeout(core.options().keepAliveSeconds);
    server.set_read_timeout(60);

    // Replies go out uncompressed whatever the client accepts: the client streams downloads to
    // disk and reports progress against the plain Content-Length. The request object handed to
    // this hook is the server's own, so dropping the header here is sound.
    server.set_pre_routing_handler([](const httplib::Request &req, httplib::Response &) {
        const_cast<httplib::Request &>(req).headers.erase("Accept-Encoding");
        return httplib::Server::HandlerResponse::Unhandled;
    });

    // Errors the HTTP layer raises itself (too large, bad request line) still answer JSON-RPC on
    // the JSON-RPC endpoint, so a client sees a protocol error rather than an empty body.
    server.set_error_handler([](const httplib::Request &req, httplib::Response &res) {
        if (!res.body.empty())
            return;
        if (req.path == "/nuvo/rpc.php" || res.status == 413) {
            const QByteArray body = RpcDispatcher::errorResponse(
                QJsonValue::Null, -32600, QStringLiteral("Invalid Request (HTTP %1)").arg(res.status));
            res.set_content(body.constData(), size_t(body.size()), "application/json");
        } else {
            res.set_content("Not found", "text/plain");
        }
    });
    server.set_exception_handler([](const httplib::Request &, httplib::Response &res, std::exception_ptr) {
        const QByteArray body
            = RpcDispatcher::errorResponse(QJsonValue::Null, -32603, QStringLiteral("Internal error"));
        res.status = 500;
        res.set_content(body.constData(), size_t(body.size()), "application/json");
    });

    server.Post(
        "/nuvo/rpc.php",
        [this](const httplib::Request &req, httplib::Response &res, const httplib::ContentReader &reader) {
            // The declared length is checked against the bound by the reader; a body without one
            // (chunked) may be as long as the bound.
            qint64 declared = HttpFrontend::maxBodyBytes;
            if (req.has_header("Content-Length")) {
                const std::string text = req.get_header_value("Content-Length");
                char *end = nullptr;
                const unsigned long long length = std::strtoull(text.c_str(), &end, 10);
                if (end != text.c_str() && length <= unsigned(HttpFrontend::maxBodyBytes))
                    declared = qint64(length);
            }
            const qint64 share = declared >= HttpFrontend::largeBodyBytes ? declared : 0;
            if (share > 0 && !budget.acquire(share)) {
                dropConnection(res);
                return;
            }
            struct Release
            {
                BodyBudget &budget;
                qint64 share;
                ~Release()
                {
                    if (share > 0)
                        budget.release(share);
                }
            } release { budget, share };
            // One buffer of the declared size, filled in place: no growing copies of a large body.
            QByteArray body;
            body.reserve(int(qMin<qint64>(declared, HttpFrontend::maxBodyBytes)));
            const bool read = reader([&body](const char *data, size_t length) {
                if (qint64(body.size()) + qint64(length) > HttpFrontend::maxBodyBytes)
                    return false;
                body.append(data, int(length));
                return true;
            });
            if (!read) {
                // The reader has set the status of a body over the bound (413); the error handler
                // answers it. Any other failure is a broken connection.
                if (res.status < 400)
                    res.status = 400;
                return;
            }
            const RpcDispatcher::Outcome outcome = dispatcher.handle(body);
            body = QByteArray();
            sleepFor(outcome.delayMs);
            if (outcome.drop) {
                dropConnection(res);
                return;
            }
            res.status = outcome.httpStatus;
            res.set_content(outcome.body.constData(), size_t(outcome.body.size()), "application/json");
        });
    server.Get("/nuvo/expget.php", [this](const httplib::Request &req, httplib::Response &res) {
        std::optional<int> truncateAt;
        if (applyFault(QStringLiteral("expget"), res, &truncateAt))
            return;
        const DownloadService::Reply reply
            = downloads.scanFile(param(req, "login"), param(req, "pass"), param(req, "expid"));
        if (truncateAt && reply.status == 200)
            sendTruncated(res, reply, *truncateAt);
        else
            send(res, reply);
    });
    server.Get("/nuvo/expreport.php", [this](const httplib::Request &req, httplib::Response &res) {
        if (!applyFault(QStringLiteral("expreport"), res))
            send(res,
                 downloads.report(param(req, "login"), param(req, "pass"), param(req, "expid"),
                                  param(req, "type")));
    });
    server.Get("/news/feed.xml", [this](const httplib::Request &, httplib::Response &res) {
        if (!applyFault(QStringLiteral("news"), res))
            send(res, downloads.newsFeed());
    });
    server.Get("/update/list", [this](const httplib::Request &, httplib::Response &res) {
        if (!applyFault(QStringLiteral("update"), res))
            send(res, downloads.updateList());
    });
    server.Get(R"(/share/([A-Za-z0-9]{1,64}))", [this](const httplib::Request &req, httplib::Response &res) {
        if (!applyFault(QStringLiteral("share"), res))
            send(res, downloads.share(QString::fromStdString(req.matches[1])));
    });
    server.Get(R"(/images/product(\d{1,3})\.png)",
               [this](const httplib::Request &req, httplib::Response &res) {
                   send(res, downloads.productImage(QString::fromStdString(req.matches[1]).toInt()));
               });
    server.Get(R"(/(|account/.*|help/.*|products/.*|news/.*))",
               [](const httplib::Request &, httplib::Response &res) {
                   res.set_content(
                       "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Lumetra</title></head>"
                       "<body><p>Lumetra local server.</p></body></html>",
                       "text/html; charset=utf-8");
               });
}

HttpFrontend::HttpFrontend(ServerCore &core, RpcDispatcher &dispatcher)
    : d(std::make_unique<Private>(core, dispatcher))
{
    d->setupRoutes();
}

HttpFrontend::~HttpFrontend()
{
    stop();
}

int HttpFrontend::start(const QString &address, int port)
{
    const std::string host = address.toStdString();
    int bound = -1;
    if (port == 0) {
        bound = d->server.bind_to_any_port(host);
    } else if (d->server.bind_to_port(host, port)) {
        bound = port;
    }
    if (bound <= 0)
        return -1;
    // The library listens with its own small queue; listening again on the bound socket widens it.
    if (!widenListenQueue(d->listenSocket, kListenBacklog))
        qWarning("lumetra-server: the HTTP listen queue keeps the library's length");
    d->port = bound;
    d->thread = std::thread([this] { d->server.listen_after_bind(); });
    // A stop before the loop runs would find nothing to stop and then wait for it forever.
    while (!d->server.is_running())
        std::this_thread::yield();
    return bound;
}

void HttpFrontend::stop()
{
    if (d->thread.joinable()) {
        // No new connections first, then the open ones end, then the workers are joined.
        d->budget.stop();
        d->server.stop();
        shutDownConnections(d->port);
        d->thread.join();
    }
}
