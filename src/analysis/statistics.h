#pragma once

class AnalysisWorkspace;
class TCalibrationData;
struct CalcParams;

// 16 equal statistics sectors, the variations VarS, VarI, VarR and the whole-contour figures.
void calcStatistics(const unsigned char *image, int width, int height, CalcParams &record);
void calcStatistics(const unsigned char *image, int width, int height, CalcParams &record,
                    AnalysisWorkspace &workspace);
// VarSCal: spread of the statistics sectors' areas about their mean test-object ring area.
void calcStatisticsOnCalibration(CalcParams &record, const TCalibrationData &calibration);

// Stress threshold: the lowest level whose glow below it reaches 41 % of the processed image's glow.
unsigned char calcFingerStressPorog(CalcParams &record, const TCalibrationData &calibration);
// Stress of one finger from the glow width along the contour. The image is the processed one.
void calcFingerStress(const unsigned char *image, int width, int height, CalcParams &record,
                      const TCalibrationData &calibration);
// Stress of a set of fingers.
double calcStress(CalcParams **records, int count, const TCalibrationData &calibration);
