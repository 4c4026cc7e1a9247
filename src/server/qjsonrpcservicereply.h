#pragma once

// The reply to one JSON-RPC message: holds the request and, once it is known, the response (a
// result or an error response). finished() ends every exchange, successful or not; working()
// reports progress of the request's upload so that a waiting caller can restart its time-out.

#include "qjsonrpcmessage.h"

#include <QObject>

class QJsonRpcServiceReply : public QObject
{
    Q_OBJECT

public:
    explicit QJsonRpcServiceReply(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    QJsonRpcMessage request() const { return m_request; }
    QJsonRpcMessage response() const { return m_response; }

signals:
    void finished();
    void working();

protected:
    QJsonRpcMessage m_request;
    QJsonRpcMessage m_response;
};
