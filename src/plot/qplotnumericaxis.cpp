/*
 * Turns values into pixel offsets and back over a linear range, and computes the labels of evenly
 * spaced marks. Both conversions hand m_start and m_end to PlotGeometry, so new limits apply from
 * the next call.
 */
#include "qplotnumericaxis.h"

#include "directionisolates.h"
#include "plotgeometry.h"

QPlotNumericAxis::QPlotNumericAxis(const QString &name, double start, double end, int marks, int submarks,
                                   int precision, bool alwaysShowSign)
    : QPlotAxis(name, NumericAxis)
    , m_start(start)
    , m_end(end)
    , m_marks(marks)
    , m_submarks(submarks)
    , m_precision(precision)
    , m_alwaysShowSign(alwaysShowSign)
{
    setValuePrecision(precision);
}

QPlotAxis *QPlotNumericAxis::clone() const
{
    return new QPlotNumericAxis(*this);
}

int QPlotNumericAxis::getMarksNumber() const
{
    // The result is at least 2, which keeps the n - 1 in getMarkLabel from becoming zero.
    return m_marks < 3 ? 2 : m_marks;
}

QString QPlotNumericAxis::getMarkLabel(int index) const
{
    const int n = getMarksNumber();
    // With a range of 0 to 10 and 5 marks, mark 1 gets 0 + 10 * 1 / 4 = 2.5.
    const double value = m_start + (m_end - m_start) * index / (n - 1);
    // A minus (or a forced plus) keeps its place before the digits in right-to-left layouts.
    return DirectionIsolates::ltr(PlotGeometry::formatAxisLabel(value, m_precision, m_alwaysShowSign));
}

void QPlotNumericAxis::setLimits(double start, double end)
{
    m_start = start;
    m_end = end;
}

void QPlotNumericAxis::originalToScreen(int length, double value, int *out) const
{
    if (out)
        *out = PlotGeometry::axisOffset(m_start, m_end, length, value);
}

void QPlotNumericAxis::screenToOriginal(int length, int offset, double *out) const
{
    if (out)
        *out = PlotGeometry::axisValue(m_start, m_end, length, offset);
}

int QPlotNumericAxis::determineZone(double value) const
{
    // Both limits belong to a zone, so for zones 0 to 5 and 5 to 10 the value 5 gives index 0: the
    // earlier zone wins.
    for (int i = 0; i < zones.size(); ++i) {
        if (zones[i].zone.from <= value && value <= zones[i].zone.to)
            return i;
    }
    return -1;
}
