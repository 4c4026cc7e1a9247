#include "remotedevicetuner.h"

#include "devicecontroller.h"
#include "devicehooks.h"
#include "deviceservices.h"
#include "vorxhardwareweb.h"

#include "datetexts.h"
#include "jsoninteger.h"
#include "logredaction.h"
#include "relayframe.h"

#include <QDateTime>
#include <QJsonObject>
#include <QUrlQuery>

RemoteDeviceTuner::RemoteDeviceTuner(DeviceController *controller, QObject *parent)
    : QObject(parent)
    , m_controller(controller)
    , m_socket(QString(), QWebSocketProtocol::VersionLatest)
{
    m_reconnectTimer.setInterval(1000);
    m_socket.setMaxAllowedIncomingMessageSize(RelayFrame::maxBytes);
    m_socket.setMaxAllowedIncomingFrameSize(RelayFrame::maxBytes);
    if (m_controller)
        connect(m_controller, &DeviceController::connectedChanged, this,
                &RemoteDeviceTuner::processConnection);
    connect(&m_reconnectTimer, &QTimer::timeout, this, &RemoteDeviceTuner::connectToHost);
    connect(&m_socket, &QWebSocket::connected, this, &RemoteDeviceTuner::onConnected);
    connect(&m_socket, &QWebSocket::textMessageReceived, this, &RemoteDeviceTuner::onTextMessageReceived);
    connect(&m_socket, &QWebSocket::disconnected, this, &RemoteDeviceTuner::closed);
    connect(&m_socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
            &RemoteDeviceTuner::connectError);
    // Announced on the GUI thread at a log-out, so the connection ends before anything else runs.
    connect(DeviceHooks::instance(), &DeviceHooks::relayAccessChanged, this, &RemoteDeviceTuner::followAccess);
    QTimer::singleShot(10, this, &RemoteDeviceTuner::processConnection);
}

RemoteDeviceTuner::~RemoteDeviceTuner()
{
    m_reconnectTimer.stop();
    // No events of a closing connection reach a half-destroyed tuner.
    m_socket.disconnect(this);
    m_socket.close();
}

bool RemoteDeviceTuner::deviceConnected() const
{
    return m_controller && m_controller->connected();
}

QUrl RemoteDeviceTuner::relayAddress()
{
    const VorxHardwareWeb::Access access = VorxHardwareWeb::currentAccess();
    return access.relayUrl ? access.relayUrl() : QUrl();
}

void RemoteDeviceTuner::addEvent(const QString &text)
{
    emit textEvent(DateTexts::textDateTime(QDateTime::currentDateTime()) + QLatin1Char(' ') + text);
}

void RemoteDeviceTuner::processConnection()
{
    if (deviceConnected()) {
        addEvent(tr("Device connected"));
        m_reconnectTimer.start();
    } else {
        addEvent(tr("Device disconnected"));
        m_socket.close(QWebSocketProtocol::CloseCodeNormal, QString());
        m_reconnectTimer.stop();
    }
}

void RemoteDeviceTuner::connectToHost()
{
    m_reconnectTimer.stop();
    if (!deviceConnected())
        return;
    const VorxHardwareWeb::Access access = VorxHardwareWeb::currentAccess();
    QUrl url = access.relayUrl ? access.relayUrl() : QUrl();
    // Nobody signed in: the device is offered again when the access names the relay (followAccess).
    if (url.isEmpty())
        return;
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("device"), m_controller->chipId());
    query.addQueryItem(QStringLiteral("login"), VorxHardwareWeb::accountLogin());
    const QVariantMap params = m_controller->imageProcessParameters();
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        const QString value = it.value().type() == QVariant::Bool
            ? QString::fromLatin1(it.value().toBool() ? "true" : "false")
            : it.value().toString();
        query.addQueryItem(it.key(), value);
    }
    // The relay lets a peer speak only for the account whose login data it brings.
    if (access.loginData)
        query.addQueryItem(QStringLiteral("logindata"),
                           QString::fromLatin1(QUrl::toPercentEncoding(access.loginData())));
    url.setQuery(query);
    addEvent(tr("Connecting to host"));
    ++m_connection;
    m_socket.open(url);
}

void RemoteDeviceTuner::followAccess()
{
    if (relayAddress().isEmpty()) {
        // A log-out: the remote users of the account signed out neither list nor reach this device
        // any more. Requests still under way at the device get no answer.
        m_reconnectTimer.stop();
        ++m_connection;
        if (m_socket.state() == QAbstractSocket::ConnectedState)
            m_socket.close(QWebSocketProtocol::CloseCodeNormal, QString());
        else if (m_socket.state() != QAbstractSocket::UnconnectedState)
            m_socket.abort(); // still opening: nothing to say goodbye to
        return;
    }
    // A sign-in after a log-out: the device is offered again, to the account now signed in. A
    // connection already made (or planned) keeps going; it reads the account when it is made.
    if (m_socket.state() == QAbstractSocket::UnconnectedState && !m_reconnectTimer.isActive()
        && deviceConnected())
        m_reconnectTimer.start();
}

void RemoteDeviceTuner::onConnected()
{
    addEvent(tr("Remote connection established"));
}

void RemoteDeviceTuner::closed()
{
    addEvent(tr("Remote connection closed"));
    if (deviceConnected() && !relayAddress().isEmpty())
        m_reconnectTimer.start();
    else
        m_reconnectTimer.stop();
}

void RemoteDeviceTuner::connectError(QAbstractSocket::SocketError)
{
    addEvent(tr("Connection error: %1").arg(m_socket.errorString()));
}

void RemoteDeviceTuner::onTextMessageReceived(const QString &message)
{
    DeviceServices::log(QStringLiteral("received: ") + redactSecrets(message).left(2000));
    // A connection that is closing (a log-out, the device gone) serves nothing any more.
    if (m_socket.state() != QAbstractSocket::ConnectedState)
        return;
    QString error;
    const QJsonObject o = RelayFrame::decode(message, &error);
    if (o.isEmpty()) {
        DeviceServices::log(QStringLiteral("Relay frame refused: %1").arg(error));
        return;
    }
    if (!m_controller)
        return;
    const QString command = o.value(QStringLiteral("command")).toString();
    // The relay's own request number comes back unchanged; a request without one is answered
    // with 0, one that is not a whole number gets no answer.
    qint64 resourceId = 0;
    const QJsonValue id = o.value(QStringLiteral("resourceId"));
    if (!id.isUndefined() && !jsonInteger(id, &resourceId))
        return;
    if (command == QLatin1String("send")) {
        const QString action = o.value(QStringLiteral("action")).toString();
        if (action == QLatin1String("r")) {
            // The remote side chooses the size: keep it within what one read may allocate.
            qint64 wanted = 0;
            if (!jsonInteger(o.value(QStringLiteral("value")), &wanted))
                wanted = 0;
            const int n = int(qBound<qint64>(0, wanted, MaxReadBytes));
            addEvent(tr("Read bytes... %1").arg(n));
            const quint64 connection = m_connection;
            m_controller->readDirect(n, this, [this, resourceId, connection](const DeviceWorker::DirectResult &result) {
                if (connection == m_connection)
                    sendAnswer(resourceId, QString::fromLatin1(result.bytes.toBase64()), result.available);
            });
        } else if (action == QLatin1String("w")) {
            const QByteArray bytes
                = QByteArray::fromBase64(o.value(QStringLiteral("value")).toString().toLatin1());
            const quint64 connection = m_connection;
            m_controller->writeDirect(
                bytes, this, [this, resourceId, connection](const DeviceWorker::DirectResult &result) {
                    if (connection == m_connection)
                        sendAnswer(resourceId, static_cast<int>(result.written), result.available);
                    addEvent(tr("Write bytes... %1").arg(result.written));
                });
        }
    } else if (command == QLatin1String("setparams")) {
        // The driver keeps every post-processing value within its range.
        m_controller->setImageProcessParameters(o.value(QStringLiteral("params")).toObject().toVariantMap());
        addEvent(tr("Set image process parameters..."));
    }
}

void RemoteDeviceTuner::sendAnswer(qint64 resourceId, const QJsonValue &value, qint64 available)
{
    QJsonObject answer;
    answer.insert(QStringLiteral("command"), QStringLiteral("answer"));
    answer.insert(QStringLiteral("resourceId"), resourceId);
    answer.insert(QStringLiteral("value"), value);
    answer.insert(QStringLiteral("bytes"), available);
    const QString text = RelayFrame::encode(answer);
    DeviceServices::log(QStringLiteral("sending: ") + redactSecrets(text).left(2000));
    m_socket.sendTextMessage(text);
}
