/*
 * Passes reads and writes on to another device and folds the bytes that really went through into
 * one XOR per direction, each starting at 0. The bytes 0x12 and 0x34 give 0x26. Closing ends only
 * this layer; the wrapped device stays open.
 */
#include "checksumdevice.h"

ChecksumDevice::ChecksumDevice(QIODevice *device, QObject *parent)
    : QIODevice(parent)
    , m_device(device)
{
}

bool ChecksumDevice::open(OpenMode mode)
{
    if (!m_device)
        return false;
    if (!m_device->isOpen()) {
        if (!m_device->open(mode))
            return false;
    } else if (m_device->openMode() == mode) {
        return false;
    }
    return QIODevice::open(mode | QIODevice::Unbuffered);
}

void ChecksumDevice::close()
{
    QIODevice::close();
}

qint64 ChecksumDevice::readData(char *data, qint64 maxSize)
{
    const qint64 n = m_device->read(data, maxSize);
    // A failed read returns -1, which skips the loop and leaves the checksum alone.
    for (qint64 i = 0; i < n; ++i)
        m_checksumR ^= static_cast<unsigned char>(data[i]);
    return n;
}

qint64 ChecksumDevice::writeData(const char *data, qint64 size)
{
    const qint64 n = m_device->write(data, size);
    for (qint64 i = 0; i < n; ++i)
        m_checksumW ^= static_cast<unsigned char>(data[i]);
    return n;
}
