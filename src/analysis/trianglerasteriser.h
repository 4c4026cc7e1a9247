#pragma once

#include <algorithm>
#include <cstdint>

// 16.16 fixed-point scan conversion of a triangle into horizontal spans, split into a flat-bottomed
// part above the middle vertex and a flat-topped part below it (the middle row is visited by both).
// span(x, y, length) receives spans that may run one pixel past the right edge when the rounded
// edges say so; callers clip them against the buffer. Edge arithmetic is 64-bit so that the far
// vertices of wide sector triangles cannot overflow.

namespace trianglerasteriser_detail {

constexpr int64_t kOne = 65536;
constexpr int64_t kHalf = 32768;

template<class Span>
void emitRows(int64_t left, int64_t right, int64_t stepLeft, int64_t stepRight, int firstRow, int lastRow,
              bool unclipped, int width, Span &span)
{
    for (int y = firstRow; y <= lastRow; ++y) {
        if (unclipped) {
            const int64_t x = (left + kHalf) >> 16;
            const int64_t length = ((right - left + kHalf) >> 16) + 1;
            span(static_cast<int>(x), y, static_cast<int>(length));
        } else {
            int64_t x0 = (left + kHalf) >> 16;
            const int64_t x1 = (right + kHalf) >> 16;
            if (!(x0 < 0 && x1 < 0)) {
                if (x0 < 0)
                    x0 = 0;
                if (x1 < width)
                    span(static_cast<int>(x0), y, static_cast<int>(x1 - x0 + 1));
                else if (x0 < width)
                    span(static_cast<int>(x0), y, static_cast<int>(width - x0));
            }
        }
        left += stepLeft;
        right += stepRight;
    }
}

} // namespace trianglerasteriser_detail

// Flat top y1 == y2, apex (x3, y3) below.
template<class Span>
void drawTopTriangleFP(int x1, int y1, int x2, int y2, int x3, int y3, int width, int height, Span &&span)
{
    using namespace trianglerasteriser_detail;
    (void)y2;
    if (y3 == y1 || y2 == y3)
        return;
    const int64_t xl = std::min(x1, x2);
    const int64_t xr = std::max(x1, x2);
    const int64_t rows = static_cast<int64_t>(y3) - y1;
    const int64_t stepLeft = ((x3 - xl) * kOne) / rows;
    const int64_t stepRight = ((x3 - xr) * kOne) / rows;
    int64_t left = xl * kOne;
    int64_t right = xr * kOne;
    int firstRow = y1;
    if (y1 < 0) {
        left += stepLeft * -static_cast<int64_t>(y1);
        right += stepRight * -static_cast<int64_t>(y1);
        firstRow = 0;
    }
    const int lastRow = y3 >= height ? height - 1 : y3;
    const bool unclipped = xl >= 0 && xl < width && xr >= 0 && xr < width && x3 >= 0 && x3 < width;
    emitRows(left, right, stepLeft, stepRight, firstRow, lastRow, unclipped, width, span);
}

// Apex (x1, y1) on top, flat bottom y2 == y3.
template<class Span>
void drawBottomTriangleFP(int x1, int y1, int x2, int y2, int x3, int y3, int width, int height, Span &&span)
{
    using namespace trianglerasteriser_detail;
    if (y1 == y2 || y3 == y1)
        return;
    const int64_t xl = std::min(x2, x3);
    const int64_t xr = std::max(x2, x3);
    const int64_t rows = static_cast<int64_t>(y3) - y1;
    const int64_t stepLeft = ((xl - x1) * kOne) / rows;
    const int64_t stepRight = ((xr - x1) * kOne) / rows;
    int64_t left = static_cast<int64_t>(x1) * kOne;
    int64_t right = left;
    int firstRow = y1;
    if (y1 < 0) {
        left += stepLeft * -static_cast<int64_t>(y1);
        right += stepRight * -static_cast<int64_t>(y1);
        firstRow = 0;
    }
    const int lastRow = y3 >= height ? height - 1 : y3;
    const bool unclipped = x1 >= 0 && x1 < width && xl >= 0 && xl < width && xr < width;
    emitRows(left, right, stepLeft, stepRight, firstRow, lastRow, unclipped, width, span);
}

template<class Span>
void drawTriangleFP2D(int x1, int y1, int x2, int y2, int x3, int y3, int width, int height, Span &&span)
{
    if ((x1 == x2 && x2 == x3) || (y1 == y2 && y2 == y3))
        return;
    struct P
    {
        int x, y;
    };
    P v[3] = { { x1, y1 }, { x2, y2 }, { x3, y3 } };
    // order by y: top, middle, bottom
    if (v[1].y < v[0].y)
        std::swap(v[0], v[1]);
    if (v[2].y < v[0].y)
        std::swap(v[0], v[2]);
    if (v[2].y < v[1].y)
        std::swap(v[1], v[2]);
    const P &top = v[0];
    const P &mid = v[1];
    const P &bottom = v[2];
    if (bottom.y < 0 || top.y >= height)
        return;
    if (top.x < 0 && mid.x < 0 && bottom.x < 0)
        return;
    if (top.x >= width && mid.x >= width && bottom.x >= width)
        return;
    if (top.y == mid.y) {
        drawTopTriangleFP(top.x, top.y, mid.x, mid.y, bottom.x, bottom.y, width, height, span);
    } else if (mid.y == bottom.y) {
        drawBottomTriangleFP(top.x, top.y, mid.x, mid.y, bottom.x, bottom.y, width, height, span);
    } else {
        const float split = static_cast<float>(bottom.x - top.x) * static_cast<float>(mid.y - top.y)
                / static_cast<float>(bottom.y - top.y)
            + 0.5f;
        const int xs = top.x + static_cast<int>(std::max(-2.0e9f, std::min(2.0e9f, split)));
        drawBottomTriangleFP(top.x, top.y, xs, mid.y, mid.x, mid.y, width, height, span);
        drawTopTriangleFP(mid.x, mid.y, xs, mid.y, bottom.x, bottom.y, width, height, span);
    }
}
