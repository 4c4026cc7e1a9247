/*
 * Turns the server's methods into typed calls, along two paths. The blocking calls go through
 * m_source; where the answer is an object, objectResult() splits it into a code and its fields.
 * The calibration calls that do not wait go through calibrationCall(), which makes a source and a
 * timer for one call and lets whichever fires first, answer or time-out, clear both before the
 * handler runs. The static upload functions use neither: their source comes from the caller or is
 * made on the spot.
 */
#include "rpcworker.h"

#include "contentsource.h"
#include "contentsourcemanager.h"
#include "remotecontentsource.h"
#include "serverlog.h"

#include <QBuffer>
#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QJsonValue>
#include <QTimer>

#include <memory>

RPCWorker::RPCWorker(QObject *parent)
    : QObject(parent)
    , m_source(ContentSourceManager::instance()->createSource(this))
{
}

RPCWorker::~RPCWorker()
{
    // This source was created without a parent, so the object tree would not delete it. It is
    // disconnected first because its handlers capture this worker, which must not be called while
    // it is being destroyed.
    if (m_callSource) {
        m_callSource->disconnect();
        delete m_callSource; // aborts the request
    }
    delete m_source;
}

void RPCWorker::cancelCalibrationCall()
{
    if (!m_callSource)
        return;
    // The members are cleared at once, so a second cancel finds nothing to do and a handler may
    // start its next call while the old source still waits for its deletion.
    ContentSource *source = m_callSource;
    m_callSource = nullptr;
    // Disconnecting the source cuts only the source's own signals, not the timer's, and the timer
    // lives until the deferred deletion. Without stop() it could still fire for a cancelled call.
    m_callTimer->stop();
    m_callTimer = nullptr;
    // No answer or time-out of this call reaches anyone any more; deleting the source aborts it.
    // Later, because this may run inside one of the source's own signals.
    source->disconnect();
    source->deleteLater();
}

void RPCWorker::calibrationCall(const QString &method, const QJsonObject &params, Answer done)
{
    cancelCalibrationCall();
    m_callSource = ContentSourceManager::instance()->createSource(nullptr);
    m_callTimer = new QTimer(m_callSource);
    m_callTimer->setSingleShot(true);
    connect(m_callSource, &ContentSource::ready, m_callSource, [this, done](const QJsonRpcMessage &response) {
        const Answer answer = done; // the connection holding done goes with the source
        // Cancelled before the handler is called, not after: the handler may start another call,
        // which a later cancel would kill. It also rules out a time-out following the answer.
        cancelCalibrationCall();
        QJsonValue value;
        const bool answered = ContentSource::responseResult(response, value);
        answer(answered, value);
    });
    connect(m_callTimer, &QTimer::timeout, m_callSource, [this, done, method]() {
        const Answer answer = done;
        const QString name = method;
        cancelCalibrationCall();
        serverLog(QStringLiteral("Err: %1 timed out after %2 ms, aborted")
                      .arg(name)
                      .arg(RemoteContentSource::BlockingTimeout));
        answer(false, QJsonValue());
    });
    // Started before the request is sent. Were the source to answer from inside sendRequest(), the
    // handler would already have set m_callTimer to null, and starting it afterwards would go
    // through that null pointer.
    m_callTimer->start(RemoteContentSource::BlockingTimeout);
    m_callSource->sendRequest(method, params);
}

void RPCWorker::requestCalibrationParams(const QString &chipId, ParamsHandler done)
{
    QJsonObject request;
    request.insert(QStringLiteral("chipid"), chipId);
    calibrationCall(QStringLiteral("cal_calibrationParams"), request,
                    [done](bool answered, const QJsonValue &value) {
                        QVariantMap params;
                        // On failure params is left as it is, so the handler gets false with an
                        // empty map.
                        const bool ok = calibrationParamsResult(answered, value, params);
                        done(ok, params);
                    });
}

void RPCWorker::sendCalibration(const QJsonObject &calibration, CodeHandler done)
{
    const QString method = QStringLiteral("cal_setCalibration");
    calibrationCall(method, calibration, [done, method](bool answered, const QJsonValue &value) {
        // This method answers with a bare number, so numberResult() reads it; objectResult() would
        // turn anything but an object into -1.
        done(answered ? ContentSource::numberResult(method, value) : -1);
    });
}

// A return of -1 may mean that no answer came or that the answer had no usable code. The optional
// answered flag tells the two apart, which postNewFinger() needs to decide whether to try again.
int RPCWorker::objectCall(const QString &method, const QJsonObject &params, QJsonObject &result,
                          bool *answered)
{
    QJsonValue value;
    const bool ok = m_source->sendSimpleBlockingRequest(method, params, value);
    if (answered)
        *answered = ok;
    if (!ok)
        return -1;
    return objectResult(method, value, result);
}

// The result is filled for any valid code, also an error code, so callers must test the code
// before they use the fields. For example {"errorcode": 0, "retid": 17} gives 0 and the whole
// object, while {"retid": 17} or a bare 0 gives -1 and leaves result untouched.
int RPCWorker::objectResult(const QString &method, const QJsonValue &value, QJsonObject &result)
{
    // A code with a fraction or beyond int would read as 0, that is as success.
    const auto code = value.isObject()
        ? ContentSource::resultCode(value.toObject().value(QStringLiteral("errorcode")))
        : std::nullopt;
    if (!code) {
        serverLog(QStringLiteral("Err: %1 answered without a result code").arg(method));
        return -1;
    }
    result = value.toObject();
    return *code;
}

int RPCWorker::startExperiment(int cardId, int &expId, int expType, const QString &comments,
                               const QString &chipId)
{
    // Preset so that expId holds -1 after any failure; a success whose "retid" is missing or not a
    // number gives -1 as well.
    expId = -1;
    QJsonObject params;
    params.insert(QStringLiteral("cardid"), cardId);
    params.insert(QStringLiteral("exptype"), expType);
    params.insert(QStringLiteral("comments"), comments);
    params.insert(QStringLiteral("chipid"), chipId);
    QJsonObject result;
    const int code = objectCall(QStringLiteral("exp_startExperiment"), params, result);
    if (code == 0)
        expId = result.value(QStringLiteral("retid")).toInt(-1);
    return code;
}

// Base64 is plain ASCII, so the Latin-1 conversion loses nothing. A null image cannot be saved and
// gives an empty string.
QString RPCWorker::imageToBase64Png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

bool RPCWorker::parseEllipseText(const QString &text, Ellipse &ellipse)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('|'));
    // "Ellipse|10|20|5|4|30" splits into six parts and sets centre 10, 20, axes 5 and 4, and theta
    // 30. Five parts are refused before any setter runs; parts beyond the sixth are ignored.
    if (parts.size() <= 5 || parts.at(0) != QLatin1String("Ellipse"))
        return false;
    // An unreadable number counts as 0.
    ellipse.setCx(parts.at(1).toDouble());
    ellipse.setCy(parts.at(2).toDouble());
    ellipse.setAxisA(parts.at(3).toDouble());
    ellipse.setAxisB(parts.at(4).toDouble());
    ellipse.setTheta(parts.at(5).toDouble());
    return true;
}

int RPCWorker::postNewFinger(int expId, int expType, const QString &chipId, FingerType::Type finger,
                             const QImage &image, double cx, double cy, Ellipse &ellipse, const QString &info)
{
    ellipse.reset();
    QJsonObject params;
    params.insert(QStringLiteral("exptype"), expType);
    params.insert(QStringLiteral("expid"), expId);
    params.insert(QStringLiteral("expfinger"), int(finger));
    params.insert(QStringLiteral("exppic"), imageToBase64Png(image));
    params.insert(QStringLiteral("expcx"), cx);
    params.insert(QStringLiteral("expcy"), cy);
    params.insert(QStringLiteral("chipid"), chipId);
    params.insert(QStringLiteral("adddata"), info);

    // Only a call without an answer is repeated, with the same parameters, and each try blocks
    // anew. Any answer ends the loop, even one with an error code or without a valid code.
    for (int attempt = 0; attempt < PostFingerAttempts; ++attempt) {
        QJsonObject result;
        bool answered = false;
        const int code = objectCall(QStringLiteral("exp_postNewFinger"), params, result, &answered);
        if (!answered)
            continue;
        // Parsed whatever the code is. A missing "outputstr" reads as empty text, which the parser
        // refuses, so the ellipse stays as reset.
        parseEllipseText(result.value(QStringLiteral("outputstr")).toString(), ellipse);
        return code;
    }
    return -1;
}

bool RPCWorker::removeFinger(int expId, int finger)
{
    if (finger < 0)
        return false;
    QJsonObject params;
    params.insert(QStringLiteral("expid"), expId);
    params.insert(QStringLiteral("num"), finger);
    // Here and in the three calls below only 0 is success; every other code becomes false, so the
    // caller cannot tell a refusal by the server from a failed call.
    return m_source->sendSimpleBlockingRequest(QStringLiteral("exp_removeFinger"), params) == 0;
}

bool RPCWorker::recalcFingers(int expId, FingerType::Type finger, const QString &ellipse)
{
    QJsonObject params;
    params.insert(QStringLiteral("expid"), expId);
    params.insert(QStringLiteral("fingernum"), int(finger));
    params.insert(QStringLiteral("ellipse"), ellipse);
    return m_source->sendSimpleBlockingRequest(QStringLiteral("exp_recalcFingers"), params) == 0;
}

bool RPCWorker::calc(int expId)
{
    QJsonObject params;
    params.insert(QStringLiteral("expid"), expId);
    return m_source->sendSimpleBlockingRequest(QStringLiteral("exp_calcExp"), params) == 0;
}

bool RPCWorker::postComments(int expId, const QString &comments)
{
    QJsonObject params;
    params.insert(QStringLiteral("expid"), expId);
    params.insert(QStringLiteral("comments"), comments);
    return m_source->sendSimpleBlockingRequest(QStringLiteral("exp_updateExpComments"), params) == 0;
}

// The blocking twin of requestCalibrationParams(). Both hand their answer to
// calibrationParamsResult(), so they agree on what counts as success.
bool RPCWorker::getCalibrationParams(const QString &chipId, QVariantMap &params)
{
    QJsonObject request;
    request.insert(QStringLiteral("chipid"), chipId);
    QJsonValue value;
    const bool answered
        = m_source->sendSimpleBlockingRequest(QStringLiteral("cal_calibrationParams"), request, value);
    return calibrationParamsResult(answered, value, params);
}

bool RPCWorker::calibrationParamsResult(bool answered, const QJsonValue &value, QVariantMap &params)
{
    QJsonObject result;
    if (!answered || objectResult(QStringLiteral("cal_calibrationParams"), value, result) != 0)
        return false;
    // The code is taken out so that the map holds nothing but parameters: {"errorcode": 0, "gain":
    // 2} becomes {"gain": 2}. The caller's map is replaced as a whole, and only on success.
    result.remove(QStringLiteral("errorcode"));
    params = result.toVariantMap();
    return true;
}

int RPCWorker::setCalibration(const QJsonObject &calibration)
{
    return m_source->sendSimpleBlockingRequest(QStringLiteral("cal_setCalibration"), calibration);
}

bool RPCWorker::share(const QString &title, const QString &image, const QString &email, const QString &type,
                      QString &link)
{
    QJsonObject params;
    params.insert(QStringLiteral("title"), title);
    params.insert(QStringLiteral("image"), image);
    params.insert(QStringLiteral("emailaddress"), email);
    params.insert(QStringLiteral("type"), type);
    QJsonObject result;
    // The link is written only for code 0. An answer without "url" then still returns true, with
    // an empty link.
    if (objectCall(QStringLiteral("share_put"), params, result) != 0)
        return false;
    link = result.value(QStringLiteral("url")).toString();
    return true;
}

// The scan must not be null. Its properties are looked up by name at run time: a missing or
// renamed one raises no error but is sent as 0 or as empty text, so the names here and in the
// document must change together.
void RPCWorker::prepareUploadRequest(const QObject *scan, int cardId, QJsonObject &request)
{
    const QDate birthday = scan->property("userBirthday").toDate();
    QJsonObject fields;
    fields.insert(QStringLiteral("name"), scan->property("userName").toString());
    fields.insert(QStringLiteral("sex"), scan->property("userSex").toInt());
    fields.insert(QStringLiteral("birthday"),
                  birthday.isValid() ? birthday.toString(QStringLiteral("yyyy-MM-dd")) : QString());
    request.insert(QStringLiteral("fieldsarray"), fields);
    request.insert(QStringLiteral("exptype"), scan->property("expType").toInt());
    request.insert(QStringLiteral("comments"), scan->property("comments").toString());
    request.insert(QStringLiteral("chipid"), scan->property("chipId").toString());
    request.insert(QStringLiteral("created"), scan->property("created").toDateTime().toSecsSinceEpoch());
    request.insert(QStringLiteral("explength"), scan->property("expLength").toInt());
    request.insert(QStringLiteral("expdata"), scan->property("offlineDataString").toString());
    request.insert(QStringLiteral("cardid"), cardId);
}

// Returns without the outcome, which reaches the caller through the source's signals. The caller
// keeps ownership and must leave the source alive until then.
void RPCWorker::asyncUpload(ContentSource *source, const QObject *scan, int cardId)
{
    QJsonObject request;
    prepareUploadRequest(scan, cardId, request);
    source->sendRequest(QStringLiteral("exp_uploadExperiment"), request);
}

int RPCWorker::syncUpload(const QObject *scan, int cardId)
{
    QJsonObject request;
    prepareUploadRequest(scan, cardId, request);
    // Being static, this function has no m_source to use; its own source lasts for this one
    // blocking call and is freed on return.
    std::unique_ptr<ContentSource> source(ContentSourceManager::instance()->createSource());
    return source->sendSimpleBlockingRequest(QStringLiteral("exp_uploadExperiment"), request);
}
