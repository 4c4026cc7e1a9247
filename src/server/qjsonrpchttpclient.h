#pragma once

// Carries JSON-RPC 2.0 messages over HTTP: each message is one POST to the endpoint and the
// answer of that POST is its response. Transport failures come back as JSON-RPC error responses
// (-32700 unreadable answer, -32603 HTTP failure or wrong id, -32100 time-out), never as
// anything else.
//
// GUI thread only. The blocking send runs a nested event loop with an inactivity time-out that
// upload progress restarts; a request that times out is aborted, so its late answer can never
// be taken for another's. TLS errors are never ignored: the request fails.

#include "qjsonrpcabstractsocket.h"

#include <QAuthenticator>
#include <QNetworkReply>
#include <QPointer>
#include <QSslConfiguration>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;

class QJsonRpcHttpClient : public QJsonRpcAbstractSocket
{
    Q_OBJECT

public:
    QJsonRpcHttpClient(QNetworkAccessManager *manager, QObject *parent = nullptr);
    ~QJsonRpcHttpClient() override;

    void setEndPoint(const QUrl &endPoint) { m_endPoint = endPoint; }
    QUrl endPoint() const { return m_endPoint; }
    void setSslConfiguration(const QSslConfiguration &configuration);
    // A request whose transfer stalls this long ends in an error response, so that every request
    // gets its one answer and a list waiting behind it is not frozen; 0 waits for ever.
    static constexpr int DefaultTransferTimeout = 60000;
    void setTransferTimeout(int msecs) { m_transferTimeout = msecs; }
    int transferTimeout() const { return m_transferTimeout; }

    bool isValid() const override;

public slots:
    void notify(const QJsonRpcMessage &message) override;
    QJsonRpcMessage sendMessageBlocking(const QJsonRpcMessage &message,
                                        int msecs = DefaultRequestTimeout) override;
    QJsonRpcServiceReply *sendMessage(const QJsonRpcMessage &message) override;

protected slots:
    void handleAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator);
    void handleSslErrors(QNetworkReply *reply, const QList<QSslError> &errors);

private:
    QNetworkReply *post(const QJsonRpcMessage &message);

    QUrl m_endPoint;
    QPointer<QNetworkAccessManager> m_manager;
    // Made only when set: a QSslConfiguration loads the TLS library and the system certificates,
    // which a plain http server never needs, least of all before the first dialog shows.
    std::unique_ptr<QSslConfiguration> m_sslConfiguration;
    int m_transferTimeout = DefaultTransferTimeout;
};
