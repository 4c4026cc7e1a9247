#pragma once

// One value zone of a zone bar: a copy of a reference zone with the bar's scale step and the scale
// values computed for it.

#include "analysiszone.h"

#include <QString>
#include <QVector>

// One scale value: its text, value and position (0 .. 1 of the bar width).
struct ValPos
{
    QString text;
    double value = 0;
    double pos = 0;
};

class HZonesBarZone : public AnalysisZone
{
    Q_OBJECT
public:
    HZonesBarZone(const AnalysisZone *zone, double step, QObject *parent);

    double step() const { return m_step; }
    QVector<ValPos> &ticks() { return m_ticks; }
    const QVector<ValPos> &ticks() const { return m_ticks; }
    // Where x lies across the bar inside this zone, held to 0 .. 1.
    double position(double x) const;

private:
    double m_step;
    QVector<ValPos> m_ticks;
};
