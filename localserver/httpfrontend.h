#pragma once

#include <QString>

#include <memory>

class RpcDispatcher;
class ServerCore;

// The HTTP side: the JSON-RPC endpoint, scan and report downloads, the news feed, the update
// list, share links and the plain account pages. Runs its own worker threads.
class HttpFrontend
{
public:
    // The largest request body taken. The largest real request is an offline upload of ten
    // finger pictures: ten 8-bit pictures of the device's frame (370 x 285) stored as PNG and
    // carried in Base64 come to about 1.4 MB even when every pixel is noise (measured by
    // tst_rpcserver). 16 MiB leaves room for pictures ten times that size and bounds what one
    // client can make the server hold and parse.
    static constexpr int maxBodyBytes = 16 << 20;

    HttpFrontend(ServerCore &core, RpcDispatcher &dispatcher);
    ~HttpFrontend();

    // Binds and starts serving; returns the port in use (port 0 picks a free one), or -1.
    int start(const QString &address, int port);
    void stop();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
