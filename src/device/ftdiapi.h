#pragma once

// The small set of USB-serial chip calls that the USB transport uses, with the vendor library's
// semantics: every call returns a status code (0 = success); a read returns when the count is
// reached or the read time-out has run out. The production implementation sits on libftdi1
// (LibFtdiApi); tests put a simulated chip behind the same interface.

#include <QtGlobal>

class FtdiApi
{
public:
    using Handle = void *;
    enum Status
    {
        Ok = 0,
        InvalidHandle = 1,
        DeviceNotFound = 2,
        DeviceNotOpened = 3,
        IoError = 4,
        OtherError = 18
    };
    static constexpr quint16 FlowRtsCts = 0x0100;

    virtual ~FtdiApi() = default;

    virtual int createDeviceInfoList(quint32 &count) = 0;
    // serial: 16 bytes, description: 64 bytes, both zeroed by the caller and NUL-terminated on return.
    virtual int getDeviceInfoDetail(quint32 index, quint32 &flags, quint32 &type, quint32 &id, quint32 &locId,
                                    char *serial, char *description, Handle &handle)
        = 0;
    virtual int openEx(const char *serial, Handle &handle) = 0;
    virtual int setBaudRate(Handle handle, quint32 baud) = 0;
    virtual int setFlowControl(Handle handle, quint16 mode, unsigned char xon, unsigned char xoff) = 0;
    virtual int setTimeouts(Handle handle, quint32 readTimeout, quint32 writeTimeout) = 0;
    virtual int readEE(Handle handle, quint32 offset, quint16 &word) = 0;
    virtual int read(Handle handle, void *buffer, quint32 count, quint32 &returned) = 0;
    virtual int write(Handle handle, const void *buffer, quint32 count, quint32 &written) = 0;
    virtual int getQueueStatus(Handle handle, quint32 &rxBytes) = 0;
    virtual int getStatus(Handle handle, quint32 &rxBytes, quint32 &txBytes, quint32 &events) = 0;
    virtual int close(Handle handle) = 0;
};
