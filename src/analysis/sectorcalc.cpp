#include "sectorcalc.h"

#include "analysisworkspace.h"
#include "bytescan.h"
#include "calcparams.h"
#include "contourrange.h"
#include "imagelimits.h"
#include "trianglerasteriser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

// Bytes past the image the sector buffers hold, so that a span's last pixels are read as a whole
// block.
constexpr size_t kPadding = 16;

struct RowGlow
{
    int area, sum, inner;
};

// Glow pixels (count, grey sum) of n values and how many of them inside flags (0 or 1, set only
// on glow pixels) mark. Given `taken` (the same bytes as values), the values are cleared as they
// are counted. `padded` says that both buffers may be read (and values written back unchanged) up
// to 15 bytes past n.
RowGlow glowOf(const unsigned char *values, const unsigned char *inside, int n, unsigned char *taken,
               bool padded)
{
    int i = 0;
    int64_t area = 0, sum = 0, inner = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi8(1);
    __m128i areas = zero, sums = zero, inners = zero;
    // keep marks the lanes within the span
    auto block = [&](int at, __m128i keep) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(values + at));
        const __m128i f = _mm_loadu_si128(reinterpret_cast<const __m128i *>(inside + at));
        const __m128i glow = _mm_andnot_si128(_mm_cmpeq_epi8(v, zero), keep);
        areas = _mm_add_epi64(areas, _mm_sad_epu8(_mm_and_si128(glow, one), zero));
        sums = _mm_add_epi64(sums, _mm_sad_epu8(_mm_and_si128(v, keep), zero));
        // a flag counts only while its pixel has not been counted
        inners = _mm_add_epi64(inners, _mm_sad_epu8(_mm_and_si128(glow, f), zero));
        if (taken)
            _mm_storeu_si128(reinterpret_cast<__m128i *>(taken + at), _mm_andnot_si128(keep, v));
    };
    const __m128i all = _mm_cmpeq_epi8(zero, zero);
    for (; i + 16 <= n; i += 16)
        block(i, all);
    if (padded && i < n) {
        const __m128i lanes = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
        block(i, _mm_cmpgt_epi8(_mm_set1_epi8(static_cast<char>(n - i)), lanes));
        i = n;
    }
    auto total = [](__m128i v) {
        return static_cast<int64_t>(_mm_cvtsi128_si32(v)) + _mm_cvtsi128_si32(_mm_srli_si128(v, 8));
    };
    area = total(areas);
    sum = total(sums);
    inner = total(inners);
#else
    (void)padded;
#endif
    for (; i < n; ++i) {
        const unsigned char v = values[i];
        area += v != 0;
        sum += v;
        inner += v != 0 ? inside[i] : 0;
        if (taken)
            taken[i] = 0;
    }
    return RowGlow { static_cast<int>(area), static_cast<int>(sum), static_cast<int>(inner) };
}

// The glow of one sector list: each glow pixel is counted by the first sector whose triangle
// covers it. A row no sector has reached is read from the image: a span over all of it counts
// the row there, a shorter one first copies the row's grey values, which are cleared as sectors
// count them. The inside flags are only read.
class ListGlow
{
public:
    // glowRows: per row the first glow pixel and one past the last (markInside).
    ListGlow(const unsigned char *image, const unsigned char *inside, const int *glowRows, int width,
             int height, const ContourInsideTest &test, AnalysisWorkspace &workspace)
        : m_image(image)
        , m_inside(inside)
        , m_glowRows(glowRows)
        , m_width(width)
        , m_test(test)
    {
        workspace.rowState.assign(static_cast<size_t>(height), kUnreached);
        m_state = workspace.rowState.data();
        workspace.values.resize(static_cast<size_t>(width) * static_cast<size_t>(height) + kPadding);
        m_values = workspace.values.data();
    }

    // Counts n pixels from (x, y) on, running on into the next rows as the buffer lies. A pixel
    // read past the row's end is still the span's own (x + i, y) for the inside test.
    void take(Sector &sector, int x, int y, int64_t n)
    {
        const int part = static_cast<int>(std::min<int64_t>(n, m_width - x));
        takeInRow(sector, x, y, part);
        int64_t done = part;
        for (int row = y + 1; done < n; ++row) {
            const int more = static_cast<int>(std::min<int64_t>(n - done, m_width));
            takeRunOn(sector, row, more, static_cast<int>(x + done), y);
            done += more;
        }
    }

private:
    enum RowState : unsigned char
    {
        kUnreached,
        kCopied,
        kCounted
    };

    // Only the row's stretch from its first glow pixel to its last is read: the dark pixels around
    // it add nothing, and their inside flags are not set.
    void takeInRow(Sector &sector, int x, int y, int n)
    {
        unsigned char &state = m_state[y];
        if (state == kCounted)
            return;
        const int glowFirst = m_glowRows[2 * static_cast<size_t>(y)];
        const int glowEnd = m_glowRows[2 * static_cast<size_t>(y) + 1];
        const int from = std::max(x, glowFirst);
        const int to = std::min(x + n, glowEnd);
        if (from >= to)
            return;
        const size_t offset = static_cast<size_t>(y) * static_cast<size_t>(m_width);
        if (state == kUnreached) {
            if (from == glowFirst && to == glowEnd) {
                add(sector,
                    glowOf(m_image + offset + from, m_inside + offset + from, to - from, nullptr, false));
                state = kCounted;
                return;
            }
            std::memcpy(m_values + offset + glowFirst, m_image + offset + glowFirst,
                        static_cast<size_t>(glowEnd - glowFirst));
            state = kCopied;
        }
        add(sector,
            glowOf(m_values + offset + from, m_inside + offset + from, to - from, m_values + offset + from,
                   true));
    }

    // The first n pixels of row y, read for a span of the row above that ran on past its end:
    // the inside test asks for the span's own points, (testX, testY) onwards.
    void takeRunOn(Sector &sector, int y, int n, int testX, int testY)
    {
        unsigned char &state = m_state[y];
        if (state == kCounted)
            return;
        const int glowFirst = m_glowRows[2 * static_cast<size_t>(y)];
        const int glowEnd = m_glowRows[2 * static_cast<size_t>(y) + 1];
        const int to = std::min(n, glowEnd);
        if (glowFirst >= to)
            return;
        const size_t offset = static_cast<size_t>(y) * static_cast<size_t>(m_width);
        if (state == kUnreached) {
            std::memcpy(m_values + offset + glowFirst, m_image + offset + glowFirst,
                        static_cast<size_t>(glowEnd - glowFirst));
            state = kCopied;
        }
        for (int i = glowFirst; i < to; ++i) {
            unsigned char &value = m_values[offset + static_cast<size_t>(i)];
            if (value == 0)
                continue;
            ++sector.Area;
            sector.Intencity += value;
            if (m_test.contains(testX + i, testY))
                ++sector.InnerNoiseArea;
            value = 0;
        }
    }

    static void add(Sector &sector, const RowGlow &glow)
    {
        sector.Area += glow.area;
        sector.Intencity += glow.sum;
        sector.InnerNoiseArea += glow.inner;
    }

    const unsigned char *m_image;
    const unsigned char *m_inside;
    const int *m_glowRows;
    int m_width;
    const ContourInsideTest &m_test;
    unsigned char *m_state;
    unsigned char *m_values;
};

// The first glow pixel of a row and one past its last; both width for a row without glow.
void findGlow(const unsigned char *row, int width, int &first, int &end)
{
    first = firstAbove(row, 0, width, 0);
    end = first == width ? width : lastAbove(row, first, width, 0) + 1;
}

// inside[i] = 1 for the glow pixels within the contour, 0 for the dark pixels between a row's first
// and last glow pixel; the flags of the dark pixels around them are left as they were. glowRows gets
// each row's first glow pixel and one past its last.
void markInside(const unsigned char *image, unsigned char *inside, int *glowRows, int width, int height,
                const ContourInsideTest &test)
{
    for (int y = 0; y < height; ++y) {
        const size_t offset = static_cast<size_t>(y) * static_cast<size_t>(width);
        int &first = glowRows[2 * static_cast<size_t>(y)];
        int &end = glowRows[2 * static_cast<size_t>(y) + 1];
        findGlow(image + offset, width, first, end);
        test.markRow(image + offset, inside + offset, y, first, end);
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
    // ... or the glow of a sector list
    ListGlow *list;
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
    measureSector(sector, record, SectorPixels { image, mask, &inside, nullptr }, width, height, cx, cy,
                  radius, half, direction);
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

    const bool list = work.list != nullptr;
    if (list || (isValidImage(work.image, width, height) && work.mask)) {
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
            if (list)
                work.list->take(sector, x, y, n);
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
    // A centre outside the image still has sectors reaching into it, and their pixels count. The
    // bound only keeps the triangle arithmetic in range; a centre that far away reaches nothing.
    const int cx = std::clamp(truncToInt(record.CX), -kVertexLimit, kVertexLimit);
    const int cy = std::clamp(truncToInt(record.CY), -kVertexLimit, kVertexLimit);

    double radius;
    if (record.MaxDistance > 0) {
        radius = record.MaxDistance * 1.1;
    } else {
        const int64_t rx = cx > width / 2 ? int64_t(cx) : int64_t(width) - cx;
        const int64_t ry = cy > height / 2 ? int64_t(cy) : int64_t(height) - cy;
        radius = truncToInt(std::sqrt(static_cast<double>(rx * rx + ry * ry)));
    }

    // Each list counts every glow pixel once; the inside answers of the contour are found once
    // and serve the organ sectors and the two halves alike.
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    const ContourInsideTest inside = innerTest(record);
    std::vector<unsigned char> &flags = workspace.inside;
    flags.resize(pixels + kPadding);
    std::vector<int> &glowRows = workspace.glowRows;
    glowRows.resize(2 * static_cast<size_t>(height));
    markInside(image, flags.data(), glowRows.data(), width, height, inside);
    {
        ListGlow glow(image, flags.data(), glowRows.data(), width, height, inside, workspace);
        const SectorPixels work { nullptr, nullptr, nullptr, &glow };
        for (Sector &sector : list)
            measureSector(sector, record, work, width, height, cx, cy, radius, false, 0);
    }
    if (statistics)
        return;
    ListGlow glow(image, flags.data(), glowRows.data(), width, height, inside, workspace);
    const SectorPixels halves { nullptr, nullptr, nullptr, &glow };
    measureSector(record.SectorTop, record, halves, width, height, cx, cy, radius, true, -1);
    measureSector(record.SectorBottom, record, halves, width, height, cx, cy, radius, true, 1);
}
