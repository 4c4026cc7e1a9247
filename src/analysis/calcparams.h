#pragma once

#include "countourpoint.h"
#include "imagefragment.h"
#include "sector.h"
#include "tsectorset.h"

#include <array>
#include <vector>

// The analysis record of one finger image. It is filled step by step by the analysis functions
// (noise filter, contour, sectors, ellipse, statistics, energies), read by its consumer and
// thrown away; it owns everything it holds and is never copied.
struct CalcParams
{
    static constexpr int ContourPoints = 360;

    explicit CalcParams(int finger = 0);
    CalcParams(const CalcParams &) = delete;
    CalcParams &operator=(const CalcParams &) = delete;
    CalcParams(CalcParams &&) = default;
    CalcParams &operator=(CalcParams &&) = default;
    ~CalcParams() = default;

    // Kept bright fragments of the noise filter, in labelling order; grows as needed.
    std::vector<ImageFragment> fragments;
    int fragmentCount = 0;

    double MidIntensity = 0.0;
    int Intensity = 0;
    double Energy = 0.0;
    int Area = 0;
    int RemovedArea = 0;
    int InnerNoiseArea = 0;
    double InnerNoiseAreaPercent = 0.0;
    int SumX = 0;
    int SumY = 0;
    int MaxDistance = 0;
    int CountourSize = 0; // 360, or 0 when no contour was found
    CountourPoint contour[ContourPoints];
    double InnerContourLength = 0.0;
    double OuterContourLength = 0.0;
    double InnerContourRadius = 0.0;
    double OuterContourRadius = 0.0;
    int OuterContourArea = 0;
    double OuterFormCoeff = 0.0;
    double CoeffEntropy = 0.0;
    double InnerArea = 0.0;
    double NormArea = 0.0;
    double CX = 0.0;
    double CY = 0.0;
    double AxisA = 0.0; // -1: failed fit, 0: fall-back ellipse
    double AxisB = 0.0;
    double Theta = 0.0;
    std::array<int, 256> spectrum {}; // raw image, before noise removal
    std::array<int, 256> filtered {}; // processed image
    unsigned char noiseLevel = 255;
    int Finger = 0;
    TSectorSet sectors;
    TSectorSet statSectors;
    Sector SectorTop;
    Sector SectorBottom;
    double VarS = 0.0;
    double VarSCal = 0.0;
    double VarI = 0.0;
    double VarR = 0.0;
    double Stress = 0.0;
};
