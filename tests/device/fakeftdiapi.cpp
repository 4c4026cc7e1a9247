/*
 * Imitates the FTDI driver calls in memory, with a simulated device behind each chip. A handle is
 * the address of its Chip, and fromHandle() accepts it only while that chip is open. Chip state is
 * guarded by m_mutex, but read(), write() and getQueueStatus() release it before they call the
 * device, which has a lock of its own. Failures come from the chip's fault fields and from
 * setConnected().
 */
#include "fakeftdiapi.h"

#include <cstring>

FakeFtdiApi::Chip &FakeFtdiApi::addChip(const QByteArray &serial, std::shared_ptr<DeviceSimulator> device)
{
    QMutexLocker lock(&m_mutex);
    // Chips are held by shared pointer, so the returned reference and open handles stay valid when
    // the list grows.
    auto c = std::make_shared<Chip>();
    c->serial = serial;
    c->device = std::move(device);
    m_chips.append(c);
    return *c;
}

FakeFtdiApi::Chip *FakeFtdiApi::chip(const QByteArray &serial)
{
    QMutexLocker lock(&m_mutex);
    for (auto &c : m_chips)
        if (c->serial == serial)
            return c.get();
    return nullptr;
}

// Takes no lock, so the caller must hold m_mutex. The handle is only compared, never dereferenced,
// and a chip that is unplugged but still open is found.
FakeFtdiApi::Chip *FakeFtdiApi::fromHandle(Handle handle)
{
    for (auto &c : m_chips)
        if (c.get() == handle && c->opened)
            return c.get();
    return nullptr;
}

int FakeFtdiApi::createDeviceInfoList(quint32 &count)
{
    QMutexLocker lock(&m_mutex);
    ++calls;
    // The count is filled in even when the call is made to fail.
    count = static_cast<quint32>(m_chips.size());
    return failCount ? IoError : Ok;
}

int FakeFtdiApi::getDeviceInfoDetail(quint32 index, quint32 &flags, quint32 &type, quint32 &id,
                                     quint32 &locId, char *serial, char *description, Handle &handle)
{
    QMutexLocker lock(&m_mutex);
    ++calls;
    if (index >= static_cast<quint32>(m_chips.size()))
        return DeviceNotFound;
    const Chip &c = *m_chips.at(static_cast<int>(index));
    flags = 2;
    type = 5;
    id = 0x04036001;
    // The location follows the list position: 0x21 for the first chip, 0x22 for the second.
    locId = 0x21 + index;
    handle = nullptr;
    // A serial of 15 or more characters is cut without a terminator, so the caller's buffer needs
    // a zero after those 15 bytes. The same holds for the description at 63.
    std::strncpy(serial, c.serial.constData(), 15);
    std::strncpy(description, c.description.constData(), 63);
    return Ok;
}

int FakeFtdiApi::openEx(const char *serial, Handle &handle)
{
    QMutexLocker lock(&m_mutex);
    ++calls;
    for (auto &c : m_chips) {
        // An unplugged chip cannot be opened, though it is still listed. Opening an open chip
        // again succeeds with the same handle.
        if (c->serial == QByteArray(serial) && c->connected) {
            c->opened = true;
            handle = c.get();
            return Ok;
        }
    }
    return DeviceNotFound;
}

int FakeFtdiApi::setBaudRate(Handle handle, quint32 baud)
{
    QMutexLocker lock(&m_mutex);
    Chip *c = fromHandle(handle);
    if (!c)
        return InvalidHandle;
    // The rate is stored even when failBaud makes the call report an error.
    c->baud = baud;
    return c->failBaud;
}

int FakeFtdiApi::setFlowControl(Handle handle, quint16 mode, unsigned char, unsigned char)
{
    QMutexLocker lock(&m_mutex);
    Chip *c = fromHandle(handle);
    if (!c)
        return InvalidHandle;
    c->flow = mode;
    return Ok;
}

int FakeFtdiApi::setTimeouts(Handle handle, quint32 readTimeout, quint32)
{
    QMutexLocker lock(&m_mutex);
    Chip *c = fromHandle(handle);
    if (!c)
        return InvalidHandle;
    // Only recorded: read() returns at once whatever the timeout.
    c->readTimeout = readTimeout;
    return Ok;
}

int FakeFtdiApi::readEE(Handle handle, quint32 offset, quint16 &word)
{
    QMutexLocker lock(&m_mutex);
    Chip *c = fromHandle(handle);
    if (!c)
        return InvalidHandle;
    if (c->failEeprom)
        return c->failEeprom;
    // Every offset other than 0x43 reads as word44.
    word = offset == 0x43 ? c->word43 : c->word44;
    return Ok;
}

int FakeFtdiApi::read(Handle handle, void *buffer, quint32 count, quint32 &returned)
{
    std::shared_ptr<DeviceSimulator> device;
    {
        QMutexLocker lock(&m_mutex);
        Chip *c = fromHandle(handle);
        returned = 0;
        if (!c)
            return InvalidHandle;
        if (c->failRead || !c->connected)
            return IoError;
        // The copied pointer keeps the device alive after the lock is released.
        device = c->device;
    }
    // Fewer bytes than asked for, even none, still count as success. There are never more than
    // count, so the copy fits the caller's buffer.
    const QByteArray got = device ? device->takeOutput(static_cast<int>(count)) : QByteArray();
    std::memcpy(buffer, got.constData(), static_cast<size_t>(got.size()));
    returned = static_cast<quint32>(got.size());
    return Ok;
}

int FakeFtdiApi::write(Handle handle, const void *buffer, quint32 count, quint32 &written)
{
    std::shared_ptr<DeviceSimulator> device;
    {
        QMutexLocker lock(&m_mutex);
        Chip *c = fromHandle(handle);
        written = 0;
        if (!c)
            return InvalidHandle;
        if (!c->connected)
            return IoError;
        device = c->device;
    }
    // The device handles the bytes inside this call, so its answer is queued before write()
    // returns. A chip without a device accepts and drops them.
    if (device)
        device->feed(QByteArray(static_cast<const char *>(buffer), static_cast<int>(count)));
    written = count;
    return Ok;
}

int FakeFtdiApi::getQueueStatus(Handle handle, quint32 &rxBytes)
{
    std::shared_ptr<DeviceSimulator> device;
    {
        QMutexLocker lock(&m_mutex);
        Chip *c = fromHandle(handle);
        rxBytes = 0;
        // A closed handle gives IoError here, where read() and write() give InvalidHandle.
        if (!c || !c->connected)
            return IoError;
        device = c->device;
    }
    rxBytes = device ? static_cast<quint32>(device->pendingOutput()) : 0;
    return Ok;
}

int FakeFtdiApi::getStatus(Handle handle, quint32 &rxBytes, quint32 &txBytes, quint32 &events)
{
    QMutexLocker lock(&m_mutex);
    Chip *c = fromHandle(handle);
    // The counters stay 0 even with answers waiting, so this call only tells whether the chip is
    // still there.
    rxBytes = txBytes = events = 0;
    if (!c || !c->connected)
        return IoError;
    return Ok;
}

int FakeFtdiApi::close(Handle handle)
{
    QMutexLocker lock(&m_mutex);
    Chip *c = fromHandle(handle);
    if (!c)
        return InvalidHandle;
    // Works on an unplugged chip too. Answers not yet read stay queued in the device for the next
    // opening.
    c->opened = false;
    return Ok;
}

void FakeFtdiApi::setConnected(const QByteArray &serial, bool connected)
{
    // The open state is left alone, so a handle from before the unplugging works again once the
    // chip is back.
    QMutexLocker lock(&m_mutex);
    for (const auto &c : m_chips)
        if (c->serial == serial)
            c->connected = connected;
}
