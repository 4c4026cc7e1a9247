/*
 * Averages sixteen sector energies into four quarters, compares opposite quarters against
 * percentage limits and derives the charge control value.
 */
#include "qccheck.h"

#include "geometry.h"
#include "tsectorset.h"

#include <cmath>

bool QcCheck::sectorMeans(const TSectorSet &sectors, SectorMeans &means)
{
    if (sectors.count() != 16)
        return false;
    const auto e = [&sectors](int i) { return double(sectors[size_t(i)].EnergyI); };
    // The top quarter spans the end of the index range: sectors 14 and 15 join 0 and 1.
    means.top = (e(0) + e(1) + e(14) + e(15)) * 0.25;
    means.bottom = (e(6) + e(7) + e(8) + e(9)) * 0.25;
    means.left = (e(10) + e(11) + e(12) + e(13)) * 0.25;
    means.right = (e(2) + e(3) + e(4) + e(5)) * 0.25;
    return true;
}

QcCheck::Balance QcCheck::balance(const SectorMeans &means, double &diff)
{
    diff = getPercentDiff(means.top, means.bottom, true);
    if (diff > MaxTopBottomDiff)
        return Balance::TopBottom;
    diff = getPercentDiff(means.left, means.right, true);
    if (diff > MaxLeftRightDiff)
        return Balance::LeftRight;
    return Balance::Passed;
}

int QcCheck::chargeControlValue(double power)
{
    // A power of 120 gives 118.8, which becomes 119.
    return int(std::floor(power * 0.99 + 0.5));
}
