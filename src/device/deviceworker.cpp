#include "deviceworker.h"

#include "deviceservices.h"
#include "vorxemulator.h"
#include "vorxhardware.h"
#include "vorxhardwareemulator.h"
#include "vorxhardwareftdi.h"
#include "vorxhardwareserial.h"
#include "vorxhardwareweb.h"
#include "vorxlumetra.h"
#include "vorxlumetra2.h"
#include "vorxlumetra3.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <utility>

namespace {
constexpr int tickStep = 40;

// Bytes in their debug notation, as streamed log entries show them: quoted, unprintable ones escaped.
QString debugNotation(const QByteArray &bytes)
{
    QString text;
    QDebug(&text).nospace() << bytes;
    return text;
}
} // namespace

DeviceWorker::DeviceWorker(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<DeviceWorker::WorkMode>("DeviceWorker::WorkMode");
}

DeviceWorker::~DeviceWorker()
{
    delete m_device;
    qDeleteAll(m_transports);
}

QVector<VorxHardware *> DeviceWorker::defaultTransports()
{
    return { new VorxHardwareFTDI, new VorxHardwareSerial, new VorxHardwareEmulator, new VorxHardwareWeb };
}

void DeviceWorker::setScanFingerNumber(int finger)
{
    if (m_scanFingerNumber.exchange(finger) != finger)
        emit scanFingerNumberChanged();
}

void DeviceWorker::setSeriesDelayTime(int msecs)
{
    if (m_seriesDelayTime.exchange(msecs) != msecs)
        emit seriesDelayTimeChanged();
}

void DeviceWorker::setSerieCounter(int counter)
{
    if (m_serieCounter.exchange(counter) != counter)
        emit serieCounterChanged(counter);
}

void DeviceWorker::setMaxBadImages(int count)
{
    if (m_maxBadImages.exchange(count) != count)
        emit maxBadImagesChanged();
}

void DeviceWorker::setWorkMode(WorkMode mode)
{
    int previous;
    {
        QMutexLocker lock(&m_seriesMutex);
        if (mode == Series)
            m_seriesOpen = true;
        previous = m_workMode.exchange(mode);
    }
    if (previous == mode)
        return;
    m_tickCounter = 0;
    emit workModeChanged();
}

void DeviceWorker::stopSeries()
{
    bool ending = false;
    {
        QMutexLocker lock(&m_seriesMutex);
        // A series that has ended already, or is ending at its count, has its one end coming.
        if (!m_seriesOpen)
            return;
        m_seriesOpen = false;
        ++m_seriesEndsOwed;
        // A capture or a parameter read asked for since the series began is left to run: the
        // end is reported before it on the next turn.
        ending = switchModeQuietly(Series, EndSeries);
    }
    if (ending)
        emit workModeChanged();
}

void DeviceWorker::reportSeriesEnds(int count)
{
    if (count <= 0)
        return;
    m_tickCounter = 0;
    m_nextSeriesTime = 0;
    m_serieCounter = 0;
    for (int i = 0; i < count; ++i)
        emit endSerie();
}

void DeviceWorker::leaveMode(WorkMode done, WorkMode next)
{
    if (switchModeQuietly(done, next))
        emit workModeChanged();
}

bool DeviceWorker::switchModeQuietly(WorkMode done, WorkMode next)
{
    // A request made while the mode's work ran (a series asked for during a single capture or
    // while an earlier series was being ended) has replaced the mode already and stays.
    int expected = done;
    if (!m_workMode.compare_exchange_strong(expected, next))
        return false;
    m_tickCounter = 0;
    return true;
}

bool DeviceWorker::connected() const
{
    QMutexLocker lock(&m_mutex);
    return m_snapshot.open;
}

DeviceSnapshot DeviceWorker::snapshot() const
{
    QMutexLocker lock(&m_mutex);
    return m_snapshot;
}

QVector<VorxHardware *> DeviceWorker::availableHardware() const
{
    QMutexLocker lock(&m_mutex);
    return m_transports;
}

void DeviceWorker::setSeriesMaxCaptures(int n)
{
    // A new series is being set up: a start delay left from one the loop never began is not its.
    m_seriesStartDelay = -1;
    m_serieCounter = 0;
    m_seriesMax = n;
    emit serieCounterChanged(0);
}

void DeviceWorker::setSeriesStartDelayTime(int msecs)
{
    // The loop clock belongs to the device thread: hand over the delay, the loop adds its time
    // when it takes up the series. The delay is stored before the caller sets the series mode, so
    // a loop that sees that mode sees the delay too.
    m_seriesStartDelay = msecs;
}

void DeviceWorker::setPrefferedHardware(const QString &hardware, const QString &name)
{
    QMutexLocker lock(&m_mutex);
    if (hardware == m_prefferedHardware && name == m_prefferedName)
        return;
    m_prefferedHardware = hardware;
    m_prefferedName = name;
    m_reopenRequest = true;
}

void DeviceWorker::stop()
{
    QMutexLocker lock(&m_mutex);
    // Ends a blocking transport wait early; the flag is atomic in every transport.
    for (VorxHardware *t : qAsConst(m_transports))
        t->stop();
    m_stopRequest = true;
}

void DeviceWorker::post(std::function<void(VorxDevice *, VorxHardware *)> fn)
{
    QMutexLocker lock(&m_mutex);
    if (!m_running)
        return;
    m_jobs.append([this, fn]() { fn(m_device, m_current); });
}

void DeviceWorker::runJobs()
{
    QVector<std::function<void()>> jobs;
    {
        QMutexLocker lock(&m_mutex);
        jobs.swap(m_jobs);
    }
    for (auto &job : jobs)
        job();
}

void DeviceWorker::writeDirect(const QByteArray &bytes, QObject *context, DirectDone done)
{
    callAsync<DirectResult>(
        [bytes](VorxDevice *, VorxHardware *t) -> DirectResult {
            DirectResult result;
            if (!t)
                return result;
            DeviceServices::log(QStringLiteral("Write bytes directly %1").arg(debugNotation(bytes)));
            if (!bytes.isEmpty())
                result.written = t->write(bytes);
            result.available = t->bytesAvailable();
            return result;
        },
        DirectResult(), context, std::move(done));
}

void DeviceWorker::readDirect(int n, QObject *context, DirectDone done)
{
    // Values from outside (the relay) choose n: never more than one large image at a time.
    n = qBound(0, n, 16 * 1024 * 1024);
    callAsync<DirectResult>(
        [n](VorxDevice *, VorxHardware *t) -> DirectResult {
            DirectResult result;
            if (!t)
                return result;
            if (n > 0)
                result.bytes = t->read(n);
            DeviceServices::log(QStringLiteral("Read bytes directly %1").arg(debugNotation(result.bytes)));
            result.available = t->bytesAvailable();
            return result;
        },
        DirectResult(), context, std::move(done));
}

void DeviceWorker::bytesAvailable(QObject *context, std::function<void(qint64)> done)
{
    callAsync<qint64>([](VorxDevice *, VorxHardware *t) -> qint64 { return t ? t->bytesAvailable() : 0; }, 0,
                      context, std::move(done));
}

void DeviceWorker::setBrightnessAndContrast(int brightness, int contrast)
{
    post([this, brightness, contrast](VorxDevice *d, VorxHardware *t) {
        if (!d)
            return;
        d->setBrightnessAndContrast(brightness, contrast);
        if (auto *web = qobject_cast<VorxHardwareWeb *>(t))
            web->setDeviceParameters(d->imageProcessParameters());
        refreshSnapshot();
    });
}

void DeviceWorker::setFan(bool on)
{
    post([this, on](VorxDevice *d, VorxHardware *) {
        if (!d)
            return;
        d->setFan(on);
        refreshSnapshot();
    });
}

void DeviceWorker::setImageProcessParameters(const QVariantMap &map)
{
    post([this, map](VorxDevice *d, VorxHardware *) {
        if (!d)
            return;
        d->setImageProcessParameters(map);
        refreshSnapshot();
    });
}

void DeviceWorker::startRemoteScan()
{
    QMutexLocker lock(&m_mutex);
    // The settings form asks as soon as it is made, which may be before the loop has made its
    // transports: the request then waits for them instead of being lost for the whole run.
    if (!m_running) {
        m_remoteScanRequested = true;
        return;
    }
    connectRelays();
}

void DeviceWorker::connectRelays()
{
    for (VorxHardware *t : qAsConst(m_transports)) {
        if (auto *web = qobject_cast<VorxHardwareWeb *>(t)) {
            QMetaObject::invokeMethod(web, &VorxHardwareWeb::connectToHost, Qt::QueuedConnection);
            return;
        }
    }
}

void DeviceWorker::readParams()
{
    setWorkMode(ReadParams);
}

bool DeviceWorker::writeParams(const QVariantMap &params)
{
    if (workMode() != Idle)
        return false;
    {
        QMutexLocker lock(&m_mutex);
        m_pending = params;
    }
    setWorkMode(WriteParams);
    return true;
}

void DeviceWorker::refreshSnapshot()
{
    DeviceSnapshot s;
    if (m_device && m_deviceReady) {
        s.open = true;
        s.type = m_device->type();
        s.chipId = m_device->chipId();
        s.serialNumber = m_device->serialNumber();
        s.imageSize = m_device->imageSize();
        s.haveFan = m_device->haveFan();
        s.fanTimeout = m_device->fanTimeout();
        s.calibrated = m_device->calibrated();
        s.imageProcessParameters = m_device->imageProcessParameters();
        s.brightness = m_device->processImageBrightness();
        s.contrast = m_device->processImageContrast();
        for (const DeviceParameter *p : m_device->parameters())
            s.parameters.append({ int(p->type()), p->name(), p->descriptionSource(), p->descriptionContext(),
                                  p->value(), p->min(), p->max(), p->readOnly() });
    }
    QMutexLocker lock(&m_mutex);
    m_snapshot = s;
}

void DeviceWorker::processEventsAndSleep()
{
    QCoreApplication::processEvents();
    runJobs();
    QThread::msleep(1);
    QThread::yieldCurrentThread();
}

void DeviceWorker::run()
{
    // Made outside the lock: the GUI thread asks for the list meanwhile and must not wait for it.
    const QVector<VorxHardware *> made = m_factory ? m_factory() : defaultTransports();
    {
        QMutexLocker lock(&m_mutex);
        m_transports = made;
        m_running = true;
        if (m_remoteScanRequested) {
            m_remoteScanRequested = false;
            connectRelays();
        }
    }
    emit transportsCreated();
    m_tickCounter = 0;
    m_workMode = Idle;
    m_clock.start();
    m_loopTime = 0;
    m_lastSecond = 0;
    m_stepsDone = 0;
    m_nextSeriesTime = 0;
    m_captureTime = QDateTime();

    while (!m_stopRequest) {
        processEventsAndSleep();
        if (!openDevice()) {
            for (int i = 0; i < 100 && !m_stopRequest; ++i) {
                QThread::msleep(10);
                if (i % 10 == 0)
                    runJobs();
            }
            continue;
        }
        if (m_recovery) {
            m_recovery = false;
            DeviceServices::log(QStringLiteral("Try to receive image from buffer after disconnect..."));
            QList<QByteArray> images;
            bool compressed = false;
            if (m_device && m_device->getImage(images, compressed, m_scanFingerNumber, true)) {
                emit imageReceived(images, m_captureTime, false, nullptr);
            } else {
                closeDevice();
                DeviceServices::log(QStringLiteral("Operation failed send empty frame..."));
                continue;
            }
        }
        tick();
        actOnMode();
    }

    m_stopRequest = false;
    closeDevice();
    QVector<std::function<void()>> jobs;
    QVector<VorxHardware *> transports;
    {
        QMutexLocker lock(&m_mutex);
        m_running = false;
        jobs.swap(m_jobs);
        transports.swap(m_transports);
    }
    for (auto &job : jobs)
        job();
    qDeleteAll(transports);
}

void DeviceWorker::tick()
{
    const qint64 target = m_clock.elapsed() / tickStep;
    while (m_stepsDone < target) {
        m_loopTime += tickStep;
        const qint64 second = m_loopTime / 1000;
        if (second != m_lastSecond) {
            emit ticker(m_tickCounter);
            ++m_tickCounter;
        }
        if (m_current && !m_current->checkConnection()) {
            // The step is not done: a later turn, after the reopening, takes it again.
            closeDevice();
            break;
        }
        m_lastSecond = second;
        ++m_stepsDone;
    }
}

void DeviceWorker::capture(bool series)
{
    QList<QByteArray> images;
    bool received = false;
    if (!m_device || m_badCaptures >= m_maxBadImages) {
        closeDevice();
        m_recovery = true;
    } else {
        bool compressed = false;
        received = m_device->getImage(images, compressed, m_scanFingerNumber, false);
        if (received) {
            m_badCaptures = 0;
        } else {
            DeviceServices::log(QStringLiteral("Error receiving image..."));
            ++m_badCaptures;
        }
    }
    // A single capture is over before its image goes out: a parameter write asked for in answer
    // to the image is not refused as coming during the capture. The loop is heard going idle
    // after the image, as a capture that brought none is told by going idle without one.
    const bool left = !series && switchModeQuietly(SingleImage, Idle);
    if (received)
        emit imageReceived(images, m_captureTime, false, nullptr);
    if (left)
        emit workModeChanged();
}

void DeviceWorker::actOnMode()
{
    // A series stopped while another request replaced its end is reported ended first.
    if (workMode() != EndSeries) {
        int owed = 0;
        {
            QMutexLocker lock(&m_seriesMutex);
            if (workMode() != EndSeries)
                owed = std::exchange(m_seriesEndsOwed, 0);
        }
        reportSeriesEnds(owed);
    }
    switch (workMode()) {
    case Idle:
        break;
    case SingleImage:
        m_captureTime = QDateTime::currentDateTime();
        capture(false);
        break;
    case Series:
        // Taken up here, after the mode was read, never earlier in the turn: a series requested
        // after that point would otherwise find its delay not yet applied and capture at once.
        if (const qint64 startDelay = m_seriesStartDelay.exchange(-1); startDelay >= 0)
            m_nextSeriesTime = m_clock.elapsed() + startDelay;
        if (m_seriesMax != 0 && m_serieCounter >= m_seriesMax) {
            bool left = false;
            {
                QMutexLocker lock(&m_seriesMutex);
                left = switchModeQuietly(Series, EndSeries);
                if (left) {
                    m_seriesOpen = false;
                    ++m_seriesEndsOwed;
                }
            }
            if (left)
                emit workModeChanged();
        } else if (m_loopTime >= m_nextSeriesTime) {
            const int counter = ++m_serieCounter;
            emit serieCounterChanged(counter);
            m_nextSeriesTime = m_loopTime + m_seriesDelayTime;
            m_captureTime = QDateTime::currentDateTime();
            capture(true);
        }
        break;
    case EndSeries: {
        // Idle before the report, as for a single capture: the calibration and the check page
        // answer the end of a series with a parameter write. An end asked for without a series
        // (setWorkMode) is reported too.
        int owed = 1;
        bool left = false;
        {
            QMutexLocker lock(&m_seriesMutex);
            owed = qMax(1, std::exchange(m_seriesEndsOwed, 0));
            left = switchModeQuietly(EndSeries, Idle);
        }
        reportSeriesEnds(owed);
        if (left)
            emit workModeChanged();
        break;
    }
    case ReadParams:
        if (m_device && m_device->readParams()) {
            refreshSnapshot();
            const bool left = switchModeQuietly(ReadParams, Idle);
            emit paramsReceived();
            if (left)
                emit workModeChanged();
        } else {
            closeDevice();
        }
        break;
    case WriteParams: {
        QVariantMap pending;
        {
            QMutexLocker lock(&m_mutex);
            pending = m_pending;
        }
        // A write of nothing succeeds at once and is reported as any other: its caller waits for
        // the report.
        if (m_device && m_device->writeParams(pending)) {
            refreshSnapshot();
            // The written values go before the mode is left, and the report after it: the values
            // of a write asked for once the mode is idle again (at the earliest in answer to the
            // report) are the next write's, not wiped nor refused.
            {
                QMutexLocker lock(&m_mutex);
                m_pending.clear();
            }
            leaveMode(WriteParams, Idle);
            emit paramsSent();
        } else {
            closeDevice();
        }
        break;
    }
    }
}

bool DeviceWorker::openDevice()
{
    if (m_reopenRequest.exchange(false))
        closeDevice();
    if (m_device)
        return true;
    QString hardware, name;
    {
        QMutexLocker lock(&m_mutex);
        hardware = m_prefferedHardware;
        name = m_prefferedName;
    }
    DeviceServices::beginBuffering();
    if (!hardware.isEmpty())
        DeviceServices::log(QStringLiteral("Preffered hardware: %1 (%2)").arg(hardware, name));
    for (VorxHardware *t : qAsConst(m_transports)) {
        if (m_stopRequest)
            break;
        if (!hardware.isEmpty() ? t->getName() != hardware : !t->autoConnect())
            continue;
        DeviceServices::log(QStringLiteral("%1 hardware device list:").arg(t->getName()));
        if (!t->listDevices()) {
            DeviceServices::log(QStringLiteral("Error list devices"));
            continue;
        }
        emit hardwareItemListChanged(t->getName());
        const QVector<VorxHardwareItem> items = t->items();
        if (items.isEmpty())
            DeviceServices::log(QStringLiteral("List empty"));
        for (const VorxHardwareItem &item : items) {
            DeviceServices::log(item.details);
            if (!name.isEmpty() && item.openKey != name)
                continue;
            if (probeDevice(t, item.openKey)) {
                m_badCaptures = 0;
                DeviceServices::endBuffering();
                return true;
            }
        }
    }
    DeviceServices::log(QStringLiteral("No suitable devices found."));
    DeviceServices::endBuffering();
    return false;
}

bool DeviceWorker::probeDevice(VorxHardware *transport, const QString &openKey)
{
    emit connecting(true);
    if (transport->getName() == QLatin1String("Web"))
        transport->setChipID(openKey);
    transport->setPrefferedName(openKey);
    if (!transport->isOpen() && !transport->open(QIODevice::ReadWrite)) {
        DeviceServices::log(
            QStringLiteral("Can't open %1 device: %2").arg(transport->getName(), transport->lastError()));
        emit connecting(false);
        return false;
    }
    DeviceServices::log(QStringLiteral("Device opened"));
    DeviceServices::log(QStringLiteral("Check serial number..."));
    static const char probe[4] = { '\xC0', '\x00', '\x00', '\xC0' };
    auto refuse = [&](const QString &text) {
        DeviceServices::log(text);
        transport->close();
        emit connecting(false);
        return false;
    };
    if (transport->write(probe, 4) < 4)
        return refuse(QStringLiteral("Can't get serial number: %1").arg(transport->lastError()));
    QByteArray reply(12, '\0');
    if (transport->read(reply.data(), 12) < 12)
        return refuse(QStringLiteral("Can't get serial number: %1").arg(transport->lastError()));
    DeviceServices::log(debugNotation(reply));
    const auto *b = reinterpret_cast<const unsigned char *>(reply.constData());
    unsigned char x = 0;
    for (int i = 3; i <= 10; ++i)
        x ^= b[i];
    if (b[0] != 0x45 || b[1] != 0 || b[2] != 0x45 || b[11] != x)
        return refuse(QStringLiteral("Can't get serial number: invalid checksum"));

    m_current = transport;
    const QString kind = QString::fromLatin1(reply.mid(3, 8));
    VorxDevice *driver = nullptr;
    if (kind == QLatin1String("05vidcam"))
        driver = new VorxLumetra;
    else if (kind == QLatin1String("qelmatin"))
        driver = new VorxLumetra2;
    else if (kind == QLatin1String("lumetra3"))
        driver = new VorxLumetra3;
    else if (kind == QLatin1String("emulator"))
        driver = new VorxEmulator;
    if (!driver) {
        DeviceServices::log(QStringLiteral("Wrong serial number: %1").arg(kind));
        closeDevice();
        emit connecting(false);
        return false;
    }
    m_device = driver;
    m_deviceReady = false;
    connect(driver, &VorxDevice::parametersChanged, this, [this]() {
        refreshSnapshot();
        emit parametersChanged();
    });
    connect(this, &DeviceWorker::ticker, driver, &VorxDevice::processTicker);
    auto fail = [&](const QString &text) {
        DeviceServices::log(text);
        closeDevice();
        emit connecting(false);
        return false;
    };
    if (!driver->open(transport))
        return fail(QStringLiteral("Can't open device: %1").arg(kind));
    if (driver->type() == DeviceType::LUMETRA) {
        if (transport->getName() != QLatin1String("FTDI"))
            return fail(QStringLiteral("Can't get ChipID on serial device. Need to fix driver."));
        driver->setChipId(transport->chipID());
    } else if (transport->getName() == QLatin1String("FTDI")) {
        DeviceServices::log(QStringLiteral("Need to return driver to Mac."));
    }
    if (driver->chipId().isEmpty())
        return fail(QStringLiteral("ChipId is empty."));
    driver->setSerialNumber(transport->serial());
    DeviceServices::log(QStringLiteral("Device %1 opened. ChipID: %2 Serial: %3")
                            .arg(driver->typeName(), driver->chipId(), driver->serialNumber()));
    if (VorxDevice::isZf3DeviceFamily(driver->type()))
        driver->setFan(false);
    // The remote peer's settings; the driver's setters keep them within their ranges.
    if (auto *web = qobject_cast<VorxHardwareWeb *>(transport))
        driver->setImageProcessParameters(web->deviceParameters());
    m_deviceReady = true;
    refreshSnapshot();
    emit connectionChanged();
    emit connecting(false);
    return true;
}

void DeviceWorker::closeDevice()
{
    if (m_device) {
        delete m_device;
        m_device = nullptr;
        m_deviceReady = false;
        refreshSnapshot();
        emit parametersChanged();
    }
    if (m_current) {
        m_current->close();
        m_current = nullptr;
    }
    refreshSnapshot();
    emit connectionChanged();
    DeviceServices::log(QStringLiteral("Device closed"));
}
