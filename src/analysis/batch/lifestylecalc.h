#pragma once

// Lifestyle sphere indices (for both organ table variants) and enneagram type figures of a full scan,
// derived from the organ, balance and chakra results of the other batch steps. Organ rows outside the
// table count as zero scores; missing sides (-1,000,000) are left out of the side means.

#include "chakracalc.h"
#include "organcalc.h"

#include <QString>
#include <array>
#include <vector>

struct CalcParams;
class TCalibrationData;

struct LifeStyleValues
{
    double physical = 0;
    double nutrition = 0;
    double sleeping = 0;
    double hormonal = 0;
    double environment = 0;
    double psychology = 0;
};

// Scores 0-100 of plain numbers.
double energyScore(double value);
double balanceScore(double disbalance);
double noiseScore(double innerNoiseAreaPercent);
double lowPairMean(std::vector<double> values);

double calcEp(const std::vector<NOrgan> &organs, unsigned long row);
double calcBp(const std::vector<NOrgan> &organs, unsigned long row);
double calcOrgansSphere(const std::vector<NOrgan> &organs, const std::vector<unsigned long> &rows);
double calcInnerNoise(CalcParams **records, unsigned long finger);
double calcOrgansEnergy(const std::vector<NOrgan> &organs, const std::vector<unsigned long> &rows, bool left);
double calcNutrition(const std::vector<NOrgan> &organs);
double calcEnvironment(CalcParams **records, const std::vector<NOrgan> &organs);
double calcPsychology(CalcParams **records, const std::array<ChakraData, 7> &chakras,
                      const std::vector<NOrgan> &organs, const BalanceParams &balance,
                      const TCalibrationData &calibration);
LifeStyleValues calcLifeStyle(CalcParams **records, const std::array<ChakraData, 7> &chakras,
                              const std::vector<NOrgan> &organs, const BalanceParams &balance,
                              const TCalibrationData &calibration, bool female);
void makeLifeStyle(CalcParams **records, const std::array<ChakraData, 7> &chakras,
                   const std::vector<NOrgan> &organs, const std::vector<NOrgan> &organsW,
                   const BalanceParams &balance, const BalanceParams &balanceW,
                   const TCalibrationData &calibration, const QString &path);
void makeEnneagram(const std::array<ChakraData, 7> &chakras, const QString &path);
