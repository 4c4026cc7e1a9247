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
    // The largest request body taken: the contract asks for at least 64 MiB. An offline upload of
    // ten pictures from a large device, or a long report shared as a PDF, can pass 16 MiB.
    static constexpr int maxBodyBytes = 64 << 20;
    // Bodies from this size on are read and handled one budget at a time: together the large
    // requests in flight hold at most maxBodyBytes of body, so a few clients uploading at once
    // cannot make the server hold several copies of 64 MiB each. Smaller bodies never wait.
    static constexpr int largeBodyBytes = 1 << 20;

    HttpFrontend(ServerCore &core, RpcDispatcher &dispatcher);
    ~HttpFrontend();

    // Binds and starts serving; returns the port in use (port 0 picks a free one), or -1.
    int start(const QString &address, int port);
    void stop();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
