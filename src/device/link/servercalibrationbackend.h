#pragma once

// The calibration's account side over the real client: the server calls of a running calibration,
// sent without waiting (each on a content source of its own, which carries the login of the
// moment and is deleted, aborting its request, when the call is cancelled or times out), and the
// offline calibration scan file in the scan-file cache folder. GUI thread only.

#include "calibrationbackend.h"

#include <QJsonValue>

#include <functional>

class ContentSource;
class QTimer;

class ServerCalibrationBackend : public CalibrationBackend
{
public:
    ServerCalibrationBackend();
    ~ServerCalibrationBackend() override;

    void getCalibrationParams(const QString &chipId, ParamsHandler done) override;
    void setCalibration(const QJsonObject &calibration, UploadHandler done) override;
    void cancel() override;
    bool saveOfflineCalibration(const QString &chipId, const QString &dataString, QString &fileName) override;

private:
    using Answer = std::function<void(bool answered, const QJsonValue &result)>;
    void call(const QString &method, const QJsonObject &params, Answer done);
    // Detaches the outstanding call's source; it goes away once control is back in the event loop.
    void dropSource();

    ContentSource *m_source = nullptr;
    QTimer *m_timer = nullptr; // a child of m_source
    int m_timeoutMsecs; // without an answer a call fails after this long, like a blocking one
};
