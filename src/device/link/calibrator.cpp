#include "calibrator.h"

#include "calcparams.h"
#include "calibrationrecords.h"
#include "devicecontroller.h"
#include "deviceservices.h"
#include "rpcworker.h"
#include "servercalibrationbackend.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QPair>
#include <QTimer>
#include <QVariant>
#include <cmath>

const QString Calibrator::m_calibrationSection = CalibrationRecords::section();

namespace {

QString intervalKey()
{
    return CalibrationRecords::key(QStringLiteral("interval"));
}

template<typename T> double mean(const QVector<T> &values)
{
    if (values.isEmpty())
        return 0.0;
    double sum = 0.0;
    for (const T v : values)
        sum += static_cast<double>(v);
    return sum / values.size();
}

const char *const kFailedText = QT_TRANSLATE_NOOP(
    "Calibrator",
    "Calibration has failed. Please check the connection of the calibration cable and try again. If the "
    "problem persists - contact your local representative.");

} // namespace

Calibrator::Calibrator(QObject *parent)
    : QObject(parent)
    , m_controller(DeviceController::instance())
    , m_worker(new RPCWorker(this))
    , m_backend(std::make_unique<ServerCalibrationBackend>(m_worker))
{
    m_delay.setSingleShot(true);
    connect(&m_delay, &QTimer::timeout, this, &Calibrator::delayElapsed);
    m_interval = DeviceServices::intValue(intervalKey(), 30);
}

Calibrator::~Calibrator()
{
    abandonRun();
    DeviceServices::setValue(intervalKey(), m_interval);
    m_data.save();
}

void Calibrator::setBackend(std::unique_ptr<CalibrationBackend> backend)
{
    m_backend = std::move(backend);
}

void Calibrator::setOffline(bool offline)
{
    if (m_offline == offline)
        return;
    m_offline = offline;
    emit offlineChanged();
}

void Calibrator::setWorking(bool on)
{
    if (m_working == on)
        return;
    m_working = on;
    emit workingChanged();
}

void Calibrator::setWaiting(bool on)
{
    if (m_waiting == on)
        return;
    m_waiting = on;
    emit waitingChanged();
}

void Calibrator::setProgress(double value)
{
    if (qFuzzyCompare(m_progress + 1.0, value + 1.0))
        return;
    m_progress = value;
    emit progressChanged();
}

void Calibrator::abandonRun()
{
    ++m_run;
    disconnectController();
    m_delay.stop();
    m_delayed = Delayed::Nothing;
    m_serverStep = ServerStep::None;
    if (m_backend)
        m_backend->cancel();
}

void Calibrator::clearRunState()
{
    m_state = VoltageSerie;
    m_areas.clear();
    m_intensities.clear();
    m_spectrumMin = 0;
    m_spectrumWidth = 0;
    m_retryCounter = 0;
    m_measuredLevels.clear();
    m_delayedSerieCount = 0;
    m_deviceSettled = false;
    m_paramsReady = false;
    setWaiting(false);
    setProgress(0.0);
}

void Calibrator::settleDevice(std::function<void()> then)
{
    settleDeviceUntil(std::move(then), QDeadlineTimer(qMax(0, m_settleTimeoutMs)));
}

void Calibrator::settleDeviceUntil(std::function<void()> then, QDeadlineTimer deadline)
{
    if (!m_controller)
        return;
    DeviceWorker *worker = m_controller->worker();
    const quint64 run = m_run;
    // The check runs in the device loop between two of its turns: once the loop is idle there,
    // everything it emitted before is queued ahead of this answer.
    worker->callAsync<bool>(
        [worker](VorxDevice *, VorxHardware *) { return worker->workMode() == DeviceWorker::Idle; }, false,
        this,
        [this, run, then, deadline](bool idle) {
            if (run != m_run || !m_controller)
                return;
            if (idle) {
                then();
                return;
            }
            // A series left running elsewhere, or a device loop that keeps failing its parameter
            // reads, never becomes idle: the page must not wait for it without end.
            if (deadline.hasExpired()) {
                settleFailed();
                return;
            }
            QTimer::singleShot(10, this, [this, run, then, deadline]() {
                if (run == m_run)
                    settleDeviceUntil(then, deadline);
            });
        },
        2000);
}

void Calibrator::settleFailed()
{
    DeviceServices::log(
        QStringLiteral("The device stayed busy for %1 ms; calibration not started.").arg(m_settleTimeoutMs));
    const quint64 run = m_run;
    if (m_serverStep == ServerStep::Params) {
        m_serverStep = ServerStep::None;
        emit endDownloadParams();
        if (run != m_run)
            return; // a receiver ended or restarted the run
    }
    failWith(tr("Can't calibrate device."));
}

void Calibrator::deviceSettled()
{
    m_deviceSettled = true;
    if (m_paramsReady)
        beginMeasuring();
}

void Calibrator::delayElapsed()
{
    const Delayed what = m_delayed;
    m_delayed = Delayed::Nothing;
    if (!m_controller)
        return;
    switch (what) {
    case Delayed::Serie:
        DeviceServices::log(QStringLiteral("Start serie: %1").arg(m_delayedSerieCount));
        m_areas.clear();
        m_intensities.clear();
        setProgress(0.0);
        m_controller->startSerie(m_data.iParam("delayTime"), m_delayedSerieCount, 0,
                                 m_data.iParam("delayTime"), 1);
        break;
    case Delayed::Scan:
        m_controller->getImage(0, -1);
        break;
    case Delayed::Nothing:
        break;
    }
}

void Calibrator::connectController(bool all)
{
    DeviceController *c = m_controller;
    connect(c, &DeviceController::connectedChanged, this, &Calibrator::connectionChanged);
    if (all) {
        connect(c, &DeviceController::serieCounterChanged, this, &Calibrator::serieCounterChanged);
        connect(c, &DeviceController::imageReady, this, &Calibrator::imageReady);
        connect(c, &DeviceController::endSerie, this, &Calibrator::endSerie);
    }
    connect(c, &DeviceController::paramsSent, this, &Calibrator::paramsSent);
    if (all)
        connect(c, &DeviceController::ticker, this, &Calibrator::ticker);
}

void Calibrator::disconnectController()
{
    if (m_controller)
        disconnect(m_controller, nullptr, this, nullptr);
}

bool Calibrator::thirdGenerationOrSecond() const
{
    return m_controller->deviceType() == DeviceType::LUMETRA2 || m_controller->isZf3DeviceFamily();
}

QString Calibrator::powerName() const
{
    return m_controller->isZf3DeviceFamily() ? QStringLiteral("hi_volt") : QStringLiteral("pulsewidth");
}

QString Calibrator::blackLevelName() const
{
    return m_controller->isZf3DeviceFamily() ? QStringLiteral("gain") : QStringLiteral("blacklevel");
}

void Calibrator::start()
{
    if (!m_controller)
        return;
    m_resetting = false;
    abandonRun(); // a run that is still going gives way to the new one
    clearRunState();
    // Until the device has settled only a lost connection matters.
    connect(m_controller, &DeviceController::connectedChanged, this, &Calibrator::connectionChanged);
    if (!m_controller->connected()) {
        stop();
        return;
    }
    const QString chipId = m_controller->chipId();
    m_data.setType(static_cast<DeviceType::Type>(m_controller->deviceType()), chipId, m_calibrationSection);
    m_paramsReady = m_offline;
    settleDevice([this]() { deviceSettled(); });

    if (!m_offline) {
        m_serverStep = ServerStep::Params;
        emit downloadParams();
        if (m_serverStep != ServerStep::Params)
            return; // a receiver ended the run
        if (!m_backend) {
            paramsArrived(false, QVariantMap());
            return;
        }
        const quint64 run = m_run;
        m_backend->getCalibrationParams(chipId, [this, run](bool ok, const QVariantMap &params) {
            if (run == m_run)
                paramsArrived(ok, params);
        });
    }
}

void Calibrator::paramsArrived(bool ok, const QVariantMap &params)
{
    if (m_serverStep != ServerStep::Params || m_paramsReady)
        return;
    if (!ok) {
        m_serverStep = ServerStep::None;
        const quint64 run = m_run;
        emit endDownloadParams();
        if (run != m_run)
            return;
        emit error(tr("Error calculating data. Please try again."));
        stop();
        return;
    }
    m_data.setParams(params);
    m_paramsReady = true;
    // The answer may come before the device has finished what earlier runs set going. The
    // exchange then stays open until the run measures: closing it now would hand the page back
    // as if no run were going (Start and Cancel usable, Stop not) for as long as the device needs.
    if (m_deviceSettled)
        beginMeasuring();
}

void Calibrator::beginMeasuring()
{
    // The end of the exchange and the start of the measuring are one step: no turn of the event
    // loop lies between the page's end of the exchange and `working`.
    if (m_serverStep == ServerStep::Params) {
        m_serverStep = ServerStep::None;
        const quint64 run = m_run;
        emit endDownloadParams();
        if (run != m_run)
            return; // a receiver ended or restarted the run
    }
    if (!m_controller)
        return;
    DeviceServices::log(QStringLiteral("Calibration started"));
    disconnectController();
    connectController(true);
    setWorking(true);
    setProgress(0.0);
    if (thirdGenerationOrSecond()) {
        setDelayPulseFan();
    } else {
        m_state = VoltageSerie;
        startCalibrationSerie(m_data.iParam("numImages"), false);
    }
}

void Calibrator::stop()
{
    abandonRun();
    setWorking(false);
    setWaiting(false);
    if (m_resetting) {
        // A reset ended by a device that stayed busy, or stopped before its values went to the
        // device loop, has not reset anything. Once they went there, the loop writes them even
        // after a stop, and keeps a write that failed on a lost device for after the reopening:
        // the device may yet take them.
        if (m_resetWritten)
            DeviceServices::log(QStringLiteral("Devi\u0441e was reset."));
        else if (m_resetSent)
            DeviceServices::log(QStringLiteral("Device reset was not confirmed."));
        else
            DeviceServices::log(QStringLiteral("Device was not reset."));
        return;
    }
    DeviceServices::log(QStringLiteral("Calibration stopped"));
    if (m_controller)
        m_controller->stopSerie();
    emit complete(false);
}

void Calibrator::reset()
{
    if (!m_controller)
        return;
    abandonRun();
    clearRunState();
    m_resetting = true;
    m_resetSent = false;
    m_resetWritten = false;
    connect(m_controller, &DeviceController::connectedChanged, this, &Calibrator::connectionChanged);
    setWorking(true);
    settleDevice([this]() {
        disconnectController();
        connectController(false);
        DeviceServices::log(QStringLiteral("Reset device"));
        // What the windows show before the reset, to be shown again should the device refuse it.
        int brightness = 0;
        int contrast = 0;
        m_controller->getBrightnessAndContrast(brightness, contrast);
        QVector<QPair<QString, QVariant>> shown;
        for (const QString &name : { powerName(), QStringLiteral("filter_mode"), blackLevelName() }) {
            if (m_controller->parameterExists(name))
                shown.append({ name, m_controller->parameter(name) });
        }
        setBrightnessAndContrast(0, 0);
        setPowerLevel(240, false);
        m_controller->setParameter(QStringLiteral("filter_mode"), 2);
        // The black level writes the whole set. Counted as sent before the call, as a stop may
        // come while the device loop takes it; a loop busy since the check above refuses it, and
        // then nothing went to the device: the reset ends at once with the earlier values shown
        // and in place, and no later write of another window can pass for it.
        m_resetSent = true;
        if (!setBlackLevel(135)) {
            m_resetSent = false;
            for (const QPair<QString, QVariant> &value : qAsConst(shown))
                m_controller->setParameter(value.first, value.second);
            m_controller->setBrightnessAndContrast(brightness, contrast);
            stop();
        }
    });
}

void Calibrator::failWith(const QString &text)
{
    emit error(text);
    stop();
}

void Calibrator::connectionChanged()
{
    if (m_controller && m_controller->connected()) {
        m_data.setType(static_cast<DeviceType::Type>(m_controller->deviceType()), m_controller->chipId(),
                       m_calibrationSection);
    } else {
        stop();
        m_data.save();
    }
}

void Calibrator::serieCounterChanged()
{
    const int max = m_controller->serieMaxCounter();
    if (max <= 0)
        return;
    setProgress(m_controller->serieCounter() * 100.0 / max);
}

void Calibrator::startCalibrationSerie(int count, bool delayFirst)
{
    const int delayTime = m_data.iParam("delayTime");
    m_delayed = Delayed::Serie;
    m_delayedSerieCount = count;
    if (delayFirst) {
        DeviceServices::log(QStringLiteral("Wait %1 msec").arg(delayTime));
        m_delay.start(qMax(0, delayTime));
        return;
    }
    m_delay.stop();
    delayElapsed();
}

void Calibrator::imageReady()
{
    const std::shared_ptr<const CalcParams> finger = m_controller->analysisRecord();
    if (!finger)
        return;
    const CalcParams &p = *finger;
    DeviceServices::log(QStringLiteral("AREA: %1").arg(p.Area));

    const QSize size = m_controller->imageSize();
    const int w = size.width();
    const int h = size.height();
    const int cx = static_cast<int>(p.CX);
    const int cy = static_cast<int>(p.CY);
    const bool centred = cx >= w / 4 && cx < w / 4 + w / 2 && cy >= h / 4 && cy < h / 4 + h / 2;
    const bool axesOk = p.AxisA >= 45 && p.AxisA <= 75 && p.AxisB >= 45 && p.AxisB <= 75
        && std::fabs(p.AxisA - p.AxisB) <= 10;
    if (!centred || !axesOk || p.Area < 100) {
        failWith(tr("Wrong position of titanium cylinder."));
        return;
    }

    // The filtered spectrum: lowest grey level from 1 up with a count, and the width up to the
    // highest one.
    int low = 0;
    int high = 0;
    for (int i = 1; i < 256; ++i) {
        if (p.filtered[static_cast<size_t>(i)] != 0) {
            if (low == 0)
                low = i;
            high = i;
        }
    }
    m_spectrumMin = low;
    m_spectrumWidth = high - low;

    if (m_state != TuneLevels) {
        m_areas.append(p.Area);
        m_intensities.append(p.MidIntensity);
        return;
    }
    tuneLevels();
}

void Calibrator::endSerie()
{
    switch (m_state) {
    case VoltageSerie:
        if (!calcAndSetNewVoltage() && m_working)
            endCalibration();
        break;
    case FirstCheckSerie:
        if (!calcAndSetNewVoltageZf2(FirstCheckPowerSet, true))
            return;
        if (checkSpectrumMin() && checkSpectrumWidth()) {
            m_state = MainSerie;
            m_retryCounter = 0;
            startCalibrationSerie(m_data.iParam("numImages"), false);
        } else {
            setBrightnessAndContrast(m_data.iParam("startBrightness"), m_data.iParam("startContrast"));
            m_state = StartLevelsSet;
            setBlackLevel(m_data.iParam("startBlackLevel"));
        }
        break;
    case MainSerie:
        if (!calcAndSetNewVoltageZf2(MainSerie, false))
            return;
        if (m_data.iParam("powerDelta") != 0) {
            m_state = RestorePower;
            setPowerLevel(getPowerLevel() - m_data.iParam("powerDelta"), true);
        } else {
            endCalibration();
        }
        break;
    default:
        stop();
        break;
    }
}

void Calibrator::paramsSent()
{
    if (m_resetting) {
        // Only the reset's own write ends it.
        if (!m_resetSent)
            return;
        m_resetWritten = true;
        emit endReset();
        stop();
        return;
    }
    switch (m_state) {
    case VoltageSerie:
        m_state = WaitDevice;
        setWaiting(true);
        break;
    case PrepareDevice:
    case FirstCheckPowerSet: {
        const bool delayFirst = m_state == FirstCheckPowerSet;
        m_state = FirstCheckSerie;
        startCalibrationSerie(m_data.iParam("numImagesFirstCheck"), delayFirst);
        break;
    }
    case StartLevelsSet:
        m_retryCounter = 0;
        m_state = TuneLevels;
        makeScan();
        break;
    case TuneLevels:
        makeScan();
        break;
    case MainSerie:
        if (m_retryCounter < m_data.iParam("maxRetriesCount")) {
            ++m_retryCounter;
            startCalibrationSerie(m_data.iParam("numImages"), true);
        } else {
            failWith(tr("Can't calibrate device."));
        }
        break;
    case RestorePower:
        endCalibration();
        break;
    default:
        break;
    }
}

void Calibrator::ticker(int counter)
{
    if (m_state != WaitDevice)
        return;
    const int remaining = m_interval - counter;
    if (remaining > 0) {
        emit wait(remaining);
        return;
    }
    setWaiting(false);
    m_state = VoltageSerie;
    startCalibrationSerie(m_data.iParam("numImages"), false);
}

bool Calibrator::measuredFirstTime(int level)
{
    if (m_measuredLevels.contains(level))
        return false;
    m_measuredLevels.insert(level);
    return true;
}

bool Calibrator::calcAndSetNewVoltage()
{
    const int m = static_cast<int>(mean(m_areas));
    m_areas.clear();
    const int old = m_controller->parameter(QStringLiteral("voltage")).toInt();
    const int low = m_data.iParam("lowAreaBound");
    const int high = m_data.iParam("highAreaBound");
    const int pulseK = m_data.iParam("pulseK");
    int step = 0;
    if ((m < low || m > high) && pulseK != 0)
        step = ((low + high) / 2 - m) / pulseK;
    DeviceServices::log(
        QStringLiteral("midarea: %1, old voltage: %2, new voltage: %3").arg(m).arg(old).arg(old + step));
    if (step == 0)
        return false;
    if (!measuredFirstTime(old)) {
        // The voltages go round in a circle: the area never settles within its bounds.
        DeviceServices::log(QStringLiteral("Voltage %1 was measured before.").arg(old));
        return false;
    }
    const int next = old + step;
    if ((step > 0 && next > m_data.iParam("highPowerLevel"))
        || (step < 0 && next < m_data.iParam("lowPowerLevel"))) {
        DeviceServices::log(QStringLiteral("Voltage out of bounds."));
        return false;
    }
    DeviceServices::log(QStringLiteral("Set new params: %1 -> %2").arg(old).arg(next));
    m_controller->setParameter(QStringLiteral("voltage"), next);
    // A voltage the device does not take (it has none, or its own bound holds it) would repeat
    // the same series for ever: the correction ends as at the bounds above.
    if (m_controller->parameter(QStringLiteral("voltage")).toInt() == old) {
        DeviceServices::log(QStringLiteral("Voltage can't be changed."));
        return false;
    }
    m_controller->writeParameters();
    return true;
}

bool Calibrator::calcAndSetNewVoltageZf2(CalibrationWorkState nextState, bool first)
{
    const double m = mean(m_areas);
    const int low = m_data.iParam(first ? "lowAreaBoundFirst" : "lowAreaBound");
    const int high = m_data.iParam(first ? "highAreaBoundFirst" : "highAreaBound");
    DeviceServices::log(QStringLiteral("End serie. Mid Area %1 (%2, %3)").arg(m).arg(low).arg(high));
    if (m < 1000) {
        DeviceServices::log(QStringLiteral("Very low mid area."));
        failWith(tr(kFailedText));
        return false;
    }
    if (m >= low && m <= high) {
        DeviceServices::log(QStringLiteral("Area in bounds."));
        return true;
    }
    const int p = getPowerLevel();
    const int pulseK = m_data.iParam("pulseK");
    // A server-sent pulseK of 0 must not divide by zero: no step can be computed then.
    const int a = pulseK != 0 ? qRound((m - m_data.iParam("targetArea")) / pulseK) : 0;
    const int next = qMax(m_data.iParam("lowPowerLevel"), qMin(m_data.iParam("highPowerLevel"), p - a));
    if (first && !measuredFirstTime(p)) {
        // The power goes round in a circle: the area never settles within its bounds.
        DeviceServices::log(QStringLiteral("Power %1 was measured before.").arg(p));
    } else if (next != p) {
        m_state = nextState;
        setPowerLevel(next, false);
        // A power the device does not take (it has none, or its own bound holds it) can move no
        // further: the same series would repeat for ever.
        if (getPowerLevel() != p) {
            m_controller->writeParameters();
            return false;
        }
    }
    DeviceServices::log(QStringLiteral("Cant change power."));
    failWith(tr(kFailedText));
    return false;
}

void Calibrator::setDelayPulseFan()
{
    m_state = PrepareDevice;
    const int powerDelta = m_data.iParam("powerDelta");
    if (powerDelta != 0)
        setPowerLevel(getPowerLevel() + powerDelta, false);
    // The level the device parameter took, kept within its own bounds, is the one compared.
    if (getPowerLevel() < m_data.iParam("lowPowerLevel"))
        setPowerLevel(m_data.iParam("midPowerLevel"), false);
    m_controller->setParameter(QStringLiteral("delay2"), m_data.iParam("delay"));
    if (m_controller->fanSupported())
        m_controller->setParameter(QStringLiteral("fan_on"), 1);
    m_controller->writeParameters();
}

bool Calibrator::checkSpectrumMin()
{
    const int target = m_data.iParam("spectrumMin");
    const int delta = m_data.iParam("spectrumMinDelta");
    DeviceServices::log(QStringLiteral("Spectrum min: %1 [%2, %3])")
                            .arg(m_spectrumMin)
                            .arg(target - delta)
                            .arg(target + delta));
    return m_spectrumMin >= target - delta && m_spectrumMin <= target + delta;
}

bool Calibrator::checkSpectrumWidth()
{
    const int width = m_data.iParam("spectrumWidth");
    DeviceServices::log(QStringLiteral("Spectrum width: %1 [%2]").arg(m_spectrumWidth).arg(width));
    return m_spectrumWidth >= width;
}

void Calibrator::tuneLevels()
{
    const bool minOk = checkSpectrumMin();
    if (minOk && checkSpectrumWidth()) {
        m_state = MainSerie;
        m_retryCounter = 0;
        startCalibrationSerie(m_data.iParam("numImages"), false);
        return;
    }
    if (minOk) {
        const int d = m_data.iParam("spectrumWidth") - m_spectrumWidth;
        const double contrastStep = m_data.dParam("contrastStep");
        const double blackStep = m_data.dParam("blackLevelStepContrast");
        const bool contrastChanged
            = changeBrightnessAndContrast(0, contrastStep != 0 ? qRound(d / contrastStep) : 0);
        const int black = getBlackLevel();
        const int next = black - (blackStep != 0 ? qRound(d / blackStep) : 0);
        DeviceServices::log(QStringLiteral("Set black level: %1").arg(next));
        m_controller->setParameter(blackLevelName(), next);
        // Neither the contrast nor the black level moves any more (both at their bounds, or a
        // device without a black level): the same image would be tuned for ever.
        if (!contrastChanged && getBlackLevel() == black) {
            DeviceServices::log(QStringLiteral("The spectrum can't be widened."));
            failWith(tr("Can't calibrate device."));
            return;
        }
        m_controller->writeParameters();
        makeScan();
        return;
    }
    if (m_retryCounter < m_data.iParam("maxRetriesCount")) {
        ++m_retryCounter;
        const double s
            = getContrast() > 0 ? m_data.dParam("blackLevelStepContrast") : m_data.dParam("blackLevelStep");
        const int diff = m_spectrumMin - m_data.iParam("spectrumMin");
        setBlackLevel(getBlackLevel() + (s != 0 ? qRound(diff / s) : 0));
        return;
    }
    failWith(tr("Can't calibrate device."));
}

bool Calibrator::changeBrightnessAndContrast(int dBrightness, int dContrast)
{
    int brightness = 0;
    int contrast = 0;
    m_controller->getBrightnessAndContrast(brightness, contrast);
    const int b = qBound(0, brightness + dBrightness, 255);
    const int c = qBound(0, contrast + dContrast, 255);
    if (b == brightness && c == contrast) {
        DeviceServices::log(QStringLiteral("Nothing changed"));
        return false;
    }
    setBrightnessAndContrast(b, c);
    return true;
}

void Calibrator::setBrightnessAndContrast(int brightness, int contrast)
{
    DeviceServices::log(QStringLiteral("Set brightness %1 and contrast %2").arg(brightness).arg(contrast));
    m_controller->setBrightnessAndContrast(brightness, contrast);
}

int Calibrator::getPowerLevel() const
{
    return m_controller->parameter(powerName()).toInt();
}

void Calibrator::setPowerLevel(int level, bool write)
{
    DeviceServices::log(QStringLiteral("Set new power: %1 -> %2").arg(getPowerLevel()).arg(level));
    m_controller->setParameter(powerName(), level);
    if (write)
        m_controller->writeParameters();
}

int Calibrator::getBlackLevel() const
{
    return m_controller->parameter(blackLevelName()).toInt();
}

bool Calibrator::setBlackLevel(int level)
{
    DeviceServices::log(QStringLiteral("Set black level: %1").arg(level));
    m_controller->setParameter(blackLevelName(), level);
    return m_controller->writeParameters();
}

int Calibrator::getContrast() const
{
    int brightness = 0;
    int contrast = 0;
    m_controller->getBrightnessAndContrast(brightness, contrast);
    return contrast;
}

void Calibrator::makeScan()
{
    m_delayed = Delayed::Scan;
    m_delay.start(qMax(0, m_data.iParam("delayTime")));
}

void Calibrator::endCalibration()
{
    DeviceServices::log(QStringLiteral("Calibration complete"));
    abandonRun();
    setWorking(false);
    setWaiting(false);

    const double calvalue = mean(m_intensities);
    const double area = mean(m_areas);
    const double multiplier = calvalue > 0 ? 130.0 / calvalue : 1.0;
    const QString chipId = m_controller->chipId();
    QJsonObject result;
    result.insert(QStringLiteral("chipid"), chipId);
    result.insert(QStringLiteral("calvalue"), QString::number(calvalue, 'f', 2));
    result.insert(QStringLiteral("multiplier"), QString::number(multiplier, 'f', 5));
    result.insert(QStringLiteral("devicetype"), m_controller->deviceName());
    result.insert(QStringLiteral("testobjectarea"), QString::number(area, 'f', 2));
    const quint64 now = static_cast<quint64>(QDateTime::currentSecsSinceEpoch());

    if (m_offline) {
        QString fileName;
        const QString data = QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Compact));
        // The dates and the multiplier first, then the file (a failed save keeps them too).
        setCalibrationDates(chipId, 0, now, multiplier);
        const bool saved = m_backend && m_backend->saveOfflineCalibration(chipId, data, fileName);
        if (!saved)
            DeviceServices::log(QStringLiteral("Offline calibration file not saved: %1").arg(fileName));
        emit complete(saved);
        return;
    }

    m_uploadChip = chipId;
    m_uploadMultiplier = multiplier;
    m_uploadTime = now;
    m_serverStep = ServerStep::Upload;
    emit uploadCalibration();
    if (m_serverStep != ServerStep::Upload)
        return; // a receiver started or ended a run
    if (!m_backend) {
        uploadAnswered(-1);
        return;
    }
    const quint64 run = m_run;
    m_backend->setCalibration(result, [this, run](int code) {
        if (run == m_run)
            uploadAnswered(code);
    });
}

void Calibrator::uploadAnswered(int code)
{
    if (m_serverStep != ServerStep::Upload)
        return;
    m_serverStep = ServerStep::None;
    emit endUploadCalibration();
    if (code == 0) {
        setCalibrationDates(m_uploadChip, m_uploadTime, m_uploadTime, m_uploadMultiplier);
        emit complete(true);
    } else {
        emit error(tr("Error calculating data. Please try again."));
        emit complete(false);
    }
}

bool Calibrator::needToCalibrate(bool offline, const QString &chipId)
{
    const quint64 stamp = offline ? calibrationDateOffline(chipId) : calibrationDate(chipId);
    // Asking does not make a controller: without one no device is open.
    if (!DeviceController::exists() || !DeviceController::instance()->calibrated())
        return false;
    const QDate today = QDateTime::currentDateTimeUtc().date();
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(stamp), Qt::UTC).date() != today;
}

void Calibrator::setCalibrationDates(const QString &chipId, quint64 date, quint64 dateOffline,
                                     double multiplier)
{
    CalibrationRecords::setDates(chipId, date, dateOffline, multiplier);
}

double Calibrator::calibrationMultiplier(const QString &chipId)
{
    return CalibrationRecords::multiplier(chipId);
}

quint64 Calibrator::calibrationDate(const QString &chipId)
{
    return CalibrationRecords::date(chipId);
}

quint64 Calibrator::calibrationDateOffline(const QString &chipId)
{
    return CalibrationRecords::dateOffline(chipId);
}
