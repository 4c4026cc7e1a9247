#pragma once

// One running copy per user. The first process takes a lock file in the user's runtime folder
// and listens on a local socket whose name carries the user id (socket file readable by its
// user only); a later process hands its joined command line to it and ends.
//
// Wire format: a 32-bit big-endian byte count, then the UTF-8 message; the receiver answers one
// byte ('\x01') as soon as the whole message is in, before it emits messageReceived, so a
// sender never waits on what the receiver does with it. Oversized or broken messages are dropped.
//
// The socket is a plain Unix-domain stream socket served through QSocketNotifier (QtCore only), so
// the program does not load Qt Network before its login dialog.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class QSocketNotifier;

class SingleInstance : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultTimeout = 5000;
    static constexpr quint32 MaxMessageSize = 1 << 20;

    // id names the program; runtimeDir defaults to the user's runtime location.
    explicit SingleInstance(const QString &id, QObject *parent = nullptr,
                            const QString &runtimeDir = QString());
    ~SingleInstance() override;

    // True when another process of this user holds the lock.
    bool isRunning() const { return !m_primary; }
    // Offers message to the running instance; true when it took it within timeout milliseconds.
    // Always false for the primary instance.
    bool sendMessage(const QString &message, int timeout = DefaultTimeout);
    // Becomes the primary instance if no other is running (also after a failed hand-over).
    bool listen();
    bool isListening() const { return m_listenFd >= 0; }

    void setActivationWindow(QWidget *window, bool activateOnMessage = true);
    QWidget *activationWindow() const { return m_window; }
    QString socketPath() const { return m_socketPath; }

public slots:
    // Brings the activation window to the front (restores it when minimised), and over it the
    // modal window that blocks it, if any: that is where the user's clicks and keys go.
    void activateWindow();

signals:
    void messageReceived(const QString &message);

private:
    class Connection;

    void acceptConnection();
    bool tryLock();
    void closeServer();

    QString m_socketPath;
    QString m_lockPath;
    // An open descriptor holding an flock on the lock file; the kernel drops the lock when the
    // process ends in any way, so a crashed instance never leaves a stale lock, and taking it
    // writes nothing to disk (a lock file with its owner in it would be synced before the start).
    int m_lockFd = -1;
    int m_listenFd = -1;
    QSocketNotifier *m_notifier = nullptr;
    bool m_primary = false;
    QPointer<QWidget> m_window;
    bool m_activateOnMessage = false;
};
