#pragma once

// A value range of a plot zone band. Nothing orders the two limits; the plot frame sorts them
// before it draws a band.
class QPlotZone
{
public:
    QPlotZone() = default;
    QPlotZone(double from, double to);

    // Both limits within 1e-12 of each other.
    bool operator==(const QPlotZone &other) const;
    bool operator!=(const QPlotZone &other) const { return !(*this == other); }
    // Both zones non-empty and overlapping by a positive length; touching zones do not intersect.
    bool intersect(const QPlotZone &other) const;

    double from = 0;
    double to = 0;
};
