/*
 * Turns a labelled series into figures per interval and supplies the texts and colours to show
 * them. Both calcStatData and calcStatTableData start from cutIntervals, so for the same series
 * their rows match one to one. The first computes mean and deviation itself; the second passes the
 * bounds to fillStatTableData, which builds two samples and runs both tests. The tests drop gaps
 * and settle samples that are too small or tied before calling ALGLIB. No state is kept between
 * calls.
 */
#include "intervalstatistics.h"

#include "programcolors.h"

#include <QCoreApplication>

#include <libalglib/statistics.h>

#include <algorithm>
#include <cmath>

namespace {

// The context has to equal the one in the QT_TRANSLATE_NOOP marks below, or the lookup finds no
// entry and returns the source text untranslated.
QString statText(const char *text)
{
    return QCoreApplication::translate("MonStatwindow", text);
}

QVector<double> measuredOnly(const QVector<double> &values)
{
    QVector<double> out;
    out.reserve(values.size());
    for (double v : values)
        if (IntervalStatistics::isMeasured(v))
            out.append(v);
    return out;
}

// Compares exactly against one value from the first non-empty sample. {3, 3} and {3, 3, 3} are
// tied; {3, 3} and {4, 4} are not, so the t-test still runs on them.
bool allTied(const QVector<double> &a, const QVector<double> &b)
{
    const double first = a.isEmpty() ? (b.isEmpty() ? 0 : b.constFirst()) : a.constFirst();
    const auto same = [first](double v) { return v == first; };
    return std::all_of(a.cbegin(), a.cend(), same) && std::all_of(b.cbegin(), b.cend(), same);
}

alglib::real_1d_array toAlglib(const QVector<double> &values)
{
    alglib::real_1d_array array;
    array.setcontent(values.size(), values.constData());
    return array;
}

// A NaN or infinite p becomes 1, the same answer as for samples that cannot be tested.
double clampP(double p)
{
    if (!std::isfinite(p))
        return 1;
    return std::min(1.0, std::max(0.0, p));
}

} // namespace

namespace IntervalStatistics {

bool isMeasured(double value)
{
    return std::isfinite(value) && value >= -1000000.0;
}

// Neighbouring intervals share a boundary: a label closes one and opens the next. Six points with
// labels at 2 and 4 give 0-2 (from "Begin"), 2-4 and 4-5 (to "End").
QVector<Interval> cutIntervals(const QVector<LinePlotValue> &values)
{
    QVector<Interval> out;
    const int count = values.size();
    if (count < 2)
        return out;
    const auto nameOf = [&values](int a) {
        if (a == 0 && !values[0].hasLabel())
            return statText(QT_TRANSLATE_NOOP("MonStatwindow", "Begin"));
        return values[a].label;
    };
    int a = 0;
    // Starts at 1 because a label on point 0 closes nothing and only names the first interval. A
    // label on the last point leaves a at count - 1, so no "End" interval follows.
    for (int j = 1; j < count; ++j) {
        if (!values[j].hasLabel())
            continue;
        out.append({ a, j, nameOf(a), values[j].label });
        a = j;
    }
    // The last interval is named by its own opening point, "Begin" stands only before a label: a
    // recording without labels is one interval with the name of point 0, empty when it has none.
    if (a < count - 1)
        out.append({ a, count - 1, values[a].label, statText(QT_TRANSLATE_NOOP("MonStatwindow", "End")) });
    return out;
}

void calcStatData(const QVector<LinePlotValue> &values, QVector<StatLblData> &out, int maxPoints)
{
    out.clear();
    const QVector<Interval> intervals = cutIntervals(values);
    out.reserve(intervals.size());
    for (const Interval &interval : intervals) {
        StatLblData data;
        data.label = interval.label;
        data.pointCount = interval.end - interval.start;
        data.duration = int(qint64(values[interval.end].time) - values[interval.start].time);
        // Only measured points count towards the length a figure needs: padding is no data.
        int n = 0;
        for (int i = interval.start; i < interval.end; ++i) {
            if (isMeasured(values[i].value))
                ++n;
        }
        // An interval without figures still gets its row, with valued left false, so out stays
        // parallel to the list from cutIntervals.
        if (n <= 0 || (maxPoints > 0 && n < maxPoints)) {
            out.append(data);
            continue;
        }
        // From here n counts gaps too, because the window is placed by position. With 500 points
        // and maxPoints 360, start moves by 70 and the window covers offsets 70 to 429.
        n = data.pointCount;
        int start = interval.start;
        int end = interval.end;
        if (maxPoints > 0 && n > maxPoints) {
            start += (n - maxPoints) / 2;
            end = start + maxPoints;
        }
        double sum = 0;
        int k = 0;
        for (int i = start; i < end; ++i) {
            if (isMeasured(values[i].value)) {
                sum += values[i].value;
                ++k;
            }
        }
        // The window can hold fewer measured points than the interval, even none, and then the row
        // has no value. A single one leaves deviation at 0, as k - 1 would be a zero divisor.
        if (k > 0) {
            data.valued = true;
            data.mean = sum / k;
            if (k > 1) {
                double squares = 0;
                for (int i = start; i < end; ++i) {
                    if (isMeasured(values[i].value)) {
                        const double d = values[i].value - data.mean;
                        squares += d * d;
                    }
                }
                data.deviation = std::sqrt(squares / (k - 1));
            }
        }
        out.append(data);
    }
}

void calcStatTableData(const QVector<LinePlotValue> &values, QVector<StatTableData> &out)
{
    out.clear();
    const QVector<Interval> intervals = cutIntervals(values);
    out.reserve(intervals.size());
    for (const Interval &interval : intervals) {
        StatTableData data = fillStatTableData(values, interval.start, interval.end);
        data.label = interval.label;
        data.endLabel = interval.endLabel;
        out.append(data);
    }
}

StatTableData fillStatTableData(const QVector<LinePlotValue> &values, int start, int end)
{
    StatTableData data;
    // Bounds outside the series are cut to it; an empty range returns no values and both p-values
    // at 1.
    start = std::max(0, start);
    end = std::min(end, int(values.size()));
    const int n = end - start;
    if (n <= 0)
        return data;
    data.intervalValues.reserve(n);
    data.beforeValues.reserve(n);
    for (int i = start; i < end; ++i)
        data.intervalValues.append(values[i].value);
    // Positions before the series repeat point 0: with start 3 and n 5, indexes -2 to 2 read
    // points 0, 0, 0, 1, 2. For an interval starting at 0 the whole sample is copies of point 0.
    for (int i = 0; i < n; ++i)
        data.beforeValues.append(values[std::max(0, start - n + i)].value);
    data.tTest = studentTTest(data.beforeValues, data.intervalValues);
    data.mannWhitney = mannWhitneyTest(data.beforeValues, data.intervalValues);
    return data;
}

// Sizes are checked after the gaps are removed, so a long stretch that is mostly gap can still
// report 1. Only the both-tails output is used.
double studentTTest(const QVector<double> &first, const QVector<double> &second)
{
    const QVector<double> x = measuredOnly(first);
    const QVector<double> y = measuredOnly(second);
    if (x.size() < 2 || y.size() < 2 || allTied(x, y))
        return 1;
    double both = 1, left = 1, right = 1;
    alglib::studentttest2(toAlglib(x), x.size(), toAlglib(y), y.size(), both, left, right);
    return clampP(both);
}

// Same path as studentTTest with a higher minimum: 4 measured values against 100 give 1.
double mannWhitneyTest(const QVector<double> &first, const QVector<double> &second)
{
    const QVector<double> x = measuredOnly(first);
    const QVector<double> y = measuredOnly(second);
    if (x.size() < 5 || y.size() < 5 || allTied(x, y))
        return 1;
    double both = 1, left = 1, right = 1;
    alglib::mannwhitneyutest(toAlglib(x), x.size(), toAlglib(y), y.size(), both, left, right);
    return clampP(both);
}

// Scales a deviation to the units activityLevelColor compares: 148 gives 50, which is PLightGreen.
double activityValue(double deviation)
{
    return deviation / 2.96;
}

// The first match from the top wins, so the order of the tests matters. Bounds are strict: exactly
// 100 is still POrange. NaN fails every comparison and ends as PDarkBlue.
QColor activityLevelColor(double value)
{
    using namespace ProgramColors;
    if (value > 100)
        return PRed;
    if (value > 75)
        return POrange;
    if (value > 55)
        return PYellow;
    if (value > 40)
        return PLightGreen;
    if (value > 25)
        return PDarkGreen;
    return PDarkBlue;
}

// Rows run from the lowest level to the highest. Range texts and colours are written out
// separately from the thresholds in activityLevelColor, so a change to one has to be carried to
// the other.
QVector<ActivityLevel> activityLevels()
{
    using namespace ProgramColors;
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    return {
        { statText(QT_TRANSLATE_NOOP("MonStatwindow", "Hypoactive / geopatogenic stress")),
          statText(QT_TRANSLATE_NOOP("MonStatwindow", "No use")),
          statText(QT_TRANSLATE_NOOP("MonStatwindow", "Slows down drastically, sucks the energy")),
          statText(QT_TRANSLATE_NOOP("MonStatwindow", "<25")), PDarkBlue, white },
        { statText(QT_TRANSLATE_NOOP("MonStatwindow", "Low activity")),
          statText(QT_TRANSLATE_NOOP("MonStatwindow", "Meditation")),
          statText(QT_TRANSLATE_NOOP("MonStatwindow", "Slowing down the metabolism, calming down")),
          statText(QT_TRANSLATE_NOOP("MonStatwindow", "26-40")), PDarkGreen, black },
        { statText(QT_TRANSLATE_NOOP("MonStatwindow", "Normal activity")),
          statText(QT_TRANSLATE_NOOP("MonStatwindow", "Sleep, restoring the energy, leisure")),
          statText(QT_TRANSLATE_NOOP("MonStatwindow", "Maintaining normal functional activity")),
          statText(QT_TRANSLATE_NOOP("MonStatwindow", "41-55")), PLightGreen, black },
        { statText(QT_TRANSLATE_NOOP("MonStatwindow", "High activity")),
          statText(QT_TRANSLATE_NOOP("MonStatwindow", "Work, sport activities")),
          statText(QT_TRANSLATE_NOOP("MonStatwindow", "Activation of metabolism")),
          statText(QT_TRANSLATE_NOOP("MonStatwindow", "56-75")), PYellow, black },
        { statText(QT_TRANSLATE_NOOP("MonStatwindow", "Hyperactive")),
          statText(QT_TRANSLATE_NOOP("MonStatwindow", "No use")),
          statText(QT_TRANSLATE_NOOP("MonStatwindow", "Hyperactivation, fast exhaustion")),
          statText(QT_TRANSLATE_NOOP("MonStatwindow", "76-100")), POrange, black },
        { statText(QT_TRANSLATE_NOOP("MonStatwindow", "Abnormal")),
          statText(QT_TRANSLATE_NOOP("MonStatwindow", "No use")),
          statText(QT_TRANSLATE_NOOP("MonStatwindow", "Chaotic changes of stress level")),
          statText(QT_TRANSLATE_NOOP("MonStatwindow", ">100")), PRed, white },
    };
}

QStringList activityLegendHeader()
{
    return { statText(QT_TRANSLATE_NOOP("MonStatwindow", "Type of the environment")),
             statText(QT_TRANSLATE_NOOP("MonStatwindow", "Use")),
             statText(QT_TRANSLATE_NOOP("MonStatwindow", "Influence on a person")),
             statText(QT_TRANSLATE_NOOP("MonStatwindow", "Activity Level of Environment, rel. units")) };
}

// 3661 gives "01:01:01", -75 gives "-01:15" and 90000 gives "25:00:00".
QString durationText(int seconds)
{
    const bool negative = seconds < 0;
    // Widened before abs, because the smallest int has no positive counterpart in int.
    const qint64 total = std::abs(qint64(seconds));
    const qint64 hours = total / 3600;
    const int minutes = int(total % 3600 / 60);
    const int secs = int(total % 60);
    QString text
        = QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(secs, 2, 10, QLatin1Char('0'));
    if (hours > 0)
        text = QStringLiteral("%1:").arg(hours, 2, 10, QLatin1Char('0')) + text;
    return negative ? QStringLiteral("-") + text : text;
}

} // namespace IntervalStatistics
