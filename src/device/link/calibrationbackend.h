#pragma once

// What the calibration needs from the account side: the server's parameter set for a chip, the
// upload of a finished calibration and, when working offline, the calibration scan file that the
// offline upload sends later. A calibrator makes its own over its server worker
// (ServerCalibrationBackend); a test may put a scripted one in its place.
//
// The server calls never block: each returns at once and its handler runs later on the calling
// thread, exactly once, unless cancel() or the backend's destruction comes first (then never).
// One call is outstanding at a time; a new call cancels the one before.

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

#include <functional>

class CalibrationBackend
{
public:
    // ok with the parameters (without the result code) on success.
    using ParamsHandler = std::function<void(bool ok, const QVariantMap &params)>;
    // The server's result code, 0 when the calibration was stored, -1 without an answer.
    using UploadHandler = std::function<void(int code)>;

    virtual ~CalibrationBackend() = default;

    // "cal_calibrationParams".
    virtual void getCalibrationParams(const QString &chipId, ParamsHandler done) = 0;
    // "cal_setCalibration".
    virtual void setCalibration(const QJsonObject &calibration, UploadHandler done) = 0;
    // Drops the outstanding call: its handler never runs.
    virtual void cancel() = 0;
    // Saves an offline scan file of the calibration kind ("off_<n>.kvx" in the scan-file cache)
    // holding dataString; false when it could not be written. fileName receives its path. A local
    // write, made at once.
    virtual bool saveOfflineCalibration(const QString &chipId, const QString &dataString, QString &fileName)
        = 0;
};
