#pragma once

// A JSON-RPC 2.0 message: request, notification, response or error response, kept as its JSON
// object. Only what the account server client needs; values are copied, never shared with the
// sender. Request ids come from one process-wide atomic counter, so every request of the process
// has its own id.

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMetaType>
#include <QString>

class QJsonRpcMessage
{
public:
    enum Type
    {
        Invalid,
        Request,
        Notification,
        Response,
        Error
    };

    QJsonRpcMessage() = default;

    static QJsonRpcMessage createRequest(const QString &method, const QJsonObject &namedParameters);
    static QJsonRpcMessage createRequest(const QString &method, const QJsonArray &positionalParameters);
    static QJsonRpcMessage createNotification(const QString &method, const QJsonObject &namedParameters);
    // The answers to this message; they carry its id.
    QJsonRpcMessage createResponse(const QJsonValue &result) const;
    QJsonRpcMessage createErrorResponse(int code, const QString &message,
                                        const QJsonValue &data = QJsonValue()) const;

    // Reads a parsed object; anything that is not one of the four kinds gives an invalid message.
    static QJsonRpcMessage fromObject(const QJsonObject &object);
    // Parses JSON text; text that is not a JSON object gives an invalid message.
    static QJsonRpcMessage fromJson(const QByteArray &json);

    Type type() const { return m_type; }
    bool isValid() const { return m_type != Invalid; }
    QJsonValue id() const { return m_object.value(QStringLiteral("id")); }
    QString method() const { return m_object.value(QStringLiteral("method")).toString(); }
    QJsonValue params() const { return m_object.value(QStringLiteral("params")); }
    QJsonValue result() const { return m_object.value(QStringLiteral("result")); }
    int errorCode() const;
    QString errorMessage() const;
    QJsonValue errorData() const;

    QJsonObject toObject() const { return m_object; }
    QByteArray toJson(bool indented = true) const;

    bool operator==(const QJsonRpcMessage &other) const
    {
        return m_type == other.m_type && m_object == other.m_object;
    }
    bool operator!=(const QJsonRpcMessage &other) const { return !(*this == other); }

private:
    QJsonRpcMessage(Type type, const QJsonObject &object);
    static QJsonRpcMessage createRequestWith(const QString &method, const QJsonValue &params);

    Type m_type = Invalid;
    QJsonObject m_object;
};

QDebug operator<<(QDebug debug, const QJsonRpcMessage &message);

Q_DECLARE_METATYPE(QJsonRpcMessage)
