/*
 * Measures stretches of a closed contour and decides which pixels lie inside it. A sector's angles
 * become a first and last index, the points between them are copied to local arrays, and the
 * geometry functions turn these into area, length or radius. The inside test finds the two beams
 * around a pixel and compares its distance from the centre with the mean of theirs.
 * ContourInsideTest prepares squared limits for this and falls back on pointInContour in doubtful
 * cases, so both must keep the same rule. The points must be sorted by rising angle.
 */
#include "contourrange.h"

#include "bytescan.h"
#include "countourpoint.h"
#include "geometry.h"
#include "imagelimits.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Number of points of a range and its first index; 0 for a range without points.
int rangeLength(int count, int first, int last)
{
    if (count <= 0 || first < 0 || last < 0 || first >= count || last >= count)
        return 0;
    if (first < last)
        return last - first + 1;
    // Here the range wraps past the last point, or first equals last. With count 360, first 350
    // and last 10 give end 370 and 21 points; first == last gives 361, the whole contour with its
    // start repeated, unless the cap is lower.
    const int end = last + count;
    if (end < first)
        return 0;
    const int n = end - first + 1;
    return n > kMaxRangePoints ? kMaxRangePoints : n;
}

// The range is half-open, and the scan stops at the first point after the matching run, so it
// relies on rising angles. Both indexes stay -1 if nothing matches.
void scanRange(const CountourPoint *points, int count, double start, double end, int &first, int &last)
{
    first = -1;
    last = -1;
    for (int i = 0; i < count; ++i) {
        const double a = points[i].angle;
        if (start <= a && a < end) {
            if (first < 0)
                first = i;
            last = i;
        } else if (first >= 0) {
            break;
        }
    }
}

// Binary search for the adjacent pair (k, k + 1) whose angles bracket the angle; -1 when none.
int bracketingPair(const CountourPoint *points, int count, double angle)
{
    if (count < 2)
        return -1;
    int lo = 0;
    int hi = count - 1;
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        if (points[mid].angle > angle)
            hi = mid;
        else
            lo = mid;
    }
    // The search assumes that the angle lies between the end points, so the pair is checked here.
    // An angle beyond the last point gives -1, though it lies in the gap that closes the circle.
    if (points[lo].angle <= angle && angle <= points[lo + 1].angle)
        return lo;
    return -1;
}

} // namespace

void contourSectorIndexes(const CountourPoint *points, int count, double start, double end, int &first,
                          int &last)
{
    first = -1;
    last = -1;
    if (!points || count <= 0)
        return;
    start = normalizeAngle(start);
    end = normalizeAngle(end);
    if (!std::isfinite(start) || !std::isfinite(end))
        return;
    if (start <= end) {
        scanRange(points, count, start, end, first, last);
        return;
    }
    // The sector crosses angle 0, so the complement is scanned and its ends are swapped. With
    // one-degree beams, 349.5 to 9.5 degrees finds 10..349 and yields first = 349, last = 10,
    // which includes the beam just outside each end.
    int cFirst, cLast;
    scanRange(points, count, end, start, cFirst, cLast);
    first = cLast;
    last = cFirst;
}

int prepareContourPoints(int *xs, int *ys, const CountourPoint *points, int count, int first, int last,
                         bool inner)
{
    const int n = points ? rangeLength(count, first, last) : 0;
    // the index wraps through 0 by a compare rather than a division per point
    for (int i = 0, at = first; i < n; ++i) {
        const CountourPoint &p = points[at];
        xs[i] = inner ? p.innerX : p.outerX;
        ys[i] = inner ? p.innerY : p.outerY;
        at = at + 1 == count ? 0 : at + 1;
    }
    return n;
}

int prepareContourDist(int *dists, const CountourPoint *points, int count, int first, int last, bool inner)
{
    const int n = points ? rangeLength(count, first, last) : 0;
    for (int i = 0, at = first; i < n; ++i) {
        dists[i] = inner ? points[at].innerDist : points[at].outerDist;
        at = at + 1 == count ? 0 : at + 1;
    }
    return n;
}

int calcContourArea(const CountourPoint *points, int count, int first, int last, int cx, int cy, bool inner,
                    bool closeAtCentre)
{
    // One slot more than the cap, for the centre that closes a sector into a wedge.
    int xs[kMaxRangePoints + 1];
    int ys[kMaxRangePoints + 1];
    int n = prepareContourPoints(xs, ys, points, count, first, last, inner);
    if (closeAtCentre) {
        xs[n] = cx;
        ys[n] = cy;
        ++n;
    }
    return polygonArea(xs, ys, n);
}

double calcContourLength(const CountourPoint *points, int count, int first, int last, bool inner)
{
    int xs[kMaxRangePoints];
    int ys[kMaxRangePoints];
    const int n = prepareContourPoints(xs, ys, points, count, first, last, inner);
    return polygonLength(xs, ys, n);
}

double calcContourRadius(const CountourPoint *points, int count, int first, int last, bool inner)
{
    int dists[kMaxRangePoints];
    const int n = prepareContourDist(dists, points, count, first, last, inner);
    return calcMid(dists, n);
}

bool pointInContour(const CountourPoint *points, int count, int cx, int cy, int x, int y, bool inner)
{
    if (!points || count <= 0)
        return false;
    const int64_t dx = static_cast<int64_t>(x) - cx;
    const int64_t dy = static_cast<int64_t>(y) - cy;
    const double angle = normalizeAngle(std::atan2(static_cast<double>(dy), static_cast<double>(dx)));
    int k = bracketingPair(points, count, angle);
    int next = k + 1;
    if (k < 0) {
        // No adjacent pair fits, so this is the gap from the last point round to the first, as for
        // 359.5 degrees with 360 one-degree beams. An angle before the first point counts as
        // outside.
        if (!(points[0].angle <= angle && angle <= points[0].angle + kTwoPi))
            return false;
        k = count - 1;
        next = 0;
    }
    const int64_t sum = inner ? static_cast<int64_t>(points[k].innerDist) + points[next].innerDist
                              : static_cast<int64_t>(points[k].outerDist) + points[next].outerDist;
    if (sum < 0)
        return false;
    // distance <= sum / 2, compared exactly in integers while the squares fit
    constexpr int64_t kExact = int64_t(1) << 26;
    // Distances 10 and 13 give sum 23; for dx = 11 and dy = 3 this compares 520 with 529, so the
    // pixel is inside.
    if (dx < kExact && dx > -kExact && dy < kExact && dy > -kExact && sum < kExact)
        return 4 * (dx * dx + dy * dy) <= sum * sum;
    const double fx = static_cast<double>(dx);
    const double fy = static_cast<double>(dy);
    return std::sqrt(fx * fx + fy * fy) <= static_cast<double>(sum) / 2.0;
}

// Takes the offset from the centre and computes the beam index instead of searching, so the beams
// must be evenly spaced from 0. It interpolates the outer distance rather than using the mean:
// with 360 beams, 30.25 degrees between distances 100 and 104 gives a limit of 101. Its answer can
// therefore differ from pointInContour.
bool pointInContourFast(const CountourPoint *points, int count, int dx, int dy)
{
    if (!points || count <= 0)
        return false;
    const double angle = normalizeAngle(std::atan2(static_cast<double>(dy), static_cast<double>(dx)));
    const double degrees = angle * 57.29577951308232;
    const int whole = static_cast<int>(degrees);
    const int e = static_cast<int>(static_cast<int64_t>(count) * whole / 360);
    const CountourPoint &p = e >= count - 1 ? points[count - 1] : points[e];
    const CountourPoint &q = e >= count - 1 ? points[0] : points[e + 1];
    const double f = degrees - whole;
    const double ddx = dx;
    const double ddy = dy;
    return std::sqrt(ddx * ddx + ddy * ddy) <= q.outerDist * f + (1.0 - f) * p.outerDist;
}

// The angle is not normalised here, and the gap between the last point and the first yields -1.
int countourAngleSearch(const CountourPoint *points, int count, double angle)
{
    if (!points || count <= 0)
        return -1;
    return bracketingPair(points, count, angle);
}

namespace {

constexpr int kAtanSteps = 4096;

// atan on 0..1 with linear interpolation; the error stays below 1e-8 rad.
struct AtanTable
{
    double value[kAtanSteps + 2];
    AtanTable()
    {
        for (int i = 0; i <= kAtanSteps + 1; ++i)
            value[i] = std::atan(static_cast<double>(i) / kAtanSteps);
    }
};

const AtanTable &atanTable()
{
    static const AtanTable table;
    return table;
}

constexpr double kBeamStep = 6.283185307179586 / 360;
// far larger than the table's error plus the rounding of the beam angles
constexpr double kBeamMargin = 1e-6;
// Pixels the row marks decide together, and the most beam pairs such a stretch may reach.
constexpr int kStretch = 16;
constexpr int kMaxStretchPairs = 30;
constexpr int kFewInStretch = 4;

} // namespace

// m_points refers to the caller's array, which must outlive this object, and the limits do not
// follow later changes to the points. m_fast is set after every check has passed; without it
// containsSlow hands over to pointInContour.
ContourInsideTest::ContourInsideTest(const CountourPoint *points, int count, int cx, int cy, bool inner)
    : m_points(points)
    , m_count(points ? count : 0)
    , m_cx(cx)
    , m_cy(cy)
    , m_inner(inner)
{
    if (m_count != 360)
        return;
    atanTable();
    for (int j = 0; j < 360; ++j) {
        // The comparison is exact, so the beam angles must come from this same expression; the
        // fast test takes the pair index straight from the angle.
        if (points[j].angle != j * 6.283185307179586 / 360)
            return;
        const CountourPoint &a = points[j];
        const CountourPoint &b = points[j + 1 < 360 ? j + 1 : 0];
        const long long sum = inner ? static_cast<long long>(a.innerDist) + b.innerDist
                                    : static_cast<long long>(a.outerDist) + b.outerDist;
        if (sum < 0 || sum >= kExact)
            return;
        m_limit[j] = sum * sum;
    }
    m_minLimit = m_limit[0];
    m_maxLimit = m_limit[0];
    for (long long limit : m_limit) {
        m_minLimit = std::min(m_minLimit, limit);
        m_maxLimit = std::max(m_maxLimit, limit);
    }
    m_fast = true;
}

double ContourInsideTest::tabulatedAngle(long long dx, long long dy)
{
    const double ax = static_cast<double>(dx < 0 ? -dx : dx);
    const double ay = static_cast<double>(dy < 0 ? -dy : dy);
    const AtanTable &table = atanTable();
    // Folding into the first octant keeps the ratio within 0..1, and the quadrant is restored
    // below. For (-3, 4) the ratio is 0.75, t0 = 0.6435, t = 0.9273 and the result is pi - 0.9273
    // = 2.2143.
    const double ratio = ax >= ay ? ay / ax : ax / ay;
    const double scaled = ratio * kAtanSteps;
    // A ratio of 1 would start at step 4096; the cap uses the last interval with fraction 1
    // instead.
    const int i = std::min(static_cast<int>(scaled), kAtanSteps - 1);
    const double t0 = table.value[i] + (scaled - i) * (table.value[i + 1] - table.value[i]);
    const double t = ax >= ay ? t0 : M_PI / 2 - t0;
    if (dx >= 0)
        return dy >= 0 ? t : 2 * M_PI - t;
    return dy >= 0 ? M_PI - t : M_PI + t;
}

bool ContourInsideTest::containsSlow(int x, int y) const
{
    if (!m_fast)
        return pointInContour(m_points, m_count, m_cx, m_cy, x, y, m_inner);
    const long long dx = static_cast<long long>(x) - m_cx;
    const long long dy = static_cast<long long>(y) - m_cy;
    if (dx >= kExact || dx <= -kExact || dy >= kExact || dy <= -kExact)
        return pointInContour(m_points, m_count, m_cx, m_cy, x, y, m_inner);
    const long long r4 = 4 * (dx * dx + dy * dy);
    const double angle = tabulatedAngle(dx, dy);
    const int j = static_cast<int>(angle / kBeamStep);
    // Close to a beam, rounding could choose the neighbouring pair, so pointInContour decides
    // there.
    if (j < 0 || j > 359 || angle - j * kBeamStep <= kBeamMargin
        || (j + 1) * kBeamStep - angle <= kBeamMargin)
        return pointInContour(m_points, m_count, m_cx, m_cy, x, y, m_inner);
    return r4 <= m_limit[j];
}

namespace {

// Largest k >= 0 with k * k <= v, or -1 for v < 0.
long long integerRoot(long long v)
{
    if (v < 0)
        return -1;
    // The floating-point root can be slightly off for large values; the two loops correct it.
    long long k = static_cast<long long>(std::sqrt(static_cast<double>(v)));
    while (k * k > v)
        --k;
    while ((k + 1) * (k + 1) <= v)
        ++k;
    return k;
}

} // namespace

void ContourInsideTest::markRow(const unsigned char *pixels, unsigned char *out, int y, int width) const
{
    markRow(pixels, out, y, 0, width);
}

// Writes out[from..to-1] and nothing else: 1 for a non-zero pixel inside the contour, otherwise 0.
// Both row pointers are indexed by image x.
void ContourInsideTest::markRow(const unsigned char *pixels, unsigned char *out, int y, int from,
                                int to) const
{
    if (from >= to)
        return;
    const long long dy = static_cast<long long>(y) - m_cy;
    const long long firstDx = static_cast<long long>(from) - m_cx;
    const long long lastDx = static_cast<long long>(to) - 1 - m_cx;
    if (!m_fast || dy >= kExact || dy <= -kExact || firstDx <= -kExact || lastDx >= kExact) {
        for (int x = from; x < to; ++x)
            out[x] = pixels[x] != 0 && contains(x, y) ? 1 : 0;
        return;
    }
    // |dx| <= core: inside whatever the angle; |dx| > outer: outside whatever the angle
    const long long core = integerRoot(m_minLimit / 4 - dy * dy);
    // Dropping the remainder of the division loses nothing, as the value tested against the limit
    // is a multiple of 4. A limit of 529 with dy = 3 gives 132 - 9 = 123 and a root of 11; dx = 12
    // would already make 612.
    const long long outer = integerRoot(m_maxLimit / 4 - dy * dy);
    auto clampX = [&](long long dx) { return static_cast<int>(std::clamp<long long>(dx + m_cx, from, to)); };
    // The columns split into outside, undecided, core, undecided and outside. A root of -1 puts
    // its left edge at m_cx + 1 and its right edge at m_cx before clamping, so an empty core is
    // skipped; the undecided parts may then share column m_cx, which gets the same result twice.
    const int middleLeft = clampX(-outer);
    const int coreLeft = clampX(-core);
    const int coreRight = clampX(core + 1);
    const int middleRight = clampX(outer + 1);

    std::fill(out + from, out + middleLeft, 0);
    for (int x = coreLeft; x < coreRight; ++x)
        out[x] = pixels[x] != 0;
    std::fill(out + middleRight, out + to, 0);

    // Between the two the pixel's beam pair decides. Only glow pixels need it. The pairs the pixels of a
    // short stretch can lie in are those between the pairs of its end pixels, and one more on each side for a
    // pixel on a beam; a pixel nearer than the least of their limits or farther than the greatest is decided
    // at once. Only pixels near the contour are tested on their own.
    const long long dy4 = 4 * dy * dy;
    auto pairOf = [&](int x) {
        const double angle = tabulatedAngle(static_cast<long long>(x) - m_cx, dy);
        return std::clamp(static_cast<int>(angle / kBeamStep), 0, 359);
    };
    auto middle = [&](int from, int to) {
        int x = from;
        while (x < to) {
            const int n = std::min(kStretch, to - x);
            int glowing = 0;
            // A tail shorter than 16 pixels is counted one by one, to stay within the range.
            if (n == kStretch) {
                glowing = countAbove16(pixels + x, 0);
            } else {
                for (int i = x; i < x + n; ++i)
                    glowing += pixels[i] != 0;
            }
            if (glowing == 0) {
                std::memset(out + x, 0, static_cast<size_t>(n));
                x += n;
                continue;
            }
            if (glowing <= kFewInStretch) {
                // too few to be worth finding the stretch's pairs
                for (int i = x; i < x + n; ++i)
                    out[i] = pixels[i] != 0 && containsSlow(i, y) ? 1 : 0;
                x += n;
                continue;
            }
            // the shorter way round from the first pixel's pair to the last one's
            int first = pairOf(x);
            // The modulo handles the wrap: pairs 355 and 5 give span 10. In the other order, 5 and
            // 355 give 350, which is turned round to first = 355 and span = 10.
            int span = (pairOf(x + n - 1) - first + 360) % 360;
            if (span > 180) {
                first = (first + span) % 360;
                span = 360 - span;
            }
            long long low = -1, high = LLONG_MAX; // a stretch round a wide angle decides nothing
            if (span <= kMaxStretchPairs) {
                low = LLONG_MAX;
                high = 0;
                for (int k = first - 1; k <= first + span + 1; ++k) {
                    const long long limit = m_limit[(k + 360) % 360];
                    low = std::min(low, limit);
                    high = std::max(high, limit);
                }
            }
            for (int i = x; i < x + n; ++i) {
                const long long d = static_cast<long long>(i) - m_cx;
                const long long r4 = 4 * d * d + dy4;
                const bool glow = pixels[i] != 0;
                // Up to low a pixel is inside for every candidate pair, and beyond high for none,
                // so the separate test is left for the band between. With low = -1 and high at its
                // maximum, every glow pixel gets it.
                if (glow && r4 > low && r4 <= high)
                    out[i] = containsSlow(i, y) ? 1 : 0;
                else
                    out[i] = static_cast<unsigned char>(glow & (r4 <= low));
            }
            x += n;
        }
    };
    // The core columns are already written; these calls fill the undecided columns on either side.
    middle(middleLeft, coreLeft);
    middle(coreRight, middleRight);
}
