// Re-analysis and import of finger images by the scan controller. Every pass queues records and
// works them off one per analysed image: each image goes through the device controller's
// analysis and comes back as a captured one does.

#include "debuglogger.h"
#include "devicecontroller.h"
#include "ellipse.h"
#include "ellipsepossettings.h"
#include "offlinefingercache.h"
#include "rpcworker.h"
#include "scanner.h"
#include "utils.h"

#include <QTimer>

#include <cmath>

namespace {

const double kUprightTheta = 3.0 * M_PI / 2.0;

QString fingerFileCode(FingerType::Type finger)
{
    static const char *const codes[] = { "1R", "2R", "3R", "4R", "5R", "1L", "2L", "3L", "4L", "5L" };
    const int i = int(finger);
    return i >= 0 && i < 10 ? QString::fromLatin1(codes[i]) : QString();
}

ImportImageRecord fileRecord(const QString &path, FingerType::Type finger)
{
    ImportImageRecord record;
    record.filePath = path;
    record.finger = finger;
    return record;
}

} // namespace

void Scanner::sendImage(const QImage &image, const QDateTime &time, bool customEllipse,
                        const Ellipse *ellipse)
{
    QImage grey = image;
    if (grey.format() != QImage::Format_Indexed8 && grey.format() != QImage::Format_Grayscale8)
        grey = grey.convertToFormat(QImage::Format_Grayscale8);
    // The device controller takes the ellipse over and deletes it once the image is analysed.
    Ellipse *copy = nullptr;
    if (customEllipse && ellipse) {
        copy = new Ellipse;
        copy->assign(ellipse);
    }
    m_captureGeneration = m_scanGeneration;
    m_device->sendImageToDevice(grey, time, copy != nullptr, copy, CaptureId);
}

void Scanner::editFinger(FingerType::Type finger, int index, const QImage &image, bool customEllipse,
                         const Ellipse *ellipse)
{
    if (m_currentMode == ExperimentTypes::ONEFINGER_SCAN)
        setCurrentFingerIndex(index);
    else
        setCurrentFinger(finger);
    sendImage(image, QDateTime::currentDateTime(), customEllipse, ellipse);
}

void Scanner::cleanImages()
{
    if (captureRunning()) {
        // The page still offers Clean while a capture is under way; the press cleans nothing.
        DebugLogger::instance()->write(QStringLiteral("No re-analysis while a capture is under way."));
        return;
    }
    setCleanImagesEnabled(false);
    m_device->setManualClean(true);
    for (int index : m_cache->indexes()) {
        ImportImageRecord record;
        if (!m_cache->getFingerImage(index, record.image) || !m_cache->getFingerType(index, record.finger))
            continue;
        record.index = index;
        m_importQueue.append(record);
    }
    QTimer::singleShot(0, this, &Scanner::importImage);
}

void Scanner::ellipseUp()
{
    if (captureRunning()) {
        DebugLogger::instance()->write(QStringLiteral("No re-analysis while a capture is under way."));
        return;
    }
    for (int index : m_cache->indexes()) {
        ImportImageRecord record;
        Ellipse ellipse;
        if (!m_cache->getFingerImage(index, record.image) || !m_cache->getFingerType(index, record.finger)
            || !m_cache->getFingerEllipse(index, &ellipse))
            continue;
        if (qFuzzyCompare(ellipse.theta(), kUprightTheta))
            continue;
        record.index = index;
        record.customEllipse = true;
        record.cx = ellipse.cx();
        record.cy = ellipse.cy();
        record.axisA = ellipse.axisA();
        record.axisB = ellipse.axisB();
        record.theta = kUprightTheta;
        m_importQueue.append(record);
    }
    QTimer::singleShot(0, this, &Scanner::importImage);
}

void Scanner::importImage()
{
    // One queued image at a time: the next goes once this one has come back analysed. Nothing is
    // sent from inside a server call; the call's end picks the queue up again.
    if (m_importInFlight || m_serverCalls > 0)
        return;
    if (m_importQueue.isEmpty()) {
        if (m_device->manualClean())
            m_device->setManualClean(false);
        // The last imported file has been handled: the series ends, and with it the fan.
        if (m_importSerie)
            endImportSerie();
        return;
    }
    const int generation = m_scanGeneration;
    if (!m_expStarted) {
        // While the server opens the scan the page offers no new capture and no reset.
        const bool couldScan = m_canScan;
        const bool couldReset = m_canReset;
        setCanScan(false);
        setCanReset(false);
        prepareToStart();
        if (generation == m_scanGeneration) {
            setCanScan(couldScan && m_device->connected());
            setCanReset(couldReset);
        }
    }
    // A reset or a stop while the server opened the scan has given the import up with its queue;
    // a queue there now is that of a later import, which opens its own scan.
    if (generation != m_scanGeneration || m_importQueue.isEmpty())
        return;
    if (waitForGivenUpEnd()) {
        // The device is still ending the series or capture of a scan given up. Its last images
        // come back from the analysis as imported ones do: the file goes once the device is done,
        // as a capture request does, and until then every image that comes is one of that series
        // or capture.
        DebugLogger::instance()->write(
            QStringLiteral("The import waits until the series or capture given up has ended."));
        m_importHeld = true;
        return;
    }
    if (m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN
        || m_currentMode == ExperimentTypes::ONEFINGER_SCAN) {
        const ImportImageRecord record = m_importQueue.takeFirst();
        const bool environment = m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN;
        if (environment || record.image.isNull()) {
            // A folder import ends like a series once its last file is back from the analysis.
            if (m_importQueue.isEmpty())
                m_importSerie = true;
            const QImage image(record.filePath);
            if (image.isNull()) {
                DebugLogger::instance()->write(
                    QStringLiteral("Can't read the image %1").arg(record.filePath));
                QTimer::singleShot(0, this, &Scanner::importImage);
            } else {
                const QDateTime time = environment
                    ? m_startTime.addMSecs(qint64(m_receivedImages) * m_times.captureDelayTime())
                    : m_startTime;
                m_importInFlight = true;
                m_importInFlightGeneration = m_importGeneration;
                sendImage(image, time, false, nullptr);
            }
        } else {
            m_importInFlight = true;
            m_importInFlightGeneration = m_importGeneration;
            editFinger(record.finger, record.index, record.image, false, nullptr);
        }
        return;
    }
    if (m_currentMode == ExperimentTypes::FULL_SCAN || m_currentMode == ExperimentTypes::STRESSTEST_SCAN) {
        const ImportImageRecord record = m_importQueue.takeFirst();
        Ellipse ellipse;
        ellipse.set(record.cx, record.cy, record.axisA, record.axisB, record.theta);
        const QImage image = record.image.isNull() ? QImage(record.filePath) : record.image;
        if (image.isNull()) {
            DebugLogger::instance()->write(QStringLiteral("Can't read the image %1").arg(record.filePath));
            QTimer::singleShot(0, this, &Scanner::importImage);
            return;
        }
        m_importInFlight = true;
        m_importInFlightGeneration = m_importGeneration;
        editFinger(record.finger, record.index, image, record.customEllipse, &ellipse);
    }
}

void Scanner::endImportSerie()
{
    m_importSerie = false;
    setIsSerie(false);
    if (m_device->isSerie()) {
        m_device->stopSerie();
    } else {
        // No device series to end (an import needs no device), so nothing would report its end:
        // the fan goes off here and the end is handled at once.
        if (m_device->fanOn())
            m_device->turnFan(false);
        serieEnded();
    }
}

void Scanner::dropImport()
{
    // The video of an environment folder import ends with it, as that of a series given up does:
    // no end of a series comes for it, and a later recording would write into it.
    if (m_importSerie && m_isVideoRecording)
        stopVideo();
    ++m_importGeneration;
    m_importQueue.clear();
    m_importSerie = false;
    m_importHeld = false;
    // Only the import's claim goes; a series the device runs is still reported as running.
    setIsSerie(m_device->isSerie());
}

bool Scanner::importRunning() const
{
    // An image still under analysis for an import given up is dropped when it comes back, before
    // anything captured since can arrive.
    return !m_importQueue.isEmpty() || m_importSerie
        || (m_importInFlight && m_importInFlightGeneration == m_importGeneration);
}

bool Scanner::removeFinger(int index)
{
    if (m_currentMode != ExperimentTypes::ONEFINGER_SCAN)
        return false;
    if (!m_offline) {
        bool ok = false;
        const int generation = m_scanGeneration;
        {
            ServerCallGuard guard(this);
            ok = m_worker->removeFinger(m_expId, index);
        }
        if (generation != m_scanGeneration) {
            // Reset or cancelled while the server removed it: the image was one of the scan given
            // up, and the scan now prepared keeps its own images and readiness.
            DebugLogger::instance()->write(
                QStringLiteral("The removal of image %1 returned after its scan was reset.").arg(index));
            return false;
        }
        if (!ok)
            return false;
    }
    m_cache->removeFile(index);
    m_oneImageStates.remove(index);
    setCanAnalyze(allDataGet());
    return true;
}

void Scanner::recalcFingers()
{
    if (m_currentMode != ExperimentTypes::ONEFINGER_SCAN || !m_expStarted)
        return;
    if (m_offline) {
        m_cache->changeFingerNum(m_currentFinger);
        return;
    }
    emit beginRecalcFingers();
    const EllipsePosSettings *settings = m_device->ellipsePosSettings();
    const QString ellipse = settings->isAuto() ? QString() : settings->ellipse()->toString();
    bool ok = false;
    const int generation = m_scanGeneration;
    const int scan = m_expId;
    {
        ServerCallGuard guard(this);
        ok = m_worker->recalcFingers(scan, m_currentFinger, ellipse);
    }
    if (generation != m_scanGeneration) {
        // Cancelled while the server recalculated: the answer is that of the scan given up, so the
        // scan now prepared hears of no end (its preparation has taken the notice away).
        DebugLogger::instance()->write(
            QStringLiteral("The recalculation of scan %1 returned after the scan was reset.").arg(scan));
        return;
    }
    emit endRecalcFingers(!ok);
}

void Scanner::scanFingerToImport(FingerType::Type finger, const QString &directory)
{
    const QList<QFileInfo> files
        = listDirectory(directory, QStringLiteral("%2*.bmp").arg(fingerFileCode(finger)), QString());
    if (!files.isEmpty())
        m_importQueue.append(fileRecord(files.first().absoluteFilePath(), finger));
}

void Scanner::import(const QString &directory)
{
    if (!m_canScan)
        return;
    m_importQueue.clear();
    switch (m_currentMode) {
    case ExperimentTypes::FULL_SCAN:
        for (int f = FingerType::FINGER_1R; f <= FingerType::FINGER_5L; ++f)
            scanFingerToImport(static_cast<FingerType::Type>(f), directory);
        break;
    case ExperimentTypes::STRESSTEST_SCAN:
        scanFingerToImport(FingerType::FINGER_4L, directory);
        scanFingerToImport(FingerType::FINGER_4R, directory);
        break;
    case ExperimentTypes::ONEFINGER_SCAN: {
        const QList<QFileInfo> files
            = listDirectory(directory, QStringLiteral("*.bmp"), QString(), QDir::Name);
        for (const QFileInfo &file : files)
            m_importQueue.append(fileRecord(file.absoluteFilePath(), FingerType::FINGER_1R));
        break;
    }
    case ExperimentTypes::ENVIRONMENT_SCAN: {
        const QList<QFileInfo> files
            = listDirectory(directory, QStringLiteral("*.bmp"), QString(), QDir::Name);
        for (int i = 0; i < files.size(); ++i) {
            const int copies = i == 0 ? m_times.numSkipPoints() + 1 : 1;
            for (int c = 0; c < copies; ++c)
                m_importQueue.append(fileRecord(files.at(i).absoluteFilePath(), FingerType::FINGER_1R));
        }
        if (!m_importQueue.isEmpty()) {
            prepareToStartSerie();
            setIsSerie(true);
            m_importSerie = true;
        }
        break;
    }
    default:
        break;
    }
    QTimer::singleShot(0, this, &Scanner::importImage);
}
