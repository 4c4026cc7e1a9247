#pragma once

// State and drawing of the zone bar: title row, one row of bars per value, the row of zone blocks
// and the scale values. Painting follows the painter's layout direction (right to left mirrors it).

#include "hzonesbarvalue.h"
#include "hzonesbarzone.h"

#include <QPair>
#include <QRect>
#include <QString>
#include <QVector>

class QPainter;

class HZonesBarWidgetPrivate
{
public:
    HZonesBarZone *findZoneByValue(double value) const;
    bool isRowEmpty(const HZonesBarValue &row) const;
    bool allInMin() const;
    QColor colorFor(double value, const QColor &color, int colour) const;
    // Appends a row; from the second row on the first one takes its colour number's colour too.
    void appendRow(const HZonesBarValue &row);
    void calcAll();
    void paintTo(QPainter &painter, const QRect &rect, bool dark);
    QRect paintBarValue(QPainter &painter, const QRect &area, const QRect &row, int W, bool rightToLeft,
                        bool selected, double value, double pos, const QColor &color, const QString &suffix,
                        bool pairFirst, bool dark) const;
    int heightFor(int rowHeight) const;

    double m_zeroPos = 0;
    QString m_titleText;
    bool m_absValues = false;
    bool m_absPosZoneValues = false;
    int m_precission = 2;
    bool m_showZoneInTitle = false;
    bool m_drawZoneBars = true;
    bool m_drawZeroLine = true;
    bool m_centerTitle = false;
    QVector<HZonesBarZone *> m_zones;
    QVector<HZonesBarValue> m_values;
    int m_rowHeight = 30;
    int m_scaleHeight = 20;
    int m_selectedIndex = -1;
    // The scale values drawn by the last paint, each with the box of its text.
    mutable QVector<QPair<QString, QRect>> m_scaleLabels;

private:
    void paintTitle(QPainter &painter, const QRect &row, bool rightToLeft);
    void paintZones(QPainter &painter, const QRect &rect, int top, int hr, bool rightToLeft) const;
    void paintScale(QPainter &painter, const QRect &rect, int top, bool rightToLeft,
                    const QColor &textColor) const;
};
