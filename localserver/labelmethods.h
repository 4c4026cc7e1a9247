#pragma once

class RpcCall;
class RpcDispatcher;
class ServerCore;

// The two label families (cards: "isexp" false, scans: true): list, add, edit, delete.
class LabelMethods
{
public:
    static void registerWith(RpcDispatcher &dispatcher, ServerCore &core);
};
