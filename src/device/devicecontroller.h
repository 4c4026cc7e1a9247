#pragma once

// The one object through which the program uses the capture device. It owns the device thread and
// the worker in it, mirrors their state as properties on the GUI thread, passes capture and
// parameter requests on, runs the fan countdown, accepts images from outside and turns every
// received image into the raw and processed pictures and a new analysis record.
//
// One controller serves the whole program (a USB device opens for one controller only): every
// window reaches it through instance(), made on first use without a parent, and the application
// engine releases it at the device's place of the shutdown, before the settings store, as its
// destruction stores the device settings. What the operator set on it (the finger, the ellipse,
// the fan countdown) therefore outlives the device windows.
//
// Threads: the controller lives on the GUI thread. The worker's signals reach it queued. It never
// touches the driver: reads come from the worker's snapshot, driver operations are posted to the
// worker and run between two turns of the device loop. Destruction writes the device settings
// first, then stops the loop and waits for the device thread (at most 30 s). A thread that does
// not end in that time (a driver hanging in a call that ignores the stop) is left to run to the
// process end, with the worker in it: it deletes itself if it ever finishes. Destroying it while it
// runs would abort the program, and the rest of the shutdown (the settings store) with it.

#include "devicenoisetable.h"
#include "deviceparametersmodel.h"
#include "devicetype.h"
#include "deviceworker.h"
#include "ellipse.h"
#include "ellipsepossettings.h"
#include "fingerparam.h"
#include "fingertype.h"
#include "liveanalysis.h"
#include "singleton.h"

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QThread>
#include <QTimer>
#include <functional>
#include <memory>

struct CalcParams;

Q_DECLARE_METATYPE(DeviceType::Type)

class DeviceController : public Singleton<DeviceController>
{
    Q_OBJECT
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(DeviceType::Type deviceType READ deviceType NOTIFY deviceChanged)
    Q_PROPERTY(QString deviceName READ deviceName NOTIFY deviceChanged)
    Q_PROPERTY(QString deviceStringState READ deviceStringState NOTIFY deviceChanged)
    Q_PROPERTY(QString prefferedHardware READ prefferedHardware WRITE setPrefferedHardware NOTIFY
                   prefferedHardwareChanged)
    Q_PROPERTY(QString prefferedHardwareName READ prefferedHardwareName WRITE setPrefferedHardwareName NOTIFY
                   prefferedHardwareChanged)
    Q_PROPERTY(QString chipId READ chipId NOTIFY chipIdChanged)
    Q_PROPERTY(QString serialNumber READ serialNumber NOTIFY serialNumberChanged)
    Q_PROPERTY(QSize imageSize READ imageSize WRITE setImageSize NOTIFY imageSizeChanged)
    Q_PROPERTY(QImage image READ image NOTIFY imageReady)
    Q_PROPERTY(QImage imageFiltered READ imageFiltered NOTIFY imageReady)
    Q_PROPERTY(QDateTime imageDateTime READ imageDateTime NOTIFY imageReady)
    Q_PROPERTY(DeviceParametersModel *parameters READ parameters CONSTANT)
    Q_PROPERTY(FingerParam *fingerParameters READ fingerParameters WRITE setFingerParameters NOTIFY
                   fingerParametersChanged)
    Q_PROPERTY(
        FingerType::Type currentFinger READ currentFinger WRITE setCurrentFinger NOTIFY currentFingerChanged)
    Q_PROPERTY(bool autoClean READ autoClean WRITE setAutoClean NOTIFY autoCleanChanged)
    Q_PROPERTY(bool manualClean READ manualClean WRITE setManualClean NOTIFY manualCleanChanged)
    Q_PROPERTY(
        bool fixedNoiseLevel READ fixedNoiseLevel WRITE setFixedNoiseLevel NOTIFY fixedNoiseLevelChanged)
    Q_PROPERTY(int noiseLevel READ noiseLevel WRITE setNoiseLevel NOTIFY noiseLevelChanged)
    Q_PROPERTY(bool fanSupported READ fanSupported NOTIFY fanSupportedChanged)
    Q_PROPERTY(bool fanOn READ fanOn NOTIFY fanOnChanged)
    Q_PROPERTY(int fanTimer READ fanTimer NOTIFY fanTimerChanged)
    Q_PROPERTY(bool isSerie READ isSerie NOTIFY isSerieChanged)
    Q_PROPERTY(int serieCounter READ serieCounter NOTIFY serieCounterChanged)
    Q_PROPERTY(int serieMaxCounter READ serieMaxCounter NOTIFY serieMaxCounterChanged)
    Q_PROPERTY(bool isCustomEllipse READ isCustomEllipse NOTIFY isCustomEllipseChanged)
    Q_PROPERTY(Ellipse *customEllipse READ customEllipse CONSTANT)
    Q_PROPERTY(EllipsePosSettings *ellipsePosSettings READ ellipsePosSettings CONSTANT)

public:
    // The transports the program's controller looks for devices through (null, the default: every
    // transport, with the device chosen in the settings). Takes effect for the controller that
    // instance() makes next: set it before the first use (a demo or a test on simulated devices).
    static void setTransportFactory(DeviceWorker::TransportFactory transports);
    // The program's controller, as instance() makes it: on the transports set above, released by
    // the engine at the device's place of the shutdown.
    explicit DeviceController(QObject *parent = nullptr);
    // A controller of one's own on the given transports, which the engine does not release (a test
    // rig that drives its own simulated device).
    explicit DeviceController(DeviceWorker::TransportFactory transports, QObject *parent = nullptr);
    ~DeviceController() override;
    // How long destruction waits for the device thread (30000 ms unless a test shortens it).
    static void setThreadStopWait(int msecs);

    bool connected() const { return m_connected; }
    bool busy() const { return m_busy; }
    DeviceType::Type deviceType() const { return m_deviceType; }
    QString deviceName() const;
    QString deviceStringState() const;
    QString prefferedHardware() const { return m_prefferedHardware; }
    QString prefferedHardwareName() const { return m_prefferedHardwareName; }
    QString chipId() const { return m_chipId; }
    QString serialNumber() const { return m_serialNumber; }
    QSize imageSize() const { return m_imageSize; }
    QImage image() const { return m_image; }
    QImage imageFiltered() const { return m_imageFiltered; }
    QDateTime imageDateTime() const { return m_imageDateTime; }
    DeviceParametersModel *parameters() const { return m_parameters; }
    FingerType::Type currentFinger() const { return m_currentFinger; }
    bool autoClean() const { return m_autoClean; }
    bool manualClean() const { return m_manualClean; }
    bool fixedNoiseLevel() const { return m_fixedNoiseLevel; }
    int noiseLevel() const { return m_noiseLevel; }
    bool fanSupported() const { return m_fanSupported; }
    bool fanOn() const { return m_fanOn; }
    int fanTimer() const { return m_fanTimer; }
    bool isSerie() const { return m_isSerie; }
    int serieCounter() const { return m_serieCounter; }
    int serieMaxCounter() const { return m_serieMaxCounter; }
    bool isCustomEllipse() const { return m_isCustomEllipse; }
    // The copy of the last ellipse handed over with an image (all five values 0 until then).
    Ellipse *customEllipse() const { return m_customEllipse; }
    // Where the analysis ellipse and the cut-off circle come from: loaded from the settings group
    // "ellipsesettings" at construction, saved there at destruction, read for every image.
    EllipsePosSettings *ellipsePosSettings() const { return m_ellipseSettings; }
    // The analysis record of the last image. Holders keep it alive; a new image never frees it
    // under them.
    std::shared_ptr<const CalcParams> analysisRecord() const { return m_analysisRecord; }
    // The result record of the last image, made anew for every image (the controller owns it and
    // deletes the one before, so hold it only until the next fingerParametersChanged).
    FingerParam *fingerParameters() const { return m_fingerParameters; }
    void setFingerParameters(FingerParam *record);

    void setPrefferedHardware(const QString &hardware);
    void setPrefferedHardwareName(const QString &name);
    void setPrefferedHardwareAndName(const QString &hardware, const QString &name);
    void setImageSize(const QSize &size);
    void setCurrentFinger(FingerType::Type finger);
    void setAutoClean(bool on);
    void setManualClean(bool on);
    void setFixedNoiseLevel(bool on);
    void setNoiseLevel(int level);

    Q_INVOKABLE void turnFan(bool on);
    Q_INVOKABLE bool parameterExists(const QString &name) const
    {
        return m_parameters->parameterExists(name);
    }
    Q_INVOKABLE QVariant parameter(const QString &name) const { return m_parameters->parameter(name); }
    Q_INVOKABLE void setParameter(const QString &name, const QVariant &value)
    {
        m_parameters->setParameter(name, value);
    }
    // What the device holds of each parameter by name, or holds once the write under way lands:
    // that write carries the whole model as it was when asked for, edits that other windows had
    // not applied yet included. Empty while no device is open. What a window that goes puts back
    // in the model for the edits it never applied.
    QVariantMap deviceValues() const;
    bool isZf3DeviceFamily() const { return m_deviceType > DeviceType::LUMETRA2; }
    bool calibrated() const;
    QVector<VorxHardware *> availableHardware() const { return m_worker->availableHardware(); }
    // Hands an image from outside to the analysis as if the device had sent it. It is analysed
    // later, on the event loop, with the size, scan id and finger it was handed over with; images
    // handed over one after the other are analysed in that order.
    // With customEllipse the caller hands the ellipse over: it is deleted once the image is analysed.
    void sendImageToDevice(const QByteArray &bytes, const QSize &size, const QDateTime &dt,
                           bool customEllipse, Ellipse *ellipse, int currentScanId);
    void sendImageToDevice(const QImage &image, const QDateTime &dt, bool customEllipse, Ellipse *ellipse,
                           int currentScanId);
    void sendFakeImage(int currentScanId);
    void getBrightnessAndContrast(int &brightness, int &contrast) const;
    void setBrightnessAndContrast(int brightness, int contrast)
    {
        m_worker->setBrightnessAndContrast(brightness, contrast);
    }
    QVariantMap imageProcessParameters() const;
    void setImageProcessParameters(const QVariantMap &map);
    // The raw transport, answered later on context's thread (see DeviceWorker::writeDirect): the
    // transport belongs to the device loop, and waiting here for its next turn would hold the
    // windows still for as long as a capture takes.
    void writeDirect(const QByteArray &bytes, QObject *context, DeviceWorker::DirectDone done)
    {
        m_worker->writeDirect(bytes, context, std::move(done));
    }
    void readDirect(int n, QObject *context, DeviceWorker::DirectDone done)
    {
        m_worker->readDirect(n, context, std::move(done));
    }
    // The bytes the transport holds (0 without a device).
    void bytesAvailable(QObject *context, std::function<void(qint64)> done);
    void startRemoteScan() { m_worker->startRemoteScan(); }
    DeviceWorker *worker() const { return m_worker; }

public slots:
    void getImage(int currentScanId = 0, int finger = -1);
    void startSerie(int delay, int maxCaptures, int currentScanId = 0, int startDelayMsecs = 0,
                    int maxbadimages = 5);
    void stopSerie();
    void readParams();
    // False when the device loop was busy and refused the write.
    bool writeParameters();
    void imageReceived(const QByteArrayList &images, const QDateTime &dt, bool customEllipse,
                       Ellipse *ellipse);
    void closeDevice();

signals:
    void connectedChanged();
    void busyChanged();
    void deviceChanged();
    void prefferedHardwareChanged();
    void chipIdChanged();
    void serialNumberChanged();
    void imageSizeChanged();
    void imageReady(int currentScanId);
    void fingerParametersChanged();
    void currentFingerChanged();
    void autoCleanChanged();
    void manualCleanChanged();
    void fixedNoiseLevelChanged();
    void noiseLevelChanged();
    void fanSupportedChanged();
    void fanOnChanged();
    void fanTimerChanged();
    void isSerieChanged();
    void serieCounterChanged();
    void serieMaxCounterChanged();
    void isCustomEllipseChanged();
    void hardwareItemListChanged(const QString &hardwareName);
    // The device thread has made its transports (they do not exist yet right after construction).
    void availableHardwareChanged();
    void endSerie();
    void paramsReceived();
    void paramsSent();
    void ticker(int counter);
    void connecting(bool connecting);

private slots:
    void connectionChanged();
    void serieCntChanged(int counter);
    void workModeChanged();
    void parametersChanged();
    void fanTimout();

private:
    // What the open device holds of `p` once the write under way lands.
    QVariant heldOnceWritten(const DeviceSnapshot::Parameter &p) const;
    // What one image is analysed with.
    struct ImageJob
    {
        QSize size;
        QDateTime dt;
        bool customEllipse = false;
        LiveEllipse given {};
        int scanId = 0;
        int finger = 0;
    };
    LiveEllipse takeEllipse(bool customEllipse, Ellipse *ellipse);
    void analyseSent(const QByteArray &bytes, const ImageJob &job, bool customEllipse, Ellipse *ellipse);
    void analyse(QByteArray bytes, const ImageJob &job);
    void setFanOn(bool on);
    void setFanTimer(int value);
    void setBusy(bool busy);

    // Owned; given up to the process end when it does not stop (see the destructor).
    QThread *m_thread;
    DeviceWorker *m_worker;
    DeviceParametersModel *m_parameters;
    QTimer m_fanTimer_;
    EllipsePosSettings *m_ellipseSettings;
    Ellipse *m_customEllipse;

    bool m_connected = false;
    bool m_busy = false;
    DeviceType::Type m_deviceType = DeviceType::UNKNOWN;
    QString m_prefferedHardware;
    QString m_prefferedHardwareName;
    // The preference came from $LUMETRA_DEVICE and is not stored unless the user chooses again.
    bool m_preferenceFromEnvironment = false;
    QString m_chipId;
    QString m_serialNumber;
    QSize m_imageSize { -1, -1 };
    QImage m_image;
    QImage m_imageFiltered;
    QDateTime m_imageDateTime;
    DeviceNoiseTable m_fakeNoise;
    std::shared_ptr<const CalcParams> m_analysisRecord;
    FingerParam *m_fingerParameters = nullptr;
    FingerType::Type m_currentFinger = FingerType::FINGER_1R;
    bool m_autoClean = true;
    bool m_manualClean = false;
    bool m_fixedNoiseLevel = false;
    int m_noiseLevel = 0;
    bool m_fanSupported = false;
    bool m_fanOn = false;
    int m_fanTimer = 0;
    bool m_isSerie = false;
    int m_serieCounter = 0;
    int m_serieMaxCounter = 0;
    bool m_isCustomEllipse = false;
    int m_currentScanId = 0;
    // The values of the write the device took last, until it reports it done or the worker leaves
    // the write (a write that fails closes the device and is made again once it is open again).
    QVariantMap m_writing;
};
