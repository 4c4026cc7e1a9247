#include "vorxhardware.h"

VorxHardware::VorxHardware(QObject *parent)
    : QIODevice(parent)
{
}

VorxHardware::~VorxHardware() = default;

bool VorxHardware::open(OpenMode mode)
{
    Q_UNUSED(mode)
    if (isOpen())
        return false;
    setLastError(QString());
    m_stopRequest = false;
    if (!internalOpenDevice())
        return false;
    // Always unbuffered read-write: the checksum pass-through of the third generation must never
    // find bytes already pulled into a QIODevice buffer.
    return QIODevice::open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

void VorxHardware::close()
{
    stop();
    setLastError(QString());
    m_chipId.clear();
    m_serial.clear();
    QIODevice::close();
}

bool VorxHardware::listDevices()
{
    QMutexLocker lock(&m_mutex);
    m_items.clear();
    return true;
}

bool VorxHardware::setTimeout(unsigned int msecs)
{
    m_timeout = msecs;
    return true;
}

void VorxHardware::setPrefferedName(const QString &name)
{
    if (name == m_prefferedName)
        return;
    m_prefferedName = name;
    if (isOpen()) {
        close();
        open(QIODevice::ReadWrite);
    }
}

QString VorxHardware::lastError() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastError;
}

QVector<VorxHardwareItem> VorxHardware::items() const
{
    QMutexLocker lock(&m_mutex);
    return m_items;
}

void VorxHardware::stop()
{
    m_stopRequest = true;
}

qint64 VorxHardware::writeData(const char *data, qint64 size)
{
    Q_UNUSED(data)
    Q_UNUSED(size)
    // A late answer to an earlier request must never be read as the answer to the next one.
    // Bounded, so a device that streams without pause cannot hold the thread here.
    char sink[4096];
    for (int round = 0; round < 1024; ++round) {
        const qint64 pending = bytesAvailable();
        if (pending <= 0)
            break;
        const qint64 got = readData(sink, qMin<qint64>(pending, sizeof(sink)));
        if (got <= 0)
            break;
    }
    return 0;
}

void VorxHardware::setLastError(const QString &text)
{
    QMutexLocker lock(&m_mutex);
    m_lastError = text;
}

void VorxHardware::setItems(const QVector<VorxHardwareItem> &items)
{
    QMutexLocker lock(&m_mutex);
    m_items = items;
}

void VorxHardware::appendItem(const VorxHardwareItem &item)
{
    QMutexLocker lock(&m_mutex);
    m_items.append(item);
}
