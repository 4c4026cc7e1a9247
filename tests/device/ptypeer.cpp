/*
 * Opens a pseudo-terminal pair and runs a thread that polls the master side, records incoming
 * bytes under a mutex for received(), feeds them to the simulator and writes its output back.
 */
#include "ptypeer.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

PtyPeer::PtyPeer(std::shared_ptr<DeviceSimulator> device)
    : m_device(std::move(device))
{
    m_master = posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0)
        return;
    if (grantpt(m_master) != 0 || unlockpt(m_master) != 0) {
        ::close(m_master);
        // Makes isValid() false and keeps the destructor from closing the descriptor again; the
        // thread is not started.
        m_master = -1;
        return;
    }
    m_slavePath = QString::fromLocal8Bit(ptsname(m_master));
    // Keep one slave descriptor open in raw mode so the line stays up between opens.
    m_slaveKeeper = ::open(ptsname(m_master), O_RDWR | O_NOCTTY);
    termios t {};
    if (m_slaveKeeper >= 0 && tcgetattr(m_slaveKeeper, &t) == 0) {
        // Without raw mode the terminal would echo answers back to the master and translate
        // control bytes.
        cfmakeraw(&t);
        tcsetattr(m_slaveKeeper, TCSANOW, &t);
    }
    start();
}

PtyPeer::~PtyPeer()
{
    m_quit = true;
    // The thread must have left run() before its descriptors are closed; the poll time-out lets it
    // see m_quit.
    wait();
    if (m_slaveKeeper >= 0)
        ::close(m_slaveKeeper);
    if (m_master >= 0)
        ::close(m_master);
}

void PtyPeer::writeRaw(const QByteArray &bytes)
{
    if (m_master >= 0 && ::write(m_master, bytes.constData(), static_cast<size_t>(bytes.size())) < 0)
        qWarning("pty write failed");
}

QByteArray PtyPeer::received() const
{
    QMutexLocker lock(&m_mutex);
    return m_received;
}

void PtyPeer::run()
{
    while (!m_quit) {
        pollfd p { m_master, POLLIN, 0 };
        if (::poll(&p, 1, 20) > 0 && (p.revents & POLLIN)) {
            char buf[4096];
            const ssize_t n = ::read(m_master, buf, sizeof(buf));
            if (n > 0) {
                {
                    QMutexLocker lock(&m_mutex);
                    m_received.append(buf, static_cast<int>(n));
                }
                if (m_device)
                    m_device->feed(QByteArray(buf, static_cast<int>(n)));
            }
        }
        // Also reached after a 20 ms time-out, so output pending without new input still goes out.
        if (m_device) {
            while (m_device->pendingOutput() > 0)
                writeRaw(m_device->takeOutput(4096));
        }
    }
}
