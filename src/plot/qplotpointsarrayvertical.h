#pragma once

// One value per mark of a symbolic axis: rows of a vertical profile (values along a numeric X axis,
// one row per entry of a symbolic Y axis) or a plain profile on a symbolic X axis. Markers are drawn
// after all lines, on top.

#include "qplotcurve.h"

class QPlotPointsArrayVertical : public QPlotCurve
{
public:
    QPlotPointsArrayVertical(const QString &name, const QPen &pen);

    // A non-empty label becomes the value's text.
    void addPoint(double value, const QMap<QString, QVariant> &data = {}, const QString &label = QString());
    // A row without a value: it keeps its mark empty, so the values after it stay on their own
    // rows. The line runs on from the value before it to the one after.
    void addGap();
    void removePoint(int index);
    void clear() { m_points.resize(0); }
    void reserve(int count) { m_points.reserve(count); }
    const QVector<PlotValue> &points() const { return m_points; }

    int getPointsNumber() const override { return int(m_points.size()); }
    void draw(QPainter &painter, QPlotAxis *xAxis, QPlotAxis *yAxis, QPoint axisPositions, QRect area,
              int sameTypeCount, int sameTypeIndex) override;
    bool getPlotValue(int x, int y, PlotValue &out) const override;

private:
    QVector<PlotValue> m_points;
};
