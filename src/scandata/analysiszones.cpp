/*
 * Builds a set of bands and answers lookups by value. Bands are appended with add(), then calc()
 * turns their weights into consecutive stretches of the bar; position lookups need that step
 * first. Position, name and colour queries all go through findZoneByValue(), so they agree on
 * which band a value belongs to. QML sees the same vector through two read callbacks.
 */
#include "analysiszones.h"

#include <algorithm>

namespace {

// The cast holds because zonesProperty() stores this set as the list's object.
int zoneCount(QQmlListProperty<AnalysisZone> *list)
{
    return static_cast<const AnalysisZones *>(list->object)->zones().size();
}

AnalysisZone *zoneAt(QQmlListProperty<AnalysisZone> *list, int index)
{
    const QVector<AnalysisZone *> &zones = static_cast<const AnalysisZones *>(list->object)->zones();
    return index >= 0 && index < zones.size() ? zones.at(index) : nullptr;
}

} // namespace

AnalysisZones::AnalysisZones(QObject *parent)
    : QObject(parent)
{
}

void AnalysisZones::setName(const QString &value)
{
    if (m_name == value)
        return;
    m_name = value;
    emit nameChanged();
}

QQmlListProperty<AnalysisZone> AnalysisZones::zonesProperty()
{
    // Only the count and at callbacks are given, so QML can read the list but not append to it or
    // clear it.
    return QQmlListProperty<AnalysisZone>(this, nullptr, &zoneCount, &zoneAt);
}

void AnalysisZones::add(double min, double max, double sizek, const QString &name, const QColor &zoneColor,
                        const QString &valueName, double subZonePos, double subZoneWidth,
                        const QColor &subZoneColor)
{
    auto *zone = new AnalysisZone(this);
    zone->setMin(min);
    zone->setMax(max);
    zone->setSizek(sizek);
    zone->setName(name);
    zone->setZoneColor(zoneColor);
    zone->setValueName(valueName);
    zone->setSubZonePos(subZonePos);
    zone->setSubZoneWidth(subZoneWidth);
    zone->setSubZoneColor(subZoneColor);
    // The band is appended fully filled, so handlers of zonesChanged see its final values, except
    // the bar fractions that calc() sets.
    m_zones.append(zone);
    emit zonesChanged();
}

void AnalysisZones::clear()
{
    if (m_zones.isEmpty())
        return;
    // The bands are deleted at once, and the vector is emptied before the signal so that no
    // handler meets a dangling pointer.
    qDeleteAll(m_zones);
    m_zones.clear();
    emit zonesChanged();
}

void AnalysisZones::calc()
{
    if (m_zones.isEmpty())
        return;
    // The weights are summed as whole numbers, as the bars have always been drawn.
    int total = 0;
    // The sum is cut to an integer after each step, so the bar ends at 1 only with whole weights:
    // 1.5 and 1.5 sum to 2, not 3.
    for (const AnalysisZone *zone : qAsConst(m_zones))
        total = int(total + zone->sizek());
    // Avoids a division by zero; the fractions then keep their former values.
    if (total == 0)
        return;
    double start = 0;
    for (AnalysisZone *zone : qAsConst(m_zones)) {
        zone->setPercentMin(start);
        // Each band starts where the previous one ended. Weights 2, 3, 3, 2, 2, 2 total 14, so the
        // first two bands cover 0..0.143 and 0.143..0.357.
        zone->setPercentMax(start + zone->sizek() / total);
        start = zone->percentMax();
    }
}

const AnalysisZone *AnalysisZones::findZoneByValue(double value) const
{
    for (const AnalysisZone *zone : m_zones) {
        // The first match is the right band only if the bands ascend. A value below the first min
        // also lands in the first band.
        if (zone->max() >= value)
            return zone;
    }
    return m_zones.isEmpty() ? nullptr : m_zones.last();
}

double AnalysisZones::calcValPos(double value) const
{
    const AnalysisZone *zone = findZoneByValue(value);
    return zone ? zone->calcValPos(value) : 0;
}

QString AnalysisZones::findZoneNameByValue(double value) const
{
    const AnalysisZone *zone = findZoneByValue(value);
    if (!zone)
        return QString();
    return zone->valueName().isEmpty() ? zone->name() : zone->valueName();
}

QColor AnalysisZones::findZoneColorByValue(double value) const
{
    const AnalysisZone *zone = findZoneByValue(value);
    return zone ? zone->valueColor(value) : QColor();
}

double AnalysisZones::minBound() const
{
    if (m_zones.isEmpty())
        return 0;
    // Scans all bands instead of relying on their order. An empty set reports 0, just like a set
    // whose true bound is 0.
    double result = m_zones.first()->min();
    for (const AnalysisZone *zone : m_zones)
        result = std::min(result, zone->min());
    return result;
}

double AnalysisZones::maxBound() const
{
    if (m_zones.isEmpty())
        return 0;
    double result = m_zones.first()->max();
    for (const AnalysisZone *zone : m_zones)
        result = std::max(result, zone->max());
    return result;
}
