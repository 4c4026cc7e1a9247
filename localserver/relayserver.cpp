/*
 * Accepts WebSocket connections, checks their login and passes JSON frames between the client and
 * device sockets of an account. A socket enters m_peers once its login is accepted, and whether
 * its device id is empty decides which handler gets its frames. A client's "send" is filed in
 * m_pending under a new resource id, and the device's answer must bring that id back to reach the
 * client. The timer and the clean-up methods remove entries whose answer is no longer wanted.
 */
#include "relayserver.h"

#include "accountstore.h"
#include "jsoninteger.h"
#include "relayframe.h"

#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketServer>

RelayServer::RelayServer(AccountStore &accounts, QObject *parent)
    : QObject(parent)
    , m_accounts(accounts)
    , m_server(new QWebSocketServer(QStringLiteral("lumetra-relay"), QWebSocketServer::NonSecureMode, this))
{
    connect(m_server, &QWebSocketServer::newConnection, this, &RelayServer::onNewConnection);
    connect(&m_pruneTimer, &QTimer::timeout, this, &RelayServer::prunePending);
    // This sets the timer's interval but does not start it; a forwarded "send" does.
    setPendingTimeout(defaultPendingTimeoutMs);
}

void RelayServer::setPendingTimeout(int msecs)
{
    // Kept at 1 ms or more, because a QTimer with interval 0 fires on each pass of the event loop.
    m_pendingTimeoutMs = qMax(1, msecs);
    // Requests live between one and two time-outs at most.
    m_pruneTimer.setInterval(m_pendingTimeoutMs);
}

void RelayServer::prunePending()
{
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        // With the default 10000, a request sent 1 ms after a tick is 9999 ms old at the next one
        // and stays until the tick after, at about 20 seconds. The client pointer turns null by
        // itself once its socket is destroyed.
        if (it->age.hasExpired(m_pendingTimeoutMs) || !it->client)
            it = m_pending.erase(it);
        else
            ++it;
    }
    if (m_pending.isEmpty())
        m_pruneTimer.stop();
}

void RelayServer::dropPendingOf(QWebSocket *client)
{
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it->client == client)
            it = m_pending.erase(it);
        else
            ++it;
    }
}

// Matches both roles, unlike dropPendingOf, which looks at the asking side alone. Pending::device
// is a plain pointer, so its entries must go before the socket is deleted, or a later socket at
// the same address could pass for it.
void RelayServer::forgetPending(QWebSocket *peer)
{
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it->device == peer || it->client == peer)
            it = m_pending.erase(it);
        else
            ++it;
    }
}

RelayServer::~RelayServer()
{
    // Drops the sockets while the members their handlers use still exist.
    close();
}

int RelayServer::listen(const QString &address, int port)
{
    if (!m_server->listen(QHostAddress(address), quint16(port)))
        return -1;
    // Read back from the server, since a wanted port of 0 is not the one it ends up on.
    return m_server->serverPort();
}

int RelayServer::port() const
{
    return m_server->isListening() ? m_server->serverPort() : -1;
}

void RelayServer::close()
{
    m_server->close();
    // The keys are copied and the maps emptied first, and each socket is disconnected from this
    // object before abort(), so its closing cannot call onDisconnected while the loop runs.
    const auto sockets = m_peers.keys();
    m_peers.clear();
    m_pending.clear();
    m_pruneTimer.stop();
    for (QWebSocket *socket : sockets) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

QJsonObject RelayServer::paramsFromQuery(const QString &query)
{
    const QUrlQuery q(query);
    QJsonObject params;
    const QString process = q.queryItemValue(QStringLiteral("processImage"));
    // Any text but "true" counts as false, while a missing or empty item leaves the key out.
    if (!process.isEmpty())
        params.insert(QStringLiteral("processImage"), process == QLatin1String("true"));
    for (const QString &key :
         { QStringLiteral("processImageBrightness"), QStringLiteral("processImageContrast"),
           QStringLiteral("processImageLowIntencity") }) {
        bool ok = false;
        const int v = q.queryItemValue(key).toInt(&ok);
        // A missing item or one such as "abc" fails toInt and is left out, rather than stored as
        // 0.
        if (ok)
            params.insert(key, v);
    }
    return params;
}

void RelayServer::onNewConnection()
{
    while (QWebSocket *socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        // A message may be split over several frames, so both the whole and its parts are bounded.
        socket->setMaxAllowedIncomingMessageSize(RelayFrame::maxBytes);
        socket->setMaxAllowedIncomingFrameSize(RelayFrame::maxBytes);
        const QUrlQuery query(socket->requestUrl());
        const AuthResult auth
            = m_accounts.authenticate(query.queryItemValue(QStringLiteral("logindata"), QUrl::FullyDecoded));
        // A check that failed gets another close code than a refused login below, so the other
        // side can tell a server problem from a wrong login.
        if (auth.code == AuthResult::CheckFailed) {
            socket->close(QWebSocketProtocol::CloseCodeBadOperation,
                          QStringLiteral("the login could not be checked"));
            socket->deleteLater();
            continue;
        }
        if (auth.code != 0) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("login required"));
            socket->deleteLater();
            continue;
        }
        Peer peer;
        peer.account = auth.accountId;
        peer.login = auth.login;
        peer.deviceId = query.queryItemValue(QStringLiteral("device"), QUrl::FullyDecoded);
        peer.params = paramsFromQuery(socket->requestUrl().query());
        if (!peer.deviceId.isEmpty()) {
            // A device that reconnects replaces its old connection.
            if (QWebSocket *old = deviceSocket(peer.account, peer.deviceId)) {
                // Removing the old entry keeps one socket per account and device id, which
                // deviceSocket relies on as it returns the first match. The old socket is
                // disconnected from this object before it closes, so onDisconnected does not run
                // for it as well.
                m_peers.remove(old);
                forgetPending(old);
                old->disconnect(this);
                old->close();
                old->deleteLater();
            }
        }
        // The entry goes in before the handlers are connected, because onTextMessage ignores a
        // socket that m_peers does not hold.
        m_peers.insert(socket, peer);
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString &message) { onTextMessage(socket, message); });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] { onDisconnected(socket); });
    }
}

void RelayServer::onDisconnected(QWebSocket *socket)
{
    m_peers.remove(socket);
    forgetPending(socket);
    socket->deleteLater();
}

// Device ids are unique only within an account, so both must match.
QWebSocket *RelayServer::deviceSocket(qint64 account, const QString &deviceId) const
{
    for (auto it = m_peers.constBegin(); it != m_peers.constEnd(); ++it) {
        if (it->account == account && it->deviceId == deviceId)
            return it.key();
    }
    return nullptr;
}

void RelayServer::sendFrame(QWebSocket *socket, const QJsonObject &frame)
{
    if (socket)
        socket->sendTextMessage(RelayFrame::encode(frame));
}

void RelayServer::onTextMessage(QWebSocket *socket, const QString &message)
{
    const auto it = m_peers.constFind(socket);
    if (it == m_peers.constEnd())
        return;
    const QJsonObject frame = RelayFrame::decode(message);
    // Such a frame is dropped without an answer, and the connection stays open.
    if (frame.isEmpty())
        return;
    if (it->deviceId.isEmpty())
        handleClient(socket, *it, frame);
    else
        handleDevice(socket, frame);
}

// The peer argument refers to an entry inside m_peers, so nothing here may add or remove peers
// while it is in use.
void RelayServer::handleClient(QWebSocket *socket, const Peer &peer, const QJsonObject &frame)
{
    const QString command = frame.value(QStringLiteral("command")).toString();
    const QString deviceId = frame.value(QStringLiteral("device")).toString();
    if (command == QLatin1String("list")) {
        QJsonObject devices;
        for (const Peer &other : qAsConst(m_peers)) {
            if (other.account == peer.account && !other.deviceId.isEmpty())
                devices.insert(other.deviceId, other.login);
        }
        sendFrame(
            socket,
            { { QStringLiteral("command"), QStringLiteral("list") }, { QStringLiteral("value"), devices } });
        return;
    }
    // A client waits for one answer at a time and cannot tell answers apart: once it asks again,
    // an older request's answer would be taken for the new one, so it is no longer delivered.
    dropPendingOf(socket);
    // Unknown devices get no answer: the client's own wait decides.
    QWebSocket *device = deviceSocket(peer.account, deviceId);
    if (!device)
        return;
    // Answered from the parameters stored here, those of the connection query plus later
    // "setparams", without asking the device.
    if (command == QLatin1String("getparams")) {
        sendFrame(socket,
                  { { QStringLiteral("command"), QStringLiteral("getparams") },
                    { QStringLiteral("value"), m_peers.value(device).params } });
    } else if (command == QLatin1String("send")) {
        // Ids are not reused while this object lives: if request 1 was dropped for request 2, a
        // late answer to 1 finds no entry and cannot pass for the answer to 2.
        const qint64 resourceId = m_nextResource++;
        Pending pending { socket, device, {} };
        pending.age.start();
        m_pending.insert(resourceId, pending);
        // Started only when idle: a restart on each "send" would put off the tick, and steady
        // traffic could keep expired entries from being pruned.
        if (!m_pruneTimer.isActive())
            m_pruneTimer.start();
        sendFrame(device,
                  { { QStringLiteral("action"), frame.value(QStringLiteral("action")) },
                    { QStringLiteral("command"), QStringLiteral("send") },
                    { QStringLiteral("resourceId"), resourceId },
                    { QStringLiteral("value"), frame.value(QStringLiteral("value")) } });
    } else if (command == QLatin1String("setparams")) {
        const QJsonObject params = frame.value(QStringLiteral("params")).toObject();
        // Merged key by key, so a frame with just the contrast keeps the stored brightness. The
        // device is sent the changed keys alone.
        QJsonObject &stored = m_peers[device].params;
        for (auto p = params.begin(); p != params.end(); ++p)
            stored.insert(p.key(), p.value());
        sendFrame(device,
                  { { QStringLiteral("command"), QStringLiteral("setparams") },
                    { QStringLiteral("params"), params } });
        // Confirms at once without waiting for the device, so no pending entry is made.
        sendFrame(
            socket,
            { { QStringLiteral("command"), QStringLiteral("answer") }, { QStringLiteral("value"), true } });
    }
}

void RelayServer::handleDevice(QWebSocket *device, const QJsonObject &frame)
{
    if (frame.value(QStringLiteral("command")).toString() != QLatin1String("answer"))
        return;
    qint64 resourceId = 0;
    if (!jsonInteger(frame.value(QStringLiteral("resourceId")), &resourceId))
        return;
    const auto found = m_pending.constFind(resourceId);
    // An answer from another device is ignored and leaves the entry in place for the right one.
    if (found == m_pending.constEnd() || found->device != device)
        return;
    // Taken out before the checks below, so a late answer still frees its entry and a second one
    // with the same id finds nothing.
    const Pending pending = m_pending.take(resourceId);
    // The pruning timer runs once per time-out; an answer later than the client waits is late
    // even when the timer has not yet come round.
    if (!pending.client || pending.age.hasExpired(m_pendingTimeoutMs))
        return;
    // The resource id is left out, as it only serves between relay and device.
    QJsonObject answer { { QStringLiteral("command"), QStringLiteral("answer") },
                         { QStringLiteral("value"), frame.value(QStringLiteral("value")) } };
    if (frame.contains(QStringLiteral("bytes")))
        answer.insert(QStringLiteral("bytes"), frame.value(QStringLiteral("bytes")));
    sendFrame(pending.client, answer);
}
