#include "servercalibrationbackend.h"

#include "contentsource.h"
#include "contentsourcemanager.h"
#include "datafile.h"
#include "downloadsource.h"
#include "remotecontentsource.h"
#include "rpcworker.h"
#include "serverlog.h"
#include "utils.h"

#include <QDir>
#include <QFile>
#include <QTimer>

ServerCalibrationBackend::ServerCalibrationBackend()
    : m_timeoutMsecs(RemoteContentSource::BlockingTimeout)
{
}

ServerCalibrationBackend::~ServerCalibrationBackend()
{
    if (m_source) {
        m_source->disconnect();
        delete m_source; // aborts the request
    }
}

void ServerCalibrationBackend::dropSource()
{
    if (!m_source)
        return;
    ContentSource *source = m_source;
    m_source = nullptr;
    m_timer->stop();
    m_timer = nullptr;
    // No answer or time-out of this call reaches anyone any more; deleting the source aborts it.
    // Later, because this may run inside one of the source's own signals.
    source->disconnect();
    source->deleteLater();
}

void ServerCalibrationBackend::cancel()
{
    dropSource();
}

void ServerCalibrationBackend::call(const QString &method, const QJsonObject &params, Answer done)
{
    dropSource();
    m_source = ContentSourceManager::instance()->createSource(nullptr);
    m_timer = new QTimer(m_source);
    m_timer->setSingleShot(true);
    QObject::connect(m_source, &ContentSource::ready, m_source,
                     [this, done](const QJsonRpcMessage &response) {
                         const Answer answer = done; // the connection holding done goes with the source
                         dropSource();
                         QJsonValue value;
                         const bool answered = ContentSource::responseResult(response, value);
                         answer(answered, value);
                     });
    QObject::connect(m_timer, &QTimer::timeout, m_source, [this, done, method]() {
        const Answer answer = done;
        const QString name = method;
        dropSource();
        serverLog(QStringLiteral("Err: %1 timed out after %2 ms, aborted").arg(name).arg(m_timeoutMsecs));
        answer(false, QJsonValue());
    });
    m_timer->start(m_timeoutMsecs);
    m_source->sendRequest(method, params);
}

void ServerCalibrationBackend::getCalibrationParams(const QString &chipId, ParamsHandler done)
{
    QJsonObject request;
    request.insert(QStringLiteral("chipid"), chipId);
    call(QStringLiteral("cal_calibrationParams"), request, [done](bool answered, const QJsonValue &value) {
        QVariantMap params;
        const bool ok = RPCWorker::calibrationParamsResult(answered, value, params);
        done(ok, params);
    });
}

void ServerCalibrationBackend::setCalibration(const QJsonObject &calibration, UploadHandler done)
{
    const QString method = QStringLiteral("cal_setCalibration");
    call(method, calibration, [done, method](bool answered, const QJsonValue &value) {
        done(answered ? ContentSource::numberResult(method, value) : -1);
    });
}

bool ServerCalibrationBackend::saveOfflineCalibration(const QString &chipId, const QString &dataString,
                                                      QString &fileName)
{
    DownloadSource *source
        = ContentSourceManager::instance()->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    if (!source)
        return false;
    QString folder = source->getCacheDir();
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
