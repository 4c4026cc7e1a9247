#pragma once

// The account-server calls that a running scan, the calibration and link sharing make one at a
// time and wait for. Each builds its named parameters, sends them through its own content source
// (blocking, 60000 ms inactivity time-out; the nested event loop keeps the interface alive, so
// callers must not start a second call on the same scan state meanwhile) and turns the answer
// into a plain value. Object results without a numeric "errorcode" count as failures.
//
// The scan document is read through its properties ("userName", "userSex", "userBirthday",
// "expType", "comments", "chipId", "created", "expLength", "offlineDataString"), so this layer
// does not depend on the document model.

#include "ellipse.h"
#include "fingertype.h"

#include <QImage>
#include <QJsonObject>
#include <QObject>
#include <QVariantMap>

#include <functional>

class ContentSource;
class QTimer;

class RPCWorker : public QObject
{
    Q_OBJECT

public:
    static constexpr int PostFingerAttempts = 5;

    explicit RPCWorker(QObject *parent = nullptr);
    ~RPCWorker() override;

    ContentSource *contentSource() const { return m_source; }

    int startExperiment(int cardId, int &expId, int expType, const QString &comments, const QString &chipId);
    // Resets the ellipse, then fills it with the server's corrected one when the answer has it.
    int postNewFinger(int expId, int expType, const QString &chipId, FingerType::Type finger,
                      const QImage &image, double cx, double cy, Ellipse &ellipse, const QString &info);
    bool removeFinger(int expId, int finger);
    bool recalcFingers(int expId, FingerType::Type finger, const QString &ellipse);
    bool calc(int expId);
    bool postComments(int expId, const QString &comments);
    bool getCalibrationParams(const QString &chipId, QVariantMap &params);
    int setCalibration(const QJsonObject &calibration);

    // The two calibration calls without waiting, for a calibration that keeps the event loop
    // free: each returns at once, and done runs later on this thread, exactly once, unless
    // cancelCalibrationCall() or the worker's end comes first (then never). Each call goes on a
    // content source of its own, carrying the login of the moment, deleted (aborting the request)
    // when it is answered, cancelled or has waited the blocking time-out. A new call cancels the
    // one before.
    using ParamsHandler = std::function<void(bool ok, const QVariantMap &params)>;
    using CodeHandler = std::function<void(int code)>; // 0 stored, -1 without an answer
    void requestCalibrationParams(const QString &chipId, ParamsHandler done);
    void sendCalibration(const QJsonObject &calibration, CodeHandler done);
    void cancelCalibrationCall();
    bool share(const QString &title, const QString &image, const QString &email, const QString &type,
               QString &link);

    static void prepareUploadRequest(const QObject *scan, int cardId, QJsonObject &request);
    static void asyncUpload(ContentSource *source, const QObject *scan, int cardId);
    static int syncUpload(const QObject *scan, int cardId);

    // For callers that send "cal_calibrationParams" themselves: the parameters out of its answer
    // (answered false for a transport or JSON-RPC error), as getCalibrationParams reads them.
    static bool calibrationParamsResult(bool answered, const QJsonValue &value, QVariantMap &params);

    // Reads "Ellipse|cx|cy|a|b|theta" into the ellipse; false (ellipse untouched) for other text.
    static bool parseEllipseText(const QString &text, Ellipse &ellipse);
    static QString imageToBase64Png(const QImage &image);

private:
    // The object form with a required numeric "errorcode": the code, or -1 without a valid answer.
    static int objectResult(const QString &method, const QJsonValue &value, QJsonObject &result);
    int objectCall(const QString &method, const QJsonObject &params, QJsonObject &result,
                   bool *answered = nullptr);

    using Answer = std::function<void(bool answered, const QJsonValue &result)>;
    void calibrationCall(const QString &method, const QJsonObject &params, Answer done);

    ContentSource *m_source = nullptr;
    ContentSource *m_callSource = nullptr; // of the outstanding calibration call
    QTimer *m_callTimer = nullptr; // a child of m_callSource
};
