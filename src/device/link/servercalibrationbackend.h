#pragma once

// The calibration's account side over the real client: the blocking calls of a running scan and
// the offline calibration scan file in the scan-file cache folder. GUI thread only.

#include "calibrationbackend.h"

#include <memory>

class RPCWorker;

class ServerCalibrationBackend : public CalibrationBackend
{
public:
    ServerCalibrationBackend();
    ~ServerCalibrationBackend() override;

    bool getCalibrationParams(const QString &chipId, QVariantMap &params) override;
    int setCalibration(const QJsonObject &calibration) override;
    bool saveOfflineCalibration(const QString &chipId, const QString &dataString, QString &fileName) override;

private:
    std::unique_ptr<RPCWorker> m_worker;
};
