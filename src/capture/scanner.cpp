#include "scanner.h"

#include "appconfig.h"
#include "calcparams.h"
#include "calibrator.h"
#include "capturefolders.h"
#include "capturesettingsdialog.h"
#include "capturevideosink.h"
#include "datafile.h"
#include "debuglogger.h"
#include "devicecontroller.h"
#include "deviceparametersmodel.h"
#include "dialogseam.h"
#include "ellipse.h"
#include "ellipsepossettings.h"
#include "encodervideosink.h"
#include "experimenttempfile.h"
#include "fingercheck.h"
#include "offlinefingercache.h"
#include "rpcworker.h"
#include "utils.h"

#include <QDialog>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

const QString kBatteryParameter = QStringLiteral("battery");
const QString kVideoRecordKey = QStringLiteral("video/record");
const QString kCaptureTimesGroup = QStringLiteral("captimes");

} // namespace

Scanner::Scanner(QObject *parent)
    : QObject(parent)
    , m_device(DeviceController::instance())
    , m_worker(new RPCWorker(this))
    , m_cache(std::make_unique<OfflineFingerCache>())
    , m_videoSink(std::make_unique<EncoderVideoSink>())
{
    qRegisterMetaType<Scanner::FingerCheckState>("Scanner::FingerCheckState");
    m_startTime = QDateTime::currentDateTime();
    m_times.loadFromConfig(kCaptureTimesGroup);
    m_connected = m_device->connected();
    m_busy = m_device->busy();
    m_isSerie = m_device->isSerie();
    m_serieCounter = m_device->serieCounter();
    m_serieMaxCounter = m_device->serieMaxCounter();
    m_recordVideo = AppConfig::instance()->boolValue(kVideoRecordKey, false);

    const int seconds[] = { 1, 2, 3, 4, 5, 10, 20, 30, 60 };
    for (int s : seconds) {
        FPSData entry;
        entry.frameCount = 1;
        entry.timeBase = s;
        entry.interval = s * 1000;
        entry.name = s == 1 ? tr("Every 1 second") : tr("Every %1 seconds").arg(s);
        m_fullFps.append(entry);
    }
    m_activeFps = m_fullFps;

    connect(m_device, &DeviceController::connectedChanged, this, &Scanner::deviceConnected);
    connect(m_device, &DeviceController::busyChanged, this, &Scanner::deviceBusyChanged);
    connect(m_device, &DeviceController::isSerieChanged, this, [this]() { setIsSerie(m_device->isSerie()); });
    connect(m_device, &DeviceController::serieCounterChanged, this,
            [this]() { change(m_serieCounter, m_device->serieCounter(), &Scanner::serieCounterChanged); });
    connect(m_device, &DeviceController::serieMaxCounterChanged, this, [this]() {
        change(m_serieMaxCounter, m_device->serieMaxCounter(), &Scanner::serieMaxCounterChanged);
    });
    connect(m_device, &DeviceController::autoCleanChanged, this, &Scanner::autoCleanChanged);
    connect(m_device, &DeviceController::imageReady, this, &Scanner::imageReady);
    connect(m_device, &DeviceController::endSerie, this, &Scanner::endSerie);
    connect(m_device, &DeviceController::ticker, this, &Scanner::ticker);
    connect(m_device->parameters(), &QAbstractItemModel::modelReset, this, &Scanner::parametersReload);
    connect(m_device->parameters(), &QAbstractItemModel::dataChanged, this, &Scanner::parametersDataChanged);
    connect(this, &Scanner::currentFingerChanged, this,
            [this]() { m_device->setCurrentFinger(m_currentFinger); });

    m_device->setCurrentFinger(m_currentFinger);
    parametersReload();
}

Scanner::~Scanner()
{
    if (m_isVideoRecording)
        stopVideo();
    m_times.saveToConfig(kCaptureTimesGroup);
}

void Scanner::setVideoSink(std::unique_ptr<CaptureVideoSink> sink)
{
    m_videoSink = std::move(sink);
}

// ---- properties ----

void Scanner::setOffline(bool offline)
{
    change(m_offline, offline, &Scanner::offlineChanged);
}

void Scanner::setCanScan(bool canScan)
{
    change(m_canScan, canScan, &Scanner::canScanChanged);
    updateNeedToCalibrate();
}

void Scanner::setIncrementFingerIndex(bool on)
{
    change(m_incrementFingerIndex, on, &Scanner::incrementFingerIndexChanged);
}

void Scanner::setRecordVideo(bool on)
{
    if (m_recordVideo == on)
        return;
    m_recordVideo = on;
    emit recordVideoChanged();
}

bool Scanner::autoClean() const
{
    return m_device->autoClean();
}

void Scanner::setAutoClean(bool on)
{
    m_device->setAutoClean(on);
}

void Scanner::setCardId(int cardId)
{
    change(m_cardId, cardId, &Scanner::cardIdChanged);
}

void Scanner::setUserName(const QString &name)
{
    change(m_userName, name, &Scanner::userNameChanged);
}

void Scanner::setUserSex(int sex)
{
    change(m_userSex, sex, &Scanner::userSexChanged);
}

void Scanner::setUserBirthday(const QDate &birthday)
{
    change(m_userBirthday, birthday, &Scanner::userBirthdayChanged);
}

void Scanner::setComments(const QString &comments)
{
    change(m_comments, comments, &Scanner::commentsChanged);
}

void Scanner::setCurrentFinger(FingerType::Type finger)
{
    change(m_currentFinger, finger, &Scanner::currentFingerChanged);
}

void Scanner::setCurrentFingerIndex(int index)
{
    change(m_currentFingerIndex, index, &Scanner::currentFingerIndexChanged);
}

void Scanner::setErrorFingersString(const QString &text)
{
    change(m_errorFingersString, text, &Scanner::errorFingersStringChanged);
}

void Scanner::setError(const QString &text)
{
    m_serverUnreachable = false;
    change(m_errorString, text, &Scanner::errorStringChanged);
    change(m_isError, true, &Scanner::isErrorChanged);
}

void Scanner::setServerUnreachable(const QString &text)
{
    setError(text);
    m_serverUnreachable = true;
}

void Scanner::serverAnswered()
{
    // The server is back: its earlier silence is no longer news.
    if (!m_serverUnreachable)
        return;
    m_serverUnreachable = false;
    change(m_isError, false, &Scanner::isErrorChanged);
    change(m_errorString, QString(), &Scanner::errorStringChanged);
}

int Scanner::capturedImageCount() const
{
    // Online, only images the server holds count: a finger whose upload got no answer is missing.
    return m_offline ? m_cache->count() : verdictCount();
}

int Scanner::deviceType() const
{
    return m_device->deviceType();
}

bool Scanner::isZf3DeviceFamily() const
{
    return m_device->isZf3DeviceFamily();
}

void Scanner::updateNeedToCalibrate()
{
    const bool kind = m_currentMode == ExperimentTypes::FULL_SCAN
        || m_currentMode == ExperimentTypes::STRESSTEST_SCAN
        || m_currentMode == ExperimentTypes::ONEFINGER_SCAN;
    const bool need
        = m_device->connected() && kind && Calibrator::needToCalibrate(m_offline, m_device->chipId());
    change(m_needToCalibrate, need, &Scanner::needToCalibrateChanged);
}

QImage Scanner::fingerImage(int index) const
{
    QImage image;
    if (!m_cache->getFingerImage(index, image))
        return QImage();
    return image;
}

FingerCheckData Scanner::fingerCheckData(int position) const
{
    return position >= 0 && position < 10 ? m_checkData[size_t(position)] : FingerCheckData();
}

Scanner::FingerCheckState Scanner::fingerState(int position) const
{
    return position >= 0 && position < 10 ? m_states[size_t(position)] : NO_STATE;
}

// ---- device ----

void Scanner::deviceConnected()
{
    change(m_connected, m_device->connected(), &Scanner::connectedChanged);
    setCanScan(m_connected);
    setCanReset(true);
    setScanning(false);
    setIsWaiting(false);
    setOnPreview(false);
    setWaitSeconds(0);
    if (m_connected) {
        m_times.applyDefaults(m_device->deviceType() == 1 ? 1 : 2);
        chooseActiveFpsList();
    }
}

void Scanner::deviceBusyChanged()
{
    change(m_busy, m_device->busy(), &Scanner::busyChanged);
    // An idle device has handed over the image of a capture given up, if it brought one.
    if (!m_busy)
        m_staleCapture = false;
    if (!m_busy && (m_heldRequest || m_importHeld)) {
        // The device went idle without the end of the series given up (it was replaced, or the
        // device went away): nothing more comes of that series, and the request waits no longer.
        m_staleSerieEnds = 0;
        releaseDeviceRequest();
        return;
    }
    if (m_busy || !m_scanning || m_isSerie)
        return;
    // The device went idle while a single capture was still awaited. Its image, when it brought
    // one, reached the controller first: it is still waiting only behind a server call.
    for (const Shot &shot : qAsConst(m_waitingShots))
        if (!shot.serie && shot.importGeneration < 0 && !shot.givenUp)
            return;
    // The capture failed (a device error or no answer): the operator may scan again or start over.
    DebugLogger::instance()->write(QStringLiteral("The capture ended without an image."));
    setScanning(false);
    setCanScan(m_device->connected() && !m_isWaiting);
    setCanReset(true);
}

void Scanner::parametersReload()
{
    const bool present = m_device->parameterExists(kBatteryParameter);
    change(m_batteryPresent, present, &Scanner::batteryPresentChanged);
    setBattery(present ? m_device->parameter(kBatteryParameter).toInt() : 0);
    if (!present)
        change(m_lowBattery, false, &Scanner::lowBatteryChanged);
}

void Scanner::parametersDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                    const QVector<int> &roles)
{
    if (!roles.contains(DeviceParametersModel::ValueRole))
        return;
    const QAbstractItemModel *model = m_device->parameters();
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (model->data(index, DeviceParametersModel::NameRole).toString() == kBatteryParameter) {
            setBattery(model->data(index, DeviceParametersModel::ValueRole).toInt());
            return;
        }
    }
}

void Scanner::setBattery(int level)
{
    change(m_battery, level, &Scanner::batteryChanged);
    change(m_lowBattery, m_batteryPresent && level < LowBatteryLevel, &Scanner::lowBatteryChanged);
}

// ---- scan flow ----

void Scanner::startExperiment(ExperimentTypes::Type type)
{
    // A new scan, a reset and a cancel all come here: what an import of the old scan still had
    // queued would otherwise open and fill a scan of its own.
    dropImport();
    giveUpSerie();
    // A server call still under way for the scan before returns into this one and is ignored.
    ++m_scanGeneration;
    m_serverUnreachable = false;
    change(m_currentMode, type, &Scanner::currentModeChanged);
    change(m_isError, false, &Scanner::isErrorChanged);
    change(m_errorString, QString(), &Scanner::errorStringChanged);
    change(m_isErrorFingers, false, &Scanner::isErrorFingersChanged);
    setErrorFingersString(QString());
    setExpStarted(false);
    setCanScan(true);
    setCanStop(false);
    setCanReset(true);
    setCanAnalyze(false);
    setScanning(false);
    setIsWaiting(false);
    setWaitSeconds(0);
    setAutoCleanEnabled(true);
    setCleanImagesEnabled(false);
    deviceConnected();
    if (type == ExperimentTypes::FULL_SCAN || type == ExperimentTypes::ONEFINGER_SCAN
        || type == ExperimentTypes::STRESSTEST_SCAN) {
        m_currentFinger
            = type == ExperimentTypes::STRESSTEST_SCAN ? FingerType::FINGER_4L : FingerType::FINGER_1R;
        emit currentFingerChanged();
    }
    setCurrentFingerIndex(-1);
    emit prepare();
}

void Scanner::reset()
{
    startExperiment(m_currentMode);
}

void Scanner::giveUpRecording()
{
    // An environment recording cancelled before it was saved: the operator chose not to keep it,
    // so its crash copy must not come back as a scan at the next start.
    if (m_tempFileActive && m_expStarted && m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN
        && ExperimentTempFile::isCopyOf(m_startTime, ExperimentTypes::ENVIRONMENT_SCAN)) {
        ExperimentTempFile::remove();
        m_tempFileActive = false;
    }
}

void Scanner::giveUpSerie()
{
    // The recording of the scan before writes no more into its crash copy; the copy stays for the
    // next recording to set aside, unless the operator cancelled it (giveUpRecording).
    if (m_expStarted)
        m_tempFileActive = false;
    // A request still held never reached the device: it is simply dropped.
    const bool reachedDevice = !m_heldRequest;
    m_heldRequest = nullptr;
    if (m_scanning && !m_serieRunning && reachedDevice && m_device->busy() && !m_device->isSerie()) {
        // A single capture of the scan before is still under way: its image, when it comes, is
        // no image of this scan, and neither a capture nor an import of this one may go to the
        // device before it is over (the analysis hands captured and imported images back alike).
        m_staleCapture = true;
    }
    if (m_serieRunning) {
        // A series still running for the scan before would go on filling this one: it ends as a
        // stop ends it, and what it still brings, its end included, is dropped.
        m_serieRunning = false;
        if (reachedDevice && !m_endSeriePending) {
            ++m_staleSerieEnds;
            if (m_device->isSerie())
                m_device->stopSerie();
        }
        if (m_isVideoRecording)
            stopVideo();
    }
    // An end already reported belongs to the scan given up, and so do the images still waiting.
    m_endSeriePending = false;
    for (Shot &shot : m_waitingShots)
        if (shot.importGeneration < 0)
            shot.givenUp = true;
}

bool Scanner::waitForGivenUpEnd()
{
    if (deviceEndingGivenUp() && m_device->busy())
        return true;
    // An idle device has reported all it had of an earlier series or capture.
    m_staleSerieEnds = 0;
    m_staleCapture = false;
    return false;
}

void Scanner::askDevice(std::function<void()> request)
{
    if (waitForGivenUpEnd()) {
        DebugLogger::instance()->write(
            QStringLiteral("The capture request waits until the series or capture given up has ended."));
        m_heldRequest = std::move(request);
        return;
    }
    request();
}

void Scanner::releaseDeviceRequest()
{
    if (m_importHeld) {
        m_importHeld = false;
        QTimer::singleShot(0, this, &Scanner::importImage);
    }
    if (!m_heldRequest)
        return;
    const std::function<void()> request = std::move(m_heldRequest);
    m_heldRequest = nullptr;
    request();
}

bool Scanner::prepareToStart()
{
    if (m_expStarted)
        return true;
    m_envData.clear();
    m_firstSampleTime = 0;
    m_lastSampleTime = 0;
    m_sampleCount = 0;
    m_cache->clear();
    m_states.fill(NO_STATE);
    m_checkData.fill(FingerCheckData());
    m_oneImageStates.clear();
    m_startTime = QDateTime::currentDateTime();
    if (m_offline || m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN) {
        setExpStarted(true);
        return true;
    }
    int result = -1;
    const int generation = m_scanGeneration;
    // The answer is taken into a local: a reset during the call may have opened a later scan
    // meanwhile, whose number this late answer must not replace.
    int openedId = -1;
    m_expId = -1;
    {
        ServerCallGuard guard(this);
        result = m_worker->startExperiment(m_cardId, openedId, m_currentMode, QString(), m_device->chipId());
    }
    if (generation != m_scanGeneration) {
        // Reset or cancelled while the server opened it: the scan now prepared is not that one, so
        // it stays unopened and without the answer's error.
        DebugLogger::instance()->write(QStringLiteral("The opened scan %1 was given up.").arg(openedId));
        emit expIdChanged();
        return false;
    }
    m_expId = openedId;
    if (result != -1)
        serverAnswered();
    if (result == 0 && m_expId >= 0) {
        setExpStarted(true);
        emit expIdChanged();
        return true;
    }
    QString text;
    switch (result) {
    case -1:
        // Nothing was captured: the device is asked only once the scan is open on the server.
        setServerUnreachable(tr("Please check internet connection."));
        emit expIdChanged();
        return false;
    case 0:
        text = tr("Can't create experiment on server, please contact administrator.");
        break;
    case 1:
        text = tr("Invalid login or password. Please try again.");
        break;
    case 2:
        text = tr("Incorrect password, please try again.");
        break;
    case 6:
        text = tr("Access denied.");
        break;
    default:
        break;
    }
    setError(text);
    emit expIdChanged();
    return false;
}

void Scanner::scan(int finger)
{
    if (importRunning()) {
        // The page still offers Scan between two imported files; the press takes nothing.
        DebugLogger::instance()->write(QStringLiteral("No capture while finger images are imported."));
        return;
    }
    setCanScan(false);
    setCanReset(false);
    setScanning(true);
    const int generation = m_scanGeneration;
    if (prepareToStart()) {
        setCanAnalyze(false);
        m_captureGeneration = m_scanGeneration;
        askDevice([this, finger]() { m_device->getImage(CaptureId, finger); });
    } else if (generation == m_scanGeneration) {
        setCanScan(true);
        setCanReset(true);
        setScanning(false);
    }
}

Scanner::Shot Scanner::takeShot() const
{
    Shot shot;
    shot.image = m_device->image();
    shot.filtered = m_device->imageFiltered();
    shot.time = m_device->imageDateTime();
    shot.size = m_device->imageSize();
    shot.params = m_device->analysisRecord();
    shot.customEllipse = m_device->isCustomEllipse();
    const int finger = shot.params ? shot.params->Finger : -1;
    shot.finger = finger >= FingerType::FINGER_1R && finger <= FingerType::FINGER_5L
        ? static_cast<FingerType::Type>(finger)
        : m_currentFinger;
    shot.deviceState = m_device->deviceStringState();
    shot.serie = m_isSerie;
    return shot;
}

void Scanner::imageReady(int currentScanId)
{
    if (currentScanId != CaptureId)
        return;
    Shot shot = takeShot();
    // The analysis hands images back in the order they were sent: with an imported image on its
    // way, this is that image.
    if (m_importInFlight)
        shot.importGeneration = m_importInFlightGeneration;
    else if (deviceEndingGivenUp())
        shot.givenUp = true; // the device has not yet ended the series or capture of a scan given up
    m_waitingShots.append(shot);
    drainImages();
}

void Scanner::drainImages()
{
    if (m_draining || m_serverCalls > 0)
        return;
    m_draining = true;
    while (!m_waitingShots.isEmpty() && m_serverCalls == 0)
        handleImage(m_waitingShots.takeFirst());
    m_draining = false;
    if (m_waitingShots.isEmpty() && m_serverCalls == 0 && m_endSeriePending) {
        m_endSeriePending = false;
        finishSerie();
    }
}

FingerParam *Scanner::fingerParameterRecord() const
{
    // Readers always get a record, as from the device itself: before the first image an empty one.
    // It is one object for the scanner's life, filled anew for each image, so a pointer a reader
    // keeps stays valid.
    if (!m_shotRecord)
        m_shotRecord = new FingerParam(const_cast<Scanner *>(this));
    if (m_shotRecordSource != m_shot.params) {
        if (m_shot.params)
            m_shotRecord->load(*m_shot.params, m_shot.filtered);
        m_shotRecordSource = m_shot.params;
    }
    return m_shotRecord;
}

void Scanner::handleImage(const Shot &shot)
{
    if (shot.importGeneration >= 0 && shot.importGeneration != m_importGeneration) {
        // Sent for an import that was given up meanwhile: no image of the scan now under way.
        DebugLogger::instance()->write(QStringLiteral("Imported image dropped: its import has ended."));
        m_importInFlight = false;
        QTimer::singleShot(0, this, &Scanner::importImage);
        return;
    }
    if (shot.givenUp) {
        DebugLogger::instance()->write(QStringLiteral("Captured image dropped: its scan was reset."));
        return;
    }
    if (shot.serie && shot.importGeneration < 0 && m_serieGeneration != m_scanGeneration) {
        // Taken by a series of a scan that was reset or cancelled meanwhile.
        DebugLogger::instance()->write(QStringLiteral("Series image dropped: its scan was reset."));
        return;
    }
    m_shot = shot;
    if (shot.serie) {
        if (m_currentMode == ExperimentTypes::ONEFINGER_SCAN) {
            if (imageHoldsFinger(shot))
                processReceivedFinger();
        } else if (m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN) {
            handleEnvironmentImage(shot);
        }
    } else {
        handleSingleImage(shot);
    }
    // Every analysed image advances an import or re-analysis queue by one record.
    m_importInFlight = false;
    QTimer::singleShot(0, this, &Scanner::importImage);
}

bool Scanner::imageHoldsFinger(const Shot &shot) const
{
    return shot.params && shot.params->MidIntensity > 0 && shot.params->Area > 0;
}

void Scanner::handleSingleImage(const Shot &shot)
{
    if (m_currentMode != ExperimentTypes::FULL_SCAN && m_currentMode != ExperimentTypes::STRESSTEST_SCAN
        && m_currentMode != ExperimentTypes::ONEFINGER_SCAN)
        return;
    if (shot.importGeneration < 0 && m_captureGeneration != m_scanGeneration) {
        // Captured for a scan that was reset or cancelled meanwhile: no image of the one prepared.
        DebugLogger::instance()->write(QStringLiteral("Captured image dropped: its scan was reset."));
        return;
    }
    const int generation = m_scanGeneration;
    setCanStop(false);
    setCanReset(true);
    setScanning(false);
    setAutoCleanEnabled(false);
    if (m_times.energyWaitTime() <= 0) {
        setCanScan(m_device->connected());
    } else {
        setIsWaiting(true);
        setCanScan(false);
        setWaitSeconds(m_times.energyWaitTime() / 1000);
    }
    if (!imageHoldsFinger(shot))
        return;
    processReceivedFinger();
    if (generation != m_scanGeneration)
        return; // the scan was reset during the upload: the scan now prepared has no such image
    if (allDataGet()) {
        setCleanImagesEnabled(m_importQueue.isEmpty() && !m_device->autoClean());
        setCanAnalyze(true);
    } else {
        setCleanImagesEnabled(false);
        setCanAnalyze(false);
    }
    if (m_canAnalyze && !m_offline
        && (m_currentMode == ExperimentTypes::FULL_SCAN || m_currentMode == ExperimentTypes::STRESSTEST_SCAN))
        runPlacementCheck();
}

void Scanner::processReceivedFinger()
{
    const Shot shot = m_shot;
    int index = 0;
    // A one-image scan takes the current finger; a full or stress scan files the image under the
    // finger it was analysed for.
    FingerType::Type finger = m_currentFinger;
    QString info;
    switch (m_currentMode) {
    case ExperimentTypes::ONEFINGER_SCAN:
        if (m_currentFingerIndex != -1) {
            index = m_currentFingerIndex;
            setCurrentFingerIndex(-1);
        } else {
            index = m_cache->maxIndex() + 1;
        }
        info = QString::number(index);
        break;
    case ExperimentTypes::STRESSTEST_SCAN:
        finger = shot.finger;
        index = finger == FingerType::FINGER_4L ? 0 : 1;
        break;
    case ExperimentTypes::FULL_SCAN:
        finger = shot.finger;
        index = int(finger);
        break;
    default:
        return;
    }
    const CalcParams empty;
    const CalcParams &p = shot.params ? *shot.params : empty;
    Ellipse analysed;
    analysed.set(p.CX, p.CY, p.AxisA, p.AxisB, p.Theta);
    if (shot.customEllipse)
        info += QStringLiteral("ellipse{%1}").arg(analysed.toString());
    else if (!m_device->ellipsePosSettings()->isAuto())
        info += QStringLiteral("ellipse{%1}").arg(m_device->ellipsePosSettings()->ellipse()->toString());
    info += shot.deviceState;

    emit startUploadFinger(index);
    setCanScan(false);
    setCanReset(false);
    // A one-image scan keeps the image an edit replaces until the server holds the new one.
    struct Previous
    {
        bool held = false;
        FingerType::Type finger = FingerType::FINGER_1R;
        Ellipse ellipse;
        QImage image;
        QString info;
    } previous;
    if (m_currentMode == ExperimentTypes::ONEFINGER_SCAN && !m_offline)
        previous.held
            = m_cache->getFile(index, previous.finger, &previous.ellipse, previous.image, previous.info);
    if (!m_cache->addFile(index, finger, &analysed, shot.filtered, info))
        DebugLogger::instance()->write(QStringLiteral("Can't cache the image of finger %1").arg(index));

    FingerCheckData record;
    record.finger = int(finger);
    record.innerContourLength = p.InnerContourLength;
    for (int i = 0; i < p.CountourSize && i < CalcParams::ContourPoints; ++i)
        record.contour.append(QPoint(p.contour[i].outerX, p.contour[i].outerY));
    record.width = shot.size.width();
    record.height = shot.size.height();

    FingerCheckState state = IMG_OK;
    Ellipse checked;
    bool answered = true;
    if (!m_offline) {
        Ellipse returned;
        int code = -1;
        const int generation = m_scanGeneration;
        {
            ServerCallGuard guard(this);
            code = m_worker->postNewFinger(m_expId, m_currentMode, m_device->chipId(), finger, shot.filtered,
                                           std::trunc(p.CX), std::trunc(p.CY), returned, info);
        }
        if (generation != m_scanGeneration) {
            // Reset or cancelled during the upload: the verdict is that of a scan given up, and the
            // scan now prepared keeps its own panels, flags and finger.
            DebugLogger::instance()->write(
                QStringLiteral("The upload of finger %1 returned after its scan was reset.").arg(index));
            // The upload is over all the same: whoever shows it under way stops showing it.
            emit endUploadFinger(index, code == -1);
            return;
        }
        if (code == -1) {
            answered = false;
            setServerUnreachable(tr("Error connect to server.\nPlease check internet connection."));
        } else {
            serverAnswered();
            state = code == 0 ? IMG_OK : IMG_WARNING;
            // An answer without its own ellipse leaves the analysed one in force.
            checked.assign(code == 1 || returned.isNull() ? &analysed : &returned);
        }
    }
    // Full and stress scans keep one image per finger position; a one-image scan numbers its images.
    const bool positions
        = m_currentMode == ExperimentTypes::FULL_SCAN || m_currentMode == ExperimentTypes::STRESSTEST_SCAN;
    if (!answered) {
        // Whoever hears of the failure finds the scan's images as they are now.
        if (positions) {
            // The server does not hold this image: the position has no verdict until it is sent.
            m_states[size_t(index)] = NO_STATE;
        } else if (previous.held) {
            // The server still holds the image this one was to replace: so does the cache.
            if (!m_cache->addFile(index, previous.finger, &previous.ellipse, previous.image, previous.info))
                DebugLogger::instance()->write(QStringLiteral("Can't restore the image %1").arg(index));
        } else {
            // The server never got this image: it is no image of the scan, and the next one takes
            // its number, as its panel is gone too.
            m_cache->removeFile(index);
            m_oneImageStates.remove(index);
        }
        emit endUploadFinger(index, true);
    } else {
        record.cx = checked.cx();
        record.cy = checked.cy();
        record.axisA = checked.axisA();
        record.axisB = checked.axisB();
        record.theta = checked.theta();
        if (!positions)
            m_oneImageStates.insert(index, state);
        emit panelStateChanged(index, state);
        emit endUploadFinger(index, false);
        emit imageReceived(index);
        if (positions) {
            m_states[size_t(index)] = state;
            m_checkData[size_t(index)] = record;
            if (m_currentMode == ExperimentTypes::FULL_SCAN) {
                if (m_incrementFingerIndex && m_currentFinger <= FingerType::FINGER_4L)
                    setCurrentFinger(static_cast<FingerType::Type>(int(m_currentFinger) + 1));
            } else if (m_incrementFingerIndex && m_currentFinger != FingerType::FINGER_4R) {
                setCurrentFinger(FingerType::FINGER_4R);
            }
        }
    }
    setCanScan(m_device->connected() && !m_isWaiting);
    setCanReset(true);
}

int Scanner::verdictCount() const
{
    if (m_currentMode == ExperimentTypes::ONEFINGER_SCAN) {
        int n = 0;
        for (int index : m_cache->indexes())
            n += m_oneImageStates.value(index, NO_STATE) != NO_STATE ? 1 : 0;
        return n;
    }
    int n = 0;
    for (FingerCheckState s : m_states)
        n += s != NO_STATE ? 1 : 0;
    return n;
}

bool Scanner::allDataGet() const
{
    const int count = capturedImageCount();
    switch (m_currentMode) {
    case ExperimentTypes::ENVIRONMENT_SCAN:
        return !m_envData.isEmpty();
    case ExperimentTypes::FULL_SCAN:
        return count >= 10;
    case ExperimentTypes::STRESSTEST_SCAN:
        return count >= 2;
    case ExperimentTypes::ONEFINGER_SCAN:
        return count >= m_times.oneFingerMinImages();
    default:
        return true;
    }
}

void Scanner::runPlacementCheck()
{
    const int n = m_currentMode == ExperimentTypes::FULL_SCAN ? 10 : 2;
    for (int i = 0; i < n; ++i)
        emit panelStateChanged(i, m_states[size_t(i)]);
    QVector<int> bad;
    QString message;
    if (checkFingers(m_checkData.data(), n, bad, message)) {
        setErrorFingersString(QString());
        change(m_isErrorFingers, false, &Scanner::isErrorFingersChanged);
        return;
    }
    for (int position : qAsConst(bad))
        emit panelStateChanged(position, IMG_WARNING);
    setErrorFingersString(message);
    change(m_isErrorFingers, true, &Scanner::isErrorFingersChanged);
}

void Scanner::ticker(int counter)
{
    if (!m_expStarted)
        return;
    if (m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN) {
        setWaitSeconds(m_times.numSkipTime() / 1000 - counter);
        setIsWaiting(m_waitSeconds > 0);
        return;
    }
    const bool single = m_currentMode == ExperimentTypes::FULL_SCAN
        || m_currentMode == ExperimentTypes::STRESSTEST_SCAN
        || m_currentMode == ExperimentTypes::ONEFINGER_SCAN;
    if (!single || m_isSerie || !m_isWaiting)
        return;
    const int w = m_times.energyWaitTime() / 1000;
    if (counter >= w) {
        setIsWaiting(false);
        setCanScan(m_device->connected());
    } else {
        setWaitSeconds(w - counter);
    }
}

// ---- calculation and offline save ----

void Scanner::calculate()
{
    m_calculationError.clear();
    emit beginCalculate();
    setCanScan(false);
    setCanReset(false);
    bool ok = false;
    if (m_offline) {
        QString fileName;
        ok = saveOfflineExperiment(fileName);
    } else if (m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN) {
        const int generation = m_scanGeneration;
        ok = calculateEnvironment();
        if (generation != m_scanGeneration) {
            // Reset while the recording was uploaded (Cancel comes back with a new connection):
            // the scan now prepared keeps its flags and hears of no end.
            DebugLogger::instance()->write(
                QStringLiteral("The upload of the recording returned after the scan was reset."));
            return;
        }
    } else {
        const int generation = m_scanGeneration;
        ServerCallGuard guard(this);
        ok = m_worker->calc(m_expId);
        if (generation == m_scanGeneration && !m_comments.isEmpty())
            ok = m_worker->postComments(m_expId, m_comments) && ok;
        if (generation != m_scanGeneration) {
            // Cancelled while the server calculated: the scan now prepared is not the one that
            // ended, so it keeps its flags and hears of no end.
            DebugLogger::instance()->write(
                QStringLiteral("The calculation of scan %1 returned after the scan was reset.").arg(m_expId));
            return;
        }
    }
    setExpStarted(false);
    setCanScan(m_device->connected());
    if (!ok)
        setCanReset(true);
    emit endCalculate(!ok);
}

bool Scanner::saveOfflineExperiment(QString &fileName)
{
    fileName = findSuitableFileName(captureCacheFolder(), QStringLiteral("off_"), QStringLiteral("kvx"));
    DataFile file;
    file.setFileName(fileName);
    file.setComments(m_comments);
    file.setCreated(m_startTime.toUTC());
    file.setModified(m_startTime.toUTC());
    file.setIsOffline(true);
    file.setUserName(m_userName);
    file.setUserSex(m_userSex);
    file.setUserBirthday(m_userBirthday);
    QString data;
    int length = 0;
    switch (m_currentMode) {
    case ExperimentTypes::ENVIRONMENT_SCAN:
        if (m_envData.isEmpty())
            return false;
        data = m_envData;
        length = int(m_lastSampleTime - m_firstSampleTime);
        break;
    case ExperimentTypes::FULL_SCAN:
    case ExperimentTypes::STRESSTEST_SCAN:
    case ExperimentTypes::ONEFINGER_SCAN:
        data = m_cache->getOfflineString();
        break;
    default:
        return false;
    }
    file.setChipId(m_device->chipId());
    file.setExpType(m_currentMode);
    file.setExpLength(length);
    file.setOfflineDataString(data);
    if (!file.saveFile()) {
        DebugLogger::instance()->write(QStringLiteral("Can't save the offline scan %1").arg(fileName));
        return false;
    }
    if (m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN) {
        m_envData.clear();
        // Only the copy of this very recording goes; an interrupted one waits for its upload.
        if (ExperimentTempFile::isCopyOf(m_startTime, ExperimentTypes::ENVIRONMENT_SCAN))
            ExperimentTempFile::remove();
        m_tempFileActive = false;
    }
    return true;
}

// ---- capture settings ----

void Scanner::editCaptureSettings(QWidget *parent)
{
    CaptureSettingsDialog dialog(parent);
    dialog.addFPSStrings(fpsList());
    dialog.setFPSIndex(findFPSIndex(captureDelayTime()));
    dialog.setRecordVideo(m_recordVideo);
    // The dialog has no buttons: the operator closes it (window button, Escape) when done, so
    // what it shows then is the choice, however it ended.
    DialogSeam::exec(&dialog);
    setRecordVideo(dialog.recordVideo());
    setCaptureDelayTime(fpsInterval(std::max(dialog.FPSIndex(), 0)));
}
