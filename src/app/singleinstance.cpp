#include "singleinstance.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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
    QByteArray bytes(4, '\0');
    qToBigEndian<quint32>(quint32(utf8.size()), bytes.data());
    bytes += utf8;
    return bytes;
}

// Fills address with path; false when the path does not fit a Unix-domain socket address.
bool socketAddress(const QString &path, sockaddr_un &address)
{
    const QByteArray name = QFile::encodeName(path);
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || size_t(name.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return true;
}

int remainingMs(const QDeadlineTimer &deadline)
{
    return int(qBound<qint64>(0, deadline.remainingTime(), std::numeric_limits<int>::max()));
}

// Waits until fd is ready for events or the deadline passes.
bool waitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    for (;;) {
        pollfd entry { fd, events, 0 };
        const int ready = ::poll(&entry, 1, remainingMs(deadline));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

} // namespace

// One client of the primary instance: reads one frame, answers it and closes.
class SingleInstance::Connection : public QObject
{
public:
    Connection(int fd, SingleInstance *owner)
        : QObject(owner)
        , m_fd(fd)
        , m_owner(owner)
        , m_notifier(fd, QSocketNotifier::Read, this)
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, [this] { readSome(); });
    }
    ~Connection() override { close(); }

private:
    void close()
    {
        if (m_fd < 0)
            return;
        m_notifier.setEnabled(false);
        ::close(m_fd);
        m_fd = -1;
    }

    void finish()
    {
        close();
        deleteLater();
    }

    void readSome()
    {
        char chunk[16384];
        const ssize_t got = ::recv(m_fd, chunk, sizeof(chunk), MSG_DONTWAIT);
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            return;
        if (got <= 0) {
            // the client went away before its message was complete
            finish();
            return;
        }
        m_buffer.append(chunk, int(got));
        if (m_buffer.size() < 4)
            return;
        const quint32 size = qFromBigEndian<quint32>(m_buffer.constData());
        if (size > MaxMessageSize) {
            finish();
            return;
        }
        if (quint32(m_buffer.size()) < 4 + size)
            return;
        const QString message = QString::fromUtf8(m_buffer.constData() + 4, int(size));
        // The message is this instance's now: the sender is told so at once and can end, however
        // long its handling takes (opening a file may show a dialog and wait for the user).
        ::send(m_fd, "\x01", 1, MSG_DONTWAIT | MSG_NOSIGNAL);
        QPointer<SingleInstance> owner = m_owner;
        finish();
        emit owner->messageReceived(message);
        // a receiver may have ended the instance
        if (owner && owner->m_activateOnMessage)
            owner->activateWindow();
    }

    int m_fd;
    SingleInstance *m_owner;
    QSocketNotifier m_notifier;
    QByteArray m_buffer;
};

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
    closeServer();
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

void SingleInstance::closeServer()
{
    delete m_notifier;
    m_notifier = nullptr;
    if (m_listenFd >= 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
        ::unlink(QFile::encodeName(m_socketPath).constData());
    }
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
    sockaddr_un address;
    if (!socketAddress(m_socketPath, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    // The socket file is created with the descriptor's mode: its user only, from the start.
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    // A socket file left by an instance that ended without closing it is ours to replace: the
    // lock says no other instance lives.
    ::unlink(address.sun_path);
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0
        || ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 50) != 0) {
        ::close(fd);
        return false;
    }
    m_listenFd = fd;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SingleInstance::acceptConnection);
    return true;
}

bool SingleInstance::sendMessage(const QString &message, int timeout)
{
    if (m_primary)
        return false;
    const QDeadlineTimer deadline(timeout);
    sockaddr_un address;
    if (!socketAddress(m_socketPath, address))
        return false;
    int fd = -1;
    // The running instance may still be on its way to listening: retry until the deadline.
    for (;;) {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0)
            return false;
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0)
            break;
        ::close(fd);
        fd = -1;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    const QByteArray bytes = frame(message);
    bool ok = true;
    for (int written = 0; ok && written < bytes.size();) {
        const ssize_t sent
            = ::send(fd, bytes.constData() + written, size_t(bytes.size() - written), MSG_NOSIGNAL);
        if (sent > 0)
            written += int(sent);
        else if (sent < 0 && errno == EINTR)
            continue;
        else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            ok = waitFor(fd, POLLOUT, deadline);
        else
            ok = false;
    }
    char ack = 0;
    while (ok) {
        const ssize_t got = ::recv(fd, &ack, 1, 0);
        if (got == 1)
            break;
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            ok = waitFor(fd, POLLIN, deadline);
        else
            ok = false;
    }
    ::close(fd);
    return ok && ack == '\x01';
}

void SingleInstance::acceptConnection()
{
    for (;;) {
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;
        }
        new Connection(fd, this);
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
    QWidget *front = m_window;
    // A modal window opened from it (the offline scan window over the login dialog) takes every
    // click and key: raised under it, the window would only look usable.
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != m_window && modal->isVisible()) {
        modal->setWindowState(modal->windowState() & ~Qt::WindowMinimized);
        modal->raise();
        front = modal;
    }
    front->activateWindow();
}
