#pragma once

// One beam of a finger contour. Beam j points at angle j * 2*pi / 360 from the finger centre; the
// inner point is where the glow starts (the finger edge), the outer point where it ends.
struct CountourPoint
{
    int innerX = 0;
    int innerY = 0;
    int outerX = 0; // before the outer pass: the clipped end of the beam
    int outerY = 0;
    int innerDist = -1; // -1 until measured
    int outerDist = -1;
    double angle = 0.0;
};
