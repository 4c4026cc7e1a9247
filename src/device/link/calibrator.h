#pragma once

// Calibrates a device on its test object (a titanium cylinder on the calibration cable): brings the
// glow of that object to the expected size and brightness range by correcting power, black level
// and contrast, measures a final series and records 130 / mean intensity as the chip's energy
// multiplier. The result goes to the account server, or offline into a calibration scan file.
//
// A state machine driven by signals: the controller's (parameters written, pictures, series), the
// delay timer's and the account side's answers. It listens to the controller only while a
// calibration or reset runs and never waits: every step returns to the event loop, and ending a
// run stops the timer and cancels the outstanding server call, so nothing of an old run arrives.
// A new run (or reset) starts from a clean state and listens to the controller only once the
// device has finished what the run before set going: a series stopped after a failure still ends,
// and its last pictures and its end arrive after the failure.
//
// The class-level records (multiplier and dates per chip) are usable without a calibrator object;
// the device controller reads the multiplier for every analysed image.

#include "calibrationbackend.h"
#include "calibrationdata.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QVector>
#include <functional>
#include <memory>

class DeviceController;
class RPCWorker;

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

    static const QString m_calibrationSection;

    // Calibrates the device of the program's controller (DeviceController::instance()); its server
    // calls go through a server worker of its own.
    explicit Calibrator(QObject *parent = nullptr);
    ~Calibrator() override;

    bool offline() const { return m_offline; }
    void setOffline(bool offline);
    bool working() const { return m_working; }
    bool waiting() const { return m_waiting; }
    double progress() const { return m_progress; }
    CalibrationWorkState workState() const { return m_state; }
    const CalibrationData &calibrationData() const { return m_data; }
    Q_INVOKABLE int calibrationInterval() const { return m_interval; }
    // How long a run waits for the device to finish what was going on before it (a series that
    // another window started, a parameter exchange) before it gives up with an error.
    static constexpr int defaultSettleTimeoutMs = 30000;
    void setSettleTimeout(int msecs) { m_settleTimeoutMs = msecs; }

    // Puts another account side in place of the server worker's (a test that scripts the
    // server's answers or the offline file store).
    void setBackend(std::unique_ptr<CalibrationBackend> backend);

    // Whether the device of the program's controller is due for a calibration today (UTC): never
    // while no device that takes one is open.
    static bool needToCalibrate(bool offline, const QString &chipId);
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
    // Stops everything a run or reset set going: the controller's signals, the delay and the
    // server call.
    void abandonRun();
    // Forgets everything measured or counted by an earlier run.
    void clearRunState();
    // Calls then once the device has finished what earlier runs set going (a series ending, a
    // parameter write) and everything it sent for them has reached the controller, so none of it
    // can be taken for an answer to the current run. Dropped when the run ends first; ends the
    // run with an error when the device is still busy after the settle time-out.
    void settleDevice(std::function<void()> then);
    void settleDeviceUntil(std::function<void()> then, QDeadlineTimer deadline);
    void settleFailed();
    void deviceSettled();
    void paramsArrived(bool ok, const QVariantMap &params);
    void beginMeasuring();
    void delayElapsed();
    void uploadAnswered(int code);

    void setDelayPulseFan();
    void startCalibrationSerie(int count, bool delayFirst);
    // Notes a power (or voltage) level at which a series was measured out of its bounds; false
    // when one was measured there before in this run.
    bool measuredFirstTime(int level);
    bool calcAndSetNewVoltage();
    bool calcAndSetNewVoltageZf2(CalibrationWorkState nextState, bool first);
    // A parameter the open device does not have cannot be corrected: the run measures without it.
    bool checkSpectrumMin();
    bool checkSpectrumWidth();
    bool changeBrightnessAndContrast(int dBrightness, int dContrast);
    void setBrightnessAndContrast(int brightness, int contrast);
    int getPowerLevel() const;
    void setPowerLevel(int level, bool write);
    int getBlackLevel() const;
    bool setBlackLevel(int level); // false when the device loop refused the write
    int getContrast() const;
    void makeScan();
    void tuneLevels();
    void endCalibration();
    void failWith(const QString &text);
    QString powerName() const;
    QString blackLevelName() const;
    bool thirdGenerationOrSecond() const;

    // What the delay timer sets off when it runs out.
    enum class Delayed
    {
        Nothing,
        Serie,
        Scan
    };
    // What the run waits for from the account side. The parameters' exchange lasts until the
    // run measures, also when the answer has come first and the device has not yet settled.
    enum class ServerStep
    {
        None,
        Params,
        Upload
    };

    QPointer<DeviceController> m_controller;
    RPCWorker *m_worker; // a child
    std::unique_ptr<CalibrationBackend> m_backend;
    CalibrationData m_data;
    CalibrationWorkState m_state = VoltageSerie;
    QVector<int> m_areas;
    QVector<double> m_intensities;
    int m_spectrumMin = 0; // of the last image
    int m_spectrumWidth = 0;
    int m_interval = 30;
    int m_retryCounter = 0;
    QSet<int> m_measuredLevels;
    // Corrections of the power (first check, first-generation voltage) and of the spectrum's
    // width made in this run: a device that does not answer them must not keep the run going.
    bool m_resetting = false;
    bool m_resetSent = false; // the reset's parameter set went to the device loop
    bool m_resetWritten = false; // the device took the reset's parameter set
    bool m_offline = false;
    bool m_working = false;
    bool m_waiting = false;
    double m_progress = 0.0;
    QTimer m_delay;
    Delayed m_delayed = Delayed::Nothing;
    int m_delayedSerieCount = 0;
    ServerStep m_serverStep = ServerStep::None;
    // Counts runs (and resets); answers carry the number of the run that asked.
    quint64 m_run = 0;
    bool m_deviceSettled = false;
    int m_settleTimeoutMs = defaultSettleTimeoutMs;
    bool m_paramsReady = false;
    // The finished calibration while its upload is under way.
    QString m_uploadChip;
    double m_uploadMultiplier = 1.0;
    quint64 m_uploadTime = 0;
};
