#pragma once

// The relay transport: a capture device attached to another computer, reached through the account
// server's WebSocket relay. Every read and write of the device protocol becomes one JSON text frame
// and one answer; the drivers above do not know the device is remote.
// Lives in the device thread; its socket lives on a thread of its own (RelayLink), so a request
// waits for its answer on a condition, never by processing events; stop() ends the wait. The
// device list is replaced under a lock.
// The connection carries the enciphered login data as a query item so that the relay can tell
// which account speaks; the account client supplies it (and the relay address) through
// setAccess(). Once asked for, the connection follows the sign-in: for another account (or
// another server) the old connection is closed, its device list dropped and a device opened over
// it lost, and the relay is connected afresh. With nobody signed in (after a log-out) the access
// gives no address: the connection is closed until the next sign-in.

#include "devicehooks.h"
#include "vorxhardware.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QMutex>
#include <QThread>
#include <QUrl>
#include <QVariant>
#include <functional>

class RelayLink;

class VorxHardwareWeb : public VorxHardware
{
    Q_OBJECT

public:
    using Access = DeviceHooks::RelayAccess;
    // Answers larger than this are refused: a relay must not make the device thread allocate at will.
    static constexpr int maxTransfer = 16 * 1024 * 1024;

    explicit VorxHardwareWeb(QObject *parent = nullptr);
    ~VorxHardwareWeb() override;

    static void setAccess(const Access &access);
    static Access currentAccess();
    // The account login that the relay's device-side peer names when it offers its device.
    static void setAccountLogin(std::function<QString()> login);
    static QString accountLogin();

    void close() override;
    qint64 bytesAvailable() const override;
    QString getName() const override { return QStringLiteral("Web"); }
    bool autoConnect() const override { return false; }
    bool listDevices() override;
    bool checkConnection() override;

    bool getDeviceParameters();
    QMap<QString, QVariant> deviceParameters() const { return m_deviceParameters; }
    void setDeviceParameters(const QMap<QString, QVariant> &params);
    bool sendDeviceCommand(bool read, const QJsonValue &value, QJsonValue &result);
    void setWaitTimeout(unsigned int msecs) { m_waitTimeout = msecs; }

public slots:
    void connectToHost();
    // Also ends a request's wait at once; any thread.
    void stop() override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;
    bool internalOpenDevice() override;

private slots:
    void onConnected();
    void onDisconnected();
    void followAccess();

private:
    void takeList(const QJsonObject &list);
    bool request(const QJsonObject &message, QJsonValue *answer);
    QByteArray fetch(int count);

    unsigned int m_waitTimeout = 10000;
    int m_pendingBytes = 0;
    bool m_relayWanted = false; // connectToHost() was asked for with an address
    int m_openedOn = -1; // the link's connection number the device was opened over
    QByteArray m_prefetched;
    QMutex m_listMutex;
    QMap<QString, QVariant> m_deviceParameters;
    QThread m_linkThread;
    RelayLink *m_link; // lives in m_linkThread, deleted there when it ends
};
