/*
 * Converts glow sums to energy and rates a sector's area against the ring a test object would
 * cover there. That ring is built around the record's ellipse, so the axes must be set first.
 */
#include "tcalibrationdata.h"

#include "calcparams.h"
#include "geometry.h"
#include "imagelimits.h"

#include <cmath>

namespace {
constexpr double kHalfDegree = 0.008726646259971648;
} // namespace

double TCalibrationData::calcEnergy(double intensity) const
{
    const double e = intensity * 4 / 1000000;
    // A positive multiplier takes precedence over the mean intensity: 1000000 gives e = 4, and a
    // multiplier of 2 makes it 8.
    if (EnergyMultiplier > 0)
        return e * EnergyMultiplier;
    if (MidIntensity > 0)
        return e * 130 / MidIntensity;
    return e;
}

void TCalibrationData::computeEnergyOnFinger(CalcParams &record) const
{
    record.Energy = calcEnergy(record.Intensity);
}

double TCalibrationData::getTestObjectCorrectedSectorArea(const CalcParams &record,
                                                          const Sector &sector) const
{
    const double g = getDeviceType() >= 2 ? TestObjectArea * 0.9 * 4 : 43200.0;
    const double s = record.AxisA + record.AxisB;
    // g is four times the ring area, so h is the positive root of pi * h * (s + h) = g / 4; two
    // axes of 100 with g = 43200 give about 15.9.
    const double h = (std::sqrt(g / M_PI + s * s) - s) * 0.5;
    return computeEllipseSectorArea(record.AxisA + h, record.AxisB + h, sector.StartAngle, sector.EndAngle,
                                    kHalfDegree)
        - computeEllipseSectorArea(record.AxisA, record.AxisB, sector.StartAngle, sector.EndAngle,
                                   kHalfDegree);
}

void TCalibrationData::computeEnergyInSector(const CalcParams &record, Sector &sector, double limit) const
{
    const double bound = std::fabs(limit);
    if (sector.Area < 1) {
        sector.Energy = -bound;
        return;
    }
    const double ring = getTestObjectCorrectedSectorArea(record, sector);
    if (!(ring > 0)) {
        sector.Energy = bound;
        return;
    }
    // An area equal to the ring gives 0, twice the ring gives 3.
    double energy = sector.Area / ring * 3 - 3;
    if (energy > bound)
        energy = bound;
    if (energy < -bound)
        energy = -bound;
    sector.Energy = energy;

    const double start = normalizeAngle(sector.StartAngle);
    double end = normalizeAngle(sector.EndAngle);
    // Lets a sector cross zero: 315 to 45 degrees spans 90, so EnergyI scales its glow by 4.
    if (end < start)
        end += kTwoPi;
    const double span = end - start;
    if (!(span > 1e-5)) {
        sector.EnergyI = 0.0;
        sector.EnergyAbs = 0.0;
        return;
    }
    sector.EnergyAbs = calcEnergy(sector.Intencity);
    sector.EnergyI = calcEnergy(sector.Intencity * kTwoPi / span);
}
