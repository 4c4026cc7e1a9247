/*
 * Provides the numeric groundwork for contours: polygon measures, angle ranges, means and spreads,
 * percentages, ellipse areas and distances, normal random numbers and circular smoothing. The
 * functions are mostly independent of each other; distancePointEllipse moves a point into the
 * first quadrant before distancePointEllipseSpecial iterates on it, and computeEllipseSectorArea
 * draws its cosines and sines from sectorTurn. Two things kept here outlast a call, both per
 * thread: the stored sector turns and the spare value of gaussian. Unusable input is generally
 * answered with a fixed value such as 0 or 100 instead of an error.
 */
#include "geometry.h"

#include "imagelimits.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

// Shoelace formula in 64 bits; the last point is joined to the first, so callers need not repeat
// it. The sign, which only tells the direction of travel, is dropped, and halves are cut off:
// (0,0), (3,0), (0,1) sums to 3 and returns 1.
int polygonArea(const int *xs, const int *ys, int n)
{
    if (n <= 0 || !xs || !ys)
        return 0;
    int64_t s = 0;
    for (int k = 0; k < n; ++k) {
        const int next = k + 1 < n ? k + 1 : 0;
        s += static_cast<int64_t>(ys[next]) * xs[k] - static_cast<int64_t>(xs[next]) * ys[k];
    }
    const int64_t half = s / 2;
    return saturateToInt(half < 0 ? -half : half);
}

double polygonLength(const int *xs, const int *ys, int n)
{
    if (n <= 0 || !xs || !ys)
        return 0.0;
    double length = 0.0;
    for (int k = 0; k < n; ++k) {
        const int next = k + 1 < n ? k + 1 : 0;
        // Converting before subtracting keeps far-apart coordinates from overflowing int.
        const double dx = static_cast<double>(xs[next]) - xs[k];
        const double dy = static_cast<double>(ys[next]) - ys[k];
        length += std::sqrt(dx * dx + dy * dy);
    }
    return length;
}

double getAngularSize(double a, double b)
{
    return normalizeAngle(b - a);
}

bool isContainAngle(double start, double end, double x)
{
    // A start above the end means the range wraps through 0: from 6 to 1 it holds 6.1 and 0.5 but
    // not 1. Equal limits hold nothing, because the end is excluded.
    if (start > end)
        return start <= x || x < end;
    return start <= x && x < end;
}

double getRelError(double mean, double deviation)
{
    // A mean of practically zero would make the quotient meaningless, so the error is reported as
    // 100 %.
    if (std::fabs(mean) < 2.220446049250313e-16)
        return 100.0;
    return deviation * 100.0 / mean;
}

double calcMid(const int *v, int n)
{
    if (n <= 0 || !v)
        return 0.0;
    int64_t sum = 0;
    for (int i = 0; i < n; ++i)
        sum += v[i];
    return static_cast<double>(sum) / n;
}

double calcMidD(const double *v, int n)
{
    if (n < 1 || !v)
        return 0.0;
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += v[i];
    return sum / n;
}

double calcStDev(const double *v, int n)
{
    // A single value has no spread; the division by n - 1 would be 0 / 0.
    if (n < 2 || !v)
        return 0.0;
    const double mean = calcMidD(v, n);
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += (v[i] - mean) * (v[i] - mean);
    return std::sqrt(sum / (n - 1));
}

// Works on the half-open range first..end of values already in order. For first = 2 and end = 6 it
// averages elements 3 and 4.
double findMedian(const double *sorted, int first, int end)
{
    const int n = end - first;
    if (n <= 0 || !sorted)
        return 0.0;
    if (n % 2 == 1)
        return sorted[first + n / 2];
    return (sorted[first + n / 2] + sorted[first + n / 2 - 1]) * 0.5;
}

int getClosestMidIndex(const int *v, int n)
{
    if (n <= 0 || !v)
        return 0;
    const double mean = calcMid(v, n);
    int best = 0;
    double bestDiff = std::fabs(v[0] - mean);
    for (int i = 1; i < n; ++i) {
        const double diff = std::fabs(v[i] - mean);
        // The strict comparison keeps the earliest of equally close values. For 1, 2, 9 the mean
        // is 4 and the result is index 1.
        if (diff < bestDiff) {
            bestDiff = diff;
            best = i;
        }
    }
    return best;
}

double calcRMSandAverage(const double *v, int n, double &deviation, double &mean)
{
    deviation = 0.0;
    mean = 0.0;
    if (n < 1 || !v)
        return 0.0;
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += v[i];
    mean = sum / n;
    if (n == 1)
        return 0.0;
    double sq = 0.0;
    for (int i = 0; i < n; ++i)
        sq += (v[i] - mean) * (v[i] - mean);
    deviation = std::sqrt(sq / (n - 1));
    return deviation;
}

double calcRMSandAverageOnMid(const double *v, unsigned long n, double mean)
{
    // Also protects the unsigned n - 1 below from wrapping when n is 0.
    if (n <= 1 || !v)
        return 0.0;
    double sq = 0.0;
    for (unsigned long i = 0; i < n; ++i)
        sq += (v[i] - mean) * (v[i] - mean);
    return std::sqrt(sq / static_cast<double>(n - 1));
}

double getPercent(double a, double b)
{
    // Covers two zero values, where the share would be 0 / 0.
    if (a + b <= 1e-6)
        return 100.0;
    return a * 100.0 / (a + b);
}

// The difference is relative to the mean of a and b: 120 against 100 gives 18.2. For non-negative
// values the cap of 100 is reached once one is three times the other.
double getPercentDiff(double a, double b, bool absolute)
{
    if (a + b <= 1e-6)
        return 100.0;
    if (absolute) {
        const double d = std::fabs(a - b) * 200.0 / (a + b);
        return d > 100.0 ? 100.0 : d;
    }
    const double d = (a - b) * 200.0 / (a + b);
    if (d > 100.0)
        return 100.0;
    if (d < -100.0)
        return -100.0;
    return d;
}

double getDiff(double a, double b)
{
    return b < a ? a - b : b - a;
}

bool isHighPerc(double value, double mean, double limit)
{
    // The limit is a fraction, not a percentage: 0.15 stands for 15 %. A mean at or below 1e-6,
    // negative ones included, never counts as high.
    return mean > 1e-6 && std::fabs((value - mean) / mean) > limit;
}

namespace {

// cos and sin of the vertex angles t = start, start + step, ... < end of an ellipse sector's
// polygon. The energies ask for the same few sectors, each for two ellipses, on every image, so
// the turns asked for last are kept per thread; long ones are not kept.
struct SectorTurn
{
    double start, end, step;
    std::vector<double> cosT, sinT;
};

constexpr size_t kKeptTurns = 32;
constexpr double kMaxKeptPoints = 1024;

// Looks the turn up by exact equality of all three numbers and builds it if absent. The returned
// pointer holds only until the next call on the same thread, which may move the vector's contents
// or overwrite the slot.
const SectorTurn *sectorTurn(double start, double end, double step)
{
    thread_local std::vector<SectorTurn> kept;
    thread_local size_t oldest = 0;
    for (const SectorTurn &turn : kept) {
        if (turn.start == start && turn.end == end && turn.step == step)
            return &turn;
    }
    // Tested before anything is built, so a long turn costs no memory; null tells the caller to
    // compute the angles itself.
    if ((end - start) / step > kMaxKeptPoints)
        return nullptr;
    SectorTurn turn { start, end, step, {}, {} };
    for (double t = start; t < end; t += step) {
        turn.cosT.push_back(std::cos(t));
        turn.sinT.push_back(std::sin(t));
    }
    if (kept.size() < kKeptTurns) {
        kept.push_back(std::move(turn));
        return &kept.back();
    }
    SectorTurn &slot = kept[oldest];
    // Once all slots are filled they are overwritten in rotation, the earliest stored first.
    oldest = (oldest + 1) % kKeptTurns;
    slot = std::move(turn);
    return &slot;
}

} // namespace

double computeEllipseSectorArea(double a, double b, double start, double end, double step)
{
    constexpr int kMaxVertex = 1 << 24;
    start = normalizeAngle(start);
    end = normalizeAngle(end);
    if (!std::isfinite(start) || !std::isfinite(end) || !std::isfinite(a) || !std::isfinite(b))
        return 0.0;
    // The sector crosses angle 0; adding a full turn keeps t rising from start to end.
    if (end < start)
        end += kTwoPi;
    // A step too small to move t would never end; such a polygon degenerates to nothing useful.
    if (!(step > 0.0) || (end - start) / step > 1e7)
        return 0.0;
    // Shoelace sum over (trunc(a cos t), trunc(b sin t)) for t = start, start + step, ... < end,
    // closed by the origin; accumulated on the fly instead of into a vertex buffer.
    int64_t s = 0;
    bool haveFirst = false;
    int64_t prevX = 0;
    int64_t prevY = 0;
    auto vertex = [&](double cosT, double sinT) {
        // Vertices of one turn around a convex curve keep the sum within twice the polygon's
        // area; the bound on the coordinates keeps that area, and so the sum, within 64 bits.
        const int64_t x = std::clamp(truncToInt(cosT * a), -kMaxVertex, kMaxVertex);
        const int64_t y = std::clamp(truncToInt(sinT * b), -kMaxVertex, kMaxVertex);
        // The first vertex has no predecessor and only becomes the start of the next edge.
        if (haveFirst)
            s += y * prevX - x * prevY;
        haveFirst = true;
        prevX = x;
        prevY = y;
    };
    if (const SectorTurn *turn = sectorTurn(start, end, step)) {
        for (size_t i = 0; i < turn->cosT.size(); ++i)
            vertex(turn->cosT[i], turn->sinT[i]);
    } else {
        // Steps t by the same repeated addition as sectorTurn, so that stored and directly
        // computed turns yield identical vertices.
        for (double t = start; t < end; t += step)
            vertex(std::cos(t), std::sin(t));
    }
    if (!haveFirst)
        return 0.0;
    // The closing edges through the origin add nothing to the sum.
    const int64_t half = s / 2;
    return static_cast<double>(half < 0 ? -half : half);
}

bool pointInEllipse(int x, int y, int cx, int cy, int a, int b)
{
    const double dx = static_cast<double>(x) - cx;
    const double dy = static_cast<double>(y) - cy;
    const double aa = static_cast<double>(static_cast<int64_t>(a) * a);
    const double bb = static_cast<double>(static_cast<int64_t>(b) * b);
    // Points on the outline count as inside. With a zero axis the quotient is infinite or NaN, the
    // comparison fails and no point is inside.
    return dy * dy / bb + dx * dx / aa <= 1.0;
}

double ellipseArea(double a, double b)
{
    return M_PI * a * b;
}

double vecLengthNorm(double x, double y)
{
    // Division by the square root of 2 gives the vector (1, 1) the length 1.
    return std::sqrt(x * x + y * y) / 1.4142135623730951;
}

// Newton iteration for u, v > 0 and a > b. The nearest point has the form (a^2 u / (t + a^2), b^2
// v / (t + b^2)), and t is sought so that this point lies on the ellipse, where f is 0.
double distancePointEllipseSpecial(double u, double v, double a, double b, double epsilon, int maxIterations,
                                   int &iterations, double &x, double &y)
{
    // With this start tb equals b * v and q is 1, so f begins at p^2, not below zero, and the
    // steps raise t towards the root.
    double t = b * (v - b);
    const double a2 = a * a;
    const double b2 = b * b;
    for (int i = 0; i < maxIterations; ++i) {
        const double ta = t + a2;
        const double tb = t + b2;
        const double p = a * u / ta;
        const double q = b * v / tb;
        const double f = p * p + q * q - 1.0;
        bool done = f < epsilon;
        double r = 0.0;
        if (!done) {
            r = f / (2.0 * (p * p / ta + q * q / tb));
            done = r < epsilon;
        }
        if (done) {
            x = p * a;
            y = q * b;
            iterations = i;
            return std::sqrt((x - u) * (x - u) + (y - v) * (y - v));
        }
        t += r;
    }
    // No convergence: x and y are not set, and the negative distance cannot be mistaken for a real
    // one.
    iterations = -1;
    return -DBL_MAX;
}

double distancePointEllipse(double u, double v, double a, double b, double epsilon, int maxIterations,
                            int &iterations, double &x, double &y)
{
    // Nearly a circle, so the distance to the centre decides; x, y and iterations are not written
    // on this path.
    if (std::fabs(a - b) < epsilon)
        return std::fabs(std::sqrt(u * u + v * v) - a);
    if (std::fabs(u) <= epsilon)
        u = 0.0;
    if (std::fabs(v) <= epsilon)
        v = 0.0;
    const bool reflectX = u < 0;
    const bool reflectY = v < 0;
    if (reflectX)
        u = -u;
    if (reflectY)
        v = -v;
    // The cases below need a to be the longer semi-axis.
    const bool swapped = a < b;
    if (swapped) {
        std::swap(u, v);
        std::swap(a, b);
    }
    double distance;
    if (u == 0.0) {
        x = 0.0;
        y = b;
        distance = std::fabs(v - b);
        iterations = 0;
    } else if (v == 0.0) {
        // On the long axis the nearest point leaves the vertex once u is below a - b^2 / a. For a
        // = 5 and b = 3 that bound is 3.2: u = 1.6 gives x = 2.5 and y = 2.6, while u = 4 gives
        // the vertex (5, 0).
        if (a - b * b / a > u) {
            x = a * a * u / (a * a - b * b);
            y = b * std::sqrt(std::fabs(1.0 - (x / a) * (x / a)));
            distance = std::sqrt((x - u) * (x - u) + y * y);
        } else {
            x = a;
            y = 0.0;
            distance = std::fabs(u - a);
        }
        iterations = 0;
    } else {
        distance = distancePointEllipseSpecial(u, v, a, b, epsilon, maxIterations, iterations, x, y);
    }
    // Undone in reverse order: the reflections were determined before the swap, so the coordinates
    // must be swapped back first.
    if (swapped)
        std::swap(x, y);
    if (reflectX)
        x = -x;
    if (reflectY)
        y = -y;
    return distance;
}

namespace {
// Per thread: the pair of values one draw makes belongs to the thread that drew it.
thread_local bool g_haveSpare = false;
thread_local double g_spare = 0.0;
} // namespace

// Polar method: each accepted pair yields two independent standard normal values, one returned now
// and the other kept for the thread's next call.
double gaussian()
{
    if (g_haveSpare) {
        g_haveSpare = false;
        return g_spare;
    }
    double u1, u2, r;
    do {
        u1 = std::rand() / 2147483647.0 * 2.0 - 1.0;
        u2 = std::rand() / 2147483647.0 * 2.0 - 1.0;
        // Only points inside the unit circle are usable, and r = 0 would break the logarithm and
        // the division.
        r = u1 * u1 + u2 * u2;
    } while (r >= 1.0 || r == 0.0);
    const double f = std::sqrt(-2.0 * std::log(r) / r);
    g_spare = u2 * f;
    g_haveSpare = true;
    return u1 * f;
}

void averageArray(double *v, int n, int window)
{
    if (!v || n <= 0 || window <= 0)
        return;
    // The sums must read the original values, since v is overwritten as the loop advances.
    const std::vector<double> copy(v, v + n);
    // An odd window is centred, 3 covering -1..1; an even one reaches one further ahead, 4
    // covering -1..2.
    const int from = window % 2 == 1 ? -(window / 2) : -(window / 2) + 1;
    const int to = window / 2;
    for (int j = 0; j < n; ++j) {
        double sum = 0.0;
        for (int k = j + from; k <= j + to; ++k) {
            // The array is treated as a ring: with n = 5, k = -1 gives the remainder -1 and then
            // index 4. This also covers windows longer than the array.
            int idx = k % n;
            if (idx < 0)
                idx += n;
            sum += copy[static_cast<size_t>(idx)];
        }
        v[j] = sum / window;
    }
}
