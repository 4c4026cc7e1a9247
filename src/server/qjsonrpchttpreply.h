#pragma once

// The reply to one JSON-RPC message posted over HTTP. It owns nothing of the network layer: the
// QNetworkReply belongs to the access manager and is scheduled for deletion here once it is done
// (or aborted when this reply goes away first, so an abandoned request never keeps running).

#include "qjsonrpcservicereply.h"

#include <QNetworkReply>
#include <QPointer>

class QJsonRpcHttpReply : public QJsonRpcServiceReply
{
    Q_OBJECT

public:
    QJsonRpcHttpReply(const QJsonRpcMessage &request, QNetworkReply *reply, QObject *parent = nullptr);
    ~QJsonRpcHttpReply() override;

    // Stops the HTTP request; the reply then emits nothing more.
    void abort();

signals:
    void messageReceived(const QJsonRpcMessage &message);

private slots:
    void networkReplyFinished();
    void networkReplyError(QNetworkReply::NetworkError code);
    void progress(qint64 bytesSent, qint64 bytesTotal);

private:
    QPointer<QNetworkReply> m_reply;
};
