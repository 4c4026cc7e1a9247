/*
 * Traces an inner and an outer contour of a glow along beams one degree apart from the centre (CX,
 * CY). calcContour derives a brightness level from the histogram; innerPass finds the first bright
 * pixel on each beam, fillGaps interpolates the beams without a usable one, smoothInner pulls
 * outliers to the local mean, and outerPass follows the glow outwards from there. The passes share
 * record.contour and depend on their order: innerPass parks the clipped beam end in outerX and
 * outerY, which outerPass reads and then overwrites. The last functions measure or mask a picture
 * with a finished contour.
 */
#include "calccontour.h"

#include "brightnesshistogram.h"
#include "bytescan.h"
#include "calcparams.h"
#include "contourcalcparameters.h"
#include "contourrange.h"
#include "geometry.h"
#include "imagelimits.h"
#include "linewalk.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr int kBeams = CalcParams::ContourPoints;

// Directions by beam number, computed once. Rows count downwards, so beam 90 points towards larger
// y.
struct BeamTable
{
    double angle[kBeams];
    double cosA[kBeams];
    double sinA[kBeams];
    BeamTable()
    {
        for (int j = 0; j < kBeams; ++j) {
            angle[j] = j * 6.283185307179586 / 360;
            cosA[j] = std::cos(angle[j]);
            sinA[j] = std::sin(angle[j]);
        }
    }
};

const BeamTable &beams()
{
    static const BeamTable table;
    return table;
}

// Pixel offsets within the bounded image sizes: the root is finite and fits an int.
int truncDistance(int64_t dx, int64_t dy)
{
    return static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

// Puts the inner point back onto beam j at the given distance. Both offsets are truncated, so the
// point can lie slightly nearer than innerDist says: distance 100 on beam 45 gives the offset (70,
// 70).
void setInnerFromDistance(CountourPoint &p, int j, int cx, int cy, int dist)
{
    const BeamTable &t = beams();
    p.innerDist = dist;
    p.innerX = cx + truncToInt(dist * t.cosA[j]);
    p.innerY = cy + truncToInt(dist * t.sinA[j]);
}

// The remainder keeps the sign of j, hence the correction: -3 becomes 357.
int wrapBeam(int64_t j)
{
    const int idx = static_cast<int>(j % kBeams);
    return idx < 0 ? idx + kBeams : idx;
}

// Sum of the inner distances of `length` consecutive beams, modulo 360, from a first beam that
// moves on one beam at a time while the distances change: whole turns add the total of all beams
// each time, and the rest is a window sliding along. Exact: the sums are integers.
class SlidingWindow
{
public:
    // Splits the length into whole turns and a rest: 5 beams from -2 are no turn and the beams
    // 358, 359, 0, 1, 2, while 725 beams are two turns and a rest of 5.
    SlidingWindow(const CountourPoint *contour, int from, int64_t length)
        : m_contour(contour)
        , m_turns(length / kBeams)
        , m_rest(static_cast<int>(length % kBeams))
        , m_from(wrapBeam(from))
    {
        for (int j = 0; j < kBeams; ++j)
            m_total += contour[j].innerDist;
        for (int i = 0; i < m_rest; ++i)
            m_part += contour[wrapBeam(m_from + i)].innerDist;
    }

    int64_t sum() const { return m_total * m_turns + m_part; }

    // Beam j's distance changed by delta.
    void changed(int j, int64_t delta)
    {
        m_total += delta;
        // A beam is in the window when it lies fewer than m_rest steps after m_from, counted
        // around the circle: from 358 with a rest of 5, beam 1 is 3 steps on and inside.
        if (wrapBeam(j - m_from) < m_rest)
            m_part += delta;
    }

    void advance()
    {
        // Reads the current distances, so a change to the contour must be reported through
        // changed() before the window moves. With a rest of 0 both terms are the same beam and
        // cancel out.
        m_part += m_contour[wrapBeam(m_from + m_rest)].innerDist - m_contour[m_from].innerDist;
        m_from = wrapBeam(m_from + 1);
    }

private:
    const CountourPoint *m_contour;
    int64_t m_turns;
    int m_rest;
    int m_from;
    int64_t m_total = 0;
    int64_t m_part = 0;
};

// Squared distance from (cx, cy) of the nearest pixel brighter than mid; INT64_MAX for none.
// Rows are searched outwards from the centre row until none can hold a nearer one.
int64_t nearestBrightSq(const unsigned char *image, int width, int height, int cx, int cy, unsigned char mid)
{
    int64_t best = INT64_MAX;
    auto searchRow = [&](int y) {
        const unsigned char *row = image + static_cast<size_t>(y) * static_cast<size_t>(width);
        const int64_t dy = static_cast<int64_t>(y) - cy;
        // The centre may lie on the right border, where cx equals width and there is no pixel to
        // start from.
        const int right
            = cx < width ? firstAbove(row, cx, width, mid) : width; // first bright pixel from cx on
        if (right < width)
            best = std::min(best, (right - static_cast<int64_t>(cx)) * (right - cx) + dy * dy);
        const int left = lastAbove(row, 0, std::min(cx, width), mid); // last bright pixel before cx
        if (left >= 0)
            best = std::min(best, (cx - static_cast<int64_t>(left)) * (cx - left) + dy * dy);
    };
    // A row dy away holds nothing nearer than dy, so a bright pixel 5 to the right in the centre
    // row ends the search after dy 4. The second condition ends it when both rows have left the
    // image.
    for (int64_t dy = 0; dy * dy < best && (cy - dy >= 0 || cy + dy < height); ++dy) {
        if (cy - dy >= 0 && cy - dy < height)
            searchRow(static_cast<int>(cy - dy));
        if (dy > 0 && cy + dy < height)
            searchRow(static_cast<int>(cy + dy));
    }
    return best;
}

// Walks each beam from the centre to the first pixel brighter than mid that is not short of the
// ellipse. A beam that finds none keeps innerDist -1 and its old innerX and innerY, which fillGaps
// has to replace.
void innerPass(const unsigned char *image, int width, int height, CalcParams &record,
               const ContourCalcParameters &settings, int cx, int cy, unsigned char mid)
{
    const int64_t nearestBright = nearestBrightSq(image, width, height, cx, cy, mid);
    const BeamTable &t = beams();
    // Longer than the image diagonal, so the beam reaches past the border before it is clipped.
    const double length = static_cast<double>(width) + height;
    for (int j = 0; j < kBeams; ++j) {
        CountourPoint &p = record.contour[j];
        int ex = cx + truncToInt(t.cosA[j] * length);
        int ey = cy + truncToInt(t.sinA[j] * length);
        clipBeamByRect(cx, cy, ex, ey, width, height);
        // Parked here for outerPass; these are not outer contour points yet.
        p.outerX = ex;
        p.outerY = ey;
        p.angle = t.angle[j];
        p.innerDist = -1;
        p.outerDist = -1;

        int minDist = 0;
        // Bright pixels well inside the ellipse are to be ignored. With axes 100 and 80 and a
        // margin of 10, the least distance is 90 along AxisA, 70 along AxisB and 80 (from 80.6)
        // halfway between.
        if (settings.useEllipse) {
            const double margin = settings.ellipseMargin;
            const double a = std::cos(t.angle[j] - record.Theta) * (record.AxisA - margin);
            const double b = std::sin(t.angle[j] - record.Theta) * (record.AxisB - margin);
            minDist = truncToInt(std::sqrt(a * a + b * b));
        }
        int x = cx;
        int y = cy;
        int found = -1;
        // no pixel nearer than the nearest bright one, nor one short of the ellipse, can stop the beam
        const int64_t shortOfEllipse = minDist > 1 ? static_cast<int64_t>(minDist - 1) * (minDist - 1) : 0;
        const int64_t skip = std::max(nearestBright, shortOfEllipse);
        const bool stopped
            = walkImageLine(image, width, height, x, y, ex, ey, skip, [&](int px, int py, unsigned char v) {
                  if (v <= mid)
                      return false;
                  const int d = truncDistance(px - cx, py - cy);
                  if (d < minDist)
                      return false;
                  found = d;
                  return true;
              });
        if (stopped) {
            p.innerX = x;
            p.innerY = y;
            p.innerDist = found;
        }
    }
}

// Replaces inner distances of 10 or less, including the -1 of a failed beam, by linear
// interpolation between their usable neighbours. The walk starts at the first usable beam and goes
// one full turn back to it, so a gap across beam 0 is closed like the others. With no usable beam
// nothing changes.
void fillGaps(CalcParams &record, int cx, int cy)
{
    int s = 0;
    while (s < kBeams && record.contour[s].innerDist <= 10)
        ++s;
    int prev = -1;
    int prevDist = 0;
    for (int k = s; k <= s + kBeams; ++k) {
        const int dist = record.contour[k % kBeams].innerDist;
        if (dist <= 10)
            continue;
        if (prev >= 0 && k - prev >= 2) {
            const int span = k - prev;
            for (int i = 1; i < span; ++i) {
                const int j = (prev + i) % kBeams;
                // Multiplying before dividing keeps small slopes in integer arithmetic: from 100
                // at beam 10 to 106 at beam 13, beams 11 and 12 get 102 and 104.
                setInnerFromDistance(record.contour[j], j, cx, cy, prevDist + (dist - prevDist) * i / span);
            }
        }
        prev = k;
        prevDist = dist;
    }
}

void smoothInner(CalcParams &record, const ContourCalcParameters &settings, int cx, int cy)
{
    // Each beam is compared with the mean of the 2 w + 1 beams around it, as they stand when it is
    // reached; without a window the mean is 0.
    const int w = settings.smoothHalfWindow;
    const double limit = settings.smoothPercent / 100.0;
    const int64_t windowLength = 2 * static_cast<int64_t>(w) + 1;
    for (int pass = 0; pass < settings.smoothPasses; ++pass) {
        // Starts w beams back so that the window is centred on beam 0.
        SlidingWindow window(record.contour, -(w % kBeams), w >= 0 ? windowLength : 0);
        for (int l = 0; l < kBeams; ++l) {
            const double mean
                = w >= 0 ? static_cast<double>(window.sum()) / static_cast<double>(windowLength) : 0.0;
            const int f = record.contour[l].innerDist;
            // With outwardOnly, beams shorter than the mean are left as they are.
            if ((!settings.outwardOnly || f > mean) && isHighPerc(f, mean, limit)) {
                setInnerFromDistance(record.contour[l], l, cx, cy, truncToInt(mean));
                // The change is taken from the stored, truncated distance and not from the mean,
                // which keeps the running sum equal to the contour.
                window.changed(l, static_cast<int64_t>(record.contour[l].innerDist) - f);
            }
            window.advance();
        }
    }
}

// Follows each beam outwards from its inner point to the end of the glow. Near the inner point
// non-zero pixels are accepted freely; beyond minDistance a pixel must exceed the threshold to
// move the accepted distance on, and too long a jump or too many zeros ends the walk. These limits
// are measured from the inner point, whereas the resulting outerDist is measured from the centre.
void outerPass(const unsigned char *image, int width, int height, CalcParams &record,
               const ContourCalcParameters &settings, int cx, int cy)
{
    const BeamTable &t = beams();
    for (int j = 0; j < kBeams; ++j) {
        CountourPoint &p = record.contour[j];
        const int ix = p.innerX;
        const int iy = p.innerY;
        // The parked beam end has to be read before the lines below overwrite it.
        const int ex = p.outerX;
        const int ey = p.outerY;
        p.outerDist = p.innerDist;
        p.outerX = ix;
        p.outerY = iy;

        int lastX = ix;
        int lastY = iy;
        int zeros = 0;
        int x = ix;
        int y = iy;
        bool jumped = false;
        // Distances from the inner point are compared as squares; a root is taken only for the
        // accepted distance J when a bright pixel beyond minDistance must be measured against it.
        int64_t acceptedSq = 0; // square of the last accepted pixel's offset; J = its truncated root
        int64_t rootOf = 0;
        int accepted = 0;
        // The square form of a truncated root: with minDistance 4 the limit is 25, so q = 24
        // counts as distance 4 and q = 25 as 5. A negative minDistance makes no pixel near, since
        // q is at least 0.
        const int64_t nearSq = settings.minDistance < 0
            ? -1
            : (static_cast<int64_t>(settings.minDistance) + 1) * (settings.minDistance + 1);
        walkImageLine(image, width, height, x, y, ex, ey, 0, [&](int px, int py, unsigned char v) {
            const int64_t ddx = px - ix;
            const int64_t ddy = py - iy;
            const int64_t q = ddx * ddx + ddy * ddy; // O <= minDistance  <=>  q < nearSq
            if (v != 0) {
                lastX = px;
                lastY = py;
                zeros = 0;
                if (q < nearSq) {
                    acceptedSq = q;
                    return false;
                }
                if (v <= settings.threshold)
                    return false;
                if (acceptedSq != rootOf) {
                    accepted = static_cast<int>(std::sqrt(static_cast<double>(acceptedSq)));
                    rootOf = acceptedSq;
                }
                // With an accepted distance of 10 and maxJump 5 the limit is 16: q = 255 truncates
                // to 15 and passes, q = 256 is a jump.
                const int64_t limit = static_cast<int64_t>(accepted) + settings.maxJump + 1;
                if (limit <= 0 || q >= limit * limit)
                    return jumped = true; // O - J > maxJump
                acceptedSq = q;
                return false;
            }
            // Zeros inside minDistance are counted but do not stop the beam. With maxGap 3, three
            // zeros in a row are bridged and the fourth ends the glow.
            if (q >= nearSq && zeros >= settings.maxGap)
                return true; // the glow ended at the last non-zero pixel
            ++zeros;
            return false;
        });
        // a bright pixel too far beyond the accepted glow is itself the stop
        const int stopX = jumped ? x : lastX;
        const int stopY = jumped ? y : lastY;
        // One pixel beyond the stop: an offset of (30, 40) gives 51. The point is then recomputed
        // on the beam from that distance.
        const int k1 = truncDistance(stopX - cx, stopY - cy) + 1;
        p.outerDist = k1;
        p.outerX = cx + truncToInt(k1 * t.cosA[j]);
        p.outerY = cy + truncToInt(k1 * t.sinA[j]);
        record.MaxDistance = std::max(record.MaxDistance, k1);
    }
}

} // namespace

// Bit 1 is left, 2 right, 4 above and 8 below; corners combine two, so (-5, -1) gives 5.
// Coordinates equal to width or height still count as inside.
int computeOutCode(int x, int y, int width, int height)
{
    int code = 0;
    if (x < 0)
        code |= 1;
    else if (x > width)
        code |= 2;
    if (y < 0)
        code |= 4;
    else if (y > height)
        code |= 8;
    return code;
}

// Moves the end (x1, y1) along the beam to the border, one side per round, taking the vertical
// sides of the code first. From (100, 100) to (400, -200) in 320 x 240 the code is 6; the top
// border gives x = 100 + 100 = 200, and (200, 0) is inside. The start is expected to lie within
// the rectangle. The result can equal width or height, one past the last pixel.
void clipBeamByRect(int x0, int y0, int &x1, int &y1, int width, int height)
{
    // A start inside the rectangle needs at most two moves; the bound only guards odd callers.
    for (int round = 0; round < 4; ++round) {
        const int code = computeOutCode(x1, y1, width, height);
        if (code == 0)
            return;
        const int64_t dx = static_cast<int64_t>(x1) - x0;
        const int64_t dy = static_cast<int64_t>(y1) - y0;
        if (code >= 8) {
            x1 = y1 == y0 ? x0 : saturateToInt(x0 + dx * (static_cast<int64_t>(height) - y0) / dy);
            y1 = height;
        } else if (code >= 4) {
            x1 = y1 == y0 ? x0 : saturateToInt(x0 + (-dx) * y0 / dy);
            y1 = 0;
        } else if (code & 1) {
            y1 = x1 == x0 ? y0 : saturateToInt(y0 + (-dy) * x0 / dx);
            x1 = 0;
        } else {
            y1 = x1 == x0 ? y0 : saturateToInt(y0 + dy * (static_cast<int64_t>(width) - x0) / dx);
            x1 = width;
        }
    }
    // Reached only when the rounds run out, so that the end is still within the bounds.
    x1 = std::clamp(x1, 0, width);
    y1 = std::clamp(y1, 0, height);
}

void calcContour(const unsigned char *image, int width, int height, CalcParams &record,
                 const ContourCalcParameters &settings)
{
    BrightnessHistogram histogram;
    calcImageSpectrum(image, width, height, histogram);
    calcContour(image, width, height, record, settings, histogram);
}

// For callers that already have the histogram. A CountourSize of 0 afterwards means no contour was
// found; the contour entries may then hold intermediate values of innerPass and must not be used.
void calcContour(const unsigned char *image, int width, int height, CalcParams &record,
                 const ContourCalcParameters &settings, const std::array<int, 256> &histogram)
{
    record.MaxDistance = 0;
    record.filtered = histogram;
    record.CountourSize = 0;
    if (!isValidImage(image, width, height))
        return;
    const unsigned char mid = calcSpectrumMidIntencity(record.filtered);
    // Written as a negation so that a NaN centre is rejected too. The borders themselves are
    // allowed.
    if (!(record.CX >= 0.0 && record.CX <= width && record.CY >= 0.0 && record.CY <= height))
        return;
    const int cx = truncToInt(record.CX);
    const int cy = truncToInt(record.CY);

    innerPass(image, width, height, record, settings, cx, cy, mid);

    int valid = 0;
    for (const CountourPoint &p : record.contour) {
        if (p.innerDist > 10)
            ++valid;
    }
    // Interpolation needs two usable beams to work between.
    if (valid < 2)
        return;
    fillGaps(record, cx, cy);
    record.CountourSize = kBeams;
    // Smoothing is left out when fewer than 16 beams were measured, as the rest are interpolated.
    // It has to come before outerPass, which starts from the inner points.
    if (settings.smooth && valid >= 16 && settings.smoothPasses > 0)
        smoothInner(record, settings, cx, cy);
    outerPass(image, width, height, record, settings, cx, cy);
}

// Moves (x, y) towards (x1, y1) up to the first pixel that reaches the threshold; equality counts
// here, unlike in innerPass. An invalid image leaves the position unchanged.
void processLineBuffer(int &x, int &y, int x1, int y1, unsigned char threshold, const unsigned char *image,
                       int width, int height)
{
    if (!isValidImage(image, width, height))
        return;
    walkImageLine(image, width, height, x, y, x1, y1, 0,
                  [&](int, int, unsigned char v) { return v >= threshold; });
}

// Measures the glow width per beam from outside: it walks from the outer point inwards to the
// first pixel at the threshold and takes the distance left to the inner point. A stop at (130,
// 140) with the inner point at (100, 100) gives 50. Without a contour the result is empty.
std::vector<double> getCountourWidthArray(const unsigned char *image, int width, int height,
                                          const CalcParams &record, unsigned char threshold)
{
    std::vector<double> widths;
    if (record.CountourSize <= 0 || !isValidImage(image, width, height))
        return widths;
    const int n = std::min(record.CountourSize, static_cast<int>(CalcParams::ContourPoints));
    widths.resize(static_cast<size_t>(n));
    for (int j = 0; j < n; ++j) {
        const CountourPoint &p = record.contour[j];
        int x = p.outerX;
        int y = p.outerY;
        processLineBuffer(x, y, p.innerX, p.innerY, threshold, image, width, height);
        const double dx = static_cast<double>(x) - p.innerX;
        const double dy = static_cast<double>(y) - p.innerY;
        widths[static_cast<size_t>(j)] = std::sqrt(dx * dx + dy * dy);
    }
    return widths;
}

// Blackens what lies outside the outer contour, in place. The image stays untouched when there is
// no contour or its bounding box reaches the image border.
void removeOuterContourPixels(unsigned char *image, int width, int height, const CalcParams &record)
{
    if (record.CountourSize < 1 || !isValidImage(image, width, height))
        return;
    const int n = std::min(record.CountourSize, static_cast<int>(CalcParams::ContourPoints));
    int minX = width - 1, maxX = 0, minY = height - 1, maxY = 0;
    int minD = width, maxD = 0;
    for (int j = 0; j < n; ++j) {
        const CountourPoint &p = record.contour[j];
        minX = std::min(minX, p.outerX);
        maxX = std::max(maxX, p.outerX);
        minY = std::min(minY, p.outerY);
        maxY = std::max(maxY, p.outerY);
        minD = std::min(minD, p.outerDist);
        maxD = std::max(maxD, p.outerDist);
    }
    if (!(minX >= 0 && minX < width - 1 && maxX < width - 1 && minY >= 0 && minY < height - 1
          && maxY < height - 1))
        return;
    const int cx = truncToInt(record.CX);
    const int cy = truncToInt(record.CY);
    // Squared radii spare most point tests: with distances from 80 to 120, a pixel at 50 is kept,
    // one at 121 is cleared, and one at 100 goes to pointInContourFast.
    const int64_t min2 = static_cast<int64_t>(minD) * minD;
    const int64_t max2 = static_cast<int64_t>(maxD) * maxD;
    for (int y = 0; y < height; ++y) {
        unsigned char *row = image + static_cast<size_t>(y) * width;
        // The box is half open: row maxY and column maxX are cleared as well.
        if (y < minY || y >= maxY) {
            std::fill(row, row + width, 0);
            continue;
        }
        std::fill(row, row + minX, 0);
        std::fill(row + maxX, row + width, 0);
        const int64_t dy = static_cast<int64_t>(y) - cy;
        for (int x = minX; x < maxX; ++x) {
            const int64_t dx = static_cast<int64_t>(x) - cx;
            const int64_t d2 = dx * dx + dy * dy;
            if (d2 < min2)
                continue;
            if (d2 > max2
                || !pointInContourFast(record.contour, n, static_cast<int>(dx), static_cast<int>(dy)))
                row[x] = 0;
        }
    }
}
