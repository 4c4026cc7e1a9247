#pragma once

// Organ and system energies of a full scan, computed from the sector energies (EnergyI) of the ten finger
// records, and the organ file that holds them for both table variants. A (finger, sector) pair or organ
// row outside the tables throws std::out_of_range; what was computed or written before stays.

#include "organtables.h"

#include <QString>
#include <cstdint>
#include <vector>

class CFastINI;
struct CalcParams;

constexpr double kMissingSide = -1000000.0;
// A side value counts as present above this.
constexpr double kMissingSideLimit = -900000.0;

struct BalanceParams
{
    double leftBalanceEnergyDomination = 0;
    double rightBalanceEnergyDomination = 0;
    int32_t leftDisbalanceOrgansCount = 0;
    int32_t rightDisbalanceOrgansCount = 0;
    double leftRightBalance = 0;
    double resilienceK = 0;
};

void calcOrgans(CalcParams **fingers, std::vector<NOrgan> &organs, BalanceParams &balance);
void calcSystems(std::vector<NSystem> &groups, const std::vector<NOrgan> &organs, double &midDisbalance);
void writeOrgans(const CFastINI &ini, const std::vector<NOrgan> &organs, const BalanceParams &balance,
                 const char *section);
void writeSystems(const CFastINI &ini, const std::vector<NSystem> &groups, double midDisbalance,
                  const char *section);
void calcAndWriteDoshas(const CFastINI &ini, std::vector<NSystem> &doshas);
void writeTeethAddInfo(const CFastINI &ini, bool female);
void makeOrgansAndSystems(CalcParams **fingers, const QString &path, std::vector<NOrgan> &organs,
                          std::vector<NOrgan> &organsW, BalanceParams &balance, BalanceParams &balanceW);
