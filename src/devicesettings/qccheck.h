#pragma once

// The pass rules of the factory quality check, apart from any widget so they can be checked with
// tables: the inner glow ring's radius, the energy balance of the ring's quarters and the charge
// control value derived from the supply voltage.

#include <QString>

class TSectorSet;

class QcCheck
{
public:
    struct SectorMeans
    {
        double top = 0.0;
        double bottom = 0.0;
        double left = 0.0;
        double right = 0.0;
    };

    enum class Balance
    {
        Passed,
        TopBottom,
        LeftRight
    };

    static constexpr double MinInnerRadius = 56.0;
    static constexpr double MaxInnerRadius = 58.0;
    static constexpr double MaxTopBottomDiff = 50.0;
    static constexpr double MaxLeftRightDiff = 10.0;

    // False unless the set has exactly 16 sectors; means is then left as it was.
    static bool sectorMeans(const TSectorSet &sectors, SectorMeans &means);
    static bool innerRadiusPasses(double radius)
    {
        return radius >= MinInnerRadius && radius <= MaxInnerRadius;
    }
    // The left/right test is judged only when the top/bottom one passes; diff gets the failing
    // difference (or the left/right one when both pass).
    static Balance balance(const SectorMeans &means, double &diff);
    // 99 % of the supply voltage, halves rounded up.
    static int chargeControlValue(double power);
};
