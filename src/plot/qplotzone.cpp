/*
 * Compares value ranges with a tolerance and tests them for overlap: 0 .. 5 meets 4 .. 9, while a
 * reversed range meets nothing.
 */
#include "qplotzone.h"

#include <cmath>

QPlotZone::QPlotZone(double from, double to)
    : from(from)
    , to(to)
{
}

bool QPlotZone::operator==(const QPlotZone &other) const
{
    return std::fabs(from - other.from) <= 1e-12 && std::fabs(to - other.to) <= 1e-12;
}

bool QPlotZone::intersect(const QPlotZone &other) const
{
    return to > from && other.from < other.to && other.from < to && other.to > from;
}
