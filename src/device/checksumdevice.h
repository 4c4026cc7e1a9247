#pragma once

// A pass-through over another device (the transport) that keeps the XOR of every byte read and
// written through it. Unbuffered, so it never reads beyond the bytes asked for.

#include <QIODevice>

class ChecksumDevice : public QIODevice
{
    Q_OBJECT

public:
    ChecksumDevice(QIODevice *device, QObject *parent = nullptr);

    bool isSequential() const override { return true; }
    bool open(OpenMode mode) override;
    void close() override;

    unsigned char checksumR() const { return m_checksumR; }
    unsigned char checksumW() const { return m_checksumW; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    QIODevice *m_device;
    unsigned char m_checksumR = 0;
    unsigned char m_checksumW = 0;
};
