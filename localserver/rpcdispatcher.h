#pragma once

#include "rpccall.h"

#include <QByteArray>
#include <QHash>
#include <QJsonValue>
#include <QStringList>

#include <functional>

class ServerCore;

// JSON-RPC 2.0 over one HTTP body: parses the message, checks the login data, runs the method
// and answers in the method's result convention. Protocol faults become error responses with
// the request's id; nothing a client sends can throw past this class.
class RpcDispatcher
{
public:
    enum class Convention
    {
        Object,
        Number
    };
    using Handler = std::function<QJsonValue(RpcCall &)>;

    struct Outcome
    {
        QByteArray body;
        QString method;
        int httpStatus = 200;
        bool drop = false;
        int delayMs = 0;
    };

    explicit RpcDispatcher(ServerCore &core);

    void add(const QString &method, Convention convention, Handler handler);
    bool hasMethod(const QString &method) const { return m_methods.contains(method); }
    // The names of every method, sorted.
    QStringList methods() const;

    Outcome handle(const QByteArray &body);

    static QByteArray errorResponse(const QJsonValue &id, int code, const QString &message);

private:
    struct Method
    {
        Convention convention;
        Handler handler;
    };

    static QJsonValue refusal(Convention convention, int code);

    ServerCore &m_core;
    QHash<QString, Method> m_methods;
};
