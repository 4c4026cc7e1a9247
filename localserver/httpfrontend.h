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
    HttpFrontend(ServerCore &core, RpcDispatcher &dispatcher);
    ~HttpFrontend();

    // Binds and starts serving; returns the port in use (port 0 picks a free one), or -1.
    int start(const QString &address, int port);
    void stop();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
