#pragma once

// A capture device of any of the three generations, in software: it takes the bytes the host
// writes and queues the bytes a real device would answer. Faults can be switched on to check
// that every broken answer ends in its error. It is the peer behind the fake USB chip and
// behind a pseudo-terminal in the device tests, so it must stay free of any test framework.

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QSize>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

class DeviceSimulator
{
public:
    enum Generation
    {
        Gen1,
        Gen2,
        Gen3,
        Unknown
    };

    struct Param
    {
        QString name;
        int type; // 0 text, 1 integer, 2 float
        QVariant value;
    };

    struct Faults
    {
        QByteArray noiseBeforeNotice; // sent before every notice
        bool badNoticeChecksum = false;
        bool badResponseChecksum = false;
        int truncateResponse = -1; // keep only this many bytes of a read response
        bool silent = false; // answer nothing at all
        bool badProbeChecksum = false;
        bool zeroImageSize = false; // first two generations: an image-size answer with output height 0
        int truncateFrame = -1; // first two generations / raw third-generation image: bytes of the image sent
        int zeroImageCountScans = 0; // third generation: this many scans answer with 0 images
        bool badListChecksum = false;
        bool emptyTextValue = false; // third generation: "device_type" sent as an empty text
        enum Rle
        {
            RleNone,
            RleOverrun,
            RleUnderrun
        } rle
            = RleNone;
        bool endlessNoise = false; // a stream of noise without any notice
        // The host's queue counts none of the bytes on their way (a picture still being sent):
        // a read for them waits for them, but nobody is told they are coming.
        bool outputUnannounced = false;
    };

    explicit DeviceSimulator(Generation generation);

    // Host to device. Answers are queued and taken with takeOutput.
    void feed(const QByteArray &bytes);
    QByteArray takeOutput(int maxSize);
    int pendingOutput() const;

    Faults &faults() { return m_faults; }
    Generation generation() const { return m_generation; }

    // What the device received: one entry per complete command or parameter write.
    QList<QByteArray> commands() const;
    void clearCommands();

    // First and second generations.
    int inputWidth = 40, inputHeight = 30, outputWidth = 36, outputHeight = 26, border = 2;
    int blackLevel = 32, gain = 12, voltage = 150, impulseCode = 20, pulseWidth = 40;
    bool cameraOn = true;
    QByteArray chipBytes = QByteArray::fromHex("0102030405060708090A0B0C");
    static quint8 framePixel(int x, int y) { return static_cast<quint8>((x * 3 + y * 7) & 0xFF); }

    // Third generation.
    QVector<Param> params;
    QSize imageSize { 20, 10 };
    int imagesPerScan = 1;
    bool compressed = false;
    static quint8 imagePixel(int i) { return static_cast<quint8>((i / 4) & 0xFF); }
    // When set, makes every raw image from the device's current parameters (a model of how the
    // picture answers power and black level); called with the simulator locked.
    std::function<QByteArray(const DeviceSimulator &)> imageModel;
    QVariant paramValue(const QString &name) const;
    QByteArray lastWrittenList; // records of the last parameter write, checksum checked
    bool lastWriteChecksumOk = false;

    QString kind() const;

private:
    void process();
    bool processGen12();
    bool processGen3();
    void notice(unsigned char code = 0);
    void response(QByteArray payload);
    void probeAnswer();
    QByteArray listBytes() const;
    void sendImages();
    void sendFrame();
    void out(const QByteArray &bytes);

    Generation m_generation;
    Faults m_faults;
    QByteArray m_in;
    QByteArray m_out;
    QList<QByteArray> m_commands;
    mutable QMutex m_mutex;
};
