#pragma once

// The organ diagram of a full scan (25 zones per side, each one finger sector or the mean of two) and
// the energy reserve figure "hs". A table row naming a sector the finger does not have throws
// std::out_of_range.

#include <QString>

class CFastINI;
struct CalcParams;
class TCalibrationData;

// {finger, sector, second finger, second sector}; sector numbers count from 1, second finger -1: none.
// Rows 0-24 right side, 25-49 left side.
extern const int diagramSectors[50][4];

double getDiagramValue(CalcParams **fingers, const int *row, bool useEnergyI);
void addDiagramSector(const CFastINI *ini, CalcParams **fingers, const int *row, int index);
double getDiagramSum(CalcParams **fingers, bool useEnergyI);
double calcHSParam(CalcParams **fingers, const TCalibrationData &calibration);
void makeDiagram(CalcParams **fingers, const TCalibrationData &calibration, const QString &path);
