/*
 * Both constructors only fill in the two members, the second building the zone from its limits.
 */
#include "qplottypifiedzone.h"

QPlotTypifiedZone::QPlotTypifiedZone(const QPlotZone &zone, const QPlotZoneType &type)
    : zone(zone)
    , type(type)
{
}

QPlotTypifiedZone::QPlotTypifiedZone(double from, double to, const QPlotZoneType &type)
    : zone(from, to)
    , type(type)
{
}
