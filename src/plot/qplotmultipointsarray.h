#pragma once

// Several values per column of a symbolic X axis, each with its marker and text; the columns are
// joined through their mean positions.

#include "qplotcurve.h"

class QPlotMultiPointsArray : public QPlotCurve
{
public:
    QPlotMultiPointsArray(const QString &name, const QPen &pen);

    // Value j of the column gets data[j] when there is one.
    void addPoint(const QVector<double> &values, const QVector<QMap<QString, QVariant>> &data = {});
    void clear() { m_points.resize(0); }
    void reserve(int count) { m_points.reserve(count); }
    const QVector<PlotMultiPointsValue> &points() const { return m_points; }

    int getPointsNumber() const override { return int(m_points.size()); }
    void draw(QPainter &painter, QPlotAxis *xAxis, QPlotAxis *yAxis, QPoint axisPositions, QRect area,
              int sameTypeCount, int sameTypeIndex) override;
    bool getPlotValue(int x, int y, PlotValue &out) const override;

private:
    QVector<PlotMultiPointsValue> m_points;
};
