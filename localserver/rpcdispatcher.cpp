#include "rpcdispatcher.h"

#include "jsonguard.h"
#include "servercore.h"
#include "sqlstatement.h"

#include <QDebug>
#include <QJsonDocument>

#include <exception>
#include <optional>

namespace {

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

RpcDispatcher::RpcDispatcher(ServerCore &core)
    : m_core(core)
{
}

void RpcDispatcher::add(const QString &method, Convention convention, Handler handler)
{
    m_methods.insert(method, Method { convention, std::move(handler) });
}

QStringList RpcDispatcher::methods() const
{
    QStringList names = m_methods.keys();
    names.sort();
    return names;
}

QByteArray RpcDispatcher::errorResponse(const QJsonValue &id, int code, const QString &message)
{
    return compact(
        { { QStringLiteral("jsonrpc"), QStringLiteral("2.0") },
          { QStringLiteral("id"), id },
          { QStringLiteral("error"),
            QJsonObject { { QStringLiteral("code"), code }, { QStringLiteral("message"), message } } } });
}

QJsonValue RpcDispatcher::refusal(Convention convention, int code)
{
    if (convention == Convention::Number)
        return code;
    return QJsonObject { { QStringLiteral("errorcode"), code } };
}

RpcDispatcher::Outcome RpcDispatcher::handle(const QByteArray &body)
{
    Outcome outcome;
    // Refused before Qt's parser sees it: an object that repeats a key would leak there.
    const QJsonDocument doc = JsonGuard::parse(body);
    if (!doc.isObject()) {
        outcome.body = errorResponse(QJsonValue::Null, -32700, QStringLiteral("Parse error"));
        return outcome;
    }
    const QJsonObject request = doc.object();
    const QJsonValue id = request.value(QStringLiteral("id"));
    const QJsonValue methodValue = request.value(QStringLiteral("method"));
    if (!methodValue.isString() || (!id.isDouble() && !id.isString() && !id.isNull())) {
        outcome.body = errorResponse(id.isUndefined() ? QJsonValue(QJsonValue::Null) : id, -32600,
                                     QStringLiteral("Invalid Request"));
        return outcome;
    }
    outcome.method = methodValue.toString();
    const auto it = m_methods.constFind(outcome.method);
    if (it == m_methods.constEnd()) {
        outcome.body = errorResponse(id, -32601, QStringLiteral("Method not found"));
        return outcome;
    }
    const QJsonValue paramsValue = request.value(QStringLiteral("params"));
    if (!paramsValue.isObject()) {
        outcome.body = errorResponse(id, -32602, QStringLiteral("Invalid params: named parameters expected"));
        return outcome;
    }
    const QJsonObject params = paramsValue.toObject();
    m_core.requests().record(outcome.method, params);

    const Fault fault = m_core.faults().faultFor(outcome.method);
    outcome.delayMs = fault.delayMs;
    outcome.drop = fault.drop;
    if (fault.httpStatus)
        outcome.httpStatus = *fault.httpStatus;
    if (fault.rpcError) {
        outcome.body = errorResponse(id, *fault.rpcError, QStringLiteral("Injected fault"));
        return outcome;
    }

    QJsonValue result;
    const QJsonValue loginData = params.value(QStringLiteral("logindata"));
    const AuthResult auth
        = loginData.isString() ? m_core.accounts().authenticate(loginData.toString()) : AuthResult {};
    if (fault.rawResult) {
        result = *fault.rawResult;
    } else if (fault.result) {
        result = refusal(it->convention, *fault.result);
    } else if (auth.code == AuthResult::CheckFailed) {
        // The server failed, not the caller: a refusal code here would tell the program its
        // password is wrong. The program shows this as a connection problem and keeps its data.
        outcome.body
            = errorResponse(id, -32603, QStringLiteral("Internal error: the login could not be checked"));
        return outcome;
    } else if (auth.code != 0) {
        result = refusal(it->convention, auth.code);
    } else {
        const int failedReads = SqlStatement::failedReads();
        const int storedWrites = SqlStatement::storedWrites();
        std::optional<RpcError> error;
        try {
            RpcCall call(params, auth);
            result = it->handler(call);
        } catch (const RpcError &thrown) {
            error = thrown;
        } catch (const RpcRefusal &refused) {
            result = refusal(it->convention, refused.code);
        } catch (const std::exception &e) {
            qWarning() << "request failed:" << outcome.method << e.what();
            outcome.body = errorResponse(id, -32603, QStringLiteral("Internal error"));
            return outcome;
        }
        // A read of the store that ended in an error (a damaged page, a failing disk) left the
        // method with part of what it read: a list cut short, a row taken for one not there. What
        // it answered rests on that, so the answer is the store's failure. Only where nothing it
        // wrote stands: the client takes that answer for none and sends the request again, which
        // would do twice what stands; a transaction whose read failed commits nothing.
        if (SqlStatement::failedReads() != failedReads && SqlStatement::storedWrites() == storedWrites)
            error = RpcError { -32603, QStringLiteral("Internal error: the store could not be read") };
        if (error) {
            outcome.body = errorResponse(id, error->code, error->message);
            return outcome;
        }
    }
    outcome.body = compact({ { QStringLiteral("jsonrpc"), QStringLiteral("2.0") },
                             { QStringLiteral("id"), id },
                             { QStringLiteral("result"), result } });
    return outcome;
}
