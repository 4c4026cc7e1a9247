#pragma once

// A continuous axis from a start to an end value with evenly spaced marks, printf-formatted labels,
// submarks and coloured value zones. The mapping is linear; start need not be below end, but an
// empty range maps every value to offset 0.

#include "qplotaxis.h"
#include "qplottypifiedzone.h"

#include <QVector>

class QPlotNumericAxis : public QPlotAxis
{
public:
    QPlotNumericAxis(const QString &name, double start, double end, int marks, int submarks, int precision,
                     bool alwaysShowSign);

    QPlotAxis *clone() const override;
    // The stored count, but 2 (start and end) when it is below 3.
    int getMarksNumber() const override;
    // "%+.1lf"-style text of mark i ("+" only with the sign switch); "%1.5g" when longer than
    // precision + 6 characters. Always a point as decimal separator.
    QString getMarkLabel(int index) const override;

    double getStart() const { return m_start; }
    void setStart(double start) { m_start = start; }
    double getEnd() const { return m_end; }
    void setEnd(double end) { m_end = end; }
    void setLimits(double start, double end);
    void setMarksNumber(int marks) { m_marks = marks; }
    int getSubmarksNumber() const { return m_submarks; }
    void setSubmarksNumber(int submarks) { m_submarks = submarks; }
    int getPrecision() const { return m_precision; }
    // Label decimals only; the value precision stays.
    void setPrecision(int precision) { m_precision = precision; }
    bool isAlwaysShowSign() const { return m_alwaysShowSign; }
    void alwaysShowSign(bool on) { m_alwaysShowSign = on; }
    double getMinimalRange() const { return m_minimalRange; }
    void setMinimalRange(double range) { m_minimalRange = range; }

    // Pixel offset of a value from the near edge of `length` pixels (upwards for a vertical axis).
    void originalToScreen(int length, double value, int *out) const;
    void screenToOriginal(int length, int offset, double *out) const;
    // Index of the first zone with lower <= value <= upper (limits as stored), or -1.
    int determineZone(double value) const;

    QVector<QPlotTypifiedZone> zones;

private:
    double m_start;
    double m_end;
    int m_marks;
    int m_submarks;
    int m_precision;
    bool m_alwaysShowSign;
    double m_minimalRange = 0.1;
};
