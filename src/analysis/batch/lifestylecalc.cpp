#include "lifestylecalc.h"

#include "calcparams.h"
#include "cfastini.h"
#include "geometry.h"
#include "statistics.h"
#include "tcalibrationdata.h"

#include <algorithm>
#include <cmath>

namespace {

// Values of -90,000 or less mark a missing side here.
constexpr double kSideLimit = -90000.0;

double jointScore(const NOrgan &organ)
{
    return vecLengthNorm(energyScore(organ.value), balanceScore(organ.disbalance));
}

} // namespace

double energyScore(double value)
{
    const double s = std::clamp(value * 10, 0.0, 100.0);
    return s <= 50 ? 2 * s : 200 - 2 * s;
}

double balanceScore(double disbalance)
{
    const double x = 100 - disbalance;
    if (x < 60)
        return x / 1.2;
    if (x < 80)
        return x / 1.1;
    return x;
}

double noiseScore(double p)
{
    if (p < 40)
        return 100;
    return std::clamp(100 - 2 * (p - 40), 0.0, 100.0);
}

double lowPairMean(std::vector<double> values)
{
    if (values.empty())
        return 0;
    if (values.size() == 1)
        return values.front();
    std::sort(values.begin(), values.end());
    return (values[0] + values[1]) / 2;
}

double calcEp(const std::vector<NOrgan> &organs, unsigned long row)
{
    return row < organs.size() ? energyScore(organs[row].value) : 0;
}

double calcBp(const std::vector<NOrgan> &organs, unsigned long row)
{
    return row < organs.size() ? balanceScore(organs[row].disbalance) : 0;
}

double calcOrgansSphere(const std::vector<NOrgan> &organs, const std::vector<unsigned long> &rows)
{
    std::vector<double> scores;
    for (unsigned long row : rows)
        scores.push_back(row < organs.size() ? jointScore(organs[row]) : vecLengthNorm(0, 0));
    return lowPairMean(scores);
}

double calcInnerNoise(CalcParams **records, unsigned long finger)
{
    if (finger > 9 || !records[finger])
        return 0;
    return noiseScore(records[finger]->InnerNoiseAreaPercent);
}

double calcOrgansEnergy(const std::vector<NOrgan> &organs, const std::vector<unsigned long> &rows, bool left)
{
    double sum = 0;
    int count = 0;
    for (unsigned long row : rows) {
        if (row >= organs.size())
            continue;
        const double v = left ? organs[row].leftValue : organs[row].rightValue;
        if (v > kSideLimit) {
            sum += v;
            ++count;
        }
    }
    return count > 0 ? sum / count : 0;
}

double calcNutrition(const std::vector<NOrgan> &organs)
{
    const std::vector<unsigned long> digestive { 2, 3, 4, 5, 6, 7, 8, 9, 10, 26, 40 };
    const double l = calcOrgansEnergy(organs, digestive, true);
    const double r = calcOrgansEnergy(organs, digestive, false);
    const double a = calcOrgansEnergy(organs, { 2, 3, 4, 10, 40 }, true);
    const double b = calcOrgansEnergy(organs, { 5, 6, 8, 9, 26 }, false);
    const double c = balanceScore(getPercentDiff(a, b, true));
    std::vector<double> list { vecLengthNorm(energyScore((l + r) / 2), c) };
    for (unsigned long row : { 11ul, 12ul, 13ul, 23ul }) {
        if (row >= organs.size())
            continue;
        list.push_back(row == 13 ? energyScore(organs[row].value) : jointScore(organs[row]));
    }
    return lowPairMean(list);
}

double calcEnvironment(CalcParams **records, const std::vector<NOrgan> &organs)
{
    const double t = organs.size() >= 26 ? jointScore(organs[25]) : 0;
    const double z = (calcInnerNoise(records, 2) + calcInnerNoise(records, 3) + calcInnerNoise(records, 7)
                      + calcInnerNoise(records, 8))
        / 4;
    return vecLengthNorm(t, z);
}

double calcPsychology(CalcParams **records, const std::array<ChakraData, 7> &chakras,
                      const std::vector<NOrgan> &organs, const BalanceParams &balance,
                      const TCalibrationData &calibration)
{
    double align = 0;
    for (const ChakraData &c : chakras)
        align += c.align;
    align /= 7;
    const double balanceEntry = 100 - 4 * std::min(std::fabs(balance.leftRightBalance), 15.0);
    const double s = std::clamp(calcStress(records, 10, calibration) * 10, 0.0, 100.0);
    const double stressEntry = 100 - std::fabs(s - 25) / 0.75;
    const double adrenals = organs.size() >= 17 ? jointScore(organs[16]) : 0;
    return lowPairMean({ align, balanceEntry, stressEntry, adrenals });
}

LifeStyleValues calcLifeStyle(CalcParams **records, const std::array<ChakraData, 7> &chakras,
                              const std::vector<NOrgan> &organs, const BalanceParams &balance,
                              const TCalibrationData &calibration, bool female)
{
    LifeStyleValues v;
    v.physical = calcOrgansSphere(organs, { 19, 20, 21, 32 });
    v.nutrition = calcNutrition(organs);
    v.sleeping = calcOrgansSphere(organs, { 29, 31, 39, 41, 0 });
    v.hormonal = female ? calcOrgansSphere(organs, { 22 }) : calcOrgansSphere(organs, { 22, 42 });
    v.environment = calcEnvironment(records, organs);
    v.psychology = calcPsychology(records, chakras, organs, balance, calibration);
    return v;
}

void makeLifeStyle(CalcParams **records, const std::array<ChakraData, 7> &chakras,
                   const std::vector<NOrgan> &organs, const std::vector<NOrgan> &organsW,
                   const BalanceParams &balance, const BalanceParams &balanceW,
                   const TCalibrationData &calibration, const QString &path)
{
    const LifeStyleValues m = calcLifeStyle(records, chakras, organs, balance, calibration, false);
    const LifeStyleValues w = calcLifeStyle(records, chakras, organsW, balanceW, calibration, true);
    CFastINI ini(path, false);
    ini.beginSection("common");
    ini.write("physical", m.physical);
    ini.write("nutrition", m.nutrition);
    ini.write("sleeping", m.sleeping);
    ini.write("hormonal", m.hormonal);
    ini.write("environment", m.environment);
    ini.write("psychology", m.psychology);
    ini.write("physicalW", w.physical);
    ini.write("nutritionW", w.nutrition);
    ini.write("sleepingW", w.sleeping);
    ini.write("hormonalW", w.hormonal);
    ini.write("environmentW", w.environment);
    ini.write("psychologyW", w.psychology);
}

void makeEnneagram(const std::array<ChakraData, 7> &chakras, const QString &path)
{
    auto f = [&chakras](int k) {
        const ChakraData &c = chakras[std::size_t(k)];
        return std::min(c.value * c.align / 100, 8.0) * 12.5;
    };
    CFastINI ini(path, false);
    ini.beginSection("common");
    ini.write("reformer", f(0));
    ini.write("helper", f(1));
    ini.write("archiever", f(2));
    ini.write("individualist", f(3));
    ini.write("investigator", f(4));
    ini.write("loyalist", f(0));
    ini.write("enthusiast", f(5));
    ini.write("chalennger", f(2));
    ini.write("peacemaker", f(6));
}
