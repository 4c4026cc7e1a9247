#include "diagramcalc.h"

#include "calcparams.h"
#include "cfastini.h"
#include "fingernumbers.h"
#include "tcalibrationdata.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace {
using namespace FingerNumbers;

const Sector &sectorAt(CalcParams **fingers, int finger, int number)
{
    if (finger < 0 || finger > 9 || !fingers[finger] || number < 1)
        throw std::out_of_range("diagram row outside the finger tables");
    return fingers[finger]->sectors.sectors().at(std::size_t(number - 1));
}
} // namespace

const int diagramSectors[50][4] = {
    { R5, 6, -1, 0 }, { R3, 7, -1, 0 }, { R1, 3, -1, 0 }, { R1, 4, -1, 0 }, { R3, 6, -1, 0 },
    { R2, 9, -1, 0 }, { R2, 8, -1, 0 }, { R2, 7, -1, 0 }, { R2, 6, -1, 0 }, { R5, 1, -1, 0 },
    { R3, 4, -1, 0 }, { R3, 5, R5, 4 }, { R2, 1, -1, 0 }, { R2, 2, -1, 0 }, { R2, 3, -1, 0 },
    { R2, 4, -1, 0 }, { R4, 5, -1, 0 }, { R4, 7, -1, 0 }, { R3, 2, -1, 0 }, { R4, 2, -1, 0 },
    { R4, 9, -1, 0 }, { R4, 1, -1, 0 }, { R4, 8, -1, 0 }, { R4, 6, -1, 0 }, { R5, 3, -1, 0 },

    { L5, 6, -1, 0 }, { L3, 7, -1, 0 }, { L1, 5, -1, 0 }, { L1, 4, -1, 0 }, { L3, 1, -1, 0 },
    { L2, 9, -1, 0 }, { L2, 1, -1, 0 }, { L2, 2, -1, 0 }, { L2, 3, -1, 0 }, { L3, 3, -1, 0 },
    { L5, 5, -1, 0 }, { L3, 2, L5, 2 }, { L2, 8, -1, 0 }, { L2, 7, -1, 0 }, { L2, 6, -1, 0 },
    { L2, 5, -1, 0 }, { L4, 4, -1, 0 }, { L4, 2, -1, 0 }, { L3, 5, -1, 0 }, { L4, 7, -1, 0 },
    { L4, 9, -1, 0 }, { L4, 8, -1, 0 }, { L4, 1, -1, 0 }, { L4, 3, -1, 0 }, { L5, 3, -1, 0 },
};

double getDiagramValue(CalcParams **fingers, const int *row, bool useEnergyI)
{
    const Sector &first = sectorAt(fingers, row[0], row[1]);
    const double a = useEnergyI ? first.EnergyI : first.Energy;
    if (row[2] == -1)
        return a;
    const Sector &second = sectorAt(fingers, row[2], row[3]);
    const double b = useEnergyI ? second.EnergyI : second.Energy;
    return (a + b) / 2;
}

void addDiagramSector(const CFastINI *ini, CalcParams **fingers, const int *row, int index)
{
    const Sector &first = sectorAt(fingers, row[0], row[1]);
    char key[32];
    std::snprintf(key, sizeof key, "Name%d", index);
    ini->write(key, first.Name, true);
    if (std::strcmp(first.Name, first.NameW) != 0) {
        std::snprintf(key, sizeof key, "NameW%d", index);
        ini->write(key, first.NameW, true);
    }
    const double value = getDiagramValue(fingers, row, false);
    const double valueI = getDiagramValue(fingers, row, true);
    std::snprintf(key, sizeof key, "Value%d", index);
    ini->write(key, value);
    std::snprintf(key, sizeof key, "ValueI%d", index);
    ini->write(key, valueI);
    std::snprintf(key, sizeof key, "Finger%d", index);
    ini->write(key, row[0]);
    std::snprintf(key, sizeof key, "Sector%d", index);
    ini->write(key, row[1] - 1);
}

double getDiagramSum(CalcParams **fingers, bool useEnergyI)
{
    double sum = 0;
    for (int j = 0; j < 25; ++j) {
        sum += getDiagramValue(fingers, diagramSectors[j], useEnergyI);
        sum += getDiagramValue(fingers, diagramSectors[25 + j], useEnergyI);
    }
    return sum;
}

double calcHSParam(CalcParams **fingers, const TCalibrationData &calibration)
{
    const double e = getDiagramSum(fingers, false);
    double i = getDiagramSum(fingers, true);
    if (calibration.getDeviceType() < 2)
        i = i / 3;
    else
        i = i * 0.25;
    return std::clamp(e + i, 0.0, 100.0);
}

void makeDiagram(CalcParams **fingers, const TCalibrationData &calibration, const QString &path)
{
    CFastINI ini(path, false);
    ini.beginSection("right");
    ini.write("count", 25);
    for (int j = 0; j < 25; ++j)
        addDiagramSector(&ini, fingers, diagramSectors[j], j);
    ini.beginSection("left");
    ini.write("count", 25);
    for (int j = 0; j < 25; ++j)
        addDiagramSector(&ini, fingers, diagramSectors[25 + j], j);
    ini.beginSection("common");
    ini.write("hs", calcHSParam(fingers, calibration));
}
