/*
 * Connects the GUI side with a DeviceWorker that lives in its own thread: commands go to the
 * worker, its signals come back, and the controller then copies a snapshot of the device into its
 * properties and parameter model. Images from the worker and images handed over from outside meet
 * in analyse, each with an ImageJob that fixes size, finger and scan id. analyse replaces the
 * images and the finger parameters before it emits imageReady. Settings are loaded before the
 * thread starts and saved before it is stopped.
 */
#include "devicecontroller.h"

#include "calcparams.h"
#include "calibrationrecords.h"
#include "devicenoisetable.h"
#include "deviceparameter.h"
#include "deviceservices.h"
#include "fingerparam.h"
#include "vorxdevice.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QMutex>
#include <QPointer>
#include <QSettings>
#include <algorithm>
#include <atomic>

namespace {

// The caller must make sure that bytes holds at least w * h bytes; nothing is checked here.
QImage grayImage(const QByteArray &bytes, int w, int h)
{
    QImage img(w, h, QImage::Format_Indexed8);
    DeviceServices::createGrayscalePalette(img);
    // Rows are copied one by one because QImage pads each line to a multiple of 4 bytes: a row of
    // 370 pixels occupies 372 there, but 370 in bytes.
    for (int y = 0; y < h; ++y)
        memcpy(img.scanLine(y), bytes.constData() + static_cast<qint64>(y) * w, static_cast<size_t>(w));
    return img;
}

struct RegisteredTransports
{
    QMutex mutex;
    DeviceWorker::TransportFactory factory;
};

// Created on first use, so a factory can be registered at any time, even before the first
// controller exists.
RegisteredTransports &registeredTransports()
{
    static RegisteredTransports transports;
    return transports;
}

DeviceWorker::TransportFactory transportsForTheProgram()
{
    RegisteredTransports &r = registeredTransports();
    QMutexLocker lock(&r.mutex);
    // The copy is made while the lock is held; the caller then works with its own factory and
    // needs no lock.
    return r.factory;
}

// A process whose engine never shuts down (a tool, a test) still ends the device thread, at the
// device's place, before its application object goes.
void releaseAtApplicationEnd()
{
    // The static initialiser runs once per process, so the routine is added once however many
    // controllers are constructed.
    static const bool added = [] {
        qAddPostRoutine([] {
            if (ServiceRegistry::contains(ServiceRegistry::DeviceController))
                ServiceRegistry::releaseRange(ServiceRegistry::DeviceController,
                                              ServiceRegistry::DeviceController + 1);
        });
        return true;
    }();
    Q_UNUSED(added)
}

std::atomic_int &threadStopWait()
{
    // 30000 milliseconds, so by default the destructor waits up to 30 seconds for the device
    // thread.
    static std::atomic_int msecs { 30000 };
    return msecs;
}

} // namespace

void DeviceController::setThreadStopWait(int msecs)
{
    threadStopWait().store(msecs);
}

// Affects controllers that the default constructor creates afterwards; an existing worker keeps
// the factory it was given.
void DeviceController::setTransportFactory(DeviceWorker::TransportFactory transports)
{
    RegisteredTransports &r = registeredTransports();
    QMutexLocker lock(&r.mutex);
    r.factory = std::move(transports);
}

DeviceController::DeviceController(QObject *parent)
    : DeviceController(transportsForTheProgram(), parent)
{
    registerRelease(ServiceRegistry::DeviceController);
    releaseAtApplicationEnd();
}

DeviceController::DeviceController(DeviceWorker::TransportFactory transports, QObject *parent)
    : Singleton<DeviceController>(parent)
    , m_thread(new QThread)
    , m_worker(new DeviceWorker)
    , m_parameters(new DeviceParametersModel(this))
    , m_ellipseSettings(new EllipsePosSettings(this))
    , m_customEllipse(new Ellipse(this))
    , m_fingerParameters(new FingerParam(this))
{
    // The names let these types travel as arguments of queued signals between the device thread
    // and this one.
    qRegisterMetaType<QByteArrayList>("QByteArrayList");
    qRegisterMetaType<DeviceType::Type>("DeviceType::Type");
    qRegisterMetaType<Ellipse *>("Ellipse*");
    m_ellipseSettings->loadFromConfig();
    m_autoClean = DeviceServices::value(QStringLiteral("device/autoClean"), true).toBool();
    m_fixedNoiseLevel = DeviceServices::value(QStringLiteral("device/fixedNoiseLevel"), false).toBool();
    m_noiseLevel = DeviceServices::value(QStringLiteral("device/noiseLevel"), 0).toInt();

    if (transports)
        m_worker->setTransportFactory(std::move(transports));
    m_thread->setObjectName(QStringLiteral("DeviceThread"));
    // The worker was created without a parent, because Qt refuses to move an object that has one.
    // Its deletion therefore hangs on the finished signal connected next, and the destructor never
    // deletes it directly.
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_thread, &QThread::started, m_worker, &DeviceWorker::run);
    connect(m_worker, &DeviceWorker::connectionChanged, this, &DeviceController::connectionChanged);
    connect(m_worker, &DeviceWorker::workModeChanged, this, &DeviceController::workModeChanged);
    connect(m_worker, &DeviceWorker::serieCounterChanged, this, &DeviceController::serieCntChanged);
    connect(m_worker, &DeviceWorker::parametersChanged, this, &DeviceController::parametersChanged);
    // Queued explicitly, so the analysis always starts from this thread's event loop and never
    // inside the worker's emit.
    connect(m_worker, &DeviceWorker::imageReceived, this, &DeviceController::imageReceived,
            Qt::QueuedConnection);
    connect(m_worker, &DeviceWorker::hardwareItemListChanged, this,
            &DeviceController::hardwareItemListChanged);
    connect(m_worker, &DeviceWorker::transportsCreated, this, &DeviceController::availableHardwareChanged);
    connect(m_worker, &DeviceWorker::connecting, this, &DeviceController::connecting);
    connect(m_worker, &DeviceWorker::endSerie, this, &DeviceController::endSerie);
    connect(m_worker, &DeviceWorker::ticker, this, &DeviceController::ticker);
    connect(m_worker, &DeviceWorker::paramsReceived, this, &DeviceController::paramsReceived);
    // The pending values are dropped before the signal goes on, so a slot that asks for the
    // device's values already gets those the snapshot reports.
    connect(m_worker, &DeviceWorker::paramsSent, this, [this] {
        m_writing.clear();
        emit paramsSent();
    });

    QString hardware = DeviceServices::value(QStringLiteral("device/hardware"), QString()).toString();
    QString name = DeviceServices::value(QStringLiteral("device/hardwarename"), QString()).toString();
    // A start without a chosen device may name a transport in $LUMETRA_DEVICE (the demo start picks
    // the emulator, which the automatic search never tries); it is not stored until chosen.
    if (hardware.isEmpty() && name.isEmpty()) {
        hardware = qEnvironmentVariable("LUMETRA_DEVICE").trimmed();
        name = hardware;
        m_preferenceFromEnvironment = !hardware.isEmpty();
    }
    if (!hardware.isEmpty() || !name.isEmpty()) {
        m_prefferedHardware = hardware;
        m_prefferedHardwareName = name;
        // Handed over before the thread starts, so the preference is in place when the worker's
        // run begins.
        m_worker->setPrefferedHardware(hardware, name);
        emit prefferedHardwareChanged();
    }
    m_fanTimer_.setInterval(1000);
    connect(&m_fanTimer_, &QTimer::timeout, this, &DeviceController::fanTimout);
    m_thread->start();
    setCurrentFinger(FingerType::FINGER_1R);
}

DeviceController::~DeviceController()
{
    m_fanTimer_.stop();
    // What the operator set is written and flushed before the device thread is waited for: a
    // device that hangs must not cost the settings.
    if (!m_preferenceFromEnvironment) {
        DeviceServices::setValue(QStringLiteral("device/hardware"), m_prefferedHardware);
        DeviceServices::setValue(QStringLiteral("device/hardwarename"), m_prefferedHardwareName);
    }
    m_ellipseSettings->saveToConfig();
    DeviceServices::setValue(QStringLiteral("device/autoClean"), m_autoClean);
    DeviceServices::setValue(QStringLiteral("device/fixedNoiseLevel"), m_fixedNoiseLevel);
    DeviceServices::setValue(QStringLiteral("device/noiseLevel"), m_noiseLevel);
    DeviceServices::withSettings([](QSettings &settings) { settings.sync(); });

    // quit only ends the thread's event loop and cannot interrupt a slot that is still running, so
    // the worker is told to stop first.
    m_worker->stop();
    m_thread->quit();
    if (m_thread->wait(threadStopWait().load())) {
        delete m_thread;
        return;
    }
    // A QThread destroyed while it runs aborts the program. The thread is left to the process end
    // and deletes itself should it finish after all (the worker goes with its finished signal).
    DeviceServices::log(QStringLiteral("Device thread did not stop; it is left to the end of the program"));
    // The connection names only the thread itself as sender and receiver, so it outlives this
    // controller. A second deleteLater from the check below does no harm, since Qt deletes the
    // object once.
    QThread *thread = m_thread;
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // It may have finished between the wait and the connection: its finished signal is then gone.
    if (thread->isFinished())
        thread->deleteLater();
}

QString DeviceController::deviceName() const
{
    return QString::fromLatin1(DeviceType::typeName(m_deviceType));
}

// With chip id C and the parameters a=1 and b=2, the text ends in "|chipid=%cid%C|a=1|b=2}".
// Without a connection it stops after the chip id.
QString DeviceController::deviceStringState() const
{
    QString s = QStringLiteral("device{type=") + deviceName() + QStringLiteral("|chipid=%cid%") + m_chipId;
    if (m_connected) {
        // What the device holds, not the model: an edit no one has applied yet was never the
        // device's, and a capture records the device it was taken with. A map iterates in
        // ascending name order.
        const QVariantMap values = deviceValues();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            s += QLatin1Char('|') + it.key() + QLatin1Char('=') + it.value().toString();
    }
    return s + QLatin1Char('}');
}

// Assigns before it emits, so slots read the new value, and stays silent when nothing changes,
// which also ends loops between bound properties. The value expression is evaluated twice on a
// change and must have no side effects. The do/while makes the macro a single statement, usable in
// an if without braces.
#define LUMETRA_SET(member, value, signal)                                                                   \
    do {                                                                                                     \
        if ((member) != (value)) {                                                                           \
            member = (value);                                                                                \
            emit signal();                                                                                   \
        }                                                                                                    \
    } while (0)

void DeviceController::setPrefferedHardware(const QString &hardware)
{
    setPrefferedHardwareAndName(hardware, m_prefferedHardwareName);
}

void DeviceController::setPrefferedHardwareName(const QString &name)
{
    setPrefferedHardwareAndName(m_prefferedHardware, name);
}

// Takes both halves together, so the worker gets one consistent pair and a single signal is
// emitted. The two single setters pass the other half unchanged.
void DeviceController::setPrefferedHardwareAndName(const QString &hardware, const QString &name)
{
    if (hardware == m_prefferedHardware && name == m_prefferedHardwareName)
        return;
    m_prefferedHardware = hardware;
    m_prefferedHardwareName = name;
    // From here on the preference counts as chosen, so the destructor stores it.
    m_preferenceFromEnvironment = false;
    m_worker->setPrefferedHardware(hardware, name);
    emit prefferedHardwareChanged();
}

void DeviceController::setImageSize(const QSize &size)
{
    LUMETRA_SET(m_imageSize, size, imageSizeChanged);
}

void DeviceController::setFingerParameters(FingerParam *record)
{
    if (record == m_fingerParameters)
        return;
    // The controller owns the record and deletes the old one at once, before the signal. Whoever
    // keeps a pointer from an earlier call must fetch it again on fingerParametersChanged and not
    // touch the old one.
    delete m_fingerParameters;
    m_fingerParameters = record;
    if (record)
        record->setParent(this);
    emit fingerParametersChanged();
}

void DeviceController::setCurrentFinger(FingerType::Type finger)
{
    LUMETRA_SET(m_currentFinger, finger, currentFingerChanged);
}

void DeviceController::setAutoClean(bool on)
{
    LUMETRA_SET(m_autoClean, on, autoCleanChanged);
}

void DeviceController::setManualClean(bool on)
{
    LUMETRA_SET(m_manualClean, on, manualCleanChanged);
}

void DeviceController::setFixedNoiseLevel(bool on)
{
    LUMETRA_SET(m_fixedNoiseLevel, on, fixedNoiseLevelChanged);
}

void DeviceController::setNoiseLevel(int level)
{
    LUMETRA_SET(m_noiseLevel, level, noiseLevelChanged);
}

void DeviceController::setFanOn(bool on)
{
    LUMETRA_SET(m_fanOn, on, fanOnChanged);
}

void DeviceController::setFanTimer(int value)
{
    LUMETRA_SET(m_fanTimer, value, fanTimerChanged);
}

void DeviceController::setBusy(bool busy)
{
    LUMETRA_SET(m_busy, busy, busyChanged);
}

bool DeviceController::calibrated() const
{
    const DeviceSnapshot s = m_worker->snapshot();
    return s.open && s.calibrated;
}

// Both values are 0 while no device is open, so a caller cannot tell that case from real zeros
// without checking the connection.
void DeviceController::getBrightnessAndContrast(int &brightness, int &contrast) const
{
    const DeviceSnapshot s = m_worker->snapshot();
    brightness = s.open ? s.brightness : 0;
    contrast = s.open ? s.contrast : 0;
}

QVariantMap DeviceController::imageProcessParameters() const
{
    const DeviceSnapshot s = m_worker->snapshot();
    return s.open ? s.imageProcessParameters : QVariantMap();
}

void DeviceController::setImageProcessParameters(const QVariantMap &map)
{
    m_worker->setImageProcessParameters(map);
}

// Copies the whole snapshot into the properties on every change of connection. The order matters
// to slots, because each property emits its signal as soon as it is set.
void DeviceController::connectionChanged()
{
    setBusy(false);
    const DeviceSnapshot s = m_worker->snapshot();
    if (s.open) {
        if (m_deviceType != s.type) {
            m_deviceType = DeviceType::Type(s.type);
            emit deviceChanged();
        }
        LUMETRA_SET(m_chipId, s.chipId, chipIdChanged);
        LUMETRA_SET(m_serialNumber, s.serialNumber, serialNumberChanged);
        setImageSize(s.imageSize);
        LUMETRA_SET(m_fanSupported, s.haveFan, fanSupportedChanged);
        setFanOn(false);
        setFanTimer(s.fanTimeout);
        // Set after type, chip id, serial number and image size, so a slot of connectedChanged
        // finds them all describing the new device.
        LUMETRA_SET(m_connected, true, connectedChanged);
    } else {
        // On closing this goes first: slots that react to the emptied chip id or type already see
        // that nothing is connected.
        LUMETRA_SET(m_connected, false, connectedChanged);
        if (m_deviceType != DeviceType::UNKNOWN) {
            m_deviceType = DeviceType::UNKNOWN;
            emit deviceChanged();
        }
        LUMETRA_SET(m_chipId, QString(), chipIdChanged);
        LUMETRA_SET(m_serialNumber, QString(), serialNumberChanged);
        setImageSize(QSize(-1, -1));
        LUMETRA_SET(m_fanSupported, false, fanSupportedChanged);
        setFanOn(false);
        setFanTimer(0);
    }
    // Runs last in both cases: it fills the model from the open device or clears it for a closed
    // one.
    parametersChanged();
}

void DeviceController::workModeChanged()
{
    const DeviceWorker::WorkMode mode = m_worker->workMode();
    // The worker has left its write: done (the device's values hold it) or given up for a capture.
    if (mode != DeviceWorker::WriteParams)
        m_writing.clear();
    // Every mode but Idle counts as busy, single images and parameter writes included.
    setBusy(mode != DeviceWorker::Idle);
    LUMETRA_SET(m_isSerie, mode == DeviceWorker::Series, isSerieChanged);
}

void DeviceController::serieCntChanged(int counter)
{
    LUMETRA_SET(m_serieCounter, counter, serieCounterChanged);
}

// Rebuilds the parameter model from the snapshot, showing values still under way in place of the
// ones the device last reported.
void DeviceController::parametersChanged()
{
    // A write that fails closes the device, and the worker makes it again once the device is open
    // again: the model shows the values it brings, as while it was first under way. Nothing
    // reports them once they land, since the device reports its values only when they are read.
    // The mode first: a worker that has left its write refreshed the values before it left, so
    // the values read after it hold the write.
    const bool writing = m_worker->workMode() == DeviceWorker::WriteParams;
    const DeviceSnapshot s = m_worker->snapshot();
    // Cleared before the copies are made, because heldOnceWritten would otherwise put finished or
    // abandoned values over the device's own.
    if (!writing)
        m_writing.clear();
    if (!s.open) {
        if (m_parameters->count() > 0)
            m_parameters->clear();
        return;
    }
    // Parent of all the copies, which are destroyed with it when the method returns. Nothing may
    // hold on to their pointers after setValues.
    QObject owner;
    QVector<DeviceParameter *> copies;
    for (const DeviceSnapshot::Parameter &p : s.parameters) {
        auto *c = new DeviceParameter(static_cast<DeviceParameter::Type>(p.type), p.name, QString(), p.min,
                                      p.max, p.readOnly, &owner);
        c->setDescription(p.description, p.descriptionContext);
        c->setValue(heldOnceWritten(p));
        copies.append(c);
    }
    m_parameters->setValues(copies);
}

void DeviceController::getImage(int currentScanId, int finger)
{
    m_currentScanId = currentScanId;
    m_worker->setScanFingerNumber(finger);
    // The mode comes last: the worker runs in another thread and may begin as soon as it is set,
    // so scan id and finger must already be there.
    m_worker->setWorkMode(DeviceWorker::SingleImage);
}

void DeviceController::startSerie(int delay, int maxCaptures, int currentScanId, int startDelayMsecs,
                                  int maxbadimages)
{
    m_currentScanId = currentScanId;
    LUMETRA_SET(m_serieMaxCounter, maxCaptures, serieMaxCounterChanged);
    if (m_fanSupported)
        turnFan(true);
    m_worker->setSeriesDelayTime(delay);
    m_worker->setSeriesMaxCaptures(maxCaptures);
    m_worker->setMaxBadImages(maxbadimages);
    // A start delay of 0 or less is not passed to the worker at all.
    if (startDelayMsecs > 0)
        m_worker->setSeriesStartDelayTime(startDelayMsecs);
    // Set after delay, capture limit and bad image limit, since the worker may start the series
    // right away with whatever it holds.
    m_worker->setWorkMode(DeviceWorker::Series);
}

void DeviceController::stopSerie()
{
    if (m_fanSupported) {
        // The countdown is stopped as well; otherwise it would go on and switch the fan off a
        // second time at its end.
        m_fanTimer_.stop();
        m_worker->setFan(false);
        setFanOn(false);
    }
    m_worker->stopSeries();
}

void DeviceController::readParams()
{
    m_worker->readParams();
}

bool DeviceController::writeParameters()
{
    const QVariantMap values = m_parameters->getValues();
    if (!m_worker->writeParams(values))
        return false;
    // Remembered only once the worker has accepted the write. Until m_writing is cleared, the
    // model and deviceStringState show these values, although the snapshot may still hold the old
    // ones.
    m_writing = values;
    return true;
}

// Gives the value a parameter has once the pending write is through. With nothing pending
// m_writing is empty and the result is the device's own value.
QVariant DeviceController::heldOnceWritten(const DeviceSnapshot::Parameter &p) const
{
    // As the driver writes: only what may be written, within the open device's bounds (a write made
    // again after the device came back goes to whichever device is open then).
    const auto written = m_writing.constFind(p.name);
    if (written == m_writing.cend() || p.readOnly)
        return p.value;
    const DeviceParameter bounds(static_cast<DeviceParameter::Type>(p.type), p.name, QString(), p.min, p.max,
                                 p.readOnly);
    return bounds.bound(written.value());
}

QVariantMap DeviceController::deviceValues() const
{
    QVariantMap values;
    const DeviceSnapshot s = m_worker->snapshot();
    if (!s.open)
        return values;
    for (const DeviceSnapshot::Parameter &p : s.parameters)
        values.insert(p.name, heldOnceWritten(p));
    return values;
}

// Closing is posted to the worker as a job instead of being called from here. The job captures the
// worker and not the controller, so it does not depend on the controller still existing when it
// runs.
void DeviceController::closeDevice()
{
    DeviceWorker *worker = m_worker;
    m_worker->post([worker](VorxDevice *, VorxHardware *) { worker->closeDevice(); });
}

// Switching on also starts the countdown that switches the fan off again. Calling it while the fan
// runs starts the countdown anew: with a timeout of 30 the fan gets another 30 ticks of one
// second.
void DeviceController::turnFan(bool on)
{
    const DeviceSnapshot s = m_worker->snapshot();
    if (on) {
        if (s.open)
            setFanTimer(s.fanTimeout);
        m_fanTimer_.start();
    } else {
        m_fanTimer_.stop();
    }
    if (s.open)
        m_worker->setFan(on);
    setFanOn(on);
}

void DeviceController::fanTimout()
{
    // m_fanTimer is the number of seconds left, m_fanTimer_ the QTimer that ticks. From 2 the
    // first tick leaves 1 and the second reaches 0, which stops the timer and the fan.
    m_fanTimer = m_fanTimer - 1;
    emit fanTimerChanged();
    if (m_fanTimer <= 0) {
        m_fanTimer_.stop();
        if (m_connected)
            m_worker->setFan(false);
        setFanOn(false);
    }
}

// Returns before the image is analysed; the result is announced later by imageReady with the scan
// id given here.
void DeviceController::sendImageToDevice(const QByteArray &bytes, const QSize &size, const QDateTime &dt,
                                         bool customEllipse, Ellipse *ellipse, int currentScanId)
{
    setImageSize(size);
    // The scan id becomes the current one: device images that follow are reported under it.
    m_currentScanId = currentScanId;
    // Everything the analysis needs is taken now: a second image handed over before this one is
    // analysed must not change its size, scan id or finger, and neither may a finger chosen while
    // the image waits (the scan files the image under the finger it was handed over for).
    ImageJob job;
    job.size = size;
    job.dt = dt;
    job.scanId = currentScanId;
    job.finger = m_currentFinger;
    // The ellipse may be destroyed while the call waits in the queue. The guard is then null,
    // customEllipse becomes false and the raw pointer is not dereferenced.
    QPointer<Ellipse> guard(ellipse);
    QMetaObject::invokeMethod(
        this,
        [this, bytes, job, customEllipse, ellipse, guard]() {
            analyseSent(bytes, job, customEllipse && guard, ellipse);
        },
        Qt::QueuedConnection);
}

// Runs from the event loop for an image handed over from outside. Each call handles one image
// completely, including the return to the device's size.
void DeviceController::analyseSent(const QByteArray &bytes, const ImageJob &job, bool customEllipse,
                                   Ellipse *ellipse)
{
    ImageJob own = job;
    own.customEllipse = customEllipse && ellipse;
    own.given = takeEllipse(customEllipse, ellipse);
    // While the image is signalled the size property is its size; it returns to the device's
    // size afterwards.
    setImageSize(job.size);
    analyse(bytes, own);
    const DeviceSnapshot s = m_worker->snapshot();
    // Without an open device there is no size to return to, and the property keeps that of the
    // image.
    if (s.open && s.imageSize != m_imageSize)
        setImageSize(s.imageSize);
}

void DeviceController::sendImageToDevice(const QImage &image, const QDateTime &dt, bool customEllipse,
                                         Ellipse *ellipse, int currentScanId)
{
    // Rows are copied without QImage's padding, as analyse expects them back to back. It also
    // reads one byte per pixel, so the image has to be 8 bits deep: 370 pixels then give 370
    // bytes.
    const int rowBytes = image.width() * image.depth() / 8;
    QByteArray bytes;
    bytes.reserve(rowBytes * image.height());
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char *>(image.constScanLine(y)), rowBytes);
    sendImageToDevice(bytes, image.size(), dt, customEllipse, ellipse, currentScanId);
}

void DeviceController::bytesAvailable(QObject *context, std::function<void(qint64)> done)
{
    // The wrapper lets a caller pass an empty function, which would throw if it were called.
    m_worker->bytesAvailable(context, [done = std::move(done)](qint64 available) {
        if (done)
            done(available);
    });
}

void DeviceController::sendFakeImage(int currentScanId)
{
    QByteArray bytes(370 * 285, '\0');
    // The table is a member, so its state carries over from one fake image to the next.
    DeviceNoiseTable &table = m_fakeNoise;
    for (char &c : bytes)
        c = static_cast<char>(table.next());
    sendImageToDevice(bytes, QSize(370, 285), QDateTime::currentDateTime(), false, nullptr, currentScanId);
}

// Copies the geometry out of the ellipse and then disposes of it, so passing a custom ellipse
// hands over its ownership and it must be taken only once. Without a custom ellipse all fields of
// the result are zero.
LiveEllipse DeviceController::takeEllipse(bool customEllipse, Ellipse *ellipse)
{
    LiveEllipse given {};
    if (customEllipse && ellipse) {
        given.cx = ellipse->cx();
        given.cy = ellipse->cy();
        given.axisA = ellipse->axisA();
        given.axisB = ellipse->axisB();
        given.theta = ellipse->theta();
        m_customEllipse->set(given.cx, given.cy, given.axisA, given.axisB, given.theta);
        // deleteLater leaves the destruction to the thread the ellipse belongs to, which need not
        // be this one.
        ellipse->deleteLater();
    }
    return given;
}

void DeviceController::imageReceived(const QByteArrayList &images, const QDateTime &dt, bool customEllipse,
                                     Ellipse *ellipse)
{
    // Pictures of the device have the device's size, whatever an image handed over from outside
    // has just set the property to.
    const DeviceSnapshot s = m_worker->snapshot();
    if (s.open && s.imageSize != m_imageSize)
        setImageSize(s.imageSize);
    ImageJob job;
    job.size = m_imageSize;
    job.dt = dt;
    job.customEllipse = customEllipse && ellipse;
    // Taken once ahead of the loop, so all images of the list share the same ellipse values after
    // the object itself is given up.
    job.given = takeEllipse(customEllipse, ellipse);
    job.scanId = m_currentScanId;
    job.finger = m_currentFinger;
    for (const QByteArray &bytes : images)
        analyse(bytes, job);
}

// Analyses one image and publishes the result. The buffer comes by value because the analysis
// works in place: data() detaches it, so the caller's bytes stay as they were.
void DeviceController::analyse(QByteArray bytes, const ImageJob &job)
{
    const int w = job.size.width();
    const int h = job.size.height();
    const QDateTime &dt = job.dt;
    const bool customEllipse = job.customEllipse;
    // The product is formed in 64 bits so that large sizes cannot overflow. An image of 370x285
    // needs 105450 bytes; fewer skip the image without imageReady, and surplus bytes are ignored.
    if (w <= 0 || h <= 0 || bytes.size() < static_cast<qint64>(w) * h) {
        DeviceServices::log(
            QStringLiteral("Image of %1 bytes does not fit %2x%3, skipped").arg(bytes.size()).arg(w).arg(h));
        return;
    }
    m_imageDateTime = dt;
    // The picture must be copied before runLiveAnalysis changes the bytes; m_imageFiltered is made
    // from the same buffer afterwards.
    m_image = grayImage(bytes, w, h);
    // Slots of this signal already see the new m_image, but still the previous filtered image and
    // finger parameters.
    LUMETRA_SET(m_isCustomEllipse, customEllipse, isCustomEllipseChanged);

    LiveAnalysisSettings settings;
    settings.finger = job.finger;
    // A fixed level has to fit into an unsigned char; 255 is passed when no fixed level applies.
    settings.noise = m_fixedNoiseLevel ? static_cast<unsigned char>(m_noiseLevel) : 255;
    const Ellipse *stored = m_ellipseSettings->ellipse();
    settings.autoPosition = m_ellipseSettings->isAuto();
    settings.configuredEllipse
        = { stored->cx(), stored->cy(), stored->axisA(), stored->axisB(), stored->theta() };
    settings.hasCaptureEllipse = customEllipse;
    settings.captureEllipse = job.given;
    // Limited while still unsigned: a value such as 4000000000 would turn negative as an int,
    // whereas now it becomes 100000.
    settings.eraseRadius = static_cast<int>(qMin(m_ellipseSettings->eraseRadius(), 100000u));
    settings.cleanOuter = m_autoClean || m_manualClean;
    // Read again for each image, so a new calibration counts from the next image on without a
    // reconnect.
    settings.energyMultiplier = CalibrationRecords::multiplier(m_chipId);

    auto record = std::make_shared<CalcParams>(job.finger);
    runLiveAnalysis(reinterpret_cast<unsigned char *>(bytes.data()), w, h, settings, *record);
    m_imageFiltered = grayImage(bytes, w, h);

    // Only a running series with a delay below 1000 skips writing the two images; at exactly 1000
    // they are written.
    const bool fastSeries = m_isSerie && m_worker->seriesDelayTime() < 1000;
    if (!fastSeries) {
        DeviceServices::writeImage(m_image, QString());
        DeviceServices::writeImage(m_imageFiltered, QString());
    }
    // The previous analysis record stays alive for whoever still holds it.
    m_analysisRecord = record;
    auto *param = new FingerParam(this);
    param->load(*record, m_imageFiltered);
    // Deletes the finger parameters of the previous image, so param is complete before it takes
    // their place.
    setFingerParameters(param);
    // Emitted once images, analysis record and finger parameters all belong to this image, so
    // slots may read any of them. The id is the job's, which may differ from m_currentScanId by
    // now.
    emit imageReady(job.scanId);

    // Each analysed image sets the countdown back to the full timeout, so a running fan does not
    // stop while images keep arriving faster than that.
    if (m_fanOn && m_connected) {
        setFanTimer(m_worker->snapshot().fanTimeout);
        m_worker->setFan(true);
    }
}
