#pragma once

// One parameter of a one-finger scan as a running series, one point per capture numbered along a
// category axis, over the five typified zones of the parameter's scale. The n-th point and the n-th
// category label always belong together: every operation adds or removes them in pairs.

#include "qplotwidget.h"

#include <QVector>

class QPlotNumericAxis;
class QPlotPointsArray;
class QPlotSymbolicAxis;

class OneFingerStatPlot : public QPlotWidget
{
    Q_OBJECT

public:
    explicit OneFingerStatPlot(QWidget *parent = nullptr);

    void addValue(double value);
    void setValues(const QVector<double> &values, const QString &parameter);
    void clear();
    void setAutoScale(bool on) { m_autoScale = on; }
    void setMaxValues(int count) { m_maxValues = count; }

    // Appends the five zones of the energy (0..10) or balance (-3..3) scale to the plot's numeric
    // value axis; existing zones are kept.
    static void setZones(QPlotWidget *plot, bool energyScale);

    QPlotNumericAxis *valueAxis() const { return m_valueAxis; }
    QPlotSymbolicAxis *categoryAxis() const { return m_categoryAxis; }
    QPlotPointsArray *series() const { return m_series; }

private:
    QPlotNumericAxis *m_valueAxis = nullptr;
    QPlotSymbolicAxis *m_categoryAxis = nullptr;
    QPlotPointsArray *m_series = nullptr;
    bool m_autoScale = true;
    int m_maxValues = 0;
};
