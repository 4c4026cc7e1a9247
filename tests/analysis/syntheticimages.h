#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

// Small 8-bit grey test images built in code.
struct TestImage
{
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;

    TestImage(int w, int h, unsigned char fill = 0)
        : width(w)
        , height(h)
        , pixels(static_cast<size_t>(w) * static_cast<size_t>(h), fill)
    {
    }
    unsigned char *data() { return pixels.data(); }
    unsigned char &at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    unsigned char at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    int nonZero() const
    {
        int n = 0;
        for (unsigned char v : pixels)
            n += v != 0;
        return n;
    }
    // Sets every pixel for which value(distance from (cx, cy), angle in 0..2pi) returns > 0.
    void paint(double cx, double cy, const std::function<int(double, double)> &value)
    {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const double dx = x - cx;
                const double dy = y - cy;
                double a = std::atan2(dy, dx);
                if (a < 0)
                    a += 2 * M_PI;
                const int v = value(std::sqrt(dx * dx + dy * dy), a);
                if (v > 0)
                    at(x, y) = static_cast<unsigned char>(v > 255 ? 255 : v);
            }
        }
    }
};

// A ring of glow around a dark finger: bright at the inner edge, fading outwards.
inline TestImage ringImage(int size, double inner, double outer)
{
    TestImage img(size, size);
    const double c = size / 2;
    img.paint(c, c,
              [&](double d, double) { return d >= inner && d < outer ? int(250 - 3 * (d - inner)) : 0; });
    return img;
}

// The device emulator's kind of picture: a glow ring around an upright elliptic finger, with noise.
inline TestImage glowImage(int width, int height, unsigned seed)
{
    TestImage img(width, height);
    uint32_t state = seed * 2654435761u + 1;
    auto rnd = [&state]() {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) & 0xffff;
    };
    const double cx = width / 2.0;
    const double cy = height / 2.0;
    const double a = width * 0.16;
    const double b = height * 0.28;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double dx = (x - cx) / a;
            const double dy = (y - cy) / b;
            const double r = std::sqrt(dx * dx + dy * dy);
            int v = 0;
            if (r >= 1.0 && r < 1.6)
                v = int(230 - (r - 1.0) * 300);
            v += int(rnd() % 24) - 12;
            if (rnd() % 97 == 0)
                v = 40 + int(rnd() % 120); // specks
            img.at(x, y) = static_cast<unsigned char>(v < 0 ? 0 : v > 255 ? 255 : v);
        }
    }
    return img;
}
