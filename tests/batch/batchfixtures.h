#pragma once

// Small synthetic fixtures of the batch tests: glow pictures of a finger and finger records with known
// sector energies.

#include "calcparams.h"

#include <QImage>
#include <QString>
#include <cmath>
#include <memory>

namespace BatchFixtures {

// A dark finger disc of radius inner around (cx, cy) with a glow ring out to radius outer whose brightness
// falls from 220 to 60 outwards and varies a little with the angle.
inline QImage glowPicture(int width, int height, double cx, double cy, double inner, double outer)
{
    QImage image(width, height, QImage::Format_Grayscale8);
    image.fill(0);
    for (int y = 0; y < height; ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const double dx = x - cx, dy = y - cy;
            const double r = std::sqrt(dx * dx + dy * dy);
            if (r < inner || r > outer)
                continue;
            const double t = (r - inner) / (outer - inner);
            const double a = std::atan2(dy, dx);
            line[x] = uchar(std::lround(220 - 160 * t + 15 * std::sin(3 * a)));
        }
    }
    return image;
}

inline bool writeGlowPicture(const QString &path, int width = 320, int height = 240, double inner = 45,
                             double outer = 75)
{
    return glowPicture(width, height, width / 2.0, height / 2.0, inner, outer).save(path, "PNG");
}

// Ten records whose organ sectors carry EnergyI = base + finger + sector / 10 and Energy = EnergyI / 2.
struct Fingers
{
    std::unique_ptr<CalcParams> records[10];
    CalcParams *pointers[10] = {};
    explicit Fingers(double base = 4.0)
    {
        for (int f = 0; f < 10; ++f) {
            records[f] = std::make_unique<CalcParams>(f);
            pointers[f] = records[f].get();
            int s = 0;
            for (Sector &sector : records[f]->sectors) {
                sector.EnergyI = base + f * 0.1 + s / 100.0;
                sector.Energy = sector.EnergyI / 2;
                ++s;
            }
        }
    }
    CalcParams **data() { return pointers; }
};

} // namespace BatchFixtures
