#pragma once

// Driver of the first device generation: four-byte command exchanges, an analogue camera whose
// full frame is transferred raw and then cropped and resampled to the reported output size.
// Lives in the device thread only.

#include "vorxcommands.h"
#include "vorxdevice.h"

class VorxLumetra : public VorxDevice
{
    Q_OBJECT

public:
    enum CaptureMode
    {
        DischargeAndTransfer = 0,
        TransferOnly = 2
    };
    enum InboundCommands
    {
        Acknowledge = 0
    };

    // Bytes skipped before a notice marker; a device that never stops sending noise fails the wait.
    static constexpr int maxNoiseBytes = 65536;
    // Geometry the driver accepts from a device (both frame and output).
    static constexpr int maxFrameBytes = 16 * 1024 * 1024;

    explicit VorxLumetra(QObject *parent = nullptr);

    bool readParams() override;
    bool haveFan() const override { return false; }
    int fanTimeout() const override { return 0; }
    bool setFan(bool) override { return true; }

    bool sendCommand(VorxCommand &command) const;
    bool receiveNotification(InboundCommands kind) const;
    bool receivePacketWithMarkerDetection(unsigned char *buffer, unsigned int length,
                                          unsigned char marker) const;

    bool captureImage(QByteArray &image, int mode, bool checkPower) const;
    bool checkAnalogCameraPower() const;
    bool ensureCameraTurnedOn() const;
    bool analogCameraStartAndDigitizeImage(int mode) const;
    bool receiveImageFromAnalogCamera(QByteArray &image) const;

    const GetImageSizeCommand &imageSizeCommand() const { return m_imageSize; }
    // The 3000 ms wait after switching the camera on; tests shorten it.
    void setCameraOnDelay(int msecs) { m_cameraOnDelay = msecs; }

    static QByteArray convertFrame(const QByteArray &raw, int iw, int ih, int ow, int oh, int border);

public slots:
    void processTicker(int counter) override;

protected:
    bool internalOpen() override;
    bool makeScan(QList<QByteArray> &images, bool &compressed, int finger, bool receiveOnly) override;
    bool internalWriteParams(const QStringList &names) override;
    int paramInt(const QString &name) const;

    GetImageSizeCommand m_imageSize;
    int m_cameraOnDelay = 3000;
};
