#pragma once

// One angular sector of a finger image. Angles are radians from +x towards +y; a sector whose end
// is smaller than its start passes through angle 0.
struct Sector
{
    double StartAngle = 0.0;
    double EndAngle = 0.0;
    char Name[100] = {}; // male form, also the only form when there is no female one
    char NameW[100] = {}; // female form
    int Area = 0;
    int InnerArea = 0;
    int InnerNoiseArea = 0;
    double InnerNoiseAreaPercent = 0.0;
    int Intencity = 0;
    double MidIntencity = 0.0;
    double NormArea = 0.0;
    double CoeffEntropy = 0.0;
    double InnerContourLength = 0.0;
    double OuterContourLength = 0.0;
    double InnerContourRadius = 0.0;
    double OuterContourRadius = 0.0;
    int OuterContourArea = 0;
    double OuterFormCoeff = 0.0;
    double Energy = 0.0;
    double EnergyI = 0.0;
    double EnergyAbs = 0.0;
    int StartContourIndex = -1;
    int EndContourIndex = -1;
};
