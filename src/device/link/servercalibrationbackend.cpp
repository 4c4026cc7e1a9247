/*
 * Forwards calibration requests with their completion handlers to a worker it does not own, and
 * saves offline scans without it. The guarded pointer turns null once the worker is destroyed, so
 * it is tested before each use.
 */
#include "servercalibrationbackend.h"

#include "contentsourcemanager.h"
#include "datafile.h"
#include "downloadsource.h"
#include "rpcworker.h"
#include "utils.h"

#include <QDir>
#include <QFile>

ServerCalibrationBackend::ServerCalibrationBackend(RPCWorker *worker)
    : m_worker(worker)
{
}

ServerCalibrationBackend::~ServerCalibrationBackend()
{
    // In a destructor this virtual call runs this class's own version, not a subclass override.
    cancel();
}

void ServerCalibrationBackend::cancel()
{
    if (m_worker)
        m_worker->cancelCalibrationCall();
}

// With the worker gone, the request is dropped and done is not called.
void ServerCalibrationBackend::getCalibrationParams(const QString &chipId, ParamsHandler done)
{
    if (m_worker)
        m_worker->requestCalibrationParams(chipId, std::move(done));
}

void ServerCalibrationBackend::setCalibration(const QJsonObject &calibration, UploadHandler done)
{
    if (m_worker)
        m_worker->sendCalibration(calibration, std::move(done));
}

// fileName is output only: untouched without a download source, otherwise set to the chosen path
// even when saving fails.
bool ServerCalibrationBackend::saveOfflineCalibration(const QString &chipId, const QString &dataString,
                                                      QString &fileName)
{
    DownloadSource *source
        = ContentSourceManager::instance()->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    if (!source)
        return false;
    QString folder = source->getCacheDir();
    // "/a/b" becomes "/a/b/", while "/a/b/" stays as it is.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    QDir().mkpath(folder);
    fileName = findSuitableFileName(folder, QStringLiteral("off_"), QStringLiteral("kvx"), false);
    if (QFile::exists(fileName))
        QFile::remove(fileName);
    DataFile file;
    file.setFileName(fileName);
    file.setIsOffline(true);
    file.setChipId(chipId);
    file.setExpType(ExperimentTypes::CALIBRATION_SCAN);
    file.setOfflineDataString(dataString);
    return file.saveFile();
}
