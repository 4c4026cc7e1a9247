#pragma once

// The fixed order in which process-wide services are released at shutdown. A service registers
// its release function once it exists (usually from its constructor, through
// Singleton<T>::registerRelease); the engine releases the ranks in ascending order, the log last.
// Registering the same rank again replaces the earlier entry; releasing removes the entry, so a
// rank is released at most once per registration. Thread-safe.

#include <functional>

class ServiceRegistry
{
public:
    enum Rank : int
    {
        ThemeManager = 100,
        // The engine writes its "Exit from" line between these two groups.
        ExitLine = 200,
        Compare = 300,
        DeviceController = 400,
        ContentSourceManager = 500,
        NetworkManager = 600,
        UserData = 700,
        AppConfig = 800,
        IconSource = 900,
        ExpTypesModel = 1000,
        ChakraInformation = 1100,
        AnalysisZonesList = 1200,
        FingerPropertyList = 1300,
        ExperimentPropertyCache = 1400,
        DoshaInformation = 1500,
        DebugLogger = 10000,
    };

    static void add(Rank rank, std::function<void()> release);
    static bool contains(Rank rank);
    // Releases every registered rank r with from <= r < to, in ascending order.
    static void releaseRange(int from, int to);
    static void releaseAll();
};
