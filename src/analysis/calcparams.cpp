/*
 * Starts a record whose top and bottom sectors each cover half a turn.
 */
#include "calcparams.h"

#include <cmath>

CalcParams::CalcParams(int finger)
    : Finger(finger)
    , sectors(finger)
{
    SectorTop.StartAngle = M_PI;
    SectorTop.EndAngle = 2 * M_PI;
    SectorBottom.StartAngle = 0.0;
    SectorBottom.EndAngle = M_PI;
}
