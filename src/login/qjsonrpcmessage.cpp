/*
 * Builds, classifies and writes JSON-RPC messages, each held as a type and one JSON object. The
 * create functions set the type themselves, while received text goes through fromJson() to
 * fromObject(), which derives the type from the members present. The getters look values up in the
 * object when asked and give Qt's default for a missing one, so check type() before relying on
 * them.
 */
#include "qjsonrpcmessage.h"

#include "jsonguard.h"

#include <QJsonDocument>

#include <atomic>

namespace {

// The inline getters in the header spell some of these keys out again; a changed key has to change
// in both places.
const QString kJsonRpc = QStringLiteral("jsonrpc");
const QString kVersion = QStringLiteral("2.0");
const QString kId = QStringLiteral("id");
const QString kMethod = QStringLiteral("method");
const QString kParams = QStringLiteral("params");
const QString kResult = QStringLiteral("result");
const QString kError = QStringLiteral("error");
const QString kCode = QStringLiteral("code");
const QString kMessage = QStringLiteral("message");
const QString kData = QStringLiteral("data");

int nextRequestId()
{
    static std::atomic<int> counter { 0 };
    // Incremented before it is returned, so the first id is 1.
    return ++counter;
}

} // namespace

QJsonRpcMessage::QJsonRpcMessage(Type type, const QJsonObject &object)
    : m_type(type)
    , m_object(object)
{
}

// Both createRequest() overloads end here, since a QJsonValue can hold the named object as well as
// the positional array.
QJsonRpcMessage QJsonRpcMessage::createRequestWith(const QString &method, const QJsonValue &params)
{
    QJsonObject object;
    object.insert(kJsonRpc, kVersion);
    object.insert(kId, nextRequestId());
    object.insert(kMethod, method);
    object.insert(kParams, params);
    return QJsonRpcMessage(Request, object);
}

QJsonRpcMessage QJsonRpcMessage::createRequest(const QString &method, const QJsonObject &namedParameters)
{
    return createRequestWith(method, namedParameters);
}

QJsonRpcMessage QJsonRpcMessage::createRequest(const QString &method, const QJsonArray &positionalParameters)
{
    return createRequestWith(method, positionalParameters);
}

QJsonRpcMessage QJsonRpcMessage::createNotification(const QString &method, const QJsonObject &namedParameters)
{
    // No id is inserted: its absence is what makes fromObject() read the message as a notification
    // and not a request.
    QJsonObject object;
    object.insert(kJsonRpc, kVersion);
    object.insert(kMethod, method);
    object.insert(kParams, namedParameters);
    return QJsonRpcMessage(Notification, object);
}

QJsonRpcMessage QJsonRpcMessage::createResponse(const QJsonValue &result) const
{
    QJsonObject object;
    object.insert(kJsonRpc, kVersion);
    // If this message has no id, id() is undefined, and inserting an undefined value leaves the
    // key out of the answer.
    object.insert(kId, id());
    object.insert(kResult, result);
    return QJsonRpcMessage(Response, object);
}

QJsonRpcMessage QJsonRpcMessage::createErrorResponse(int code, const QString &message,
                                                     const QJsonValue &data) const
{
    QJsonObject error;
    error.insert(kCode, code);
    error.insert(kMessage, message);
    // The default is a null value, not an undefined one, so "data":null is written when the caller
    // gives no data.
    error.insert(kData, data);
    QJsonObject object;
    object.insert(kJsonRpc, kVersion);
    object.insert(kId, id());
    object.insert(kError, error);
    return QJsonRpcMessage(Error, object);
}

// The first key found decides, in the order method, error, result, and a malformed one does not
// fall through to the next. {"method":"x","id":1} is a request, but {"error":null,"result":1} is
// invalid although it has a result.
QJsonRpcMessage QJsonRpcMessage::fromObject(const QJsonObject &object)
{
    Type type = Invalid;
    if (object.contains(kMethod)) {
        if (object.value(kMethod).isString())
            type = object.contains(kId) ? Request : Notification;
    } else if (object.contains(kError)) {
        const QJsonValue error = object.value(kError);
        // The code must be a number, because errorCode() would turn text into 0.
        if (error.isObject() && error.toObject().value(kCode).isDouble())
            type = Error;
    } else if (object.contains(kResult)) {
        type = Response;
    }
    // An invalid message drops its object, so all invalid messages compare equal to a
    // default-constructed one.
    return QJsonRpcMessage(type, type == Invalid ? QJsonObject() : object);
}

QJsonRpcMessage QJsonRpcMessage::fromJson(const QByteArray &json)
{
    // Outside text: an object that repeats a key never reaches Qt's parser, where it would leak.
    const QJsonDocument document = JsonGuard::parse(json);
    if (!document.isObject())
        return QJsonRpcMessage();
    return fromObject(document.object());
}

int QJsonRpcMessage::errorCode() const
{
    // Gives 0 when there is no error object, and also for a code that is not a whole number, such
    // as 1.5.
    return m_object.value(kError).toObject().value(kCode).toInt();
}

QString QJsonRpcMessage::errorMessage() const
{
    return m_object.value(kError).toObject().value(kMessage).toString();
}

QJsonValue QJsonRpcMessage::errorData() const
{
    return m_object.value(kError).toObject().value(kData);
}

QByteArray QJsonRpcMessage::toJson(bool indented) const
{
    return QJsonDocument(m_object).toJson(indented ? QJsonDocument::Indented : QJsonDocument::Compact);
}

QDebug operator<<(QDebug debug, const QJsonRpcMessage &message)
{
    QDebugStateSaver saver(debug);
    // The compact form keeps the message on one line, and constData() prints it without the quotes
    // and escapes QDebug adds to a QByteArray.
    debug.nospace() << "QJsonRpcMessage(" << message.type() << ", " << message.toJson(false).constData()
                    << ')';
    return debug;
}
