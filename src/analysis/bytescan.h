#pragma once

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// Searches of a row of grey values for the first or last value above a level, sixteen pixels at
// a time where SSE2 is there: the stretches searched are mostly dark.

namespace bytescan_detail {

#ifdef __SSE2__
// Bit i set for every p[i] > level of the 16 values from p.
inline unsigned aboveMask(const unsigned char *p, __m128i level)
{
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    const __m128i notAbove = _mm_cmpeq_epi8(_mm_subs_epu8(v, level), _mm_setzero_si128());
    return ~static_cast<unsigned>(_mm_movemask_epi8(notAbove)) & 0xffffu;
}

inline int lowestSetBit(unsigned mask)
{
#if defined(__GNUC__) || defined(__clang__)
    return __builtin_ctz(mask);
#else
    int n = 0;
    while ((mask & 1u) == 0) {
        mask >>= 1;
        ++n;
    }
    return n;
#endif
}

inline int highestSetBit(unsigned mask)
{
#if defined(__GNUC__) || defined(__clang__)
    return 31 - __builtin_clz(mask);
#else
    int n = -1;
    while (mask != 0) {
        mask >>= 1;
        ++n;
    }
    return n;
#endif
}
#endif

} // namespace bytescan_detail

// How many of the 16 values from p are above level.
inline int countAbove16(const unsigned char *p, unsigned char level)
{
#ifdef __SSE2__
    unsigned mask = bytescan_detail::aboveMask(p, _mm_set1_epi8(static_cast<char>(level)));
#if defined(__GNUC__) || defined(__clang__)
    return __builtin_popcount(mask);
#else
    int n = 0;
    for (; mask != 0; mask &= mask - 1)
        ++n;
    return n;
#endif
#else
    int n = 0;
    for (int i = 0; i < 16; ++i)
        n += p[i] > level;
    return n;
#endif
}

// The first x in from..to - 1 with row[x] > level, or to when there is none.
inline int firstAbove(const unsigned char *row, int from, int to, unsigned char level)
{
    int x = from;
#ifdef __SSE2__
    const __m128i l = _mm_set1_epi8(static_cast<char>(level));
    for (; x + 16 <= to; x += 16) {
        if (const unsigned mask = bytescan_detail::aboveMask(row + x, l))
            return x + bytescan_detail::lowestSetBit(mask);
    }
#endif
    while (x < to && row[x] <= level)
        ++x;
    return x;
}

// The last x in from..to - 1 with row[x] > level, or from - 1 when there is none.
inline int lastAbove(const unsigned char *row, int from, int to, unsigned char level)
{
    int x = to;
#ifdef __SSE2__
    const __m128i l = _mm_set1_epi8(static_cast<char>(level));
    for (; x - 16 >= from; x -= 16) {
        if (const unsigned mask = bytescan_detail::aboveMask(row + x - 16, l))
            return x - 16 + bytescan_detail::highestSetBit(mask);
    }
#endif
    while (x > from && row[x - 1] <= level)
        --x;
    return x - 1;
}
