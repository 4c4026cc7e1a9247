/*
 * Posts each message to the endpoint and offers three ways to treat the answer: drop it, hand back
 * a reply object, or wait for it in a nested event loop. The blocking send is built on the
 * asynchronous one, so both share headers, logging and reply parsing. The endpoint is checked
 * before anything is posted: with an invalid one, a notification is just logged, sendMessage()
 * returns null and the blocking send returns an error response.
 */
#include "qjsonrpchttpclient.h"

#include "qjsonrpchttpreply.h"
#include "replysizelimit.h"
#include "serverlog.h"
#include "trafficredaction.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTimer>

QJsonRpcHttpClient::QJsonRpcHttpClient(QNetworkAccessManager *manager, QObject *parent)
    : QJsonRpcAbstractSocket(parent)
    , m_manager(manager)
{
    // A null manager is accepted: isValid() then stays false and nothing is posted. The same holds
    // once the manager is destroyed, because the QPointer clears itself.
    if (manager) {
        connect(manager, &QNetworkAccessManager::authenticationRequired, this,
                &QJsonRpcHttpClient::handleAuthenticationRequired);
        connect(manager, &QNetworkAccessManager::sslErrors, this, &QJsonRpcHttpClient::handleSslErrors);
    }
}

QJsonRpcHttpClient::~QJsonRpcHttpClient() = default;

void QJsonRpcHttpClient::setSslConfiguration(const QSslConfiguration &configuration)
{
    m_sslConfiguration = std::make_unique<QSslConfiguration>(configuration);
}

bool QJsonRpcHttpClient::isValid() const
{
    return m_manager && !m_endPoint.isEmpty() && m_endPoint.isValid();
}

QNetworkReply *QJsonRpcHttpClient::post(const QJsonRpcMessage &message)
{
    QNetworkRequest request(m_endPoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("Accept", "application/json-rpc");
    request.setTransferTimeout(m_transferTimeout);
    if (m_sslConfiguration && !m_sslConfiguration->isNull())
        request.setSslConfiguration(*m_sslConfiguration);

    const QByteArray body = message.toJson(true);
    // The log gets the redacted form, while the unaltered body is what gets posted.
    serverLogMessage(QStringLiteral("sending: "), TrafficRedaction::body(body));
    return m_manager->post(request, body);
}

void QJsonRpcHttpClient::notify(const QJsonRpcMessage &message)
{
    if (!isValid()) {
        serverLog(QStringLiteral("QJsonRpcHttpClient::notify: invalid endpoint specified"));
        return;
    }
    QNetworkReply *reply = post(message);
    ReplySizeLimit::limit(reply, ReplySizeLimit::RpcReplyBytes);
    // Nobody holds this reply, so it has to schedule its own deletion when it finishes.
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

QJsonRpcServiceReply *QJsonRpcHttpClient::sendMessage(const QJsonRpcMessage &message)
{
    if (!isValid()) {
        serverLog(QStringLiteral("QJsonRpcHttpClient::sendMessage: invalid endpoint specified"));
        return nullptr;
    }
    // The reply is made without a parent, so whoever called must delete or adopt it.
    auto *reply = new QJsonRpcHttpReply(message, post(message));
    connect(reply, &QJsonRpcHttpReply::messageReceived, this, &QJsonRpcHttpClient::messageReceived);
    return reply;
}

QJsonRpcMessage QJsonRpcHttpClient::sendMessageBlocking(const QJsonRpcMessage &message, int msecs)
{
    QJsonRpcServiceReply *reply = sendMessage(message);
    if (!reply)
        return message.createErrorResponse(-32603, QStringLiteral("invalid endpoint specified"));

    QTimer timer;
    timer.setSingleShot(true);
    timer.setInterval(msecs);
    QEventLoop loop;
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(reply, &QJsonRpcServiceReply::finished, &loop, &QEventLoop::quit);
    // Each upload progress restarts the full interval: with 60000 ms, progress at 50000 ms moves
    // the deadline to 110000 ms. Once the upload is over, nothing extends it further.
    connect(reply, &QJsonRpcServiceReply::working, &timer, qOverload<>(&QTimer::start));
    timer.start();
    // Other events are handled while this loop runs, so slots of the calling object may run before
    // this method returns.
    loop.exec();
    timer.stop();

    // The loop does not tell which signal ended it. A finished reply has set its response before
    // emitting finished(), so an invalid response means the timer won.
    QJsonRpcMessage response = reply->response();
    if (!response.isValid()) {
        serverLog(QStringLiteral("QJsonRpcHttpClient: request timed out after %1 ms, aborted").arg(msecs));
        // The request is cancelled: a late answer must not reach anyone.
        if (auto *httpReply = qobject_cast<QJsonRpcHttpReply *>(reply))
            httpReply->abort();
        response = message.createErrorResponse(-32100, QStringLiteral("request timed out"));
    }
    // The response was copied out above and outlives the reply object.
    delete reply;
    return response;
}

void QJsonRpcHttpClient::handleAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator)
{
    // No credentials are ever supplied: the login travels in the request body.
    Q_UNUSED(reply)
    Q_UNUSED(authenticator)
}

void QJsonRpcHttpClient::handleSslErrors(QNetworkReply *reply, const QList<QSslError> &errors)
{
    // The errors are recorded, never ignored: the request then fails with the TLS error.
    for (const QSslError &error : errors) {
        serverLog(QStringLiteral("TLS error for %1: %2")
                      .arg(reply ? TrafficRedaction::url(reply->url()) : QString(), error.errorString()));
    }
}
