#pragma once

// Points at their arguments (numeric X axis) or at the marks of a symbolic X axis, joined by lines,
// with optional markers, projections, error marks and value texts. Needs a numeric Y axis.

#include "qplotcurve.h"

class QPlotPointsArray : public QPlotCurve
{
public:
    QPlotPointsArray(const QString &name, const QPen &pen, const QPen &errorsPen);

    // Errors are stored both 0 (both negative) or both positive (a zero or opposite signs: both
    // become the larger one).
    void addPoint(double value, double argument, double upperError, double lowerError,
                  const QMap<QString, QVariant> &data = {});
    void removePoint(int index);
    void clear();
    void reserve(int count) { m_points.reserve(count); }
    const QVector<PlotPointsValue> &points() const { return m_points; }

    int getPointsNumber() const override { return int(m_points.size()); }
    // The error marks follow the item's colour.
    void setPen(const QPen &pen) override;
    void draw(QPainter &painter, QPlotAxis *xAxis, QPlotAxis *yAxis, QPoint axisPositions, QRect area,
              int sameTypeCount, int sameTypeIndex) override;
    bool getPlotValue(int x, int y, PlotValue &out) const override;

    bool getErrorsVisibility() const { return m_errorsVisibility; }
    void setErrorsVisibility(bool on) { m_errorsVisibility = on; }
    // Least horizontal distance between two drawn error marks; 0 or less: every point.
    int getErrorMarksInterval() const { return m_errorMarksInterval; }
    void setErrorMarksInterval(int pixels) { m_errorMarksInterval = pixels; }
    QPen getErrorsPen() const { return m_errorsPen; }
    // Value texts kept inside the plot area: one that would cross the top edge goes below its
    // point, one that would cross a side moves in. Off (the default): above the point, wherever
    // that is.
    void setValuesInsideArea(bool on) { m_valuesInsideArea = on; }
    bool valuesInsideArea() const { return m_valuesInsideArea; }
    // Where each point's value text went in the last drawing (an empty rectangle for none).
    const QVector<QRect> &valueTextRects() const { return m_valueTextRects; }

private:
    QVector<PlotPointsValue> m_points;
    QPen m_errorsPen;
    bool m_errorsVisibility = false;
    int m_errorMarksInterval = 0;
    bool m_valuesInsideArea = false;
    QVector<QRect> m_valueTextRects;
};
