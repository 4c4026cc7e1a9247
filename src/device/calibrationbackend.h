#pragma once

// What the calibration needs from the account side: the server's parameter set for a chip, the
// upload of a finished calibration and, when working offline, the calibration scan file that the
// offline upload sends later. The device layer does not know the account client; the program
// (or a test) installs an implementation over the real client with Calibrator::setBackendFactory.
// Calls are made on the GUI thread and may block while processing events.

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

class CalibrationBackend
{
public:
    virtual ~CalibrationBackend() = default;

    // "cal_calibrationParams": true with the parameters (without the result code) on success.
    virtual bool getCalibrationParams(const QString &chipId, QVariantMap &params) = 0;
    // "cal_setCalibration": the server's result code, 0 when the calibration was stored.
    virtual int setCalibration(const QJsonObject &calibration) = 0;
    // Saves an offline scan file of the calibration kind ("off_<n>.kvx" in the scan-file cache)
    // holding dataString; false when it could not be written. fileName receives its path.
    virtual bool saveOfflineCalibration(const QString &chipId, const QString &dataString, QString &fileName)
        = 0;
};
