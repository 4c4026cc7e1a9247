#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QTimer>

class AccountStore;
class QWebSocket;
class QWebSocketServer;

// The WebSocket relay between a device-side peer (which names its chip id in the "device" query
// item) and client peers. Every peer proves its account with "logindata" in the connection
// query; lists, parameters and frames never cross accounts.
// Frames are UTF-8 JSON objects of bounded size (RelayFrame). A read or write forwarded to a
// device waits for its answer at most pendingTimeout(); after that, or when either peer leaves,
// it is forgotten, so a device that never answers cannot make the relay grow. A client's next
// request also forgets its earlier ones.
class RelayServer : public QObject
{
    Q_OBJECT

public:
    RelayServer(AccountStore &accounts, QObject *parent = nullptr);
    ~RelayServer() override;

    // Returns the port in use (0 picks a free one), or -1.
    int listen(const QString &address, int port);
    void close();
    int port() const;

    // As long as the relay transport waits for an answer.
    static constexpr int defaultPendingTimeoutMs = 10000;
    void setPendingTimeout(int msecs);
    int pendingTimeout() const { return m_pendingTimeoutMs; }
    // Forwarded requests still waiting for their device's answer.
    int pendingCount() const { return m_pending.size(); }

private:
    struct Peer
    {
        qint64 account = 0;
        QString login;
        QString deviceId; // empty for client peers
        QJsonObject params;
    };
    struct Pending
    {
        QPointer<QWebSocket> client;
        QWebSocket *device = nullptr; // only this device may answer
        QElapsedTimer age;
    };

    void onNewConnection();
    void onTextMessage(QWebSocket *socket, const QString &message);
    void onDisconnected(QWebSocket *socket);
    void handleClient(QWebSocket *socket, const Peer &peer, const QJsonObject &frame);
    void handleDevice(QWebSocket *device, const QJsonObject &frame);
    QWebSocket *deviceSocket(qint64 account, const QString &deviceId) const;
    static void sendFrame(QWebSocket *socket, const QJsonObject &frame);
    static QJsonObject paramsFromQuery(const QString &query);
    void prunePending();
    void forgetPending(QWebSocket *peer);
    void dropPendingOf(QWebSocket *client);

    AccountStore &m_accounts;
    QWebSocketServer *m_server;
    QHash<QWebSocket *, Peer> m_peers;
    QHash<qint64, Pending> m_pending;
    qint64 m_nextResource = 1;
    int m_pendingTimeoutMs = defaultPendingTimeoutMs;
    QTimer m_pruneTimer;
};
