#pragma once

#include <QJsonObject>
#include <QVector>

class RpcCall;
class RpcDispatcher;
class ServerCore;

// The scan lists (a card's scans, recent, received), values of data paths, and the edits of
// listed scans: comments and data, fields, delete, move, send to another account.
class ExpListMethods
{
public:
    explicit ExpListMethods(ServerCore &core);
    void registerWith(RpcDispatcher &dispatcher);

private:
    enum class Scope
    {
        Card,
        Recent,
        Received
    };
    QVector<QJsonObject> loadScans(qint64 account);
    QJsonObject list(RpcCall &call, Scope scope);
    QJsonObject getParams(RpcCall &call);
    int editExp(RpcCall &call);
    int editExpFields(RpcCall &call);
    int deleteExp(RpcCall &call);
    int moveExp(RpcCall &call);
    int sendExp(RpcCall &call);

    ServerCore &m_core;
};
