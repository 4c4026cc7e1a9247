#pragma once

#include "accountstore.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <stdexcept>

inline qint64 jsonInt(const QJsonValue &value)
{
    return qint64(value.toDouble());
}

// A protocol fault: answered as a JSON-RPC error response.
struct RpcError
{
    int code;
    QString message;
};

// A business refusal: answered in the method's own convention, as "errorcode" or a bare number.
struct RpcRefusal
{
    int code;
};

// One authenticated call: its named parameters with typed, checked access.
class RpcCall
{
public:
    RpcCall(const QJsonObject &params, const AuthResult &auth)
        : m_params(params)
        , m_auth(auth)
    {
    }

    qint64 account() const { return m_auth.accountId; }
    const QString &login() const { return m_auth.login; }
    const QJsonObject &params() const { return m_params; }

    bool has(const QString &key) const { return m_params.contains(key); }
    // Missing or ill-typed required parameters throw RpcError -32602.
    qint64 integer(const QString &key) const;
    qint64 integer(const QString &key, qint64 fallback) const;
    double real(const QString &key) const;
    QString text(const QString &key) const;
    QString text(const QString &key, const QString &fallback) const;
    bool boolean(const QString &key) const;
    QJsonObject object(const QString &key) const;

    static qint64 toInteger(const QJsonValue &value, const QString &key);
    static QString toText(const QJsonValue &value, const QString &key);

private:
    const QJsonObject &m_params;
    const AuthResult &m_auth;
};
