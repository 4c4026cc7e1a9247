/*
 * Computes each derived point afresh from the samples around its index; nothing is kept between
 * calls. Deviation and entropy use trailing windows that must fit completely, while the mid area
 * accepts a shorter window at the start. The plot functions share one signature so that they can
 * be used through LinePlotCalcFunction, and parameters a function does not need stay unnamed.
 */
#include "derivedseries.h"

#include <QVariantMap>

#include <cmath>

namespace {

constexpr double DerivedLeastMean = 1e-6;
constexpr double DerivedLeastDeviation = 1e-12;
constexpr int DerivedShortWindow = 20;
constexpr int DerivedLongWindow = 180;

// Mean and sum of squared differences of the count values ending at i (caller checks bounds).
void derivedWindow(const QVector<LinePlotValue> &v, int count, int i, double &mean, double &squares)
{
    double sum = 0;
    for (int k = i - count + 1; k <= i; ++k)
        sum += v[k].value;
    mean = sum / count;
    squares = 0;
    for (int k = i - count + 1; k <= i; ++k) {
        const double d = v[k].value - mean;
        squares += d * d;
    }
}

// Guards derivedWindow against reading outside the series. The test is i >= count, so with 20
// values the first point is index 20, computed from samples 1 to 20.
bool derivedWindowFits(const QVector<LinePlotValue> *values, int count, int i)
{
    return values && i >= count && values->size() >= count && i < values->size();
}

} // namespace

double calcDevS(const QVector<LinePlotValue> *values, int count, int i)
{
    // Fewer than two values would make the divisor count - 1 zero or negative.
    if (count < 2 || !derivedWindowFits(values, count, i))
        return LinePlotValue::GapValue;
    double mean = 0, squares = 0;
    derivedWindow(*values, count, i, mean, squares);
    if (mean <= DerivedLeastMean)
        return LinePlotValue::GapValue;
    return std::sqrt(squares / (count - 1));
}

double plotEncalcfunction(const QVector<LinePlotValue> *area, const QVector<LinePlotValue> *intensity,
                          QVariant &, int index)
{
    if (!area || !intensity || index < 0 || index >= area->size() || index >= intensity->size())
        return LinePlotValue::GapValue;
    // An area of 1000 with an intensity of 50 gives 1000 * 50 * 4 * 1e-6 = 0.2.
    return (*area)[index].value * (*intensity)[index].value * 4 * 1e-6;
}

double plotDevcalcfunction(const QVector<LinePlotValue> *area, const QVector<LinePlotValue> *, QVariant &,
                           int index)
{
    return calcDevS(area, DerivedShortWindow, index);
}

double plotEntropyCalcfunction(const QVector<LinePlotValue> *area, const QVector<LinePlotValue> *,
                               QVariant &calcData, int index)
{
    if (calcData.type() != QVariant::Map)
        return LinePlotValue::GapValue;
    const QVariantMap map = calcData.toMap();
    const auto start = map.constFind(QStringLiteral("startindex"));
    if (start == map.constEnd())
        return LinePlotValue::GapValue;
    const int s = start->toInt();
    // The long window must lie wholly after the start index: with a start of 100 the first point
    // is 280, from samples 101 to 280. The shorter window ends at the same index, so this check
    // covers it too.
    if (index < s + DerivedLongWindow || !derivedWindowFits(area, DerivedLongWindow, index))
        return LinePlotValue::GapValue;
    double longMean = 0, longSquares = 0;
    derivedWindow(*area, DerivedLongWindow, index, longMean, longSquares);
    if (longMean <= DerivedLeastMean)
        return LinePlotValue::GapValue;
    double shortMean = 0, shortSquares = 0;
    derivedWindow(*area, DerivedShortWindow, index, shortMean, shortSquares);
    if (shortMean <= DerivedLeastMean)
        return LinePlotValue::GapValue;
    const double shortDeviation = std::sqrt(shortSquares / (DerivedShortWindow - 1));
    // The short deviation is the divisor below, so a flat window yields a gap.
    if (std::fabs(shortDeviation) <= DerivedLeastDeviation)
        return LinePlotValue::GapValue;
    // A long deviation of 3 against a short one of 4 gives 25; 6 against 4 gives -50.
    return (1 - std::sqrt(longSquares / (DerivedLongWindow - 1)) / shortDeviation) * 100;
}

double plotMidAreaCalcFunction(const QVector<LinePlotValue> *area, const QVector<LinePlotValue> *, QVariant &,
                               int index)
{
    if (!area || index < 0 || index >= area->size())
        return LinePlotValue::GapValue;
    // The window grows until it is full: index 4 averages five values, index 19 and later average
    // twenty.
    const int n = std::min(index + 1, DerivedShortWindow);
    double sum = 0;
    for (int k = index; k > index - n; --k)
        sum += (*area)[k].value;
    const double mean = sum / n;
    return mean > DerivedLeastMean ? mean : LinePlotValue::GapValue;
}
