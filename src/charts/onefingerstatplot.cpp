/*
 * Plots one parameter's values as a point series over numbered categories and keeps the value axis
 * wide enough to show them. setValues replaces the whole series and fits the axis to its extremes;
 * addValue appends one value and widens the axis when the value falls outside. The label decimals
 * are worked out from the axis limits, so the limits have to be set first. With automatic scaling
 * off both leave the limits alone, while clear() still puts them back to 0 to 10.
 */
#include "onefingerstatplot.h"

#include "colortable.h"
#include "programcolors.h"
#include "qplotnumericaxis.h"
#include "qplotpointsarray.h"
#include "qplotsymbolicaxis.h"
#include "utils.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace {

// Decimals the value-axis labels need so that neighbouring marks read differently: a narrow range
// (0.20 to 0.21 over ten intervals) needs more than the values themselves carry.
int oneFingerMarkDecimals(const QPlotNumericAxis *axis)
{
    // Marks sit on both ends of the axis, so 11 marks make 10 intervals; the lower bound of 1
    // avoids a division by zero.
    const int intervals = qMax(1, axis->getMarksNumber() - 1);
    const double step = std::fabs(axis->getEnd() - axis->getStart()) / intervals;
    if (!std::isfinite(step) || step <= 1e-12)
        return 0;
    // An axis from 0.20 to 0.21 has a step of 0.001 and gets 3 decimals; a step of 1 or more gets
    // 0. Taking off 1e-9 keeps rounding noise in the logarithm from adding a decimal to an exact
    // power of ten.
    return qBound(0, int(std::ceil(-std::log10(step) - 1e-9)), 6);
}

} // namespace

OneFingerStatPlot::OneFingerStatPlot(QWidget *parent)
    : QPlotWidget(tr("Statistics"), parent)
{
    showTitle(true);
    showLegend(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_valueAxis = new QPlotNumericAxis(QString(), 0, 10, 11, 0, 2, false);
    m_valueAxis->showGridLines(true);
    m_valueAxis->showLabels(true);
    setYAxis(m_valueAxis);

    m_categoryAxis = new QPlotSymbolicAxis(QString(), QStringList());
    m_categoryAxis->showGridLines(true);
    m_categoryAxis->showLabels(true);
    setXAxis(m_categoryAxis);

    m_series = new QPlotPointsArray(QString(), QPen(findSuitableColor(0)), QPen(Qt::black, 1, Qt::DotLine));
    m_series->setPointsVisibility(true);
    m_series->showValues(true);
    // The newest value often sits next to the axis end: its text must not be cut by the frame.
    m_series->setValuesInsideArea(true);
    addPlot(m_series);
}

void OneFingerStatPlot::addValue(double value)
{
    if (m_maxValues > 0) {
        // A loop, because setMaxValues trims nothing itself: a lowered limit can leave several
        // points to drop here.
        while (m_series->getPointsNumber() >= m_maxValues) {
            m_series->removePoint(0);
            m_categoryAxis->removeMarkLabel(0);
        }
    }
    if (m_autoScale) {
        double start = m_valueAxis->getStart();
        double end = m_valueAxis->getEnd();
        // On an axis from 0 to 10 the step is 1: a value of 10.5 moves the end to 11, a value of
        // 15 moves it to 16.
        double step = (end - start) / 10;
        if (std::fabs(step) <= 1e-12)
            step = end / 10;
        if (m_series->getPointsNumber() == 0) {
            start = value - step;
            end = value + step;
        } else if (value < start) {
            start -= step;
            // A point beyond the axis would be drawn on the frame without its value: where one
            // step does not reach the value, the axis goes a step past it, as the extremes of a
            // whole series do.
            if (value < start)
                start = value - step;
        } else if (value > end) {
            end += step;
            if (value > end)
                end = value + step;
        }
        m_valueAxis->setLimits(start, end);
        m_valueAxis->setPrecision(qMax(m_valueAxis->getValuePrecision(), oneFingerMarkDecimals(m_valueAxis)));
    }
    m_series->addPoint(value, 0, -1, -1);
    const int labels = m_categoryAxis->getMarksNumber();
    // Counts on from the last label, not from the number of points, so the numbers go on rising
    // after old points are dropped: labels 4, 5, 6 are followed by 7.
    const int next = labels > 0 ? m_categoryAxis->getMarkLabel(labels - 1).toInt() + 1 : 1;
    m_categoryAxis->addMarkLabel(QString::number(next));
    fullUpdate();
}

void OneFingerStatPlot::setValues(const QVector<double> &values, const QString &parameter)
{
    m_series->clear();
    const int n = values.size();
    // Labels keep the position in the full list: of 12 values with a limit of 5, numbers 8 to 12
    // are shown and addValue goes on with 13.
    const int first = m_maxValues > 0 && n > m_maxValues ? n - m_maxValues : 0;
    QStringList labels;
    double smallest = std::numeric_limits<double>::max();
    double largest = std::numeric_limits<double>::lowest();
    int precision = 0;
    for (int i = first; i < n; ++i) {
        const double value = values.at(i);
        labels << QString::number(i + 1);
        m_series->addPoint(value, 0, -1, -1);
        smallest = qMin(smallest, value);
        largest = qMax(largest, value);
        precision = qMax(precision, calcPrecission(value, 4));
    }
    // With no values the limits would not be finite; the axis keeps what it had.
    if (m_autoScale && first < n) {
        // A tenth of the spread is left free at both ends: values from 2 to 7 give an axis from
        // 1.5 to 7.5, and a series of nothing but 5 gives 4.5 to 5.5.
        double step = (largest - smallest) / 10;
        if (std::fabs(step) <= 1e-12)
            step = largest / 10;
        m_valueAxis->setLimits(smallest - step, largest + step);
    }
    m_categoryAxis->setMarkLabels(labels);
    m_valueAxis->setPrecision(qMax(precision, oneFingerMarkDecimals(m_valueAxis)));
    m_valueAxis->setValuePrecision(precision);
    // setZones appends, so the previous parameter's zones have to go first; a parameter other than
    // the two below is left without zones.
    m_valueAxis->zones.clear();
    if (parameter == QLatin1String("areaC"))
        setZones(this, false);
    else if (parameter == QLatin1String("energyI"))
        setZones(this, true);
    fullUpdate();
}

void OneFingerStatPlot::clear()
{
    m_series->clear();
    m_categoryAxis->setMarkLabels(QStringList());
    m_valueAxis->setLimits(0, 10);
    m_valueAxis->zones.clear();
    fullUpdate();
}

// Does nothing on a plot whose y axis is not numeric.
void OneFingerStatPlot::setZones(QPlotWidget *plot, bool energyScale)
{
    auto *axis = dynamic_cast<QPlotNumericAxis *>(plot->getYAxis());
    if (!axis)
        return;
    struct ZoneRow
    {
        const char *name;
        const char *disambiguation;
        double energyFrom, energyTo, balanceFrom, balanceTo;
        QColor color;
    };
    const ZoneRow rows[] = {
        { QT_TRANSLATE_NOOP("OneFingerStatPlot", "Very low"), nullptr, 0, 2, -3, -2, ZoneColors::ZRed },
        { QT_TRANSLATE_NOOP("OneFingerStatPlot", "Low"), nullptr, 2, 4, -2, -0.6, ZoneColors::ZLightRed },
        { QT_TRANSLATE_NOOP("OneFingerStatPlot", "Normal"), "Organs", 4, 6, -0.6, 1, ZoneColors::ZGreen },
        { QT_TRANSLATE_NOOP("OneFingerStatPlot", "High"), "Organs", 6, 8, 1, 2, ZoneColors::ZYellow },
        { QT_TRANSLATE_NOOP("OneFingerStatPlot", "Very high"), "Organs", 8, 10, 2, 3,
          ZoneColors::ZDarkYellow },
    };
    for (const ZoneRow &row : rows) {
        QColor background = row.color;
        background.setAlpha(96);
        const QPlotZoneType type(
            QCoreApplication::translate("OneFingerStatPlot", row.name, row.disambiguation), background,
            Qt::white);
        axis->zones.append(energyScale ? QPlotTypifiedZone(row.energyFrom, row.energyTo, type)
                                       : QPlotTypifiedZone(row.balanceFrom, row.balanceTo, type));
    }
}
