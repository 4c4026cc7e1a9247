#include "sectorcalc.h"

#include "analysisworkspace.h"
#include "calcparams.h"
#include "contourrange.h"
#include "imagelimits.h"
#include "trianglerasteriser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Triangle vertices far outside the image only need to stay far outside; the bound keeps the
// vertex arithmetic in range for degenerate sectors whose covering radius explodes.
constexpr int kVertexLimit = 1 << 28;

int clampedOffset(double v)
{
    return std::clamp(truncToInt(v), -kVertexLimit, kVertexLimit);
}

// knownSpan, when given, remembers inside-test answers per pixel (0 unknown, 1 inside, 2 outside)
// for a later list measured against the same contour.
void countSpan(const unsigned char *imageSpan, unsigned char *maskSpan, unsigned char *knownSpan,
               Sector &sector, const ContourInsideTest &inside, int x, int y, int length)
{
    for (int i = 0; i < length; ++i) {
        // most of a span is cleared background: step over it eight pixels at a time
        while (i + 8 <= length) {
            uint64_t word;
            std::memcpy(&word, imageSpan + i, sizeof word);
            if (word != 0)
                break;
            i += 8;
        }
        if (i >= length)
            break;
        const unsigned char v = imageSpan[i];
        if (v == 0 || maskSpan[i] != 0)
            continue;
        ++sector.Area;
        sector.Intencity += v;
        bool in;
        if (knownSpan && knownSpan[i] != 0) {
            in = knownSpan[i] == 1;
        } else {
            in = inside.contains(x + i, y);
            if (knownSpan)
                knownSpan[i] = in ? 1 : 2;
        }
        if (in)
            ++sector.InnerNoiseArea;
        maskSpan[i] = 1;
    }
}

// The sector lists measured by calcSectorParams work on copies: values holds the grey value of
// every glow pixel no sector has counted yet (0 otherwise) and inside flags those of them within
// the inner contour. Counting a span takes its pixels out of both, so each pixel counts once, and
// the loop has no branch on the pixels.
void takeSpan(unsigned char *values, unsigned char *inside, Sector &sector, int length)
{
    uint32_t area = 0;
    uint32_t sum = 0;
    uint32_t inner = 0;
    for (int i = 0; i < length; ++i) {
        const unsigned char v = values[i];
        area += v != 0;
        sum += v;
        inner += inside[i];
        values[i] = 0;
        inside[i] = 0;
    }
    sector.Area += static_cast<int>(area);
    sector.Intencity += static_cast<int>(sum);
    sector.InnerNoiseArea += static_cast<int>(inner);
}

// inside[i] = 1 for the glow pixels within the contour, 0 for every other pixel.
void markInside(const unsigned char *image, unsigned char *inside, int width, int height,
                const ContourInsideTest &test)
{
    for (int y = 0; y < height; ++y) {
        const size_t offset = static_cast<size_t>(y) * static_cast<size_t>(width);
        test.markRow(image + offset, inside + offset, y, width);
    }
}

ContourInsideTest innerTest(const CalcParams &record)
{
    return ContourInsideTest(record.contour,
                             std::min(record.CountourSize, static_cast<int>(CalcParams::ContourPoints)),
                             truncToInt(record.CX), truncToInt(record.CY), true);
}

struct SectorPixels
{
    // either the image and a mask of counted pixels (checked per pixel)...
    const unsigned char *image;
    unsigned char *mask;
    const ContourInsideTest *inside;
    // ... or the values and inside flags of the pixels not counted yet
    unsigned char *values;
    unsigned char *insideFlags;
};

void measureSector(Sector &sector, const CalcParams &record, const SectorPixels &work, int width, int height,
                   int cx, int cy, double radius, bool half, int direction);

} // namespace

void processSectorPixels(const unsigned char *imageSpan, unsigned char *maskSpan, Sector &sector,
                         const CalcParams &record, int x, int y, int length)
{
    countSpan(imageSpan, maskSpan, nullptr, sector, innerTest(record), x, y, length);
}

void calcOneSector(Sector &sector, const CalcParams &record, const unsigned char *image, unsigned char *mask,
                   int width, int height, int cx, int cy, double radius, bool half, int direction)
{
    const ContourInsideTest inside = innerTest(record);
    measureSector(sector, record, SectorPixels { image, mask, &inside, nullptr, nullptr }, width, height, cx,
                  cy, radius, half, direction);
}

namespace {

void measureSector(Sector &sector, const CalcParams &record, const SectorPixels &work, int width, int height,
                   int cx, int cy, double radius, bool half, int direction)
{
    const double s = sector.StartAngle + record.Theta;
    const double e = sector.EndAngle + record.Theta;
    const double c = std::fabs(std::cos((e - s) / 2));
    if (c > 1e-6)
        radius = radius / c;

    const int count = std::min(record.CountourSize, static_cast<int>(CalcParams::ContourPoints));
    int first, last;
    contourSectorIndexes(record.contour, count, s, e, first, last);
    if (first >= 0) {
        sector.StartContourIndex = first;
        sector.EndContourIndex = last;
        sector.InnerArea = calcContourArea(record.contour, count, first, last, cx, cy, true, true);
        sector.InnerContourLength = calcContourLength(record.contour, count, first, last, true);
        sector.OuterContourLength = calcContourLength(record.contour, count, first, last, false);
        sector.OuterContourArea = calcContourArea(record.contour, count, first, last, cx, cy, false, true);
        sector.InnerContourRadius = calcContourRadius(record.contour, count, first, last, true);
        sector.OuterContourRadius = calcContourRadius(record.contour, count, first, last, false);
        sector.OuterFormCoeff = sector.OuterContourArea > 0 ? sector.OuterContourLength
                * sector.OuterContourLength / (sector.OuterContourArea * 12.566370614359172)
                                                            : 0.0;
        sector.CoeffEntropy
            = sector.InnerContourLength > 0 ? sector.OuterContourLength / sector.InnerContourLength : 0.0;
    }

    const bool copies = work.values != nullptr;
    if (isValidImage(copies ? work.values : work.image, width, height) && (copies || work.mask)) {
        const int64_t pixels = static_cast<int64_t>(width) * height;
        auto span = [&](int x, int y, int length) {
            if (length <= 0 || y < 0 || y >= height || x < 0)
                return;
            // A rounded span may reach one pixel past the row; it is read as the buffer lays out.
            const int64_t start = static_cast<int64_t>(y) * width + x;
            const int64_t available = pixels - start;
            if (available <= 0)
                return;
            const int n = static_cast<int>(std::min<int64_t>(length, available));
            if (copies)
                takeSpan(work.values + start, work.insideFlags + start, sector, n);
            else
                countSpan(work.image + start, work.mask + start, nullptr, sector, *work.inside, x, y, n);
        };
        const int64_t w2 = 2 * static_cast<int64_t>(width);
        const int64_t h2 = 2 * static_cast<int64_t>(height);
        if (half) {
            drawTriangleFP2D(static_cast<int>(cx - w2), cy, cx, static_cast<int>(cy + direction * h2),
                             static_cast<int>(cx + w2), cy, width, height, span);
        } else {
            drawTriangleFP2D(cx, cy, cx + clampedOffset(std::cos(s) * radius),
                             cy + clampedOffset(std::sin(s) * radius),
                             cx + clampedOffset(std::cos(e) * radius),
                             cy + clampedOffset(std::sin(e) * radius), width, height, span);
        }
    }

    if (sector.Area > 0)
        sector.MidIntencity = static_cast<double>(sector.Intencity) / sector.Area;
    if (sector.InnerArea > 0) {
        sector.NormArea = static_cast<double>(sector.Area) / sector.InnerArea;
        sector.InnerNoiseAreaPercent = std::min(sector.InnerNoiseArea * 100.0 / sector.InnerArea, 100.0);
    } else {
        sector.InnerNoiseAreaPercent = 0.0;
    }
}

} // namespace

void calcSectorParams(const unsigned char *image, int width, int height, CalcParams &record, bool statistics)
{
    AnalysisWorkspace workspace;
    calcSectorParams(image, width, height, record, statistics, workspace);
}

void calcSectorParams(const unsigned char *image, int width, int height, CalcParams &record, bool statistics,
                      AnalysisWorkspace &workspace)
{
    if (record.AxisA < 0 || record.AxisB < 0)
        return;
    TSectorSet &list = statistics ? record.statSectors : record.sectors;
    if (list.empty())
        return;
    if (!isValidImage(image, width, height))
        return;
    // The centre must be one the beams could start from; anything else cannot be measured.
    if (!(record.CX >= 0.0 && record.CX <= width && record.CY >= 0.0 && record.CY <= height))
        return;
    const int cx = truncToInt(record.CX);
    const int cy = truncToInt(record.CY);

    double radius;
    if (record.MaxDistance > 0) {
        radius = record.MaxDistance * 1.1;
    } else {
        const int64_t rx = cx > width / 2 ? cx : width - cx;
        const int64_t ry = cy > height / 2 ? cy : height - cy;
        radius = truncToInt(std::sqrt(static_cast<double>(rx * rx + ry * ry)));
    }

    // Each list counts every glow pixel once; the inside answers of the contour are found once
    // and serve the organ sectors and the two halves alike.
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    std::vector<unsigned char> &values = workspace.mask;
    values.assign(image, image + pixels);
    const ContourInsideTest inside = innerTest(record);
    std::vector<unsigned char> &flags = workspace.known;
    flags.resize(pixels);
    markInside(image, flags.data(), width, height, inside);
    if (statistics) {
        const SectorPixels work { nullptr, nullptr, nullptr, values.data(), flags.data() };
        for (Sector &sector : list)
            measureSector(sector, record, work, width, height, cx, cy, radius, false, 0);
        return;
    }
    std::vector<unsigned char> &insideCopy = workspace.insideCopy;
    insideCopy.assign(flags.begin(), flags.end());
    const SectorPixels organs { nullptr, nullptr, nullptr, values.data(), insideCopy.data() };
    for (Sector &sector : list)
        measureSector(sector, record, organs, width, height, cx, cy, radius, false, 0);
    values.assign(image, image + pixels);
    const SectorPixels halves { nullptr, nullptr, nullptr, values.data(), flags.data() };
    measureSector(record.SectorTop, record, halves, width, height, cx, cy, radius, true, -1);
    measureSector(record.SectorBottom, record, halves, width, height, cx, cy, radius, true, 1);
}
