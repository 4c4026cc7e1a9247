#pragma once

class RpcDispatcher;
class ServerCore;

// Device-side calls: calibration parameters and results, device statistics, and sharing a
// picture or PDF under a short link.
class DeviceMethods
{
public:
    static void registerWith(RpcDispatcher &dispatcher, ServerCore &core);
};
