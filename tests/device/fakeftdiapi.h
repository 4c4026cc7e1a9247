#pragma once

// USB-serial chips in software behind the FtdiApi interface: each chip has a serial number, a
// description, two EEPROM words and a DeviceSimulator on its far side. A read returns at once with
// what the device has answered (the read time-out is taken as already run out).

#include "devicesimulator.h"
#include "ftdiapi.h"

#include <QMutex>
#include <QVector>
#include <memory>

class FakeFtdiApi : public FtdiApi
{
public:
    struct Chip
    {
        QByteArray serial;
        QByteArray description = "Vorx Camera";
        quint16 word43 = 0x1234;
        quint16 word44 = 0xABCD;
        std::shared_ptr<DeviceSimulator> device;
        bool connected = true;
        int failEeprom = 0; // status returned by the EEPROM read, 0 = works
        int failBaud = 0;
        bool failRead = false;
        bool opened = false;
        quint32 baud = 0;
        quint16 flow = 0;
        quint32 readTimeout = 0;
    };

    Chip &addChip(const QByteArray &serial, std::shared_ptr<DeviceSimulator> device);
    Chip *chip(const QByteArray &serial);
    // Plugs a chip in or out while the device thread may be using it.
    void setConnected(const QByteArray &serial, bool connected);
    bool failCount = false;
    int calls = 0;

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
    Chip *fromHandle(Handle handle);
    QVector<std::shared_ptr<Chip>> m_chips;
    QMutex m_mutex;
};
