#pragma once

#include <QString>

class RpcDispatcher;
class ServerCore;

// "user_getInfo": the account data, its option table and the cache versions.
class UserMethods
{
public:
    static void registerWith(RpcDispatcher &dispatcher, ServerCore &core);
    // True when a dotted version is below the minimum (an empty minimum admits everything).
    static bool isOlder(const QString &version, const QString &minimum);
};
