#pragma once

// The device-side peer of the WebSocket relay: offers the locally connected device to remote users
// and serves their reads, writes and image-process parameter updates from it. Connects while the
// local device is connected and retries every second after a failure or a closed connection.
//
// Lives on the GUI thread, which never waits for the device: the direct reads and writes run in
// the device thread between two turns of its loop (the controller hands them over), so they never
// interleave with a capture, and their answers go out when the results arrive. Values
// from the relay are bounded here (read sizes) and in the driver (post-processing settings).
// The connection proves the account with the enciphered login data, taken from the relay access
// that the account side installs (VorxHardwareWeb::setAccess). The chip, the account and the
// image-process parameters are taken at each connection attempt: a change while connected reaches
// the relay with the next connection. A log-out is the exception: the access then gives no relay
// address, the connection made for the account signed out closes at once (nothing it asked for
// is answered any more), and none is made until the access names the relay again, that is for the
// next sign-in, under that account.

#include "relayframe.h"

#include <QAbstractSocket>
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

class DeviceController;

class RemoteDeviceTuner : public QObject
{
    Q_OBJECT

public:
    // The most bytes one remote read may ask of the local device.
    static constexpr int MaxReadBytes = RelayFrame::maxReadBytes;

    explicit RemoteDeviceTuner(DeviceController *controller, QObject *parent = nullptr);
    ~RemoteDeviceTuner() override;

    void addEvent(const QString &text);
    void sendAnswer(qint64 resourceId, const QJsonValue &value, qint64 available);
    QWebSocket *socket() { return &m_socket; }
    // Whether a new connection to the relay is planned.
    bool reconnecting() const { return m_reconnectTimer.isActive(); }

signals:
    void textEvent(const QString &text);

private slots:
    void processConnection();
    void connectToHost();
    void onConnected();
    void closed();
    void onTextMessageReceived(const QString &message);
    void connectError(QAbstractSocket::SocketError e);
    void followAccess();

private:
    bool deviceConnected() const;
    // Where the relay is for the account signed in; empty when nobody is (a log-out).
    static QUrl relayAddress();

    QPointer<DeviceController> m_controller;
    QWebSocket m_socket;
    QTimer m_reconnectTimer;
    // Counts the connections opened: an answer of the device that arrives after its connection
    // ended is not sent over a later one.
    quint64 m_connection = 0;
};
