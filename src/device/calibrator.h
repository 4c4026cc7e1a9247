#pragma once

// Calibrates a device on its test object (a titanium cylinder on the calibration cable): brings the
// glow of that object to the expected size and brightness range by correcting power, black level
// and contrast, measures a final series and records 130 / mean intensity as the chip's energy
// multiplier. The result goes to the account server, or offline into a calibration scan file.
//
// A state machine driven by the controller's signals; it listens to the controller only while a
// calibration or reset runs. Everything happens on the GUI thread, but the server calls and the
// delays process events, so every slot may be entered from inside another one's wait and reads the
// work state afresh.
//
// The class-level records (multiplier and dates per chip) are usable without a calibrator object;
// the device controller reads the multiplier for every analysed image.

#include "calibrationbackend.h"
#include "calibrationdata.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

class DeviceController;

class Calibrator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool offline READ offline WRITE setOffline NOTIFY offlineChanged)
    Q_PROPERTY(bool working READ working NOTIFY workingChanged)
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)

public:
    enum CalibrationWorkState
    {
        VoltageSerie = 0,
        WaitDevice = 1,
        PrepareDevice = 2,
        FirstCheckSerie = 3,
        FirstCheckPowerSet = 4,
        TuneLevels = 5,
        StartLevelsSet = 6,
        MainSerie = 7,
        RestorePower = 8
    };
    Q_ENUM(CalibrationWorkState)

    using BackendFactory = std::function<std::unique_ptr<CalibrationBackend>()>;

    static const QString m_calibrationSection;

    explicit Calibrator(DeviceController *controller, QObject *parent = nullptr);
    ~Calibrator() override;

    bool offline() const { return m_offline; }
    void setOffline(bool offline);
    bool working() const { return m_working; }
    bool waiting() const { return m_waiting; }
    double progress() const { return m_progress; }
    CalibrationWorkState workState() const { return m_state; }
    const CalibrationData &calibrationData() const { return m_data; }
    Q_INVOKABLE int calibrationInterval() const { return m_interval; }

    // The account side every new calibrator uses; without one, online calibrations fail to load
    // their parameters.
    static void setBackendFactory(BackendFactory factory);
    void setBackend(std::unique_ptr<CalibrationBackend> backend);

    static bool needToCalibrate(bool offline, const QString &chipId, const DeviceController &controller);
    static void setCalibrationDates(const QString &chipId, quint64 date, quint64 dateOffline,
                                    double multiplier);
    static double calibrationMultiplier(const QString &chipId);
    static quint64 calibrationDate(const QString &chipId);
    static quint64 calibrationDateOffline(const QString &chipId);

public slots:
    void start();
    void stop();
    void reset();

signals:
    void offlineChanged();
    void workingChanged();
    void waitingChanged();
    void progressChanged();
    void wait(int seconds);
    void uploadCalibration();
    void endUploadCalibration();
    void downloadParams();
    void endDownloadParams();
    void complete(bool ok);
    void error(const QString &error);
    void endReset();

private slots:
    void connectionChanged();
    void serieCounterChanged();
    void imageReady();
    void endSerie();
    void paramsSent();
    void ticker(int counter);

private:
    void connectController(bool all);
    void disconnectController();
    void setWorking(bool on);
    void setWaiting(bool on);
    void setProgress(double value);
    // Waits while processing events; false when this object ended the run meanwhile.
    bool waitTime(int msecs);

    void setDelayPulseFan();
    void startCalibrationSerie(int count, bool delayFirst);
    bool calcAndSetNewVoltage();
    bool calcAndSetNewVoltageZf2(CalibrationWorkState nextState, bool first);
    bool checkSpectrumMin();
    bool checkSpectrumWidth();
    bool changeBrightnessAndContrast(int dBrightness, int dContrast);
    void setBrightnessAndContrast(int brightness, int contrast);
    int getPowerLevel() const;
    void setPowerLevel(int level, bool write);
    int getBlackLevel() const;
    void setBlackLevel(int level);
    int getContrast() const;
    void makeScan();
    void tuneLevels();
    void endCalibration();
    void failWith(const QString &text);
    QString powerName() const;
    QString blackLevelName() const;
    bool thirdGenerationOrSecond() const;

    QPointer<DeviceController> m_controller;
    std::unique_ptr<CalibrationBackend> m_backend;
    CalibrationData m_data;
    CalibrationWorkState m_state = VoltageSerie;
    QVector<int> m_areas;
    QVector<double> m_intensities;
    int m_spectrumMin = 0; // of the last image
    int m_spectrumWidth = 0;
    int m_interval = 30;
    int m_retryCounter = 0;
    bool m_resetting = false;
    bool m_offline = false;
    bool m_working = false;
    bool m_waiting = false;
    double m_progress = 0.0;
    quint64 m_run = 0; // changes whenever a run starts or ends, so waits notice it
};
