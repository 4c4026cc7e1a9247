#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <type_traits>

// Integer line walk over an image shared by every beam of the contour. From (x, y) towards
// (x1, y1) it visits n - 1 pixels, n being the larger coordinate difference, so the last two pixels
// towards the end point are never read. visit(x, y, value) gets each pixel's grey value, 0 for
// pixels outside the image, and returns true to stop there; then (x, y) hold the stopping pixel
// and the walk returns true. Otherwise (x, y) end where the walk ran out and it returns false.
//
// Pixels whose squared distance from the start lies below skipBelow are not visited: the distance
// grows with every step, so the walk starts at the first step that reaches it.
//
// The walk keeps the pixel's offset in the image beside its coordinates and takes its steps
// without a branch: on a slanted beam whether the minor coordinate moves is a coin toss.
#if defined(__GNUC__) || defined(__clang__)
#define LINEWALK_INLINE __attribute__((always_inline))
#else
#define LINEWALK_INLINE
#endif

template<class Visit>
inline LINEWALK_INLINE bool walkImageLine(const unsigned char *image, int width, int height, int &x, int &y,
                                          int x1, int y1, int64_t skipBelow, Visit &&visit)
{
    const int dx = x1 - x;
    const int dy = y1 - y;
    const int sx = dx < 0 ? -1 : 1;
    const int sy = dy < 0 ? -1 : 1;
    const int adx = std::abs(dx);
    const int ady = std::abs(dy);
    // xy: x moves every step; otherwise y does
    auto walk = [&](int major, int minor, int64_t majorOffset, int64_t minorOffset, bool xy) LINEWALK_INLINE {
        // after i steps the minor coordinate has moved k(i) times, and err = -major + 2 minor i
        // - 2 major k(i) lies within (-2 major, 0]
        auto moves
            = [&](int64_t i) { return (2 * minor * i + major - 1) / (2 * static_cast<int64_t>(major)); };
        int64_t first = 0;
        if (skipBelow > 0 && major > 1) {
            int64_t lo = 0, hi = major - 1; // the first step reaching skipBelow, or major - 1
            while (lo < hi) {
                const int64_t mid = (lo + hi) / 2;
                const int64_t k = moves(mid);
                if (mid * mid + k * k >= skipBelow)
                    hi = mid;
                else
                    lo = mid + 1;
            }
            first = lo;
        }
        const int64_t k = first > 0 ? moves(first) : 0;
        int px = x + static_cast<int>(xy ? sx * first : sx * k);
        int py = y + static_cast<int>(xy ? sy * k : sy * first);
        int64_t offset = static_cast<int64_t>(py) * width + px;
        int err = static_cast<int>(-major + 2 * minor * first - 2 * major * k);
        auto inImage
            = [&](int64_t ix, int64_t iy) { return ix >= 0 && ix < width && iy >= 0 && iy < height; };
        auto run = [&](auto checked) LINEWALK_INLINE {
            for (int i = static_cast<int>(first); i < major - 1; ++i) {
                unsigned char value;
                if (checked) {
                    const bool in = static_cast<unsigned>(px) < static_cast<unsigned>(width)
                        && static_cast<unsigned>(py) < static_cast<unsigned>(height);
                    // outside the image the first pixel is read and ignored, so no branch is needed
                    const unsigned char read = image[in ? static_cast<size_t>(offset) : 0];
                    value = in ? read : static_cast<unsigned char>(0);
                } else {
                    value = image[static_cast<size_t>(offset)];
                }
                if (visit(px, py, value)) {
                    x = px;
                    y = py;
                    return true;
                }
                err += 2 * minor;
                // all ones when the minor coordinate moves: masks, as the compiler would branch on a
                // choice
                const int move = -static_cast<int>(err > 0);
                err -= move & (2 * major);
                offset += majorOffset + (static_cast<int64_t>(move) & minorOffset);
                px += xy ? sx : (move & sx);
                py += xy ? (move & sy) : sy;
            }
            x = px;
            y = py;
            return false;
        };
        // The pixels lie on a straight line: when its first and last visited ones are within the
        // image, all are, and no pixel needs the check.
        const int64_t last = major - 2;
        if (first <= last) {
            const int64_t lastMoves = moves(last);
            const int64_t lastX = x + (xy ? sx * last : sx * lastMoves);
            const int64_t lastY = y + (xy ? sy * lastMoves : sy * last);
            if (inImage(px, py) && inImage(lastX, lastY))
                return run(std::false_type());
        }
        return run(std::true_type());
    };
    if (adx >= ady)
        return walk(adx, ady, sx, static_cast<int64_t>(sy) * width, true);
    return walk(ady, adx, static_cast<int64_t>(sy) * width, sx, false);
}
