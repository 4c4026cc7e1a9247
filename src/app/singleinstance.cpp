#include "singleinstance.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

QString runtimeFolder(const QString &given)
{
    QString dir = given;
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);
    return dir;
}

QByteArray frame(const QString &message)
{
    const QByteArray utf8 = message.toUtf8();
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << quint32(utf8.size());
    bytes += utf8;
    return bytes;
}

} // namespace

SingleInstance::SingleInstance(const QString &id, QObject *parent, const QString &runtimeDir)
    : QObject(parent)
{
    const QString dir = runtimeFolder(runtimeDir);
    const QString base = QStringLiteral("%1-%2").arg(id).arg(uint(::getuid()));
    m_socketPath = dir + QLatin1Char('/') + base + QStringLiteral(".sock");
    m_lockPath = dir + QLatin1Char('/') + base + QStringLiteral(".lock");
    m_primary = tryLock();
    if (m_primary)
        listen();
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

bool SingleInstance::tryLock()
{
    if (m_lockFd < 0) {
        const QByteArray path = QFile::encodeName(m_lockPath);
        m_lockFd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_lockFd < 0)
            return false;
    }
    if (::flock(m_lockFd, LOCK_EX | LOCK_NB) == 0)
        return true;
    // held by a living process; the descriptor is kept for the next try
    return false;
}

bool SingleInstance::listen()
{
    if (isListening())
        return true;
    // Without the lock (the other instance lives but did not answer) the socket stays its own.
    if (!m_primary)
        m_primary = tryLock();
    if (!m_primary)
        return false;
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(m_socketPath);
    if (!m_server->listen(m_socketPath)) {
        m_server.reset();
        return false;
    }
    connect(m_server.get(), &QLocalServer::newConnection, this, &SingleInstance::acceptConnection);
    return true;
}

bool SingleInstance::sendMessage(const QString &message, int timeout)
{
    if (m_primary)
        return false;
    const QDeadlineTimer deadline(timeout);
    QLocalSocket socket;
    // The running instance may still be on its way to listening: retry until the deadline.
    for (;;) {
        socket.connectToServer(m_socketPath);
        if (socket.waitForConnected(int(qMax<qint64>(1, deadline.remainingTime()))))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    socket.write(frame(message));
    if (!socket.waitForBytesWritten(int(qMax<qint64>(1, deadline.remainingTime()))))
        return false;
    while (socket.bytesAvailable() < 1) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            return false;
    }
    char ack = 0;
    return socket.getChar(&ack) && ack == '\x01';
}

void SingleInstance::acceptConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() < 4)
                return;
            QByteArray head = socket->peek(4);
            QDataStream stream(head);
            quint32 size = 0;
            stream >> size;
            if (size > MaxMessageSize) {
                socket->abort();
                return;
            }
            if (socket->bytesAvailable() < qint64(4 + size))
                return;
            socket->read(4);
            const QString message = QString::fromUtf8(socket->read(size));
            socket->disconnect(this);
            emit messageReceived(message);
            socket->write("\x01", 1);
            socket->flush();
            socket->disconnectFromServer();
            if (m_activateOnMessage)
                activateWindow();
        });
    }
}

void SingleInstance::setActivationWindow(QWidget *window, bool activateOnMessage)
{
    m_window = window;
    m_activateOnMessage = activateOnMessage;
}

void SingleInstance::activateWindow()
{
    if (!m_window)
        return;
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
