/*
 * Builds a request from a method name and positional arguments and hands it to the transport's own
 * send methods, so a transport gets these forms by implementing sendMessage() and
 * sendMessageBlocking() alone.
 */
#include "qjsonrpcabstractsocket.h"

#include <QJsonArray>

QJsonRpcMessage QJsonRpcAbstractSocket::invokeRemoteMethodBlocking(const QString &method, int msecs,
                                                                   const QVariantList &arguments)
{
    return sendMessageBlocking(QJsonRpcMessage::createRequest(method, QJsonArray::fromVariantList(arguments)),
                               msecs);
}

QJsonRpcMessage QJsonRpcAbstractSocket::invokeRemoteMethodBlocking(const QString &method,
                                                                   const QVariantList &arguments)
{
    // Goes through the overload above, so a transport that overrides that one changes this form
    // too.
    return invokeRemoteMethodBlocking(method, DefaultRequestTimeout, arguments);
}

QJsonRpcServiceReply *QJsonRpcAbstractSocket::invokeRemoteMethod(const QString &method,
                                                                 const QVariantList &arguments)
{
    return sendMessage(QJsonRpcMessage::createRequest(method, QJsonArray::fromVariantList(arguments)));
}
