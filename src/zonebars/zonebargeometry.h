#pragma once

// Geometry of the zone bar without state: scale values of one zone, a value's position across
// the bar, and the equality used for "no value" rows.

#include <QString>
#include <QVector>

namespace ZoneBarGeometry {

// Qt's relative comparison: min(|a|, |b|) >= |a - b| * 1e12.
bool sameValue(double a, double b);
// (x - min) * (pmax - pmin) / (max - min) + pmin, held to 0 .. 1 (pmin for an empty zone).
double valuePosition(double x, double min, double max, double percentMin, double percentMax);
// The scale values of a zone: min, min + step, ... up to max, then max itself unless the first
// step beyond max equals it; a second-to-last value closer than half a step to the last is dropped.
QVector<double> zoneTickValues(double min, double max, double step);

// The number of a bar: value (absolute when asked) with the decimals, then a blank and the suffix.
QString barText(double value, int precission, bool absolute, const QString &suffix);

} // namespace ZoneBarGeometry
