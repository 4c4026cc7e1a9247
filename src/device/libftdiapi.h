/*
 * Declares the libftdi-backed chip interface, which keeps two kinds of state. The list of found
 * chips belongs to the object and is rebuilt by each listing, while the state of an open chip sits
 * behind its handle, so several chips can be open through one object.
 */
#pragma once

// FtdiApi on libftdi1. libftdi detaches the kernel's ftdi_sio driver from a chip it opens; the
// user needs access to the USB device node (the shipped udev rule).

#include "ftdiapi.h"

#include <QByteArray>
#include <QVector>

struct ftdi_context;
struct libusb_device;

class LibFtdiApi : public FtdiApi
{
public:
    LibFtdiApi();
    ~LibFtdiApi() override;

    int createDeviceInfoList(quint32 &count) override;
    int getDeviceInfoDetail(quint32 index, quint32 &flags, quint32 &type, quint32 &id, quint32 &locId,
                            char *serial, char *description, Handle &handle) override;
    int openEx(const char *serial, Handle &handle) override;
    int setBaudRate(Handle handle, quint32 baud) override;
    int setFlowControl(Handle handle, quint16 mode, unsigned char xon, unsigned char xoff) override;
    int setTimeouts(Handle handle, quint32 readTimeout, quint32 writeTimeout) override;
    int readEE(Handle handle, quint32 offset, quint16 &word) override;
    int read(Handle handle, void *buffer, quint32 count, quint32 &returned) override;
    int write(Handle handle, const void *buffer, quint32 count, quint32 &written) override;
    int getQueueStatus(Handle handle, quint32 &rxBytes) override;
    int getStatus(Handle handle, quint32 &rxBytes, quint32 &txBytes, quint32 &events) override;
    int close(Handle handle) override;

private:
    // One chip as found by the last listing, copied out so that it outlasts libftdi's own device
    // list.
    struct Entry
    {
        QByteArray serial;
        QByteArray description;
        quint32 id = 0;
        quint32 locId = 0;
    };
    // The index given to getDeviceInfoDetail() counts into this vector and holds only until the
    // next createDeviceInfoList().
    QVector<Entry> m_entries;
};
