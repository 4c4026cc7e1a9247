#pragma once

// The emulated device: makes its own images, an animated flame-like glow in a ring round the
// image centre over Gaussian noise, with the battery and fan parameters of a third-generation
// device. All geometry is precomputed in the constructor.

#include "devicenoisetable.h"
#include "vorxdevice.h"

#include <QElapsedTimer>
#include <vector>

class VorxEmulator : public VorxDevice
{
    Q_OBJECT

public:
    static constexpr int width = 370;
    static constexpr int height = 285;
    static constexpr int centreX = 185;
    static constexpr int centreY = 142;
    static constexpr int flameWidth = 360;
    static constexpr int flameHeight = 30;
    static constexpr int innerRadius = 50;
    static constexpr int outerRadius = 80;

    explicit VorxEmulator(QObject *parent = nullptr);

    bool readParams() override;
    bool haveFan() const override;
    int fanTimeout() const override;
    bool setFan(bool on) override;

    // The noise table every emulator reads its background from.
    static DeviceNoiseTable &noiseTable();

    quint16 ringEntry(int x, int y) const { return m_ring[static_cast<size_t>(y * width + x)]; }
    // Test hook: the battery refresh happens when this much time has passed.
    void setBatteryInterval(qint64 msecs) { m_batteryInterval = msecs; }

public slots:
    void processTicker(int counter) override;

protected:
    bool internalOpen() override;
    bool makeScan(QList<QByteArray> &images, bool &compressed, int finger, bool receiveOnly) override;
    bool internalWriteParams(const QStringList &names) override;

private:
    void genInternalFrame();

    std::vector<unsigned char> m_first;
    std::vector<unsigned char> m_second;
    std::vector<quint16> m_ring;
    QElapsedTimer m_batteryTimer;
    qint64 m_batteryInterval = 60000;
};
