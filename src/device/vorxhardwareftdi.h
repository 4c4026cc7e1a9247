#pragma once

// The USB transport: a capture device behind an FTDI USB-serial chip, reached through the
// FtdiApi calls only. It is the one transport that reads a chip identifier of its own (from the
// chip's EEPROM), which first-generation devices need. Device thread only.

#include "ftdiapi.h"
#include "vorxhardware.h"

#include <memory>

class VorxHardwareFTDI : public VorxHardware
{
    Q_OBJECT

public:
    // Without an api the production back end on libftdi1 is used.
    explicit VorxHardwareFTDI(std::shared_ptr<FtdiApi> api = nullptr, QObject *parent = nullptr);
    ~VorxHardwareFTDI() override;

    void close() override;
    qint64 bytesAvailable() const override;
    QString getName() const override { return QStringLiteral("FTDI"); }
    bool autoConnect() const override { return true; }
    bool listDevices() override;
    bool checkConnection() override;
    bool setTimeout(unsigned int msecs) override;

    // The fixed transformation of the EEPROM words into the chip identifier. Every installation
    // must use the same one: the identifier keys calibrations on the account server.
    static quint32 scrambleChipID(quint32 value);

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;
    bool internalOpenDevice() override;

private:
    bool getFirstFTDISerialNumber(QString &serial);
    bool readChipID();
    void closeHandle();

    std::shared_ptr<FtdiApi> m_api;
    FtdiApi::Handle m_handle = nullptr;
};
