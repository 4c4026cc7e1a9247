/*
 * Drives USB serial chips through the libftdi functions looked up at run time and turns their
 * results into FtdiApi status codes. createDeviceInfoList() fills a list that
 * getDeviceInfoDetail() then reads by index, so listing comes first. openEx() searches the bus
 * afresh by serial number and returns a heap-allocated Chip as the handle, which close() releases.
 * Received bytes go from libftdi into that Chip's pending buffer, which read() and
 * getQueueStatus() share without a lock.
 */
#include "libftdiapi.h"

#include "libftdilibrary.h"

#include <QElapsedTimer>
#include <QThread>
#include <cstring>

namespace {

// The loaded library; only called once a chip was listed or opened, which loaded it.
const LibFtdiLibrary &ftdi()
{
    return *LibFtdiLibrary::get();
}

// What an opaque Handle points to: openEx() creates it, and close() destroys it together with its
// context.
struct Chip
{
    ftdi_context *ctx = nullptr;
    QByteArray pending;
    quint32 readTimeout = 2000;
};

Chip *chip(FtdiApi::Handle h)
{
    return static_cast<Chip *>(h);
}

// Pulls whatever the chip has received into the pending buffer without waiting.
int pull(Chip *c)
{
    unsigned char buf[4096];
    // A result of 0 means that nothing has arrived and is no error; a negative one leaves pending
    // as it was.
    const int n = ftdi().readData(c->ctx, buf, sizeof(buf));
    if (n < 0)
        return n;
    c->pending.append(reinterpret_cast<const char *>(buf), n);
    return n;
}

} // namespace

LibFtdiApi::LibFtdiApi() = default;
LibFtdiApi::~LibFtdiApi() = default;

int LibFtdiApi::createDeviceInfoList(quint32 &count)
{
    count = 0;
    m_entries.clear();
    if (!LibFtdiLibrary::get())
        return OtherError;
    ftdi_context *ctx = ftdi().newContext();
    if (!ctx)
        return OtherError;
    ftdi_device_list *list = nullptr;
    const int found = ftdi().findAll(ctx, &list, 0, 0);
    if (found < 0) {
        ftdi().freeContext(ctx);
        return IoError;
    }
    for (ftdi_device_list *d = list; d; d = d->next) {
        Entry e;
        // The zeroed buffers, with one byte held back from the lengths of description and serial,
        // keep both strings terminated: a serial has at most 15 characters.
        char manufacturer[128] = {};
        char description[64] = {};
        char serial[16] = {};
        ftdi().getStrings(ctx, d->dev, manufacturer, sizeof(manufacturer), description,
                          sizeof(description) - 1, serial, sizeof(serial) - 1);
        e.serial = QByteArray(serial);
        e.description = QByteArray(description);
        libusb_device_descriptor desc;
        // Vendor in the upper half, product in the lower: 0x0403 and 0x6001 give 0x04036001. The
        // id stays 0 if the descriptor cannot be read.
        if (ftdi().getDeviceDescriptor(d->dev, &desc) == 0)
            e.id = (quint32(desc.idVendor) << 16) | desc.idProduct;
        // Bus 2, port 3 gives 0x23.
        e.locId = (quint32(ftdi().getBusNumber(d->dev)) << 4) | ftdi().getPortNumber(d->dev);
        m_entries.append(e);
    }
    ftdi().listFree(&list);
    ftdi().freeContext(ctx);
    count = static_cast<quint32>(m_entries.size());
    return Ok;
}

int LibFtdiApi::getDeviceInfoDetail(quint32 index, quint32 &flags, quint32 &type, quint32 &id, quint32 &locId,
                                    char *serial, char *description, Handle &handle)
{
    if (index >= static_cast<quint32>(m_entries.size()))
        return DeviceNotFound;
    const Entry &e = m_entries.at(static_cast<int>(index));
    flags = 0;
    type = 0;
    id = e.id;
    locId = e.locId;
    handle = nullptr;
    // strncpy adds no terminator when it copies all 15 or 63 bytes; the last byte of the caller's
    // zeroed buffer supplies it.
    std::strncpy(serial, e.serial.constData(), 15);
    std::strncpy(description, e.description.constData(), 63);
    return Ok;
}

int LibFtdiApi::openEx(const char *serial, Handle &handle)
{
    handle = nullptr;
    if (!LibFtdiLibrary::get())
        return DeviceNotFound;
    // On success this context lives on in the Chip; the failure paths below have to free it
    // themselves.
    ftdi_context *ctx = ftdi().newContext();
    if (!ctx)
        return OtherError;
    ftdi_device_list *list = nullptr;
    if (ftdi().findAll(ctx, &list, 0, 0) < 0) {
        ftdi().freeContext(ctx);
        return DeviceNotFound;
    }
    int status = DeviceNotFound;
    for (ftdi_device_list *d = list; d; d = d->next) {
        char s[16] = {};
        if (ftdi().getStrings(ctx, d->dev, nullptr, 0, nullptr, 0, s, sizeof(s) - 1) < 0)
            continue;
        if (std::strcmp(s, serial) != 0)
            continue;
        // The first matching serial ends the search even if opening fails, so a chip that is
        // present but cannot be opened is told apart from an absent one.
        status = ftdi().openDevice(ctx, d->dev) == 0 ? Ok : DeviceNotOpened;
        break;
    }
    ftdi().listFree(&list);
    if (status != Ok) {
        ftdi().freeContext(ctx);
        return status;
    }
    // The chip hands over a partly filled packet after 2 ms instead of the default 16, which
    // shortens the wait for brief replies.
    ftdi().setLatencyTimer(ctx, 2);
    auto *c = new Chip;
    c->ctx = ctx;
    handle = c;
    return Ok;
}

int LibFtdiApi::setBaudRate(Handle handle, quint32 baud)
{
    return handle && ftdi().setBaudRate(chip(handle)->ctx, static_cast<int>(baud)) == 0 ? Ok : IoError;
}

int LibFtdiApi::setFlowControl(Handle handle, quint16 mode, unsigned char, unsigned char)
{
    if (!handle)
        return InvalidHandle;
    // Any mode other than FlowRtsCts switches flow control off.
    const int flow = mode == FlowRtsCts ? SIO_RTS_CTS_HS : SIO_DISABLE_FLOW_CTRL;
    return ftdi().setFlowControl(chip(handle)->ctx, flow) == 0 ? Ok : IoError;
}

int LibFtdiApi::setTimeouts(Handle handle, quint32 readTimeout, quint32 writeTimeout)
{
    if (!handle)
        return InvalidHandle;
    Chip *c = chip(handle);
    // libftdi applies the write time-out, but the read time-out is kept here because read() does
    // its own waiting.
    c->readTimeout = readTimeout;
    c->ctx->usb_write_timeout = static_cast<int>(writeTimeout);
    return Ok;
}

int LibFtdiApi::readEE(Handle handle, quint32 offset, quint16 &word)
{
    if (!handle)
        return InvalidHandle;
    unsigned short w = 0;
    if (ftdi().readEepromLocation(chip(handle)->ctx, static_cast<int>(offset), &w) != 0)
        return IoError;
    word = w;
    return Ok;
}

int LibFtdiApi::read(Handle handle, void *buffer, quint32 count, quint32 &returned)
{
    returned = 0;
    if (!handle)
        return InvalidHandle;
    Chip *c = chip(handle);
    QElapsedTimer timer;
    timer.start();
    // The time-out runs from the start of the call and is checked only when a pull brings nothing,
    // so arriving data keeps the loop going. If 4 of 10 bytes have come by then, the call returns
    // Ok with returned at 4.
    while (static_cast<quint32>(c->pending.size()) < count) {
        const int n = pull(c);
        if (n < 0)
            return IoError;
        if (n == 0) {
            if (timer.elapsed() >= c->readTimeout)
                break;
            QThread::usleep(500);
        }
    }
    const quint32 take = qMin<quint32>(count, static_cast<quint32>(c->pending.size()));
    std::memcpy(buffer, c->pending.constData(), take);
    // A pull may bring more than was asked for: of 100 bytes with a count of 30, the other 70 wait
    // for the next read.
    c->pending.remove(0, static_cast<int>(take));
    returned = take;
    return Ok;
}

int LibFtdiApi::write(Handle handle, const void *buffer, quint32 count, quint32 &written)
{
    written = 0;
    if (!handle)
        return InvalidHandle;
    const int n = ftdi().writeData(chip(handle)->ctx, static_cast<const unsigned char *>(buffer),
                                   static_cast<int>(count));
    if (n < 0)
        return IoError;
    written = static_cast<quint32>(n);
    return Ok;
}

int LibFtdiApi::getQueueStatus(Handle handle, quint32 &rxBytes)
{
    rxBytes = 0;
    if (!handle)
        return InvalidHandle;
    Chip *c = chip(handle);
    // Pulling first makes the count include bytes not yet fetched from libftdi; they stay in
    // pending for read().
    if (pull(c) < 0)
        return IoError;
    rxBytes = static_cast<quint32>(c->pending.size());
    return Ok;
}

int LibFtdiApi::getStatus(Handle handle, quint32 &rxBytes, quint32 &txBytes, quint32 &events)
{
    rxBytes = txBytes = events = 0;
    if (!handle)
        return InvalidHandle;
    unsigned short status = 0;
    // The poll shows whether the chip still answers; its status bits are dropped. rxBytes then
    // counts only what pending already holds, as nothing is pulled here.
    if (ftdi().pollModemStatus(chip(handle)->ctx, &status) != 0)
        return IoError;
    rxBytes = static_cast<quint32>(chip(handle)->pending.size());
    return Ok;
}

int LibFtdiApi::close(Handle handle)
{
    if (!handle)
        return InvalidHandle;
    Chip *c = chip(handle);
    // The device is closed while its context still exists; after the delete the caller's handle
    // dangles.
    ftdi().closeDevice(c->ctx);
    ftdi().freeContext(c->ctx);
    delete c;
    return Ok;
}
