#pragma once

// Test fixture piece: a simulated third-generation device showing the calibration test object.

#include "devicesimulator.h"

#include <QByteArray>
#include <QtMath>
#include <cmath>

// The titanium cylinder as the simulated device sees it: a glow ring round a dark disc whose
// area grows with the power ("hi_volt", by default 75 area units per unit, 12300 at 345) and whose darkest
// grey level falls as the black level ("gain") rises (23 at 140).
struct CylinderModel
{
    static constexpr int width = 370;
    static constexpr int height = 285;

    double innerRadius = 55;
    double centreX = 185;
    double centreY = 142;
    double areaAt345 = 12300;
    double areaPerPower = 75;

    QByteArray operator()(const DeviceSimulator &sim) const
    {
        const int power = sim.paramValue(QStringLiteral("hi_volt")).toInt();
        const int gain = sim.paramValue(QStringLiteral("gain")).toInt();
        const double area = qMax(0.0, areaAt345 + (power - 345) * areaPerPower);
        const double thickness = std::sqrt(area / M_PI + innerRadius * innerRadius) - innerRadius;
        const int low = qBound(1, 23 - qRound((gain - 140) * 1.3), 55);
        QByteArray img(width * height, '\0');
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const double d = std::hypot(x - centreX, y - centreY);
                if (d >= innerRadius && d < innerRadius + thickness) {
                    const double f = 1.0 - (d - innerRadius) / thickness;
                    img[y * width + x] = static_cast<char>(low + static_cast<int>(f * 200));
                }
            }
        return img;
    }
};
