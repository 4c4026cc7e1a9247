#pragma once

// Settings of one contour pass. The defaults are the live values of the first pass; the second
// pass of the live analysis only switches useEllipse on.
struct ContourCalcParameters
{
    unsigned char threshold = 30; // brightness a pixel must exceed to count as bright glow (outer pass)
    int maxJump = 3;
    int maxGap = 3;
    int minDistance = 25;
    bool smooth = true;
    int smoothPasses = 2;
    int smoothHalfWindow = 15;
    int smoothPercent = 1;
    bool outwardOnly = true;
    bool useEllipse = false;
    int ellipseMargin = 4;
};
