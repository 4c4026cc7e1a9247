#pragma once

// A named, ordered set of value bands (ascending in every built-in set) with the lookups of a
// value's band, its position on a bar drawn from the bands' weights and its colour. A value
// falls in the first band whose max is at least the value, else in the last band. The bands
// are children of the set; clear() deletes them, so callers keep no band across a rebuild.

#include "analysiszone.h"

#include <QObject>
#include <QQmlListProperty>
#include <QVector>

class AnalysisZones : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QQmlListProperty<AnalysisZone> zones READ zonesProperty NOTIFY zonesChanged)

public:
    explicit AnalysisZones(QObject *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &value);
    const QVector<AnalysisZone *> &zones() const { return m_zones; }
    QQmlListProperty<AnalysisZone> zonesProperty();

    void add(double min, double max, double sizek, const QString &name, const QColor &zoneColor,
             const QString &valueName = QString(), double subZonePos = 0, double subZoneWidth = 0,
             const QColor &subZoneColor = Qt::transparent);
    void clear();
    // Lays the bands out on a bar: each band's share is its weight over the (integer) total.
    void calc();

    // Null for a set without bands.
    Q_INVOKABLE const AnalysisZone *findZoneByValue(double value) const;
    Q_INVOKABLE double calcValPos(double value) const;
    Q_INVOKABLE QString findZoneNameByValue(double value) const;
    Q_INVOKABLE QColor findZoneColorByValue(double value) const;
    Q_INVOKABLE double minBound() const;
    Q_INVOKABLE double maxBound() const;

signals:
    void nameChanged();
    void zonesChanged();

private:
    QString m_name;
    QVector<AnalysisZone *> m_zones;
};
