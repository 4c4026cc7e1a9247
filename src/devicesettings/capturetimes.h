#pragma once

// Every timing of a capture: the interval between two captures of a series, the pause after each
// finger capture, the warm-up part of an environment recording and its preview, and the number
// of images a one-finger scan needs. First-generation devices and later ones keep their own
// interval and pause; applyDefaults makes one pair current when a device connects. The scan
// controller owns one for its whole life, loaded from "captimes" at creation and saved back at
// destruction. Two defaults come from the signed-in account's options.

#include <QObject>
#include <QString>

class CaptureTimes : public QObject
{
    Q_OBJECT
    Q_PROPERTY(
        int captureDelayTime READ captureDelayTime WRITE setCaptureDelayTime NOTIFY captureDelayTimeChanged)
    Q_PROPERTY(int captureDelayTimeZf2 READ captureDelayTimeZf2 WRITE setCaptureDelayTimeZf2 NOTIFY
                   captureDelayTimeZf2Changed)
    Q_PROPERTY(int energyWaitTime READ energyWaitTime WRITE setEnergyWaitTime NOTIFY energyWaitTimeChanged)
    Q_PROPERTY(int numSkipTime READ numSkipTime WRITE setNumSkipTime NOTIFY numSkipTimeChanged)
    Q_PROPERTY(int numSkipPoints READ numSkipPoints WRITE setNumSkipPoints NOTIFY numSkipPointsChanged)
    Q_PROPERTY(int numSkipPreviewPointsEnvironment READ numSkipPreviewPointsEnvironment WRITE
                   setNumSkipPreviewPointsEnvironment NOTIFY numSkipPreviewPointsEnvironmentChanged)
    Q_PROPERTY(int oneFingerMinImages READ oneFingerMinImages WRITE setOneFingerMinImages NOTIFY
                   oneFingerMinImagesChanged)

public:
    // The device generations whose timings differ; every value other than FirstGeneration
    // behaves as a later generation.
    enum Generation
    {
        FirstGeneration = 1,
        LaterGeneration = 2
    };

    static constexpr int DefaultDelayZf1 = 5000;
    static constexpr int DefaultWaitZf1 = 5000;
    static constexpr int DefaultWaitZf2 = 0;
    static constexpr int DefaultDelayZf2 = 1000;
    static constexpr int DefaultSkipTime = 180000;
    static constexpr int DefaultPreviewPoints = 5;
    static constexpr int DefaultOneFingerMinImages = 4;

    explicit CaptureTimes(QObject *parent = nullptr);

    int captureDelayTime() const { return m_captureDelayTime; }
    int captureDelayTimeZf2() const { return m_captureDelayTimeZf2; }
    int energyWaitTime() const { return m_energyWaitTime; }
    int numSkipTime() const { return m_numSkipTime; }
    int numSkipPoints() const { return m_numSkipPoints; }
    int numSkipPreviewPointsEnvironment() const { return m_numSkipPreviewPointsEnvironment; }
    int oneFingerMinImages() const { return m_oneFingerMinImages; }
    // Not properties: only loading, saving and applyDefaults use them.
    int captureDelayTimeZf1() const { return m_captureDelayTimeZf1; }
    int energyWaitTimeZf1() const { return m_energyWaitTimeZf1; }
    int energyWaitTimeZf2() const { return m_energyWaitTimeZf2; }

    void setCaptureDelayTime(int delay);
    void setCaptureDelayTimeZf2(int delay);
    void setEnergyWaitTime(int wait);
    void setNumSkipTime(int time);
    void setNumSkipPoints(int points);
    void setNumSkipPreviewPointsEnvironment(int points);
    void setOneFingerMinImages(int count);

    // The integer under key in the open settings group; the default when the value is below
    // minimum (a missing key or a text that is no number reads as the default or as 0).
    int readInt(const QString &key, int defaultValue, int minimum) const;

    Q_INVOKABLE void loadFromConfig(const QString &section = QStringLiteral("captimes"));
    Q_INVOKABLE void saveToConfig(const QString &section = QStringLiteral("captimes")) const;
    Q_INVOKABLE void applyDefaults(int deviceVersion);
    void calcTimes();

signals:
    void captureDelayTimeZf2Changed();
    void energyWaitTimeChanged();
    void numSkipPointsChanged();
    void numSkipPreviewPointsEnvironmentChanged();
    void oneFingerMinImagesChanged();
    void captureDelayTimeChanged();
    void numSkipTimeChanged();

private:
    int m_captureDelayTime = DefaultDelayZf1;
    int m_numSkipTime = DefaultSkipTime;
    int m_captureDelayTimeZf1 = DefaultDelayZf1;
    int m_energyWaitTimeZf1 = DefaultWaitZf1;
    int m_energyWaitTimeZf2 = DefaultWaitZf2;
    int m_captureDelayTimeZf2 = DefaultDelayZf2;
    int m_energyWaitTime = DefaultWaitZf1;
    int m_numSkipPoints = 0;
    int m_numSkipPreviewPointsEnvironment = DefaultPreviewPoints;
    int m_oneFingerMinImages = DefaultOneFingerMinImages;
};
