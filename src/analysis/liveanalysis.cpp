/*
 * Turns one captured grey image into a filled record, in a fixed sequence where the image and the
 * record carry results from step to step. Noise filtering yields the glow centre, and the cut
 * around the chosen centre yields the histogram. A first contour pass runs without an ellipse,
 * then the ellipse is settled and the second pass uses it. Statistics and energies come last
 * because they read the record built up before them.
 */
#include "liveanalysis.h"

#include "analysisworkspace.h"
#include "brightnesshistogram.h"
#include "calccontour.h"
#include "calcparams.h"
#include "contourcalcparameters.h"
#include "ellipsefit.h"
#include "imagelimits.h"
#include "noisefilter.h"
#include "sectorcalc.h"
#include "statistics.h"
#include "tcalibrationdata.h"

#include <cmath>

namespace {

// Fragments with fewer pixels are cleared by the noise filter: 29 go, 30 stay.
constexpr int kMinFragmentSize = 30;

void copyEllipse(CalcParams &record, const LiveEllipse &e)
{
    record.CX = e.cx;
    record.CY = e.cy;
    record.AxisA = e.axisA;
    record.AxisB = e.axisB;
    record.Theta = e.theta;
}

bool ellipseUsable(const CalcParams &r, int width, int height)
{
    // Non-finite numbers fail as well: they would otherwise slip through every comparison.
    if (!std::isfinite(r.CX) || !std::isfinite(r.CY) || !std::isfinite(r.AxisA) || !std::isfinite(r.AxisB)
        || !std::isfinite(r.Theta))
        return false;
    // The centre must keep off the border: at width 320, CX may run from 1 to just below 319. Zero
    // axes pass.
    return !(r.AxisA < 0 || r.AxisB < 0 || r.CX < 1 || r.CY < 1 || r.CX >= width - 1 || r.CY >= height - 1);
}

} // namespace

bool runLiveAnalysis(unsigned char *image, int width, int height, const LiveAnalysisSettings &settings,
                     CalcParams &record)
{
    AnalysisWorkspace workspace;
    return runLiveAnalysis(image, width, height, settings, record, workspace);
}

bool runLiveAnalysis(unsigned char *image, int width, int height, const LiveAnalysisSettings &settings,
                     CalcParams &record, AnalysisWorkspace &workspace)
{
    // Reset before the check, so a rejected image leaves no results of an earlier call behind.
    record = CalcParams(settings.finger);
    if (!isValidImage(image, width, height))
        return false;

    filterImageAndCalcParams(image, width, height, kMinFragmentSize, record, settings.noise, workspace);

    double cutX, cutY;
    if (settings.hasCaptureEllipse) {
        cutX = settings.captureEllipse.cx;
        cutY = settings.captureEllipse.cy;
    } else if (settings.autoPosition) {
        // The noise filter has just set this to the centroid of the kept pixels, or to the image
        // middle when none is left.
        cutX = record.CX;
        cutY = record.CY;
    } else {
        cutX = settings.configuredEllipse.cx;
        cutY = settings.configuredEllipse.cy;
    }
    // Nothing changes the picture between the cut and the optional cleaning, so its histogram is
    // counted once, during the cut.
    BrightnessHistogram histogram;
    removePixelsOutsideCircle(image, width, height, truncToInt(cutX), truncToInt(cutY), settings.eraseRadius,
                              &histogram);

    ContourCalcParameters pass;
    pass.useEllipse = false;
    calcContour(image, width, height, record, pass, histogram);
    calcSectorParams(image, width, height, record, false, workspace);

    if (settings.hasCaptureEllipse)
        copyEllipse(record, settings.captureEllipse);
    else if (!settings.autoPosition)
        copyEllipse(record, settings.configuredEllipse);
    else
        calcEllipse(record);

    if (!ellipseUsable(record, width, height)) {
        // Integer division, so a width of 285 gives 142; the second pass then still has a finite
        // centre within the image.
        record.CX = width / 2;
        record.CY = height / 2;
        record.AxisA = 0;
        record.AxisB = 0;
        record.Theta = 4.71238898038469;
    }

    pass.useEllipse = true;
    calcContour(image, width, height, record, pass, histogram);
    if (settings.cleanOuter) {
        removeOuterContourPixels(image, width, height, record);
        // The cleaning can change pixels, so the histogram from the cut may no longer match and
        // the spectrum is counted again.
        calcImageSpectrum(image, width, height, record.filtered);
    }
    calcStatistics(image, width, height, record, workspace);

    TCalibrationData calibration;
    calibration.setEnergyMultiplier(settings.energyMultiplier);
    calibration.computeEnergyOnFinger(record);
    for (Sector &sector : record.sectors)
        calibration.computeEnergyInSector(record, sector, 3);
    for (Sector &sector : record.statSectors)
        calibration.computeEnergyInSector(record, sector, 3);
    return true;
}
