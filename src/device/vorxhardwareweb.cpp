#include "vorxhardwareweb.h"

#include "devicehooks.h"
#include "deviceservices.h"
#include "logredaction.h"
#include "relayframe.h"

#include "relaylink.h"

#include <QTimer>
#include <QUrlQuery>
#include <climits>
#include <cstring>

VorxHardwareWeb::VorxHardwareWeb(QObject *parent)
    : VorxHardware(parent)
    , m_link(new RelayLink(maxTransfer, [this](const QJsonObject &list) { takeList(list); }))
{
    m_icon = QStringLiteral("web.svg");
    m_linkThread.setObjectName(QStringLiteral("relay link"));
    m_link->moveToThread(&m_linkThread);
    connect(&m_linkThread, &QThread::finished, m_link, &QObject::deleteLater);
    connect(m_link, &RelayLink::connected, this, &VorxHardwareWeb::onConnected);
    connect(m_link, &RelayLink::disconnected, this, &VorxHardwareWeb::onDisconnected);
    connect(DeviceHooks::instance(), &DeviceHooks::relayAccessChanged, this, &VorxHardwareWeb::followAccess);
    m_linkThread.start();
}

VorxHardwareWeb::~VorxHardwareWeb()
{
    m_link->disconnect(this);
    m_linkThread.quit();
    m_linkThread.wait();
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
    m_relayWanted = true;
    // The account is read before the login data: should the sign-in change in between, the
    // connection is taken for the earlier account and opened again on the next request.
    const QString account = a.account ? a.account() : QString();
    QUrl url = a.relayUrl();
    if (url.isEmpty()) {
        // Nobody is signed in (a log-out): the connection made for the account signed out must not
        // go on listing and working its devices. The next sign-in connects again.
        m_link->close();
        return;
    }
    if (a.loginData) {
        QUrlQuery query(url);
        query.addQueryItem(QStringLiteral("logindata"), a.loginData());
        url.setQuery(query);
    }
    m_link->open(url, account);
}

void VorxHardwareWeb::followAccess()
{
    // Another sign-in, or a log-out, while the relay is in use: the next scan must not go to the
    // devices of the account signed in before.
    if (m_relayWanted)
        connectToHost();
}

void VorxHardwareWeb::stop()
{
    VorxHardware::stop();
    m_link->wake();
}

void VorxHardwareWeb::onConnected()
{
    m_pendingBytes = 0;
}

void VorxHardwareWeb::onDisconnected()
{
    m_pendingBytes = 0;
    m_prefetched.clear();
    QTimer::singleShot(1000, this, &VorxHardwareWeb::connectToHost);
}

void VorxHardwareWeb::takeList(const QJsonObject &list)
{
    QVector<VorxHardwareItem> found;
    for (auto it = list.begin(); it != list.end(); ++it)
        found.append({ it.key(), it.key(), it.value().toString(), QStringLiteral("Web device") });
    QMutexLocker lock(&m_listMutex);
    setItems(found);
}

bool VorxHardwareWeb::listDevices()
{
    QMutexLocker lock(&m_listMutex);
    return true;
}

bool VorxHardwareWeb::checkConnection()
{
    if (!m_link->isConnected())
        return false;
    // A device opened over an earlier connection went with it: the relay knows nothing of it on
    // the new one, which may even speak for another account.
    return !isOpen() || m_link->connectionNumber() == m_openedOn;
}

qint64 VorxHardwareWeb::bytesAvailable() const
{
    return QIODevice::bytesAvailable() + m_prefetched.size() + m_pendingBytes;
}

bool VorxHardwareWeb::request(const QJsonObject &message, QJsonValue *answer)
{
    const QString text = RelayFrame::encode(message);
    DeviceServices::log(QStringLiteral("sending: %1").arg(redactSecrets(text).left(2000)));
    QJsonValue value;
    int pending = 0;
    if (!m_link->request(text, static_cast<int>(qMin<unsigned int>(m_waitTimeout, INT_MAX)), m_stopRequest,
                         &value, &pending))
        return false;
    m_pendingBytes = pending;
    if (answer)
        *answer = value;
    return true;
}

bool VorxHardwareWeb::internalOpenDevice()
{
    m_link->setListing(false);
    m_prefetched.clear();
    m_openedOn = m_link->connectionNumber();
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
        m_link->setListing(true);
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
        if (copied == maxSize)
            return copied;
    }
    // The rest of a read is asked of the remote device, as a local device would be read on:
    // a frame read in one call must not come back short because part of it was fetched early,
    // nor because the device-side peer answers one message with at most a chunk of it (a raw
    // third-generation picture is larger than one chunk). The read ends as a local one does: with
    // all the bytes asked for, or when the far side had nothing more within its own read time or
    // no answer came within the wait time-out.
    while (copied < maxSize && !m_stopRequest) {
        const int want = static_cast<int>(qMin<qint64>(maxSize - copied, RelayFrame::maxReadBytes));
        const QByteArray got = fetch(want);
        if (got.isEmpty())
            break;
        std::memcpy(data + copied, got.constData(), static_cast<size_t>(got.size()));
        copied += got.size();
    }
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
