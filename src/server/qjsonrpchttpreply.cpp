#include "qjsonrpchttpreply.h"

#include "jsonguard.h"
#include "replysizelimit.h"
#include "serverlog.h"
#include "trafficredaction.h"

#include <QJsonDocument>

namespace {

// The body as text up to its first NUL byte, as the error data of an unreadable answer.
QString bodyText(const QByteArray &body)
{
    const int nul = body.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? body : body.left(nul));
}

} // namespace

QJsonRpcHttpReply::QJsonRpcHttpReply(const QJsonRpcMessage &request, QNetworkReply *reply, QObject *parent)
    : QJsonRpcServiceReply(parent)
    , m_reply(reply)
{
    m_request = request;
    ReplySizeLimit::limit(reply, ReplySizeLimit::RpcReplyBytes);
    connect(reply, &QNetworkReply::finished, this, &QJsonRpcHttpReply::networkReplyFinished);
    connect(reply, &QNetworkReply::errorOccurred, this, &QJsonRpcHttpReply::networkReplyError);
    connect(reply, &QNetworkReply::uploadProgress, this, &QJsonRpcHttpReply::progress);
}

QJsonRpcHttpReply::~QJsonRpcHttpReply()
{
    abort();
}

void QJsonRpcHttpReply::abort()
{
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    disconnect(reply, nullptr, this, nullptr);
    if (reply->isRunning())
        reply->abort();
    reply->deleteLater();
}

void QJsonRpcHttpReply::progress(qint64 bytesSent, qint64 bytesTotal)
{
    Q_UNUSED(bytesSent)
    Q_UNUSED(bytesTotal)
    emit working();
}

void QJsonRpcHttpReply::networkReplyError(QNetworkReply::NetworkError code)
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply) {
        serverLog(QStringLiteral("QJsonRpcHttpReply::networkReplyError: invalid reply"));
        return;
    }
    if (code == QNetworkReply::NoError)
        return;
    if (ReplySizeLimit::exceeded(reply, ReplySizeLimit::RpcReplyBytes)) {
        // Stopped at the bound: what came so far is not read.
        const QString errorText = ReplySizeLimit::errorText(ReplySizeLimit::RpcReplyBytes);
        serverLog(QStringLiteral("Err: %1").arg(errorText));
        m_response = m_request.createErrorResponse(
            -32603, QStringLiteral("error with http request: %1").arg(errorText), errorText);
        return;
    }

    // A server may send a JSON-RPC error together with an HTTP error status.
    const QJsonRpcMessage message = QJsonRpcMessage::fromJson(reply->readAll());
    if (message.type() == QJsonRpcMessage::Response || message.type() == QJsonRpcMessage::Error) {
        m_response = message;
        emit messageReceived(m_response);
        return;
    }
    // The network layer's error text quotes the URL; its query never reaches a caller.
    const QString errorText = TrafficRedaction::stripUrl(reply->errorString(), reply->url());
    m_response = m_request.createErrorResponse(
        -32603, QStringLiteral("error with http request: %1 (%2)").arg(int(code)).arg(errorText), errorText);
}

void QJsonRpcHttpReply::networkReplyFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply) {
        serverLog(QStringLiteral("QJsonRpcHttpReply::networkReplyFinished: invalid reply"));
        return;
    }

    if (reply->error() == QNetworkReply::NoError
        && ReplySizeLimit::exceeded(reply, ReplySizeLimit::RpcReplyBytes)) {
        // The whole body came before the watch had its turn: it is not read all the same.
        const QString errorText = ReplySizeLimit::errorText(ReplySizeLimit::RpcReplyBytes);
        serverLog(QStringLiteral("Err: %1").arg(errorText));
        m_response = m_request.createErrorResponse(
            -32603, QStringLiteral("error with http request: %1").arg(errorText), errorText);
    } else if (reply->error() == QNetworkReply::NoError) {
        const QByteArray body = reply->readAll();
        // A repeated key fails the answer as malformed text does (and would leak in Qt's parser).
        const QJsonDocument document = JsonGuard::parse(body);
        if (!document.isObject()) {
            m_response = m_request.createErrorResponse(
                -32700, QStringLiteral("unable to process incoming JSON data"), bodyText(body));
        } else {
            // Logged indented as the requests are, whatever layout the server chose.
            serverLogMessage(QStringLiteral("received: "),
                             TrafficRedaction::body(document.toJson(QJsonDocument::Indented)));
            const QJsonRpcMessage message = QJsonRpcMessage::fromObject(document.object());
            if (message.type() != QJsonRpcMessage::Response && message.type() != QJsonRpcMessage::Error) {
                // An object that answers nothing (no "result", no "error") is no response.
                m_response = m_request.createErrorResponse(
                    -32700, QStringLiteral("unable to process incoming JSON data"), bodyText(body));
            } else {
                emit messageReceived(message);
                if (m_request.type() == QJsonRpcMessage::Request && message.id() != m_request.id()) {
                    m_response = m_request.createErrorResponse(-32603, QStringLiteral("invalid response id"),
                                                               bodyText(body));
                } else {
                    m_response = message;
                }
            }
        }
    } else if (!m_response.isValid()) {
        // Normally set by networkReplyError already.
        const QString errorText = TrafficRedaction::stripUrl(reply->errorString(), reply->url());
        m_response = m_request.createErrorResponse(
            -32603,
            QStringLiteral("error with http request: %1 (%2)").arg(int(reply->error())).arg(errorText),
            errorText);
    }

    m_reply = nullptr;
    disconnect(reply, nullptr, this, nullptr);
    reply->deleteLater();
    emit finished();
}
