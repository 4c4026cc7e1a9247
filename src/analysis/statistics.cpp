/*
 * Condenses a measured finger record into variations over 16 equal sectors, whole-contour figures
 * and a stress value. Results travel through CalcParams, so order matters: the contour, ellipse,
 * Area and organ sectors must be filled before calcStatistics, whose sector areas then feed
 * calcStatisticsOnCalibration. calcFingerStress works from the filtered histogram and the
 * processed image. calcStress combines several records, reading either Stress or VarS depending on
 * the device type.
 */
#include "statistics.h"

#include "analysisworkspace.h"
#include "brightnesshistogram.h"
#include "calccontour.h"
#include "calcparams.h"
#include "contourrange.h"
#include "geometry.h"
#include "imagelimits.h"
#include "sectorcalc.h"
#include "tcalibrationdata.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

void calcStatistics(const unsigned char *image, int width, int height, CalcParams &record)
{
    AnalysisWorkspace workspace;
    calcStatistics(image, width, height, record, workspace);
}

void calcStatistics(const unsigned char *image, int width, int height, CalcParams &record,
                    AnalysisWorkspace &workspace)
{
    // Replacing the list also drops the results of an earlier run.
    record.statSectors.divideEqual(16);
    calcSectorParams(image, width, height, record, true, workspace);

    double areas[16];
    double mids[16];
    const int n = std::min(record.statSectors.count(), 16);
    for (int i = 0; i < n; ++i) {
        areas[i] = record.statSectors[static_cast<size_t>(i)].Area;
        mids[i] = record.statSectors[static_cast<size_t>(i)].MidIntencity;
    }
    double deviation, mean;
    calcRMSandAverage(areas, n, deviation, mean);
    // calcRMSandAverage yields the deviation before the mean, but getRelError takes the mean
    // first; all are doubles, so a swap would compile.
    record.VarS = getRelError(mean, deviation);
    calcRMSandAverage(mids, n, deviation, mean);
    record.VarI = getRelError(mean, deviation);

    // Keeps the loop inside the fixed-size dists; without contour points last becomes -1.
    const int count = std::clamp(record.CountourSize, 0, static_cast<int>(CalcParams::ContourPoints));
    double dists[CalcParams::ContourPoints];
    for (int i = 0; i < count; ++i)
        dists[i] = record.contour[i].innerDist;
    calcRMSandAverage(dists, count, deviation, mean);
    record.VarR = getRelError(mean, deviation);

    const int first = 0;
    const int last = count - 1;
    const int cx = truncToInt(record.CX);
    const int cy = truncToInt(record.CY);
    record.OuterContourLength = calcContourLength(record.contour, count, first, last, false);
    record.OuterContourArea = calcContourArea(record.contour, count, first, last, cx, cy, false, false);
    record.InnerContourRadius = calcContourRadius(record.contour, count, first, last, true);
    record.OuterContourRadius = calcContourRadius(record.contour, count, first, last, false);
    // The constant is 4 pi, so a circle gives 1: radius 10 has length 62.83 and area 314.16, and
    // 62.83 * 62.83 / (314.16 * 12.566) = 1.
    record.OuterFormCoeff = record.OuterContourArea > 0 ? record.OuterContourLength
            * record.OuterContourLength / (record.OuterContourArea * 12.566370614359172)
                                                        : 0.0;
    record.InnerContourLength = calcContourLength(record.contour, count, first, last, true);
    record.CoeffEntropy
        = record.InnerContourLength > 0 ? record.OuterContourLength / record.InnerContourLength : 0.0;
    record.InnerArea = calcContourArea(record.contour, count, first, last, cx, cy, true, false);
    record.NormArea = record.InnerArea > 0 ? record.Area / record.InnerArea : 0.0;

    // Noise comes from the organ sectors, which are not measured here; the 64-bit sum cannot wrap
    // before it is saturated to int.
    int64_t noise = 0;
    for (const Sector &sector : record.sectors)
        noise += sector.InnerNoiseArea;
    record.InnerNoiseArea = saturateToInt(noise);
    record.InnerNoiseAreaPercent
        = record.InnerArea > 0 ? std::min(record.InnerNoiseArea * 100.0 / record.InnerArea, 100.0) : 0.0;
}

void calcStatisticsOnCalibration(CalcParams &record, const TCalibrationData &calibration)
{
    const int n = record.statSectors.count();
    if (n < 1)
        return;
    double ringSum = 0.0;
    for (const Sector &sector : record.statSectors)
        ringSum += calibration.getTestObjectCorrectedSectorArea(record, sector);
    // The reference is the mean ring area, not the mean sector area: areas 110 and 90 against
    // rings of 100 give sqrt(200 / 1) = 14.1.
    const double m = ringSum / n;
    if (n == 1) {
        record.VarSCal = 0.0;
        return;
    }
    double sq = 0.0;
    for (const Sector &sector : record.statSectors)
        sq += (sector.Area - m) * (sector.Area - m);
    record.VarSCal = std::sqrt(sq / (n - 1));
}

unsigned char calcFingerStressPorog(CalcParams &record, const TCalibrationData &calibration)
{
    const int64_t total = calcSpectrumSumIntencity(record.filtered, 1, 255);
    // With a limit of 0 the loop returns 1 at once.
    const int64_t limit = calibration.getDeviceType() == 3 ? 0 : total * 41 / 100;
    int64_t sum = 0;
    for (int v = 1; v <= 254; ++v) {
        // Tested before level v is added, so sum covers only the levels below v. For 10 pixels at
        // 20 and 10 at 80, a total of 1000 gives a limit of 410; sum is 200 after level 20 and
        // 1000 after level 80, so 81 is returned.
        if (sum >= limit)
            return static_cast<unsigned char>(v);
        sum += static_cast<int64_t>(v) * record.filtered[static_cast<size_t>(v)];
    }
    return 255;
}

void calcFingerStress(const unsigned char *image, int width, int height, CalcParams &record,
                      const TCalibrationData &calibration)
{
    const unsigned char threshold = calcFingerStressPorog(record, calibration);
    std::vector<double> widths = getCountourWidthArray(image, width, height, record, threshold);
    const int n = static_cast<int>(widths.size());
    averageArray(widths.data(), n, 3);
    std::vector<double> trend = widths;
    averageArray(trend.data(), n, 60);
    std::vector<double> diff(widths.size());
    for (size_t j = 0; j < widths.size(); ++j)
        diff[j] = widths[j] - trend[j];
    // Must precede the loop below, which adds the gap penalties to this value.
    record.Stress = calcStDev(diff.data(), n);

    bool open = false;
    int start = 0;
    for (int j = 0; j < n; ++j) {
        const double w = widths[static_cast<size_t>(j)];
        if (!open) {
            // A width of exactly 10 neither opens nor closes a gap.
            if (w < 10) {
                open = true;
                start = j;
            }
        } else if (w > 10 || j == n - 1) {
            open = false;
            // A gap of 36 samples or fewer adds nothing; one from 100 to 172 adds 72 / 36 = 2.
            if (j - start > 36)
                record.Stress += (j - start) / 36.0;
        }
    }
}

double calcStress(CalcParams **records, int count, const TCalibrationData &calibration)
{
    if (!records || count < 1)
        return 0.0;
    if (calibration.getDeviceType() > 1) {
        double sum = 0.0;
        for (int i = 0; i < count; ++i)
            sum += records[i] ? records[i]->Stress : 0.0;
        // Null records add 0 but still count in the divisor.
        double result = sum / count;
        if (calibration.getDeviceType() == 6)
            result /= 1.2;
        return result;
    }
    double right = 0.0;
    double left = 0.0;
    for (int i = 0; i < count; ++i) {
        const CalcParams *r = records[i];
        if (!r || r->Area <= 0)
            continue;
        if (r->Finger <= 4)
            right += r->VarS;
        else
            left += r->VarS;
    }
    // Scales a partial set to ten fingers, so five records double both sums; skipped records still
    // count.
    if (count >= 1 && count <= 9) {
        right *= 10.0 / count;
        left *= 10.0 / count;
    }
    right /= 100;
    left /= 100;
    // The first three terms equal twice the larger hand's value: 1.5 and 1.0 give 0.5 + 2.5 + 1 =
    // 4.
    return std::min(10.0, std::fabs(right - left) + right + left + 1);
}
