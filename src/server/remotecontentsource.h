#pragma once

// The content source that talks to the account server over HTTP. Its client follows every change
// of the server address (NetworkManager::urlsChanged). Blocking requests wait at most 60000 ms
// of inactivity; asynchronous ones end in exactly one ready().

#include "contentsource.h"

class QJsonRpcHttpClient;

class RemoteContentSource : public ContentSource
{
    Q_OBJECT

public:
    static constexpr int BlockingTimeout = 60000;

    explicit RemoteContentSource(QObject *parent = nullptr);
    ~RemoteContentSource() override;

    // Made on first use: its network manager loads the bearer plugins, which nothing before the
    // first request needs.
    QJsonRpcHttpClient *client();
    // Tests shorten the blocking time-out; the program keeps the default.
    void setBlockingTimeout(int msecs) { m_blockingTimeout = msecs; }
    // A stalled asynchronous request ends in an error reply after this time.
    void setTransferTimeout(int msecs);

public slots:
    void sendRequest(const QString &method, const QJsonObject &namedParameters) override;
    QJsonRpcMessage sendBlockingRequest(const QString &method, const QJsonObject &namedParameters) override;

private slots:
    void finished();

private:
    QJsonRpcHttpClient *m_client = nullptr;
    int m_blockingTimeout = BlockingTimeout;
};
