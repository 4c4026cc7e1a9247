#pragma once

// The calibration's account side over the real client: the server calls go through the
// calibrator's server worker (without waiting, see RPCWorker), the offline calibration scan file
// is written into the scan-file cache folder. GUI thread only.

#include "calibrationbackend.h"

#include <QPointer>

class RPCWorker;

class ServerCalibrationBackend : public CalibrationBackend
{
public:
    explicit ServerCalibrationBackend(RPCWorker *worker);
    ~ServerCalibrationBackend() override;

    void getCalibrationParams(const QString &chipId, ParamsHandler done) override;
    void setCalibration(const QJsonObject &calibration, UploadHandler done) override;
    void cancel() override;
    bool saveOfflineCalibration(const QString &chipId, const QString &dataString, QString &fileName) override;

private:
    QPointer<RPCWorker> m_worker;
};
