#pragma once

// The transport interface of JSON-RPC messages. A transport sends a message and gives back a
// reply object (asynchronous), waits for the answer (blocking, in a nested event loop), or sends
// a notification that gets no answer. Every answer that arrives is also announced by
// messageReceived().

#include "qjsonrpcmessage.h"
#include "qjsonrpcservicereply.h"

#include <QObject>
#include <QVariantList>

class QJsonRpcAbstractSocket : public QObject
{
    Q_OBJECT

public:
    explicit QJsonRpcAbstractSocket(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    static constexpr int DefaultRequestTimeout = 60000;

    virtual bool isValid() const = 0;

public slots:
    virtual void notify(const QJsonRpcMessage &message) = 0;
    virtual QJsonRpcMessage sendMessageBlocking(const QJsonRpcMessage &message,
                                                int msecs = DefaultRequestTimeout)
        = 0;
    virtual QJsonRpcServiceReply *sendMessage(const QJsonRpcMessage &message) = 0;

    // Positional-parameter conveniences; the program's own requests use named parameters.
    virtual QJsonRpcMessage invokeRemoteMethodBlocking(const QString &method, int msecs,
                                                       const QVariantList &arguments);
    virtual QJsonRpcMessage invokeRemoteMethodBlocking(const QString &method, const QVariantList &arguments);
    virtual QJsonRpcServiceReply *invokeRemoteMethod(const QString &method, const QVariantList &arguments);

signals:
    void messageReceived(const QJsonRpcMessage &message);
};
