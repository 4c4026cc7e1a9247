#pragma once

struct CountourPoint;

// Measurements over ranges of contour points. A range [first, last] runs first..last when
// first < last; otherwise it wraps through 0 (first == last means every point and the first one
// again). Ranges hold at most 361 points.
constexpr int kMaxRangePoints = 361;

void contourSectorIndexes(const CountourPoint *points, int count, double start, double end, int &first,
                          int &last);
int prepareContourPoints(int *xs, int *ys, const CountourPoint *points, int count, int first, int last,
                         bool inner);
int prepareContourDist(int *dists, const CountourPoint *points, int count, int first, int last, bool inner);
int calcContourArea(const CountourPoint *points, int count, int first, int last, int cx, int cy, bool inner,
                    bool closeAtCentre);
double calcContourLength(const CountourPoint *points, int count, int first, int last, bool inner);
double calcContourRadius(const CountourPoint *points, int count, int first, int last, bool inner);

bool pointInContour(const CountourPoint *points, int count, int cx, int cy, int x, int y, bool inner);
bool pointInContourFast(const CountourPoint *points, int count, int dx, int dy);
int countourAngleSearch(const CountourPoint *points, int count, double angle);

// pointInContour for many pixels around one centre: the same answers, found without an arc
// tangent for nearly every pixel. Distances beyond every pair's limit (or within all of them) are
// decided at once; other pixels take their beam pair from a tabulated angle unless they lie so
// close to a beam that only the exact angle can tell, and then take the exact path.
class ContourInsideTest
{
public:
    ContourInsideTest(const CountourPoint *points, int count, int cx, int cy, bool inner);
    bool contains(int x, int y) const
    {
        if (m_fast) {
            const long long dx = static_cast<long long>(x) - m_cx;
            const long long dy = static_cast<long long>(y) - m_cy;
            if (dx < kExact && dx > -kExact && dy < kExact && dy > -kExact) {
                const long long r4 = 4 * (dx * dx + dy * dy);
                if (r4 <= m_minLimit)
                    return true;
                if (r4 > m_maxLimit)
                    return false;
            }
        }
        return containsSlow(x, y);
    }

    // out[x] = 1 for the non-zero pixels[x] (x = 0..width - 1 of row y) that lie within the
    // contour, 0 for every other pixel.
    void markRow(const unsigned char *pixels, unsigned char *out, int y, int width) const;
    // The same for the pixels x = from..to - 1 of the row only; out is written there alone.
    void markRow(const unsigned char *pixels, unsigned char *out, int y, int from, int to) const;

private:
    static constexpr long long kExact = 1LL << 26;
    bool containsSlow(int x, int y) const;
    // The angle of the offset (dx, dy) in 0..2 pi from a table, within 1e-8.
    static double tabulatedAngle(long long dx, long long dy);

    const CountourPoint *m_points;
    int m_count;
    int m_cx;
    int m_cy;
    bool m_inner;
    bool m_fast = false; // the 360 standard beams with non-negative distances
    long long m_minLimit = 0;
    long long m_maxLimit = 0;
    long long m_limit[360] = {}; // (d_k + d_k+1)^2 of pair k; inside when 4 r^2 <= limit
};
