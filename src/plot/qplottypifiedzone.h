#pragma once

// A value range together with its zone type; numeric axes keep a list of them (QPlotNumericAxis::zones).

#include "qplotzone.h"
#include "qplotzonetype.h"

class QPlotTypifiedZone
{
public:
    QPlotTypifiedZone() = default;
    QPlotTypifiedZone(const QPlotZone &zone, const QPlotZoneType &type);
    QPlotTypifiedZone(double from, double to, const QPlotZoneType &type);

    bool operator==(const QPlotTypifiedZone &other) const { return zone == other.zone && type == other.type; }
    bool operator!=(const QPlotTypifiedZone &other) const { return !(*this == other); }

    QPlotZone zone;
    QPlotZoneType type;
};
