// Capture series and the environment recording of the scan controller: interval list, data text,
// labels, crash copy, capture video and the end of a series.

#include "appfolders.h"
#include "calcparams.h"
#include "capturefolders.h"
#include "capturevideosink.h"
#include "datafile.h"
#include "debuglogger.h"
#include "devicecontroller.h"
#include "drawingutils.h"
#include "experimenttempfile.h"
#include "offlinefingercache.h"
#include "rpcworker.h"
#include "scanner.h"
#include "userdata.h"
#include "utils.h"

#include <QFile>

#include <clocale>
#include <cstdio>
#include <locale.h>

namespace {

const QString kSeriesRecordSeparator = QStringLiteral("!expdatasplitter!");

} // namespace

void Scanner::chooseActiveFpsList()
{
    if (m_device->deviceType() == 1) {
        m_activeFps.clear();
        for (const FPSData &entry : qAsConst(m_fullFps))
            if (entry.interval >= 5000)
                m_activeFps.append(entry);
    } else {
        m_activeFps = m_fullFps;
    }
}

QStringList Scanner::fpsList() const
{
    QStringList names;
    for (const FPSData &entry : m_activeFps)
        names.append(entry.name);
    return names;
}

int Scanner::fpsInterval(int index) const
{
    if (index < 0 || index >= m_activeFps.size())
        return 1000;
    return m_activeFps.at(index).interval;
}

int Scanner::findFPSIndex(int interval_ms) const
{
    for (int i = 0; i < m_activeFps.size(); ++i)
        if (m_activeFps.at(i).interval == interval_ms)
            return i;
    for (int i = m_activeFps.size() - 1; i >= 0; --i)
        if (m_activeFps.at(i).interval == 5000)
            return i;
    return 0;
}

const Scanner::FPSData &Scanner::fpsEntryFor(int interval) const
{
    const QList<FPSData> &list = m_activeFps.isEmpty() ? m_fullFps : m_activeFps;
    for (const FPSData &entry : list)
        if (entry.interval == interval)
            return entry;
    for (int i = list.size() - 1; i >= 0; --i)
        if (list.at(i).interval == 5000)
            return list.at(i);
    return list.first();
}

void Scanner::setCaptureDelayTime(int interval)
{
    if (m_device->deviceType() == 1) {
        m_times.setCaptureDelayTime(interval);
    } else {
        m_times.setCaptureDelayTimeZf2(interval);
        m_times.applyDefaults(2);
    }
}

void Scanner::startSerie(int interval, int numimages, int maxbadimages)
{
    if (importRunning()) {
        DebugLogger::instance()->write(QStringLiteral("No series while finger images are imported."));
        return;
    }
    const int generation = m_scanGeneration;
    if (!prepareToStartSerie()) {
        // A scan without a server identifier takes no images: the flags are given back and the
        // reason stays in errorString. After a reset during the opening they belong to the scan
        // now prepared, which may have a capture of its own under way.
        if (generation == m_scanGeneration) {
            setCanScan(m_device->connected());
            setCanReset(true);
            setCanStop(false);
            setIsWaiting(false);
        }
        return;
    }
    m_serieGeneration = m_scanGeneration;
    // A stop takes the device out of its series at once: the image it is capturing then comes as
    // a single capture, and is one of this scan.
    m_captureGeneration = m_scanGeneration;
    m_serieRunning = true;
    askDevice([this, interval, numimages, maxbadimages]() {
        m_device->startSerie(interval, numimages, CaptureId, 0, maxbadimages);
    });
}

void Scanner::stopSerie()
{
    // A stop ends an import too: the files still queued are not part of the recording, and
    // would otherwise become a recording of their own once this one is submitted.
    const bool importSerie = m_importSerie;
    dropImport();
    if (importSerie) {
        endImportSerie();
    } else if (m_serieRunning && m_heldRequest) {
        // The series never reached the device, which is still ending the one of a scan given up:
        // it ends here, with nothing captured.
        m_heldRequest = nullptr;
        serieEnded();
    } else {
        m_device->stopSerie();
    }
}

bool Scanner::prepareToStartSerie()
{
    setCanScan(false);
    setCanReset(false);
    setCanStop(true);
    setCanAnalyze(false);
    if (!prepareToStart())
        return false;
    if (m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN) {
        m_receivedImages = 0;
        setOnPreview(true);
        m_tempFileWriteFailed = false;
        // Offline, nobody is logged in (the account of an earlier session is still named): the
        // copy names no account and no card, so it goes with the next login.
        m_tempFileActive = ExperimentTempFile::create(
            m_offline ? QString() : UserData::instance()->login(),
            m_offline ? ExperimentTempFile::OfflineCardId : m_cardId, m_userName, m_userSex, m_userBirthday,
            m_device->chipId(), m_startTime, m_currentMode);
        if (m_recordVideo)
            startVideo();
    }
    setIsWaiting(true);
    setWaitSeconds(m_times.numSkipTime() / 1000);
    return true;
}

void Scanner::startVideo()
{
    setIsVideoRecording(true);
    const QString name = QStringLiteral("%1_%2_%3.%4")
                             .arg(tr("Dynamic"), m_startTime.toString(QStringLiteral("yyyy-MM-dd-hh-mm")),
                                  QString::number(m_startTime.toSecsSinceEpoch()),
                                  m_videoSink ? m_videoSink->extension() : QStringLiteral("mov"));
    const QString path = checkLocalDirectory(QStringLiteral("video")) + sanitizeFileName(name);
    const FPSData &entry = fpsEntryFor(m_times.captureDelayTime());
    const QSize size = m_device->imageSize();
    m_videoFrameSize = size;
    if (!m_videoSink
        || !m_videoSink->start(path, entry.frameCount, entry.timeBase, size.width(), size.height())) {
        // The recording goes on; the first frame, which the writer cannot take, ends the video.
        DebugLogger::instance()->write(QStringLiteral("Can't start video recording."));
    }
}

void Scanner::stopVideo()
{
    if (m_videoSink && !m_videoSink->end())
        DebugLogger::instance()->write(QStringLiteral("Can't finish video recording."));
    setIsVideoRecording(false);
}

QString Scanner::formatMidIntensity(double value)
{
    // The C library's own "%g" (ties to even, "-0"), whatever numeric locale the program runs in:
    // the C locale is made current for this thread only while the text is written.
    static const locale_t cNumeric = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    char text[64];
    if (cNumeric) {
        const locale_t previous = uselocale(cNumeric);
        std::snprintf(text, sizeof text, "%g", value);
        uselocale(previous);
        return QString::fromLatin1(text);
    }
    // Without a locale object (out of memory) the process's decimal point is put right.
    std::snprintf(text, sizeof text, "%g", value);
    QString written = QString::fromLatin1(text);
    const QString point = QString::fromLocal8Bit(std::localeconv()->decimal_point);
    if (!point.isEmpty() && point != QLatin1String("."))
        written.replace(point, QStringLiteral("."));
    return written;
}

void Scanner::addEnvironmentData(const QDateTime &time, int area, double midIntensity)
{
    const quint32 t = static_cast<quint32>(time.toSecsSinceEpoch());
    if (m_firstSampleTime == 0)
        m_firstSampleTime = t;
    m_lastSampleTime = t;
    ++m_sampleCount;
    const QString record = QString::number(t) + QLatin1Char(';') + QString::number(area) + QLatin1Char(';')
        + formatMidIntensity(midIntensity);
    m_envData += kSeriesRecordSeparator;
    m_envData += record;
    if (m_tempFileActive && !ExperimentTempFile::append(record) && !m_tempFileWriteFailed) {
        m_tempFileWriteFailed = true;
        DebugLogger::instance()->write(QStringLiteral("Can't write the recording's crash copy"));
    }
}

void Scanner::addLabel(const QString &label)
{
    if (m_currentMode != ExperimentTypes::ENVIRONMENT_SCAN || m_sampleCount < 1)
        return;
    // A label can never carry a record separator into the data text.
    const QString record
        = QStringLiteral("lbl;%1;%2").arg(m_sampleCount - 1).arg(OfflineFingerCache::cleanInfo(label));
    m_envData += kSeriesRecordSeparator;
    m_envData += record;
    if (m_tempFileActive && !ExperimentTempFile::append(record) && !m_tempFileWriteFailed) {
        m_tempFileWriteFailed = true;
        DebugLogger::instance()->write(QStringLiteral("Can't write the recording's crash copy"));
    }
}

void Scanner::handleEnvironmentImage(const Shot &shot)
{
    const int before = m_receivedImages;
    setOnPreview(before < m_times.numSkipPreviewPointsEnvironment());
    m_receivedImages = before + 1;
    if (before >= m_times.numSkipPoints()) {
        const int area = shot.params ? shot.params->Area : 0;
        const double mid = shot.params ? shot.params->MidIntensity : 0.0;
        addEnvironmentData(shot.time, area, mid);
        if (m_receivedImages == m_times.numSkipPoints() + 1)
            addLabel(tr("Start"));
    }
    emit imageReceived(m_receivedImages);
    if (m_isVideoRecording) {
        // The writer reads a frame of the size it was started with: an image of another size (the
        // device changed it) would be read past its end, so the video ends there.
        const QByteArray grey = imageToByteArray(shot.image);
        const qint64 frameBytes = qint64(m_videoFrameSize.width()) * m_videoFrameSize.height();
        if (shot.image.size() != m_videoFrameSize) {
            DebugLogger::instance()->write(
                QStringLiteral("Can't add frame to video: the image is %1 x %2, the video %3 x %4.")
                    .arg(shot.image.width())
                    .arg(shot.image.height())
                    .arg(m_videoFrameSize.width())
                    .arg(m_videoFrameSize.height()));
            stopVideo();
            setError(tr("The image size of the device changed: the video of this recording ends here."));
        } else if (!m_videoSink || grey.isEmpty() || grey.size() != frameBytes
                   || !m_videoSink->addFrame(grey.constData())) {
            DebugLogger::instance()->write(QStringLiteral("Can't add frame to video."));
            stopVideo();
        }
    }
}

void Scanner::endSerie()
{
    if (m_staleSerieEnds > 0) {
        // The end of a series stopped by a reset or cancel: the scan prepared since took nothing
        // of it, and the device is now free for what that scan asked of it meanwhile.
        --m_staleSerieEnds;
        DebugLogger::instance()->write(QStringLiteral("A series ended after its scan was reset."));
        if (m_staleSerieEnds == 0)
            releaseDeviceRequest();
        return;
    }
    serieEnded();
}

void Scanner::serieEnded()
{
    if (m_serverCalls > 0 || !m_waitingShots.isEmpty() || m_draining) {
        // The images that came before the end are handled first.
        m_endSeriePending = true;
        return;
    }
    finishSerie();
}

void Scanner::finishSerie()
{
    m_serieRunning = false;
    setCanScan(m_device->connected());
    setCanReset(true);
    setCanStop(false);
    setIsWaiting(false);
    if (m_currentMode == ExperimentTypes::ONEFINGER_SCAN) {
        setCanAnalyze(allDataGet());
        return;
    }
    if (m_currentMode != ExperimentTypes::ENVIRONMENT_SCAN)
        return;
    if (m_isVideoRecording)
        stopVideo();
    setOnPreview(false);
    if (!m_envData.isEmpty()) {
        calculate();
        return;
    }
    if (m_expStarted)
        setError(tr("Nothing was recorded: the recording ended before its first sample, while the "
                    "background was still being evaluated."));
    setExpStarted(false);
    // Nothing was recorded: the header-only copy of this recording has nothing to keep.
    if (m_tempFileActive && ExperimentTempFile::isCopyOf(m_startTime, ExperimentTypes::ENVIRONMENT_SCAN))
        ExperimentTempFile::remove();
    m_tempFileActive = false;
}

bool Scanner::calculateEnvironment()
{
    if (m_sampleCount >= 2)
        addLabel(tr("End"));
    QString fileName;
    if (!saveOfflineExperiment(fileName))
        return false;
    DataFile file;
    if (!file.load(fileName)) {
        DebugLogger::instance()->write(QStringLiteral("Can't read back the recording %1").arg(fileName));
        return false;
    }
    int result = -1;
    const int generation = m_scanGeneration;
    {
        ServerCallGuard guard(this);
        result = RPCWorker::syncUpload(&file, m_cardId);
    }
    if (result != 0) {
        // The file stays as an offline scan for a later upload. The operator is told why the
        // server did not take it, and that nothing was lost.
        DebugLogger::instance()->write(
            QStringLiteral("The recording was not uploaded (code %1); it is kept as %2")
                .arg(result)
                .arg(fileName));
        // Reset while the upload was under way: the scan now prepared did not send it, and its page
        // must not show another's refusal as its error; the operator still hears, once, that the
        // recording left behind is kept.
        if (generation != m_scanGeneration) {
            emit recordingKeptAfterReset(tr("The server did not take the last recording: %1 It is kept as "
                                            "an offline scan and can be uploaded later.")
                                             .arg(uploadRefusalReason(result)));
            return false;
        }
        m_calculationError = tr("The server did not take the recording: %1 The recording is kept as an "
                                "offline scan and can be uploaded later.")
                                 .arg(uploadRefusalReason(result));
        setError(m_calculationError);
        return false;
    }
    QFile::remove(fileName);
    return true;
}

QString Scanner::uploadRefusalReason(int code)
{
    switch (code) {
    case -1:
        return tr("Error connect to server. Please check internet connection.");
    case 1:
        return tr("Invalid login or password. Please try again.");
    case 2:
        return tr("Incorrect password, please try again.");
    case 5:
        return tr("Experiment data was wrong and can not be calculated.");
    case 6:
        return tr("Access denied.");
    default:
        return tr("The server refused it (error code %1).").arg(code);
    }
}
