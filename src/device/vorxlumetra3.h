#pragma once

// Driver of the third device generation and its models: one-byte commands, a self-describing
// parameter list closed by a 0 byte and an XOR byte, one or more raw or run-length images per scan,
// five scan attempts with a resynchronisation after each failure. Lives in the device thread only.

#include "vorxdevice.h"

#include <QElapsedTimer>

class QIODevice;

class VorxLumetra3 : public VorxDevice
{
    Q_OBJECT

public:
    static constexpr int scanAttempts = 5;
    static constexpr int maxTextLength = 10000;
    // Bounds on what a device may describe: a list longer than this, or an image larger, is refused.
    static constexpr int maxParameters = 1024;
    static constexpr int maxImageBytes = 16 * 1024 * 1024;

    explicit VorxLumetra3(QObject *parent = nullptr);
    ~VorxLumetra3() override;

    bool readParams() override;
    bool calibrated() const override;
    bool haveFan() const override;
    int fanTimeout() const override;
    bool setFan(bool on) override;

    bool sendCommand(unsigned char code);
    bool sendCommand(const unsigned char *data, unsigned long length);

    static DeviceType::Type typeFromText(const QString &text);

public slots:
    void processTicker(int counter) override;

protected:
    bool internalOpen() override;
    bool makeScan(QList<QByteArray> &images, bool &compressed, int finger, bool receiveOnly) override;
    bool internalWriteParams(const QStringList &names) override;

private:
    enum class RecordResult
    {
        Record,
        End,
        Failed
    };

    bool internalReadParams(bool opening);
    bool readParamsList();
    RecordResult readOneParam(QIODevice *device, DeviceParameter *&parameter);
    static QString readLine(QIODevice *device);
    void annotate(DeviceParameter *p, bool opening);
    bool scan(QList<QByteArray> &images, bool &compressed, int finger);
    void writeBadImage(const QByteArray &image);

    int m_firstByteWait = 500;
    int m_imageWait = 2500;
    bool m_batteryPowered = false;
    QElapsedTimer m_batteryTimer;
};
