/*
 * Turns one finger picture into an analysis file, and the ten analysis files of a scan into
 * scan-level results. fingerCalc filters the picture, finds a contour, settles an ellipse, finds
 * the contour again with it, then adds sector, statistic and energy values to one CalcParams
 * record, which is saved before the contour is judged. Both energyCalc overloads only decide
 * whether the projection runs and hand over to runEnergyCalc. That function loads the whole scan
 * first and then makes the requested outputs in a fixed order, because later ones take the chakra,
 * organ and balance data filled by earlier ones.
 */
#include "batchcalc.h"

#include "analysisfiles.h"
#include "calccontour.h"
#include "calcparams.h"
#include "cfastini.h"
#include "chakracalc.h"
#include "contourcalcparameters.h"
#include "diagramcalc.h"
#include "ellipsefit.h"
#include "energyprojection.h"
#include "lifestylecalc.h"
#include "noisefilter.h"
#include "organcalc.h"
#include "picture8bit.h"
#include "sectorcalc.h"
#include "statistics.h"
#include "tcalibrationdata.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <memory>

const char *const FingerNames[10] = { "R1", "R2", "R3", "R4", "R5", "L1", "L2", "L3", "L4", "L5" };

namespace {

// Reads CX, CY, AxisA, AxisB, Theta in the C locale; a text that ends early leaves the rest as they are.
void readEllipseText(const char *text, CalcParams &p)
{
    // Created once, on the first call, and kept for the life of the program. With it '.' is the
    // decimal point whatever setlocale() chose, so a ',' between two numbers works as a separator.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    double *fields[5] = { &p.CX, &p.CY, &p.AxisA, &p.AxisB, &p.Theta };
    const char *pos = text;
    for (int i = 0; i < 5; ++i) {
        char *end = nullptr;
        const double v = strtod_l(pos, &end, cLocale);
        // strtod_l leaves end at pos when it finds no number. With "160;120" CX and CY are set,
        // the text ends, and AxisA, AxisB and Theta keep the values they had in p.
        if (end == pos)
            return;
        *fields[i] = v;
        pos = end;
        if (i < 4) {
            if (!*pos)
                return;
            ++pos; // the separator
        }
    }
}

// The centre must lie at least one pixel inside the picture: at a width of 320, CX may run from 1
// to just under 319. An axis of zero is accepted, a negative one is not.
bool ellipseUnusable(const CalcParams &p, int width, int height)
{
    // Numbers that are not finite would pass every comparison below; they are unusable too.
    if (!std::isfinite(p.CX) || !std::isfinite(p.CY) || !std::isfinite(p.AxisA) || !std::isfinite(p.AxisB)
        || !std::isfinite(p.Theta))
        return true;
    return p.AxisA < 0 || p.AxisB < 0 || p.CX < 1 || p.CY < 1 || p.CX >= width - 1 || p.CY >= height - 1;
}

} // namespace

// The return value tells how far the result can be relied on. A negative code means nothing was
// saved; with every other code the analysis file step has already run.
int fingerCalc(const QString &picturePath, int finger, const QString &iniPath, const QString &calibrationPath,
               const char *ellipseText, CalcParams &params)
{
    unsigned char *raw = nullptr;
    int width = 0, height = 0;
    if (!load8bitPNG(picturePath, &raw, width, height))
        return FingerCalcUnreadable;
    // Takes ownership of the pixel array, so every return below releases it with delete[].
    std::unique_ptr<unsigned char[]> image(raw);

    filterImageAndCalcParams(image.get(), width, height, 30, params, 255);
    params.spectrum.fill(0);

    ContourCalcParameters settings;
    // The first pass has to do without an ellipse, as CX to Theta are not settled until the block
    // below. The second pass repeats the search with useEllipse set, once they are.
    settings.useEllipse = false;
    calcContour(image.get(), width, height, params, settings);

    if (ellipseText)
        readEllipseText(ellipseText, params);
    else
        calcEllipse(params);
    int result = FingerCalcOk;
    if (ellipseUnusable(params, width, height)) {
        params.CX = width / 2;
        params.CY = height / 2;
        params.AxisA = params.AxisB = std::min(width, height) / 4;
        params.Theta = 4.71238898038469;
        result = FingerCalcEllipseReplaced;
    }

    settings.useEllipse = true;
    calcContour(image.get(), width, height, params, settings);

    params.Finger = finger;
    params.sectors.setFinger(finger);
    calcSectorParams(image.get(), width, height, params, false);
    calcStatistics(image.get(), width, height, params);

    // With an empty path the record goes on to be saved without any of these energies being
    // computed here.
    if (!calibrationPath.isEmpty()) {
        TCalibrationData calibration;
        loadFromConfig(calibration, calibrationPath);
        for (Sector &s : params.sectors)
            calibration.computeEnergyInSector(params, s, 3);
        calibration.computeEnergyInSector(params, params.SectorTop, 3);
        calibration.computeEnergyInSector(params, params.SectorBottom, 3);
        calcStatisticsOnCalibration(params, calibration);
        for (Sector &s : params.statSectors)
            calibration.computeEnergyInSector(params, s, 3);
        calibration.computeEnergyOnFinger(params);
        // The stress step needs the pixels again besides the calibration, and runs only for device
        // types above 1.
        if (calibration.getDeviceType() > 1)
            calcFingerStress(image.get(), width, height, params, calibration);
    }

    // Saved ahead of the contour checks, so a picture reported with a gap or border code still has
    // its analysis file.
    saveToConfigFile(params, iniPath);

    int maxGap = 0;
    // The stored size is held between 0 and ContourPoints: a negative size skips the loop, and a
    // larger one cannot lead the index past that limit.
    const int n = std::min(std::max(params.CountourSize, 0), CalcParams::ContourPoints);
    for (int i = 0; i < n; ++i) {
        const CountourPoint &p = params.contour[i];
        maxGap = std::max(maxGap, p.outerDist - p.innerDist);
        // The first offending point decides the code, and at one point the gap is tested before
        // the border. A gap of exactly 60 passes; outerDist 130 with innerDist 65 gives 65 and
        // ends the loop. Either code replaces FingerCalcEllipseReplaced, so a caller does not
        // learn of both.
        if (maxGap > 60)
            return FingerCalcContourGap;
        // A margin of two pixels counts as border: at a width of 320, outerX must be from 2 to
        // 317.
        if (p.outerX < 2 || p.outerX >= width - 2 || p.outerY < 2 || p.outerY >= height - 2)
            return FingerCalcAtBorder;
    }
    return result;
}

namespace {

// Owns the ten records and pictures of a scan, indexed by finger number. The raw pointer arrays
// mirror the owning ones because the calculation functions take plain pointer arrays; they are
// valid only as long as this object lives.
struct ScanInputs
{
    std::array<std::unique_ptr<CalcParams>, 10> records;
    std::array<std::unique_ptr<unsigned char[]>, 10> pictures;
    std::array<CalcParams *, 10> recordPointers {};
    std::array<unsigned char *, 10> picturePointers {};
    std::array<int, 10> widths {};
    std::array<int, 10> heights {};

    // Stops at the first finger that fails, leaving the arrays partly filled, so the object must
    // not be used after false. basePath is a plain prefix: "scan/" gives "scan/R1.ini", and the
    // slash has to be part of it. Without pictures the picture pointers stay null and the sizes 0.
    bool load(const QString &basePath, bool withPictures)
    {
        for (int j = 0; j < 10; ++j) {
            const QString name = QString::fromLatin1(FingerNames[j]);
            const QString iniPath = basePath + name + QStringLiteral(".ini");
            if (!file_exists(iniPath))
                return false;
            records[std::size_t(j)] = std::make_unique<CalcParams>(j);
            loadFromConfigFile(*records[std::size_t(j)], iniPath);
            recordPointers[std::size_t(j)] = records[std::size_t(j)].get();
            if (withPictures) {
                unsigned char *raw = nullptr;
                if (!load8bitPNG(basePath + name + QStringLiteral(".png"), &raw, widths[std::size_t(j)],
                                 heights[std::size_t(j)]))
                    return false;
                pictures[std::size_t(j)].reset(raw);
                picturePointers[std::size_t(j)] = raw;
            }
        }
        return true;
    }
};

bool runEnergyCalc(const QString &basePath, const QString &calibrationPath, const QString &chakraPath,
                   const QString &diagramPath, bool projection, const QString &energyMapPath,
                   const unsigned char *const *maps, const QString &energyOutPath, const QString &organsPath,
                   const QString &lifestylePath, const QString &enneagramPath)
{
    auto inputs = std::make_unique<ScanInputs>();
    // Loading comes before the first output is opened, so a failed load leaves earlier result
    // files untouched.
    if (!inputs->load(basePath, projection))
        return false;
    CalcParams **records = inputs->recordPointers.data();

    TCalibrationData calibration;
    loadFromConfig(calibration, calibrationPath);

    // Shared between the steps below. chakras is filled only when chakraPath is given, and the
    // organ and balance data are handed to a calculation only when organsPath is given; otherwise
    // the lifestyle and enneagram steps receive them in their initial state.
    std::array<ChakraData, 7> chakras {};
    std::vector<NOrgan> organs, organsW;
    BalanceParams balance, balanceW;

    if (!chakraPath.isEmpty())
        makeChakra(records, chakraPath, chakras);
    if (!diagramPath.isEmpty())
        makeDiagram(records, calibration, diagramPath);
    if (projection) {
        if (maps)
            makeEnergy(records, inputs->picturePointers.data(), inputs->widths.data(), inputs->heights.data(),
                       maps, energyOutPath);
        else
            makeEnergy(records, inputs->picturePointers.data(), inputs->widths.data(), inputs->heights.data(),
                       energyMapPath, energyOutPath);
    }
    if (!organsPath.isEmpty())
        makeOrgansAndSystems(records, organsPath, organs, organsW, balance, balanceW);
    // Must stay behind the chakra and organ steps, whose results it takes as input.
    if (!lifestylePath.isEmpty())
        makeLifeStyle(records, chakras, organs, organsW, balance, balanceW, calibration, lifestylePath);
    if (!enneagramPath.isEmpty())
        makeEnneagram(chakras, enneagramPath);
    return true;
}

} // namespace

bool energyCalc(const QString &basePath, const QString &calibrationPath, const QString &chakraPath,
                const QString &diagramPath, const QString &energyMapPath, const QString &energyOutPath,
                const QString &organsPath, const QString &lifestylePath, const QString &enneagramPath)
{
    // One path without the other turns the projection off, and then the pictures are not loaded or
    // required either.
    const bool projection = !energyMapPath.isEmpty() && !energyOutPath.isEmpty();
    return runEnergyCalc(basePath, calibrationPath, chakraPath, diagramPath, projection, energyMapPath,
                         nullptr, energyOutPath, organsPath, lifestylePath, enneagramPath);
}

bool energyCalc(const QString &basePath, const QString &calibrationPath, const QString &chakraPath,
                const QString &diagramPath, const unsigned char *const maps[3], const QString &energyOutPath,
                const QString &organsPath, const QString &lifestylePath, const QString &enneagramPath)
{
    // The empty map path passed on below is never used: runEnergyCalc looks at it only when maps
    // is null, and then projection is false.
    const bool projection = maps && !energyOutPath.isEmpty();
    return runEnergyCalc(basePath, calibrationPath, chakraPath, diagramPath, projection, QString(), maps,
                         energyOutPath, organsPath, lifestylePath, enneagramPath);
}
