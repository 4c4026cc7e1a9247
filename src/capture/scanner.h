#pragma once

// The controller of the scan in progress: it turns capture requests into device requests, takes
// every analysed image of capture identifier 0 back from the device controller, caches it, sends
// it to the account server and publishes its verdict; it runs capture series and environment
// recordings (data text, labels, crash copy, capture video), the placement check, the
// calculation or the offline save, and the re-analysis and import of finger images. It draws
// nothing; a page follows it through its properties and signals.
//
// Threads and re-entrancy: GUI thread only. Server calls block in a nested event loop, so device
// images can arrive while one is under way. Such images are not handled inside the call: each is
// kept as a snapshot (pictures, time, analysis record) and handled in arrival order once the call
// has returned. While an image is handled, image(), imageFiltered(), imageDateTime() and
// fingerParameters() describe that image, never a later one, so whoever reacts to
// imageReceived(index) reads the image of that index. The end of a series is likewise handled
// after the images that came before it.
//
// The device controller (DeviceController::instance()), the account (UserData), the server address
// and the cache folder (ContentSourceManager) are the process-wide services.

#include "capturetimes.h"
#include "experimenttypes.h"
#include "fingercheckdata.h"
#include "fingerparam.h"
#include "fingertype.h"
#include "importimagerecord.h"

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QObject>
#include <QSize>
#include <QStringList>
#include <QTimer>
#include <QVector>

#include <array>
#include <functional>
#include <memory>

struct CalcParams;
class CaptureVideoSink;
class DeviceController;
class Ellipse;
class OfflineFingerCache;
class QWidget;
class RPCWorker;

class Scanner : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool offline READ offline WRITE setOffline NOTIFY offlineChanged)
    Q_PROPERTY(ExperimentTypes::Type currentMode READ currentMode NOTIFY currentModeChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool expStarted READ expStarted NOTIFY expStartedChanged)
    Q_PROPERTY(int expId READ expId NOTIFY expIdChanged)
    Q_PROPERTY(bool canScan READ canScan NOTIFY canScanChanged)
    Q_PROPERTY(bool canStop READ canStop NOTIFY canStopChanged)
    Q_PROPERTY(bool canReset READ canReset NOTIFY canResetChanged)
    Q_PROPERTY(bool canAnalyze READ canAnalyze NOTIFY canAnalyzeChanged)
    Q_PROPERTY(bool scanning READ scanning NOTIFY scanningChanged)
    Q_PROPERTY(bool isSerie READ isSerie NOTIFY isSerieChanged)
    Q_PROPERTY(int serieCounter READ serieCounter NOTIFY serieCounterChanged)
    Q_PROPERTY(int serieMaxCounter READ serieMaxCounter NOTIFY serieMaxCounterChanged)
    Q_PROPERTY(bool incrementFingerIndex READ incrementFingerIndex WRITE setIncrementFingerIndex NOTIFY
                   incrementFingerIndexChanged)
    Q_PROPERTY(bool isWaiting READ isWaiting NOTIFY isWaitingChanged)
    Q_PROPERTY(int waitSeconds READ waitSeconds NOTIFY waitSecondsChanged)
    Q_PROPERTY(bool onPreview READ onPreview NOTIFY onPreviewChanged)
    Q_PROPERTY(bool isVideoRecording READ isVideoRecording NOTIFY isVideoRecordingChanged)
    Q_PROPERTY(bool recordVideo READ recordVideo WRITE setRecordVideo NOTIFY recordVideoChanged)
    Q_PROPERTY(bool needToCalibrate READ needToCalibrate NOTIFY needToCalibrateChanged)
    Q_PROPERTY(bool autoCleanEnabled READ autoCleanEnabled NOTIFY autoCleanEnabledChanged)
    Q_PROPERTY(bool autoClean READ autoClean WRITE setAutoClean NOTIFY autoCleanChanged)
    Q_PROPERTY(bool cleanImagesEnabled READ cleanImagesEnabled NOTIFY cleanImagesEnabledChanged)
    Q_PROPERTY(int cardId READ cardId WRITE setCardId NOTIFY cardIdChanged)
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY userNameChanged)
    Q_PROPERTY(int userSex READ userSex WRITE setUserSex NOTIFY userSexChanged)
    Q_PROPERTY(QDate userBirthday READ userBirthday WRITE setUserBirthday NOTIFY userBirthdayChanged)
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY commentsChanged)
    Q_PROPERTY(
        FingerType::Type currentFinger READ currentFinger WRITE setCurrentFinger NOTIFY currentFingerChanged)
    Q_PROPERTY(int currentFingerIndex READ currentFingerIndex WRITE setCurrentFingerIndex NOTIFY
                   currentFingerIndexChanged)
    Q_PROPERTY(bool isError READ isError NOTIFY isErrorChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorStringChanged)
    Q_PROPERTY(bool isErrorFingers READ isErrorFingers NOTIFY isErrorFingersChanged)
    Q_PROPERTY(QString errorFingersString READ errorFingersString NOTIFY errorFingersStringChanged)
    Q_PROPERTY(bool batteryPresent READ batteryPresent NOTIFY batteryPresentChanged)
    Q_PROPERTY(int battery READ battery NOTIFY batteryChanged)
    Q_PROPERTY(bool lowBattery READ lowBattery NOTIFY lowBatteryChanged)
    Q_PROPERTY(QImage image READ image)
    Q_PROPERTY(QImage imageFiltered READ imageFiltered)
    Q_PROPERTY(QDateTime imageDateTime READ imageDateTime)
    Q_PROPERTY(uint imageDateTimeT READ imageDateTimeT)
    Q_PROPERTY(FingerParam *fingerParameters READ fingerParameterRecord)

public:
    enum FingerCheckState
    {
        NO_STATE = 0,
        IMG_WARNING = 1,
        IMG_OK = 2
    };
    Q_ENUM(FingerCheckState)

    // One entry of the list of series intervals: a video frame lasts frameCount / timeBase s.
    struct FPSData
    {
        int frameCount = 1;
        int timeBase = 1;
        int interval = 1000;
        QString name;
    };

    static constexpr int CaptureId = 0;
    static constexpr int LowBatteryLevel = 30;

    // Captures through the program's device controller (DeviceController::instance()).
    explicit Scanner(QObject *parent = nullptr);
    ~Scanner() override;

    // The capture video writer: the H.264 writer unless replaced; null records no video.
    void setVideoSink(std::unique_ptr<CaptureVideoSink> sink);
    CaptureVideoSink *videoSink() const { return m_videoSink.get(); }

    bool offline() const { return m_offline; }
    void setOffline(bool offline);
    ExperimentTypes::Type currentMode() const { return m_currentMode; }
    bool connected() const { return m_connected; }
    bool busy() const { return m_busy; }
    bool expStarted() const { return m_expStarted; }
    int expId() const { return m_expId; }
    bool canScan() const { return m_canScan; }
    void setCanScan(bool canScan);
    bool canStop() const { return m_canStop; }
    bool canReset() const { return m_canReset; }
    bool canAnalyze() const { return m_canAnalyze; }
    bool scanning() const { return m_scanning; }
    bool isSerie() const { return m_isSerie; }
    int serieCounter() const { return m_serieCounter; }
    int serieMaxCounter() const { return m_serieMaxCounter; }
    bool incrementFingerIndex() const { return m_incrementFingerIndex; }
    void setIncrementFingerIndex(bool on);
    bool isWaiting() const { return m_isWaiting; }
    int waitSeconds() const { return m_waitSeconds; }
    bool onPreview() const { return m_onPreview; }
    bool isVideoRecording() const { return m_isVideoRecording; }
    bool recordVideo() const { return m_recordVideo; }
    // The choice holds for this controller's life; "video/record" is only read at construction.
    void setRecordVideo(bool on);
    bool needToCalibrate() const { return m_needToCalibrate; }
    bool autoCleanEnabled() const { return m_autoCleanEnabled; }
    bool autoClean() const;
    void setAutoClean(bool on);
    bool cleanImagesEnabled() const { return m_cleanImagesEnabled; }
    int cardId() const { return m_cardId; }
    void setCardId(int cardId);
    QString userName() const { return m_userName; }
    void setUserName(const QString &name);
    int userSex() const { return m_userSex; }
    void setUserSex(int sex);
    QDate userBirthday() const { return m_userBirthday; }
    void setUserBirthday(const QDate &birthday);
    QString comments() const { return m_comments; }
    void setComments(const QString &comments);
    FingerType::Type currentFinger() const { return m_currentFinger; }
    void setCurrentFinger(FingerType::Type finger);
    int currentFingerIndex() const { return m_currentFingerIndex; }
    void setCurrentFingerIndex(int index);
    bool isError() const { return m_isError; }
    QString errorString() const { return m_errorString; }
    // Why the last calculation failed, for the operator; empty when there is nothing more to say
    // than that it failed.
    QString calculationError() const { return m_calculationError; }
    bool isErrorFingers() const { return m_isErrorFingers; }
    QString errorFingersString() const { return m_errorFingersString; }
    void setErrorFingersString(const QString &text);
    bool batteryPresent() const { return m_batteryPresent; }
    int battery() const { return m_battery; }
    bool lowBattery() const { return m_lowBattery; }

    // The image being handled, or the last one handled.
    QImage image() const { return m_shot.image; }
    QImage imageFiltered() const { return m_shot.filtered; }
    QDateTime imageDateTime() const { return m_shot.time; }
    uint imageDateTimeT() const { return static_cast<uint>(m_shot.time.toSecsSinceEpoch()); }
    std::shared_ptr<const CalcParams> fingerParameters() const { return m_shot.params; }
    // The same analysis as a result record (null before the first image). The controller owns it
    // and makes a new one for the next image handled, so hold it only while handling this one.
    FingerParam *fingerParameterRecord() const;

    int deviceType() const;
    bool isZf3DeviceFamily() const;
    DeviceController *device() const { return m_device; }
    CaptureTimes *captureTimes() { return &m_times; }
    OfflineFingerCache *fingerCache() const { return m_cache.get(); }
    RPCWorker *worker() const { return m_worker; }

    bool allDataGet() const;
    // The images of a full, stress or one-image scan that count towards its analysis.
    int capturedImageCount() const;
    bool saveOfflineExperiment(QString &fileName);
    bool prepareToStart();
    // False when the scan could not be opened on the server.
    bool prepareToStartSerie();
    void processReceivedFinger();
    void scanFingerToImport(FingerType::Type finger, const QString &directory);

    // The placement record and upload verdict of a finger position (0-9) of a full or stress scan.
    FingerCheckData fingerCheckData(int position) const;
    FingerCheckState fingerState(int position) const;

    // Environment recording.
    QString environmentData() const { return m_envData; }
    int sampleCount() const { return m_sampleCount; }
    int receivedImageCount() const { return m_receivedImages; }
    void addEnvironmentData(const QDateTime &time, int area, double midIntensity);
    // A sample record's mid intensity: printf "%g" in the C locale.
    static QString formatMidIntensity(double value);
    // What the server's answer to the upload of a recording means, for the operator (-1: no
    // answer that holds a code).
    static QString uploadRefusalReason(int code);
    QList<FPSData> fullFPSList() const { return m_fullFps; }
    QList<ImportImageRecord> importQueue() const { return m_importQueue; }

    // Runs the capture settings dialog for the interval and the video choice and applies what
    // it shows when it closes, however it was closed.
    void editCaptureSettings(QWidget *parent);

    Q_INVOKABLE void addLabel(const QString &label);
    Q_INVOKABLE int captureDelayTime() const { return m_times.captureDelayTime(); }
    Q_INVOKABLE void setCaptureDelayTime(int interval);
    Q_INVOKABLE int findFPSIndex(int interval_ms) const;
    Q_INVOKABLE QStringList fpsList() const;
    Q_INVOKABLE int fpsInterval(int index) const;
    Q_INVOKABLE QImage fingerImage(int index) const;
    Q_INVOKABLE void editFinger(FingerType::Type finger, int index, const QImage &image, bool customEllipse,
                                const Ellipse *ellipse);
    Q_INVOKABLE bool removeFinger(int index);
    Q_INVOKABLE void recalcFingers();
    Q_INVOKABLE void import(const QString &directory);

public slots:
    void startExperiment(ExperimentTypes::Type type);
    void reset();
    // The operator cancels the scan: a running environment recording or folder import is given
    // up, and its crash copy goes with it (it is not sent at the next start). A reset on its own
    // (Start again after a reconnection) keeps the copy, which the next recording sets aside.
    void giveUpRecording();
    void scan(int finger = -1);
    void startSerie(int interval, int numimages, int maxbadimages = 5);
    void stopSerie();
    void calculate();
    void cleanImages();
    void ellipseUp();

signals:
    void offlineChanged();
    void currentModeChanged();
    void connectedChanged();
    void busyChanged();
    void expStartedChanged();
    void expIdChanged();
    void canScanChanged();
    void canStopChanged();
    void canResetChanged();
    void canAnalyzeChanged();
    void scanningChanged();
    void isSerieChanged();
    void serieCounterChanged();
    void serieMaxCounterChanged();
    void incrementFingerIndexChanged();
    void isWaitingChanged();
    void waitSecondsChanged();
    void onPreviewChanged();
    void isVideoRecordingChanged();
    void recordVideoChanged();
    void needToCalibrateChanged();
    void autoCleanEnabledChanged();
    void autoCleanChanged();
    void cleanImagesEnabledChanged();
    void cardIdChanged();
    void userNameChanged();
    void userSexChanged();
    void userBirthdayChanged();
    void commentsChanged();
    void currentFingerChanged();
    void currentFingerIndexChanged();
    void isErrorChanged();
    void errorStringChanged();
    void isErrorFingersChanged();
    void errorFingersStringChanged();
    void batteryPresentChanged();
    void batteryChanged();
    void lowBatteryChanged();

    void prepare();
    void startUploadFinger(int index);
    void endUploadFinger(int index, bool iserror);
    void panelStateChanged(int index, Scanner::FingerCheckState state);
    void imageReceived(int index);
    void beginCalculate();
    void endCalculate(bool error);
    // The server did not take the recording of a scan the operator reset while it was uploaded:
    // the recording is kept as an offline scan, and message tells why, for the page now shown (the
    // scan the reset prepared has no error of its own).
    void recordingKeptAfterReset(const QString &message);
    void beginRecalcFingers();
    void endRecalcFingers(bool error);

private slots:
    void deviceConnected();
    void deviceBusyChanged();
    void imageReady(int currentScanId);
    void endSerie();
    void ticker(int counter);
    void importImage();
    void parametersReload();
    void parametersDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                               const QVector<int> &roles);

private:
    // One analysed image as it was when the device controller reported it.
    struct Shot
    {
        QImage image;
        QImage filtered;
        QDateTime time;
        QSize size;
        std::shared_ptr<const CalcParams> params;
        bool customEllipse = false;
        // The finger the image was analysed for: the current one when the device controller took
        // the capture in or was handed the image. A full or stress scan files the image under it,
        // whatever the current finger has become since (a click, a key or an edit while an
        // imported or edited image is being analysed).
        FingerType::Type finger = FingerType::FINGER_1R;
        QString deviceState;
        bool serie = false;
        // The import the image was sent for, or -1 for a captured image.
        int importGeneration = -1;
        // Captured for a scan that was reset or cancelled since: no image of the scan now prepared.
        bool givenUp = false;
    };
    // Counts the blocking server calls under way; images arriving meanwhile wait.
    class ServerCallGuard
    {
    public:
        explicit ServerCallGuard(Scanner *scanner)
            : m_scanner(scanner)
        {
            ++m_scanner->m_serverCalls;
        }
        ~ServerCallGuard()
        {
            if (--m_scanner->m_serverCalls > 0)
                return;
            if (!m_scanner->m_waitingShots.isEmpty() || m_scanner->m_endSeriePending)
                QTimer::singleShot(0, m_scanner, &Scanner::drainImages);
            if (!m_scanner->m_importQueue.isEmpty() && !m_scanner->m_importInFlight)
                QTimer::singleShot(0, m_scanner, &Scanner::importImage);
        }
        ServerCallGuard(const ServerCallGuard &) = delete;
        ServerCallGuard &operator=(const ServerCallGuard &) = delete;

    private:
        Scanner *m_scanner;
    };

    template<typename T> void change(T &member, const T &value, void (Scanner::*signal)())
    {
        if (member != value) {
            member = value;
            emit(this->*signal)();
        }
    }
    void setCanStop(bool on) { change(m_canStop, on, &Scanner::canStopChanged); }
    void setCanReset(bool on) { change(m_canReset, on, &Scanner::canResetChanged); }
    void setCanAnalyze(bool on) { change(m_canAnalyze, on, &Scanner::canAnalyzeChanged); }
    void setScanning(bool on) { change(m_scanning, on, &Scanner::scanningChanged); }
    void setIsWaiting(bool on) { change(m_isWaiting, on, &Scanner::isWaitingChanged); }
    void setWaitSeconds(int s) { change(m_waitSeconds, s, &Scanner::waitSecondsChanged); }
    void setOnPreview(bool on) { change(m_onPreview, on, &Scanner::onPreviewChanged); }
    void setIsVideoRecording(bool on) { change(m_isVideoRecording, on, &Scanner::isVideoRecordingChanged); }
    void setExpStarted(bool on) { change(m_expStarted, on, &Scanner::expStartedChanged); }
    void setAutoCleanEnabled(bool on) { change(m_autoCleanEnabled, on, &Scanner::autoCleanEnabledChanged); }
    void setCleanImagesEnabled(bool on)
    {
        change(m_cleanImagesEnabled, on, &Scanner::cleanImagesEnabledChanged);
    }
    void setIsSerie(bool on) { change(m_isSerie, on, &Scanner::isSerieChanged); }
    void setError(const QString &text);
    // The server did not answer: the text stays until the server answers again.
    void setServerUnreachable(const QString &text);
    void serverAnswered();
    void setBattery(int level);
    void updateNeedToCalibrate();
    void chooseActiveFpsList();
    const FPSData &fpsEntryFor(int interval) const;

    Shot takeShot() const;
    void drainImages();
    void handleImage(const Shot &shot);
    void handleSingleImage(const Shot &shot);
    void handleEnvironmentImage(const Shot &shot);
    // The end of a series of this scan (a device series or an import), handled after the images
    // that came before it.
    void serieEnded();
    void finishSerie();
    // Ends a series still running for the scan given up by a reset or cancel, and gives up a
    // single capture still under way: what they still bring is not this scan's, and the crash
    // copy goes with them.
    void giveUpSerie();
    // The device has still to end a series or a single capture of a scan given up.
    bool deviceEndingGivenUp() const { return m_staleSerieEnds > 0 || m_staleCapture; }
    // True while the device still ends a series or capture given up (a request must wait);
    // otherwise forgets what was given up, as an idle device has reported all of it.
    bool waitForGivenUpEnd();
    // Sends a capture or series request to the device, or holds it while the device is still
    // ending the series or capture of a scan given up.
    void askDevice(std::function<void()> request);
    // Sends what waited for the end of the series given up: the held request, and the import.
    void releaseDeviceRequest();
    void runPlacementCheck();
    bool imageHoldsFinger(const Shot &shot) const;
    int verdictCount() const;
    void startVideo();
    void stopVideo();
    void sendImage(const QImage &image, const QDateTime &time, bool customEllipse, const Ellipse *ellipse);
    // Empties the import queue and gives up the series an import claimed, so that nothing queued
    // is sent any more. An image already sent still comes back from the analysis and is dropped
    // then.
    void dropImport();
    // An import or re-analysis pass still has files to send or to get back from the analysis. A
    // capture meanwhile would be taken for one of them: the analysis hands captured and imported
    // images back alike.
    bool importRunning() const;
    // A capture or series of this scan is asked for and not yet over. A re-analysis pass started
    // meanwhile would take the captured image for one of its own.
    bool captureRunning() const { return m_scanning || m_serieRunning; }
    // The end of an import that runs as a series: the series ends as a device series does.
    void endImportSerie();
    bool calculateEnvironment();

    DeviceController *m_device;
    RPCWorker *m_worker;
    std::unique_ptr<OfflineFingerCache> m_cache;
    std::unique_ptr<CaptureVideoSink> m_videoSink;
    CaptureTimes m_times;
    QDateTime m_startTime;

    bool m_offline = false;
    ExperimentTypes::Type m_currentMode = ExperimentTypes::UNKNOWN_SCAN;
    bool m_connected = false;
    bool m_busy = false;
    bool m_expStarted = false;
    int m_expId = 0;
    bool m_canScan = false;
    bool m_canStop = false;
    bool m_canReset = false;
    bool m_canAnalyze = false;
    bool m_scanning = false;
    bool m_isSerie = false;
    int m_serieCounter = 0;
    int m_serieMaxCounter = 0;
    bool m_incrementFingerIndex = true;
    bool m_isWaiting = false;
    int m_waitSeconds = 0;
    bool m_onPreview = false;
    bool m_isVideoRecording = false;
    bool m_recordVideo = false;
    // The frame size the video was started with; every frame must have it.
    QSize m_videoFrameSize;
    bool m_needToCalibrate = false;
    bool m_autoCleanEnabled = false;
    bool m_cleanImagesEnabled = false;
    int m_cardId = 0;
    QString m_userName;
    int m_userSex = 0;
    QDate m_userBirthday;
    QString m_comments;
    FingerType::Type m_currentFinger = FingerType::FINGER_1R;
    int m_currentFingerIndex = -1;
    bool m_isError = false;
    QString m_errorString;
    QString m_calculationError;
    bool m_serverUnreachable = false; // the error shown is the server's silence
    bool m_isErrorFingers = false;
    QString m_errorFingersString;
    bool m_batteryPresent = false;
    int m_battery = 0;
    bool m_lowBattery = false;

    Shot m_shot;
    // The result record of m_shot's analysis, made when first read.
    mutable FingerParam *m_shotRecord = nullptr;
    mutable std::shared_ptr<const CalcParams> m_shotRecordSource;
    QList<Shot> m_waitingShots;
    int m_serverCalls = 0;
    bool m_draining = false;
    bool m_endSeriePending = false;
    bool m_importSerie = false; // the import ends a series once its queue has run out
    bool m_importInFlight = false; // an image of the queue is being analysed
    // Counts the imports given up (a stop, a reset, a new scan): an image still being analysed for
    // an earlier one is dropped when it comes back.
    int m_importGeneration = 0;
    int m_importInFlightGeneration = 0; // the import of the image being analysed
    // Counts the scans begun (a new scan, a reset, a cancel): a server call that returns into a
    // later scan than the one it was made for leaves that scan alone.
    int m_scanGeneration = 0;
    // The scan the last capture request or image sent for analysis was made for.
    int m_captureGeneration = 0;
    // The scan the last device series was started for: its images and its end belong to that
    // scan only. Running: the series was started here and its end has not been handled yet.
    int m_serieGeneration = -1;
    bool m_serieRunning = false;
    // Ends still to come of device series stopped because their scan was given up. Until the last
    // has come, every captured image is one of those series, and a request of the scan prepared
    // since waits in m_heldRequest: sent earlier, it would replace the end the device is taking
    // up, so that the old series' last images and its end would fall into the new request's.
    int m_staleSerieEnds = 0;
    std::function<void()> m_heldRequest;
    // The import's next file waits for the same end: the analysis hands captured and imported
    // images back alike, so an image of the old series coming while a file is being analysed
    // would be taken for that file.
    bool m_importHeld = false;
    // A single capture was still under way on the device when its scan was given up: until the
    // device goes idle, a captured image is that capture's, and requests and the import wait as
    // for the end of a series given up.
    bool m_staleCapture = false;

    std::array<FingerCheckState, 10> m_states {};
    std::array<FingerCheckData, 10> m_checkData {};
    QMap<int, FingerCheckState> m_oneImageStates;
    QList<ImportImageRecord> m_importQueue;

    QString m_envData;
    quint32 m_firstSampleTime = 0;
    quint32 m_lastSampleTime = 0;
    int m_sampleCount = 0;
    int m_receivedImages = 0;
    bool m_tempFileActive = false;
    bool m_tempFileWriteFailed = false;
    QList<FPSData> m_fullFps;
    QList<FPSData> m_activeFps;
};

Q_DECLARE_METATYPE(Scanner::FingerCheckState)
