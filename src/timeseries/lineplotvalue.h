#pragma once

// One sample of a time series and one coarse bar over up to 300 consecutive samples. Plain values.

#include <QList>
#include <QString>

#include <cmath>

struct LinePlotValue
{
    // Values at or below this mark mean "no value at this time"; producers write GapValue.
    static constexpr double GapLimit = -1000000.0;
    static constexpr double GapValue = -2000000.0;

    double value = 0;
    // Capture time in whole seconds since 1970-01-01 UTC. The recorder writes it as an unsigned
    // 32-bit number and the stored format keeps those 32 bits, so times after 2038-01-19 03:14:07
    // UTC (2^31 s) are read back as the same unsigned number, never as negative ones.
    quint32 time = 0;
    // Null when the sample carries no label; an empty label counts as none.
    QString label;

    // Infinite values from a damaged file count as gaps too.
    static bool isValid(double v) { return v > GapLimit && std::isfinite(v); }
    bool isValid() const { return isValid(value); }
    bool hasLabel() const { return !label.isEmpty(); }
};

struct LinePlotBarValue
{
    // Mean of the valid values of the bar's samples; 0 when there is none.
    double value = 0;
    qint32 firstIndex = 0;
    quint32 firstTime = 0;
    QStringList labels;
};
