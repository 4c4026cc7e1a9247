#pragma once

// Reference tables whose texts are translated when they are built subscribe here; every
// language switch rebuilds them in rank order (the scan-kind model first, the dosha table last).
// Subsystems above the foundation register from their own start-up code, so this library never
// depends on them. Thread-safe registration; rebuild() runs on the GUI thread.

#include <QString>

#include <functional>
#include <initializer_list>

class TranslatedTables
{
public:
    enum Rank : int
    {
        ExpTypesModel = 100,
        ChakraInformation = 200,
        AnalysisZonesList = 300,
        FingerPropertyList = 400,
        DoshaInformation = 500,
        Other = 1000,
    };

    // Registering a rank again replaces its rebuild function.
    static void add(int rank, std::function<void()> rebuild);
    static void remove(int rank);
    static bool contains(int rank);
    // Runs every registered rebuild, lowest rank first.
    static void rebuild();
    // Runs the rebuilds of the given ranks only (those registered), lowest rank first.
    static void rebuild(std::initializer_list<int> ranks);
};
