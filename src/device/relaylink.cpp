#include "relaylink.h"

#include "deviceservices.h"
#include "logredaction.h"
#include "relayframe.h"

#include <QDeadlineTimer>
#include <QWebSocket>

RelayLink::RelayLink(int maxTransfer, ListHandler onList)
    : m_maxTransfer(maxTransfer)
    , m_onList(std::move(onList))
    , m_socket(new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this))
    , m_listTimer(this)
{
    m_listTimer.setInterval(1000);
    connect(&m_listTimer, &QTimer::timeout, this, &RelayLink::sendListCommand);
    m_socket->setMaxAllowedIncomingMessageSize(RelayFrame::maxBytes);
    m_socket->setMaxAllowedIncomingFrameSize(RelayFrame::maxBytes);
    connect(m_socket, &QWebSocket::connected, this, &RelayLink::onConnected);
    connect(m_socket, &QWebSocket::textMessageReceived, this, &RelayLink::onTextMessageReceived);
    connect(m_socket, &QWebSocket::disconnected, this, &RelayLink::onDisconnected);
    connect(m_socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
            &RelayLink::connectError);
}

RelayLink::~RelayLink()
{
    m_socket->disconnect(this);
    m_socket->abort();
}

void RelayLink::open(const QUrl &url, const QString &account)
{
    QMetaObject::invokeMethod(
        this, [this, url, account]() { openUrl(url, account); }, Qt::QueuedConnection);
}

void RelayLink::openUrl(const QUrl &url, const QString &account)
{
    // Every settings form asks for the relay when it opens. Opening the socket again would drop
    // the connection under a request that is waiting for its answer, and restart the listing
    // while a device is open over it. The query carries the login data, enciphered anew for
    // every address built: the server (scheme, host, port and path) and the account it names
    // tell whether the connection already goes where it is asked to.
    const QAbstractSocket::SocketState state = m_socket->state();
    const bool underway = state == QAbstractSocket::ConnectedState
        || state == QAbstractSocket::ConnectingState || state == QAbstractSocket::HostLookupState;
    const bool sameTarget = account == m_account
        && m_socket->requestUrl().adjusted(QUrl::RemoveQuery) == url.adjusted(QUrl::RemoveQuery);
    if (underway && sameTarget)
        return;
    if (!sameTarget) {
        // Another account (a new sign-in) or another server: the old connection must not go on
        // speaking for the new one, and the devices it listed are not the new one's.
        if (state != QAbstractSocket::UnconnectedState) {
            DeviceServices::log(QStringLiteral("Relay connection closed for a new sign-in or server"));
            m_socket->abort();
            if (m_connected)
                onDisconnected();
        }
        if (m_onList)
            m_onList(QJsonObject());
        m_account = account;
    }
    m_socket->open(url);
}

void RelayLink::close()
{
    QMetaObject::invokeMethod(this, [this]() { closeConnection(); }, Qt::QueuedConnection);
}

void RelayLink::closeConnection()
{
    m_account.clear();
    if (m_socket->state() == QAbstractSocket::UnconnectedState)
        return;
    DeviceServices::log(QStringLiteral("Relay connection closed: nobody is signed in"));
    m_socket->abort();
    if (m_connected)
        onDisconnected();
    if (m_onList)
        m_onList(QJsonObject());
}

void RelayLink::setListing(bool on)
{
    QMetaObject::invokeMethod(
        this,
        [this, on]() {
            if (on)
                m_listTimer.start();
            else
                m_listTimer.stop();
        },
        Qt::QueuedConnection);
}

void RelayLink::sendListCommand()
{
    DeviceServices::log(QStringLiteral("Send list message"));
    m_socket->sendTextMessage(RelayFrame::encode({ { QStringLiteral("command"), QStringLiteral("list") } }));
}

void RelayLink::onConnected()
{
    QUrl shown = m_socket->requestUrl();
    shown.setQuery(QString());
    DeviceServices::log(QStringLiteral("Connected to: %1").arg(shown.toString()));
    ++m_connectionNumber;
    m_connected = true;
    m_listTimer.start();
    emit connected();
}

void RelayLink::onDisconnected()
{
    m_connected = false;
    DeviceServices::log(QStringLiteral("Disconnected"));
    m_listTimer.stop();
    // The devices the relay listed went with the connection: none is tried until it lists them
    // again. A request waiting for its answer gets none now, and fails at once.
    if (m_onList)
        m_onList(QJsonObject());
    {
        QMutexLocker lock(&m_mutex);
        ++m_closings;
        m_answered.wakeAll();
    }
    emit disconnected();
}

void RelayLink::connectError()
{
    DeviceServices::log(QStringLiteral("Connection error: %1").arg(m_socket->errorString()));
}

void RelayLink::onTextMessageReceived(const QString &message)
{
    DeviceServices::log(QStringLiteral("received: %1").arg(redactSecrets(message).left(2000)));
    QString error;
    const QJsonObject o = RelayFrame::decode(message, &error);
    if (o.isEmpty()) {
        DeviceServices::log(QStringLiteral("Relay frame refused: %1").arg(error));
        return;
    }
    const QString command = o.value(QStringLiteral("command")).toString();
    if (command == QLatin1String("list")) {
        if (m_onList)
            m_onList(o.value(QStringLiteral("value")).toObject());
    } else if (command == QLatin1String("answer") || command == QLatin1String("getparams")) {
        QJsonValue value = o.value(QStringLiteral("value"));
        if (value.isNull() || value.isUndefined())
            value = QJsonValue(QString());
        const double bytes = o.value(QStringLiteral("bytes")).toDouble(0);
        QMutexLocker lock(&m_mutex);
        m_answer = value;
        m_pendingBytes = bytes > 0 ? static_cast<int>(qMin<double>(bytes, m_maxTransfer)) : 0;
        m_hasAnswer = true;
        m_answered.wakeAll();
    }
}

bool RelayLink::request(const QString &frame, int msecs, const std::atomic_bool &stop, QJsonValue *answer,
                        int *pendingBytes)
{
    QMutexLocker lock(&m_mutex);
    m_hasAnswer = false;
    const quint64 closings = m_closings;
    QMetaObject::invokeMethod(
        this, [this, frame]() { m_socket->sendTextMessage(frame); }, Qt::QueuedConnection);
    QDeadlineTimer deadline(qMax(0, msecs));
    while (!m_hasAnswer && !stop.load() && m_closings == closings) {
        if (!m_answered.wait(&m_mutex, deadline))
            break;
    }
    if (!m_hasAnswer)
        return false;
    m_hasAnswer = false;
    if (answer)
        *answer = m_answer;
    if (pendingBytes)
        *pendingBytes = m_pendingBytes;
    return true;
}

void RelayLink::wake()
{
    QMutexLocker lock(&m_mutex);
    m_answered.wakeAll();
}
