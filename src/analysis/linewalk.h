#pragma once

#include <cstdlib>

// Integer line walk shared by every beam of the contour. From (x, y) towards (x1, y1) it visits
// n - 1 pixels, n being the larger coordinate difference, so the last two pixels towards the end
// point are never read. visit(x, y) returns true to stop there; then (x, y) hold the stopping pixel
// and the walk returns true. Otherwise (x, y) end where the walk ran out and it returns false.
template<class Visit> inline bool walkLine(int &x, int &y, int x1, int y1, Visit &&visit)
{
    const int dx = x1 - x;
    const int dy = y1 - y;
    const int sx = dx < 0 ? -1 : 1;
    const int sy = dy < 0 ? -1 : 1;
    const int adx = std::abs(dx);
    const int ady = std::abs(dy);
    if (adx >= ady) {
        int err = -adx;
        for (int i = 0; i < adx - 1; ++i) {
            if (visit(x, y))
                return true;
            x += sx;
            err += 2 * ady;
            if (err > 0) {
                y += sy;
                err -= 2 * adx;
            }
        }
    } else {
        int err = -ady;
        for (int i = 0; i < ady - 1; ++i) {
            if (visit(x, y))
                return true;
            y += sy;
            err += 2 * adx;
            if (err > 0) {
                x += sx;
                err -= 2 * ady;
            }
        }
    }
    return false;
}

// Grey value at (x, y); pixels outside the image read as background.
inline unsigned char pixelOrZero(const unsigned char *image, int width, int height, int x, int y)
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return 0;
    return image[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}
