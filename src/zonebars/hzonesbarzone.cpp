/*
 * Copies the reference zone's range, colours and sub-zone into the bar's own object, and maps a
 * value to its place within that zone.
 */
#include "hzonesbarzone.h"

#include "zonebargeometry.h"

HZonesBarZone::HZonesBarZone(const AnalysisZone *zone, double step, QObject *parent)
    : AnalysisZone(parent)
    , m_step(step)
{
    // Without a reference zone only the step is set.
    if (!zone)
        return;
    setMin(zone->min());
    setMax(zone->max());
    setSizek(zone->sizek());
    setPercentMin(zone->percentMin());
    setPercentMax(zone->percentMax());
    setName(zone->name());
    setValueName(zone->valueName());
    setZoneColor(zone->zoneColor());
    setSubZonePos(zone->subZonePos());
    setSubZoneWidth(zone->subZoneWidth());
    setSubZoneColor(zone->subZoneColor());
}

double HZonesBarZone::position(double x) const
{
    return ZoneBarGeometry::valuePosition(x, min(), max(), percentMin(), percentMax());
}
