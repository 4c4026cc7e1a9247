#pragma once

#include <climits>
#include <cmath>
#include <cstdint>

// Bounds every analysis function checks before it touches a buffer. Pixel counts and grey-value
// sums of the records are 32-bit; 2^23 pixels keep a sum of 255 per pixel within that range.
constexpr int64_t kMaxImagePixels = int64_t(1) << 23;

inline bool isValidImage(const void *image, int width, int height)
{
    return image != nullptr && width > 0 && height > 0
        && static_cast<int64_t>(width) * height <= kMaxImagePixels;
}

inline int saturateToInt(int64_t v)
{
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

// Truncation towards zero of a double, kept defined for values an int cannot hold (NaN gives 0).
inline int truncToInt(double v)
{
    if (!(v == v))
        return 0;
    if (v >= 2147483647.0)
        return INT_MAX;
    if (v <= -2147483648.0)
        return INT_MIN;
    return static_cast<int>(v);
}

constexpr double kTwoPi = 6.283185307179586;
constexpr double kDegToRad = 0.017453292519943295;

// Brings an angle into 0..2pi: 2pi is added while it is below 0 and subtracted while it is above
// 2pi, so exactly 2pi stays. Far-off values are reduced first so the loops stay short.
inline double normalizeAngle(double a)
{
    if (!std::isfinite(a))
        return a;
    if (a > 1e6 || a < -1e6)
        a = std::fmod(a, kTwoPi);
    while (a < 0)
        a += kTwoPi;
    while (a > kTwoPi)
        a -= kTwoPi;
    return a;
}
