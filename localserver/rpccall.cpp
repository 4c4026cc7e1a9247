/*
 * Reads typed values from a call's JSON parameters and throws an RpcError naming the key when a
 * value does not have the wanted type. Callers therefore need no error checks of their own after
 * each read.
 */
#include "rpccall.h"

#include "jsoninteger.h"

#include <cmath>

namespace {

// JSON-RPC 2.0 reserves -32602 for invalid parameters.
RpcError badParam(const QString &key)
{
    return RpcError { -32602, QStringLiteral("Invalid params: %1").arg(key) };
}

} // namespace

qint64 RpcCall::toInteger(const QJsonValue &value, const QString &key)
{
    qint64 v = 0;
    if (!jsonInteger(value, &v))
        throw badParam(key);
    return v;
}

QString RpcCall::toText(const QJsonValue &value, const QString &key)
{
    if (!value.isString())
        throw badParam(key);
    return value.toString();
}

qint64 RpcCall::integer(const QString &key) const
{
    return toInteger(m_params.value(key), key);
}

qint64 RpcCall::integer(const QString &key, qint64 fallback) const
{
    const QJsonValue v = m_params.value(key);
    // The fallback stands in for an absent or null value only; a present value of the wrong type
    // still throws.
    return v.isUndefined() || v.isNull() ? fallback : toInteger(v, key);
}

double RpcCall::real(const QString &key) const
{
    const QJsonValue v = m_params.value(key);
    // A number in quotes, such as "1.5", is refused rather than parsed.
    if (!v.isDouble() || !std::isfinite(v.toDouble()))
        throw badParam(key);
    return v.toDouble();
}

QString RpcCall::text(const QString &key) const
{
    return toText(m_params.value(key), key);
}

QString RpcCall::text(const QString &key, const QString &fallback) const
{
    const QJsonValue v = m_params.value(key);
    return v.isUndefined() || v.isNull() ? fallback : toText(v, key);
}

bool RpcCall::boolean(const QString &key) const
{
    const QJsonValue v = m_params.value(key);
    if (v.isBool())
        return v.toBool();
    // Integers are accepted as well: 0 is false, and another such as 2 is true.
    return toInteger(v, key) != 0;
}

QJsonObject RpcCall::object(const QString &key) const
{
    const QJsonValue v = m_params.value(key);
    if (!v.isObject())
        throw badParam(key);
    return v.toObject();
}
