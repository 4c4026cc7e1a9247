/*
 * Places a value on a scale from 0 to 1 and picks its colour. Both results start from the value's
 * fraction of the band, counted from m_min in units of delta().
 */
#include "analysiszone.h"

#include "resultvalue.h"

#include <QtMath>

AnalysisZone::AnalysisZone(QObject *parent)
    : QObject(parent)
{
}

double AnalysisZone::calcValPos(double value) const
{
    const double width = delta();
    // A band without width puts every value at its start rather than dividing by zero.
    const double fraction = width != 0 ? (value - m_min) / width : 0;
    // With m_min 10, width 10 and percents 0.25 to 0.5, value 14 gives 0.35. The limits are those
    // of the whole scale, so 24 gives 0.6, beyond the band's end.
    return qBound(0.0, m_percentMin + (m_percentMax - m_percentMin) * fraction, 1.0);
}

QColor AnalysisZone::valueColor(double value) const
{
    const double width = delta();
    const double r = width != 0 ? (value - m_min) / width : 0;
    // The sub-zone is held in fractions of the band, both ends included: position 0.4 and width
    // 0.2 take in fraction 0.5. A width of practically zero switches it off, even for a value
    // exactly at its position.
    if (qAbs(m_subZoneWidth) > 1e-12 && r >= m_subZonePos && r <= m_subZonePos + m_subZoneWidth)
        return m_subZoneColor;
    return m_zoneColor;
}

#define LUMETRA_ZONE_SETTER(Setter, member, Type, signal)                                                    \
    LUMETRA_NOTIFYING_SETTER(AnalysisZone, Setter, member, Type, signal)

LUMETRA_ZONE_SETTER(setMin, m_min, double, minChanged)
LUMETRA_ZONE_SETTER(setMax, m_max, double, maxChanged)
LUMETRA_ZONE_SETTER(setSizek, m_sizek, double, sizekChanged)
LUMETRA_ZONE_SETTER(setPercentMin, m_percentMin, double, percentMinChanged)
LUMETRA_ZONE_SETTER(setPercentMax, m_percentMax, double, percentMaxChanged)
LUMETRA_ZONE_SETTER(setName, m_name, const QString &, nameChanged)
LUMETRA_ZONE_SETTER(setValueName, m_valueName, const QString &, valueNameChanged)
LUMETRA_ZONE_SETTER(setZoneColor, m_zoneColor, const QColor &, zoneColorChanged)
LUMETRA_ZONE_SETTER(setSubZonePos, m_subZonePos, double, subZonePosChanged)
LUMETRA_ZONE_SETTER(setSubZoneWidth, m_subZoneWidth, double, subZoneWidthChanged)
LUMETRA_ZONE_SETTER(setSubZoneColor, m_subZoneColor, const QColor &, subZoneColorChanged)

#undef LUMETRA_ZONE_SETTER
