#include "vorxhardwareweb.h"

#include "devicehooks.h"
#include "deviceservices.h"
#include "logredaction.h"
#include "relayframe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QUrlQuery>
#include <QWebSocket>
#include <cstring>

VorxHardwareWeb::VorxHardwareWeb(QObject *parent)
    : VorxHardware(parent)
    , m_socket(new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this))
{
    m_icon = QStringLiteral("web.svg");
    m_listTimer.setInterval(1000);
    connect(&m_listTimer, &QTimer::timeout, this, &VorxHardwareWeb::sendListCommand);
    m_socket->setMaxAllowedIncomingMessageSize(RelayFrame::maxBytes);
    m_socket->setMaxAllowedIncomingFrameSize(RelayFrame::maxBytes);
    connect(m_socket, &QWebSocket::connected, this, &VorxHardwareWeb::onConnected);
    connect(m_socket, &QWebSocket::textMessageReceived, this, &VorxHardwareWeb::onTextMessageReceived);
    connect(m_socket, &QWebSocket::disconnected, this, &VorxHardwareWeb::onDisconnected);
    connect(m_socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
            &VorxHardwareWeb::connectError);
}

VorxHardwareWeb::~VorxHardwareWeb()
{
    m_socket->disconnect(this);
    m_socket->abort();
}

void VorxHardwareWeb::setAccess(const Access &a)
{
    DeviceHooks::instance()->setRelayAccess(a);
}

void VorxHardwareWeb::setAccountLogin(std::function<QString()> login)
{
    DeviceHooks::instance()->setAccountLogin(std::move(login));
}

QString VorxHardwareWeb::accountLogin()
{
    const std::function<QString()> source = DeviceHooks::instance()->accountLogin();
    return source ? source() : QString();
}

VorxHardwareWeb::Access VorxHardwareWeb::currentAccess()
{
    return DeviceHooks::instance()->relayAccess();
}

void VorxHardwareWeb::connectToHost()
{
    const Access a = currentAccess();
    if (!a.relayUrl)
        return;
    QUrl url = a.relayUrl();
    if (a.loginData) {
        QUrlQuery query(url);
        query.addQueryItem(QStringLiteral("logindata"), a.loginData());
        url.setQuery(query);
    }
    m_socket->open(url);
}

void VorxHardwareWeb::sendListCommand()
{
    DeviceServices::log(QStringLiteral("Send list message"));
    m_socket->sendTextMessage(RelayFrame::encode({ { QStringLiteral("command"), QStringLiteral("list") } }));
}

void VorxHardwareWeb::onConnected()
{
    QUrl shown = m_socket->requestUrl();
    shown.setQuery(QString());
    DeviceServices::log(QStringLiteral("Connected to: %1").arg(shown.toString()));
    m_pendingBytes = 0;
    m_listTimer.start();
}

void VorxHardwareWeb::onDisconnected()
{
    m_pendingBytes = 0;
    m_prefetched.clear();
    DeviceServices::log(QStringLiteral("Disconnected"));
    m_listTimer.stop();
    QTimer::singleShot(1000, this, &VorxHardwareWeb::connectToHost);
}

void VorxHardwareWeb::connectError()
{
    DeviceServices::log(QStringLiteral("Connection error: %1").arg(m_socket->errorString()));
}

void VorxHardwareWeb::onTextMessageReceived(const QString &message)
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
        VorxHardware::listDevices(); // clears
        QMutexLocker lock(&m_listMutex);
        const QJsonObject list = o.value(QStringLiteral("value")).toObject();
        for (auto it = list.begin(); it != list.end(); ++it)
            appendItem({ it.key(), it.key(), it.value().toString(), QStringLiteral("Web device") });
    } else if (command == QLatin1String("answer") || command == QLatin1String("getparams")) {
        m_answer = o.value(QStringLiteral("value"));
        if (m_answer.isNull() || m_answer.isUndefined())
            m_answer = QJsonValue(QString());
        const double bytes = o.value(QStringLiteral("bytes")).toDouble(0);
        m_pendingBytes = bytes > 0 ? static_cast<int>(qMin<double>(bytes, maxTransfer)) : 0;
    }
}

bool VorxHardwareWeb::listDevices()
{
    QMutexLocker lock(&m_listMutex);
    return true;
}

bool VorxHardwareWeb::checkConnection()
{
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

qint64 VorxHardwareWeb::bytesAvailable() const
{
    return QIODevice::bytesAvailable() + m_prefetched.size() + m_pendingBytes;
}

bool VorxHardwareWeb::request(const QJsonObject &message, QJsonValue *answer)
{
    m_answer = QJsonValue();
    const QString text = RelayFrame::encode(message);
    DeviceServices::log(QStringLiteral("sending: %1").arg(redactSecrets(text).left(2000)));
    m_socket->sendTextMessage(text);
    QElapsedTimer timer;
    timer.start();
    while (!m_stopRequest && m_answer.isNull() && timer.elapsed() <= m_waitTimeout) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
        QThread::yieldCurrentThread();
    }
    if (m_answer.isNull())
        return false;
    if (answer)
        *answer = m_answer;
    return true;
}

bool VorxHardwareWeb::internalOpenDevice()
{
    m_listTimer.stop();
    m_prefetched.clear();
    return getDeviceParameters();
}

bool VorxHardwareWeb::getDeviceParameters()
{
    QJsonValue answer;
    if (!request({ { QStringLiteral("command"), QStringLiteral("getparams") },
                   { QStringLiteral("device"), m_chipId } },
                 &answer))
        return false;
    m_deviceParameters = answer.toObject().toVariantMap();
    return true;
}

void VorxHardwareWeb::setDeviceParameters(const QMap<QString, QVariant> &params)
{
    request({ { QStringLiteral("command"), QStringLiteral("setparams") },
              { QStringLiteral("device"), m_chipId },
              { QStringLiteral("params"), QJsonObject::fromVariantMap(params) } },
            nullptr);
}

bool VorxHardwareWeb::sendDeviceCommand(bool read, const QJsonValue &value, QJsonValue &result)
{
    return request({ { QStringLiteral("command"), QStringLiteral("send") },
                     { QStringLiteral("device"), m_chipId },
                     { QStringLiteral("action"), read ? QStringLiteral("r") : QStringLiteral("w") },
                     { QStringLiteral("value"), value } },
                   &result);
}

QByteArray VorxHardwareWeb::fetch(int count)
{
    QJsonValue result;
    if (!sendDeviceCommand(true, count, result))
        return QByteArray();
    return QByteArray::fromBase64(result.toString().toLatin1()).left(count);
}

void VorxHardwareWeb::close()
{
    VorxHardware::close();
    m_prefetched.clear();
    m_deviceParameters.clear();
    if (checkConnection())
        m_listTimer.start();
}

qint64 VorxHardwareWeb::readData(char *data, qint64 maxSize)
{
    if (maxSize <= 0)
        return 0;
    qint64 copied = 0;
    if (!m_prefetched.isEmpty()) {
        copied = qMin<qint64>(maxSize, m_prefetched.size());
        std::memcpy(data, m_prefetched.constData(), static_cast<size_t>(copied));
        m_prefetched.remove(0, static_cast<int>(copied));
        return copied;
    }
    const QByteArray got = fetch(static_cast<int>(qMin<qint64>(maxSize, maxTransfer)));
    copied = got.size();
    std::memcpy(data, got.constData(), static_cast<size_t>(copied));
    // Bytes still waiting at the remote device come along now and serve the next reads.
    for (int round = 0; round < 64 && m_pendingBytes > 0 && m_prefetched.size() < maxTransfer; ++round) {
        const QByteArray more = fetch(m_pendingBytes);
        if (more.isEmpty())
            break;
        m_prefetched.append(more);
    }
    return copied;
}

qint64 VorxHardwareWeb::writeData(const char *data, qint64 size)
{
    if (size <= 0)
        return 0;
    QJsonValue result;
    if (!sendDeviceCommand(false, QString::fromLatin1(QByteArray(data, static_cast<int>(size)).toBase64()),
                           result))
        return 0;
    return qBound<qint64>(0, result.toVariant().toLongLong(), size);
}
