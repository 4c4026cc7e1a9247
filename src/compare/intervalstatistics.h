#pragma once

// The statistics of labelled stretches of a recording. Labels cut a series into intervals (each
// labelled point opens one; the last point only closes); every interval gets its mean, sample
// deviation, duration and point count, and is tested against the equally long stretch just before
// it with Student's two-sample t-test (pooled variance) and the Mann-Whitney U test, both-tails
// p-values from ALGLIB. The activity level of an environment rates a stretch by its deviation.
//
// Gaps (values below -1,000,000, and non-finite values) are left out of the figures and of both
// test samples. A test with too few values left (t-test: fewer than 2 in a sample; Mann-Whitney:
// fewer than 5) or with every value of both samples tied reports p = 1. Pure functions.

#include "lineplotvalue.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

struct StatLblData
{
    QString label;
    double mean = 0;
    double deviation = 0;
    int duration = 0;
    int pointCount = 0;
    // Whether mean and deviation describe measured points: a stretch wholly in a gap (or in the
    // padding after a shorter recording of a comparison) has no value, not a value of 0.
    bool valued = false;
};

struct StatTableData
{
    QString label;
    QString endLabel;
    QVector<double> beforeValues;
    QVector<double> intervalValues;
    double mannWhitney = 1;
    double tTest = 1;
};

struct TableColorData
{
    QColor background;
    QColor text;
};

struct ActivityLevel
{
    QString name;
    QString use;
    QString influence;
    QString range;
    QColor background;
    QColor text;
};

namespace IntervalStatistics {

// A value that counts as a measurement (a value of exactly -1,000,000 counts).
bool isMeasured(double value);

struct Interval
{
    int start = 0; // opening boundary, part of the interval
    int end = 0; // closing boundary, not part of it
    QString label;
    QString endLabel;
};
QVector<Interval> cutIntervals(const QVector<LinePlotValue> &values);

// maxPoints -1: all points; positive: the middle maxPoints points, intervals shorter get no figures.
void calcStatData(const QVector<LinePlotValue> &values, QVector<StatLblData> &out, int maxPoints);
void calcStatTableData(const QVector<LinePlotValue> &values, QVector<StatTableData> &out);
StatTableData fillStatTableData(const QVector<LinePlotValue> &values, int start, int end);

// Both-tails p-values of the two samples, gaps left out (see the rules above).
double studentTTest(const QVector<double> &first, const QVector<double> &second);
double mannWhitneyTest(const QVector<double> &first, const QVector<double> &second);

// The activity value of a stretch of at least ActivityPoints points.
constexpr int ActivityPoints = 360;
double activityValue(double deviation);
QColor activityLevelColor(double value);
QVector<ActivityLevel> activityLevels();
QStringList activityLegendHeader();

// Seconds as "hh:mm:ss" with the hours never wrapping at a day, or "mm:ss" under an hour.
QString durationText(int seconds);

} // namespace IntervalStatistics
