/*
 * Sends requests through one JSON-RPC client and passes the answers on: asynchronous ones by
 * ready(), blocking ones as the return value. The client is made on first use with the server
 * address of that moment, and later address changes are forwarded to it.
 */
#include "remotecontentsource.h"

#include "networkmanager.h"
#include "qjsonrpchttpclient.h"
#include "serverlog.h"

#include <QTimer>

RemoteContentSource::RemoteContentSource(QObject *parent)
    : ContentSource(parent)
{
    connect(NetworkManager::instance(), &NetworkManager::urlsChanged, this, [this]() {
        // Without a client there is nothing to update, since client() reads the current address
        // when it makes one.
        if (m_client)
            m_client->setEndPoint(NetworkManager::instance()->remoteHostURL());
    });
    m_init = true;
}

QJsonRpcHttpClient *RemoteContentSource::client()
{
    if (!m_client) {
        m_client = new QJsonRpcHttpClient(NetworkManager::getManager(false), this);
        m_client->setEndPoint(NetworkManager::instance()->remoteHostURL());
    }
    return m_client;
}

RemoteContentSource::~RemoteContentSource()
{
    delete m_client;
}

void RemoteContentSource::setTransferTimeout(int msecs)
{
    client()->setTransferTimeout(msecs);
}

void RemoteContentSource::sendRequest(const QString &method, const QJsonObject &namedParameters)
{
    const QJsonRpcMessage message = createMessage(method, namedParameters);
    QJsonRpcServiceReply *reply = client()->sendMessage(message);
    if (!reply) {
        // Every asynchronous request ends in one ready(), also when it could not be sent.
        const QJsonRpcMessage error
            = message.createErrorResponse(-32603, QStringLiteral("invalid endpoint specified"));
        // Deferred to the event loop so that ready() does not fire inside sendRequest(), just as
        // with a network answer; the context object cancels it if this source is destroyed first.
        QTimer::singleShot(0, this, [this, error]() { emit ready(error); });
        return;
    }
    // The reply comes without a parent; adopting it means that a request still running is aborted
    // and freed along with this source.
    reply->setParent(this);
    connect(reply, &QJsonRpcServiceReply::finished, this, &RemoteContentSource::finished);
}

void RemoteContentSource::finished()
{
    auto *reply = qobject_cast<QJsonRpcServiceReply *>(sender());
    if (!reply) {
        serverLog(QStringLiteral("Invalid reply in finished."));
        return;
    }
    emit ready(reply->response());
    // The reply is still emitting finished() at this point, so it must not be deleted at once.
    reply->deleteLater();
}

QJsonRpcMessage RemoteContentSource::sendBlockingRequest(const QString &method,
                                                         const QJsonObject &namedParameters)
{
    return client()->sendMessageBlocking(createMessage(method, namedParameters), m_blockingTimeout);
}
