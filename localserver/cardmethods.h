#pragma once

#include <QJsonObject>
#include <QVector>

class RpcCall;
class RpcDispatcher;
class ServerCore;

// The person cards: list with paging, filters and the letter bar, find, add, edit, delete.
class CardMethods
{
public:
    explicit CardMethods(ServerCore &core);
    void registerWith(RpcDispatcher &dispatcher);

private:
    QVector<QJsonObject> loadCards(qint64 account);
    QJsonObject getCards(RpcCall &call);
    QJsonObject getCard(RpcCall &call);
    QJsonObject findCard(RpcCall &call);
    int addCard(RpcCall &call);
    int editCard(RpcCall &call);
    int deleteCard(RpcCall &call);

    ServerCore &m_core;
};
