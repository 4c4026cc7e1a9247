#pragma once

// Energies of named items as vertical bars over the five energy zones: one series, several
// series in given colours, or the left and right energies of paired organs side by side. The
// energy axis starts at 0 and ends at the ceiling of the largest energy (a mark every half joule);
// the "Very high" zone ends there too.

#include "qplotwidget.h"

#include <QColor>
#include <QRect>
#include <QStringList>
#include <QVector>

class QPlotNumericAxis;
class QPlotSymbolicAxis;

struct EnergyBalanceValue
{
    double left = 0;
    double right = 0;
    double balance = 0;
};

class EnergyBalancePlot : public QPlotWidget
{
    Q_OBJECT

public:
    explicit EnergyBalancePlot(QWidget *parent = nullptr);

    void setShowXLabels(bool on);
    void setAlwaysShowXLabels(bool on);
    void setShowValues(bool on);
    QString xAxisTitle() const;
    void setXAxisTitle(const QString &title);
    QString yAxisTitle() const;
    void setYAxisTitle(const QString &title);
    void setMarkLabels(const QStringList &labels);

    void addValues(const QStringList &labels, const QVector<double> &values);
    // A further series in its own colour (several scans side by side). Its values, when shown,
    // stand on small plates of that colour in black or white, whichever reads on it, so they
    // read on every zone; they stay inside the plot area (at its top edge, inside the bar).
    void addNewPlot(const QVector<double> &values, const QColor &color);
    // Where the last paint put those plates (in the coordinates it painted in).
    QVector<QRect> valueLabelRects() const;
    void addLRValues(const QStringList &labels, const QVector<EnergyBalanceValue> &values);

    QPlotNumericAxis *energyAxis() const { return m_energyAxis; }
    QPlotSymbolicAxis *categoryAxis() const { return m_categoryAxis; }

    // Appends the five energy zones (0..10, background alpha as given) to an axis.
    static void appendEnergyZones(QPlotNumericAxis *axis, int alpha);

private:
    void addSeries(const QVector<double> &values, const QColor &color, bool growOnly, bool plated);
    void setTop(double top);

    QPlotNumericAxis *m_energyAxis = nullptr;
    QPlotSymbolicAxis *m_categoryAxis = nullptr;
    bool m_showValues = false;
};
