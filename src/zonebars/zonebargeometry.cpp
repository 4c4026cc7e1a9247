/*
 * Works out scale values, positions and number texts of a zone bar from plain numbers, with no
 * state between calls.
 */
#include "zonebargeometry.h"

#include "directionisolates.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace ZoneBarGeometry {

bool sameValue(double a, double b)
{
    return qFuzzyCompare(a, b) || (a == 0 && b == 0);
}

double valuePosition(double x, double min, double max, double percentMin, double percentMax)
{
    if (max - min == 0)
        return std::clamp(percentMin, 0.0, 1.0);
    const double p = (x - min) * (percentMax - percentMin) / (max - min) + percentMin;
    // std::clamp would hand a NaN through, so overflow and NaN end at 0.
    if (!std::isfinite(p))
        return 0;
    return std::clamp(p, 0.0, 1.0);
}

QVector<double> zoneTickValues(double min, double max, double step)
{
    QVector<double> values;
    double t = min;
    if (step > 0 && std::isfinite(step) && std::isfinite(min) && std::isfinite(max)) {
        // A step too small for the zone would never end: at most 10,000 values.
        for (int n = 0; t <= max && n < 10000; ++n) {
            values.append(t);
            t += step;
        }
    } else {
        // Without a usable step, t is put past max so that max is appended too.
        values.append(min);
        t = max + 1;
    }
    if (!sameValue(t, max))
        values.append(max);
    // From 0 to 10.2 by 1 the 10 goes, being 0.2 from the end; from 0 to 10 this drops one of two
    // equal 10s.
    if (values.size() >= 3 && values[values.size() - 1] - values[values.size() - 2] < step * 0.5)
        values.remove(values.size() - 2);
    return values;
}

QString barText(double value, int precission, bool absolute, const QString &suffix)
{
    const double shown = absolute ? std::fabs(value) : value;
    QString text = DirectionIsolates::ltr(QString::number(shown, 'f', precission));
    if (!suffix.isEmpty())
        text += QLatin1Char(' ') + suffix;
    return text;
}

} // namespace ZoneBarGeometry
