#pragma once

// One 4-connected group of bright pixels found by the noise filter.
struct ImageFragment
{
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int sumX = 0;
    int sumY = 0;
    int count = 0;
    int intensity = 0;
    int lastIndex = 0; // largest linear index y * width + x of the group
};
