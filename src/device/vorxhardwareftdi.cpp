/*
 * Drives the capture device through a replaceable chip API and owns the handle that the API opens.
 * Opening picks a serial number, configures the line and reads the chip identifier, in that order,
 * and any failure after the handle is obtained releases it again. Reads, writes and status queries
 * treat a null handle as a closed device. Before each write the base class drains pending input
 * through this class's own bytesAvailable() and readData().
 */
#include "vorxhardwareftdi.h"

#include "libftdiapi.h"

VorxHardwareFTDI::VorxHardwareFTDI(std::shared_ptr<FtdiApi> api, QObject *parent)
    : VorxHardware(parent)
    , m_api(api ? std::move(api) : std::make_shared<LibFtdiApi>())
{
    m_icon = QStringLiteral("chip.svg");
}

VorxHardwareFTDI::~VorxHardwareFTDI()
{
    closeHandle();
}

quint32 VorxHardwareFTDI::scrambleChipID(quint32 value)
{
    // A bijection of 32 bits: xor, rotate, odd multiply, xor-shift.
    quint32 x = value ^ 0x5A3C96E1u;
    // Rotates left by 7, so no bit is lost: 0x80000001 becomes 0x000000C0.
    x = (x << 7) | (x >> 25);
    // An odd factor has an inverse modulo 2^32, so different inputs stay different; the unsigned
    // overflow is intended.
    x *= 0x9E3779B1u;
    x ^= x >> 15;
    return x;
}

// Clearing the handle makes repeated calls harmless, which close(), the destructor and the failure
// paths rely on.
void VorxHardwareFTDI::closeHandle()
{
    if (m_handle) {
        m_api->close(m_handle);
        m_handle = nullptr;
    }
}

void VorxHardwareFTDI::close()
{
    closeHandle();
    VorxHardware::close();
}

// Adds the bytes queued in the driver to those QIODevice holds. A failed query counts as an empty
// queue, which ends the drain before a write.
qint64 VorxHardwareFTDI::bytesAvailable() const
{
    quint32 queued = 0;
    if (!m_handle || m_api->getQueueStatus(m_handle, queued) != FtdiApi::Ok)
        queued = 0;
    return QIODevice::bytesAvailable() + queued;
}

bool VorxHardwareFTDI::listDevices()
{
    QVector<VorxHardwareItem> found;
    quint32 count = 0;
    // A failed enumeration also empties the published list, so no stale devices remain on offer.
    if (m_api->createDeviceInfoList(count) != FtdiApi::Ok) {
        setItems(found);
        return false;
    }
    for (quint32 i = 0; i < count; ++i) {
        char serial[16] = {};
        char description[64] = {};
        quint32 flags = 0, type = 0, id = 0, locId = 0;
        FtdiApi::Handle handle = nullptr;
        // One device that cannot be queried is skipped and does not fail the whole listing.
        if (m_api->getDeviceInfoDetail(i, flags, type, id, locId, serial, description, handle) != FtdiApi::Ok)
            continue;
        // Forces termination, so the conversions below cannot run past the buffers even if a field
        // was filled completely.
        serial[15] = '\0';
        description[63] = '\0';
        const QString desc = QString::fromLatin1(description);
        if (desc != m_description)
            continue;
        VorxHardwareItem item;
        item.name = desc;
        item.serial = QString::fromLatin1(serial);
        // Devices are opened by serial number, so the key passed to setPrefferedName() must be
        // this value.
        item.openKey = item.serial;
        item.details = QStringLiteral("Device: %1\n").arg(i)
            + QStringLiteral(" Flags: 0x%1\n").arg(flags, 0, 16)
            + QStringLiteral(" Type: 0x%1\n").arg(type, 0, 16) + QStringLiteral(" ID: 0x%1\n").arg(id, 0, 16)
            + QStringLiteral(" LocId: 0x%1\n").arg(locId, 0, 16)
            + QStringLiteral(" SerialNumber: %1\n").arg(item.serial)
            + QStringLiteral(" Description: %1\n").arg(desc)
            + QStringLiteral(" ftHandle: 0x%1\n")
                  .arg(static_cast<qulonglong>(reinterpret_cast<quintptr>(handle)), 16, 16, QLatin1Char('0'));
        found.append(item);
    }
    setItems(found);
    return true;
}

bool VorxHardwareFTDI::getFirstFTDISerialNumber(QString &serial)
{
    if (!listDevices())
        return false;
    const QVector<VorxHardwareItem> list = items();
    if (list.isEmpty()) {
        setLastError(QStringLiteral("FTDI Device not found."));
        return false;
    }
    serial = list.first().serial;
    return true;
}

bool VorxHardwareFTDI::internalOpenDevice()
{
    closeHandle();
    // A preferred name is taken as the serial number without consulting the list; otherwise the
    // first matching device is used.
    if (!m_prefferedName.isEmpty()) {
        m_serial = m_prefferedName;
    } else {
        m_serial.clear();
        QString first;
        if (!getFirstFTDISerialNumber(first))
            return false;
        m_serial = first;
    }
    const QByteArray serial = m_serial.toLatin1();
    const int status = m_api->openEx(serial.constData(), m_handle);
    if (status != FtdiApi::Ok) {
        // A handle left over from a failed open must not reach closeHandle().
        m_handle = nullptr;
        setLastError(QStringLiteral("FTDI Device open error: %1").arg(status));
        return false;
    }
    if (m_api->setBaudRate(m_handle, 921600) != FtdiApi::Ok) {
        setLastError(QStringLiteral("FTDI Set baud rate error"));
        closeHandle();
        return false;
    }
    if (m_api->setFlowControl(m_handle, FtdiApi::FlowRtsCts, 0, 0) != FtdiApi::Ok) {
        setLastError(QStringLiteral("FTDI Set flow control error"));
        closeHandle();
        return false;
    }
    // Applies the time-out remembered from earlier calls. It has to follow openEx(), because
    // setTimeout() fails without a handle.
    if (!setTimeout(m_timeout)) {
        setLastError(QStringLiteral("FTDI Set timeouts error"));
        closeHandle();
        return false;
    }
    if (!readChipID()) {
        closeHandle();
        return false;
    }
    return true;
}

bool VorxHardwareFTDI::readChipID()
{
    m_chipId.clear();
    quint16 low = 0;
    quint16 high = 0;
    int status = m_api->readEE(m_handle, 0x43, low);
    if (status == FtdiApi::Ok)
        status = m_api->readEE(m_handle, 0x44, high);
    if (status != FtdiApi::Ok) {
        setLastError(QStringLiteral("FTDI Error: %1").arg(status));
        return false;
    }
    // The cast comes before the shift because a 16-bit value would be promoted to signed int and
    // could overflow. Words 0x1234 (high) and 0x5678 (low) combine to 0x12345678; the scrambled
    // result is always printed as eight digits, zero-padded.
    const quint32 value = (quint32(high) << 16) | low;
    m_chipId = QStringLiteral("%1").arg(scrambleChipID(value), 8, 16, QLatin1Char('0')).toUpper();
    return true;
}

bool VorxHardwareFTDI::checkConnection()
{
    if (!m_handle)
        return false;
    quint32 rx = 0, tx = 0, events = 0;
    return m_api->getStatus(m_handle, rx, tx, events) == FtdiApi::Ok;
}

bool VorxHardwareFTDI::setTimeout(unsigned int msecs)
{
    // The value is stored even when the device is closed, so a false result then still affects the
    // next open.
    VorxHardware::setTimeout(msecs);
    if (!m_handle)
        return false;
    return m_api->setTimeouts(m_handle, msecs, msecs) == FtdiApi::Ok;
}

// Returns what arrived, which may be less than requested; an error gives 0 and leaves its text in
// lastError().
qint64 VorxHardwareFTDI::readData(char *data, qint64 maxSize)
{
    if (!m_handle || maxSize <= 0)
        return 0;
    quint32 got = 0;
    const quint32 want = static_cast<quint32>(qMin<qint64>(maxSize, 0x7fffffff));
    const int status = m_api->read(m_handle, data, want, got);
    if (status != FtdiApi::Ok) {
        setLastError(QStringLiteral("Failed to read the data, error: %1").arg(status));
        return 0;
    }
    return got;
}

qint64 VorxHardwareFTDI::writeData(const char *data, qint64 size)
{
    // Discards late input first; the base version sends nothing, so its result is ignored.
    VorxHardware::writeData(data, size);
    if (!m_handle)
        return 0;
    quint32 written = 0;
    const int status = m_api->write(m_handle, data, static_cast<quint32>(size), written);
    if (status != FtdiApi::Ok) {
        setLastError(QStringLiteral("Failed to write the data, error: %1").arg(status));
        return 0;
    }
    return written;
}
