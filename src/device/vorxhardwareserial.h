#pragma once

// The serial transport: a capture device on a serial port (in practice the port that the kernel's
// driver offers for the FTDI chip), 921600 baud 8N1 with RTS/CTS. It cannot give a chip
// identifier. Device thread only; the port object has that thread's affinity.

#include "serialportlister.h"
#include "vorxhardware.h"

class QSerialPort;

class VorxHardwareSerial : public VorxHardware
{
    Q_OBJECT

public:
    explicit VorxHardwareSerial(SerialPortLister::Function lister = nullptr, QObject *parent = nullptr);

    void close() override;
    qint64 bytesAvailable() const override;
    QString getName() const override { return QStringLiteral("Serial"); }
    bool autoConnect() const override { return true; }
    bool listDevices() override;
    bool checkConnection() override;
    QSerialPort *port() const { return m_port; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;
    bool internalOpenDevice() override;

private:
    static QString orNA(const QString &text) { return text.isEmpty() ? QStringLiteral("N/A") : text; }

    SerialPortLister::Function m_lister;
    QSerialPort *m_port;
};
