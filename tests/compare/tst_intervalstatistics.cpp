// Interval statistics: cutting a labelled series, the figures of each interval, the two
// significance tests against an independent computation, the guards for gaps, short and tied
// samples, the activity scale and the duration texts.

#include "intervalstatistics.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QtTest>

#include <cmath>

namespace {

// Builds a recording with evenly spaced times from a fixed start. Labels are keyed by point index;
// an index missing from the map yields an empty string, which means no label.
QVector<LinePlotValue> series(const QVector<double> &values, const QMap<int, QString> &labels = {},
                              int step = 1)
{
    QVector<LinePlotValue> out;
    for (int i = 0; i < values.size(); ++i) {
        LinePlotValue v;
        v.value = values[i];
        v.time = 1700000000 + i * step;
        v.label = labels.value(i);
        out.append(v);
    }
    return out;
}

// Counts up from start, so ramp(5) is 0, 1, 2, 3, 4. A count of 0 gives an empty vector, which the
// "empty" row of the cutting test relies on.
QVector<double> ramp(int n, double start = 0, double step = 1)
{
    QVector<double> out;
    for (int i = 0; i < n; ++i)
        out.append(start + i * step);
    return out;
}

// Divides by n - 1 and therefore needs at least two values. For 2, 4, 9 the mean is 5, the squares
// add up to 9 + 1 + 16 = 26, and the result is the root of 13, about 3.606.
double sampleDeviation(const QVector<double> &v)
{
    double mean = 0;
    for (double x : v)
        mean += x;
    mean /= v.size();
    double s = 0;
    for (double x : v)
        s += (x - mean) * (x - mean);
    return std::sqrt(s / (v.size() - 1));
}

} // namespace

// Each test calls the static functions of IntervalStatistics on small hand-made series, so the
// tests share no state and can run in any order. The functions ending in _data supply the rows for
// the test of the same name, which runs once per row. Expected values are written out by hand,
// computed by the helpers above, or, for the p-values, fetched from a Python script.
class TestIntervalStatistics : public QObject
{
    Q_OBJECT

private slots:
    void cutting_data();
    void cutting();
    void figures();
    void middlePoints_data();
    void middlePoints();
    void comparisonStretch();
    void pValuesAgainstIndependentComputation();
    void faultGuards_data();
    void faultGuards();
    void gapsLeaveTheTestsUnchanged();
    void activityColours_data();
    void activityColours();
    void activityScale();
    void durations_data();
    void durations();
};

// An interval runs from one label to the next, and the last one to the final point, so 31 points
// end at index 30. Points ahead of the first label form an interval named "Begin". A label on the
// final point closes an interval but opens none, and a single point is too short for any. The map
// keys are strings because QVariantMap allows nothing else.
void TestIntervalStatistics::cutting_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QVariantMap>("labels");
    // start, end, name, end name per interval
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("three labels") << 31 << QVariantMap { { "0", "A" }, { "10", "B" }, { "20", "C" } }
                                  << QStringList { "0 10 A B", "10 20 B C", "20 30 C End" };
    QTest::newRow("no label at point 0") << 31 << QVariantMap { { "10", "B" }, { "20", "C" } }
                                         << QStringList { "0 10 Begin B", "10 20 B C", "20 30 C End" };
    QTest::newRow("label on the last point only")
        << 12 << QVariantMap { { "11", "Z" } } << QStringList { "0 11 Begin Z" };
    // The last interval takes the name of its opening point, even the first point's empty one.
    QTest::newRow("no labels") << 5 << QVariantMap() << QStringList { "0 4  End" };
    QTest::newRow("label on point 0 only")
        << 5 << QVariantMap { { "0", "A" } } << QStringList { "0 4 A End" };
    QTest::newRow("one point") << 1 << QVariantMap { { "0", "A" } } << QStringList();
    QTest::newRow("empty") << 0 << QVariantMap() << QStringList();
    QTest::newRow("adjacent labels") << 4 << QVariantMap { { "1", "X" }, { "2", "Y" } }
                                     << QStringList { "0 1 Begin X", "1 2 X Y", "2 3 Y End" };
}

void TestIntervalStatistics::cutting()
{
    QFETCH(int, count);
    QFETCH(QVariantMap, labels);
    QFETCH(QStringList, expected);
    // Converting the keys to int also restores numeric order, since the string map would sort "10"
    // before "2".
    QMap<int, QString> marks;
    for (auto it = labels.cbegin(); it != labels.cend(); ++it)
        marks.insert(it.key().toInt(), it.value().toString());
    // A step of 5 keeps durations apart from point counts: the interval from 10 to 20 has 10
    // points and lasts 50.
    const QVector<LinePlotValue> values = series(ramp(count), marks, 5);

    QStringList got;
    const auto intervals = IntervalStatistics::cutIntervals(values);
    for (const auto &i : intervals)
        got.append(QStringLiteral("%1 %2 %3 %4").arg(i.start).arg(i.end).arg(i.label, i.endLabel));
    QCOMPARE(got, expected);

    // The figures and the test data must come out in the same number and order as the cut
    // intervals, since the checks below match them by index. The end point belongs to the next
    // interval, which is why the point count is end minus start with nothing added.
    QVector<StatLblData> figures;
    IntervalStatistics::calcStatData(values, figures, -1);
    QVector<StatTableData> tests;
    IntervalStatistics::calcStatTableData(values, tests);
    QCOMPARE(figures.size(), intervals.size());
    QCOMPARE(tests.size(), intervals.size());
    for (int k = 0; k < intervals.size(); ++k) {
        QCOMPARE(figures[k].label, intervals[k].label);
        QCOMPARE(figures[k].pointCount, intervals[k].end - intervals[k].start);
        QCOMPARE(figures[k].duration, 5 * (intervals[k].end - intervals[k].start));
        QCOMPARE(tests[k].label, intervals[k].label);
        QCOMPARE(tests[k].endLabel, intervals[k].endLabel);
        QCOMPARE(tests[k].intervalValues.size(), figures[k].pointCount);
    }
}

void TestIntervalStatistics::figures()
{
    // Interval A: 2, 4, gap, 9 (gap left out); B: one point; C: gaps only.
    const double gap = LinePlotValue::GapValue;
    // The labels cut this into points 0 to 3, point 4, and points 5 and 6. The closing value 1
    // belongs to no interval, because the last point only marks the end; otherwise C would have a
    // measured value.
    const QVector<LinePlotValue> values
        = series({ 2, 4, gap, 9, 7, gap, gap, 1 }, { { 0, "A" }, { 4, "B" }, { 5, "C" } });
    QVector<StatLblData> out;
    IntervalStatistics::calcStatData(values, out, -1);
    QCOMPARE(out.size(), 3);
    // The sum 2 + 4 + 9 = 15 is divided by the three measured values, while the point count of 4
    // still includes the gap.
    QCOMPARE(out[0].mean, 5.0);
    QCOMPARE(out[0].deviation, sampleDeviation({ 2, 4, 9 }));
    QCOMPARE(out[0].pointCount, 4);
    QCOMPARE(out[1].mean, 7.0);
    // A single value has no spread to estimate; the result is 0 where dividing by n - 1 would be a
    // division by zero.
    QCOMPARE(out[1].deviation, 0.0);
    QVERIFY(out[0].valued && out[1].valued);
    // Gaps only: no value, and not a value of 0.
    QVERIFY(!out[2].valued);
    QCOMPARE(out[2].mean, 0.0);
    QCOMPARE(out[2].deviation, 0.0);
    QCOMPARE(out[2].pointCount, 2);

    // Exactly -1,000,000 is a measurement; below it is a gap.
    const QVector<LinePlotValue> edge = series({ -1000000.0, -1000000.0, -1000000.5, 0 });
    // The vector still holds three entries from the call above, so a size of 1 also shows that
    // calcStatData replaces its output instead of appending. The final 0 is only the end point and
    // does not enter the mean.
    IntervalStatistics::calcStatData(edge, out, -1);
    QCOMPARE(out.size(), 1);
    QCOMPARE(out[0].mean, -1000000.0);
}

// With a limit on the points, the figures come from a window in the middle of the interval: for
// 1000 points and a window of 360 it starts at (1000 - 360) / 2 = 320. For 361 points the half is
// rounded down to 0. Fewer than 360 measured points give no figures at all.
void TestIntervalStatistics::middlePoints_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("firstUsed");
    QTest::addColumn<bool>("hasFigures");
    QTest::newRow("1000 points") << 1000 << 320 << true;
    QTest::newRow("361 points") << 361 << 0 << true;
    QTest::newRow("360 points") << 360 << 0 << true;
    QTest::newRow("359 points") << 359 << 0 << false;
    // 400 points of which 41 are gaps: 359 measured points are too few.
    QTest::newRow("359 measured of 400") << -400 << 0 << false;
}

void TestIntervalStatistics::middlePoints()
{
    QFETCH(int, points);
    QFETCH(int, firstUsed);
    QFETCH(bool, hasFigures);
    // Squares make every window of the series tell its own mean.
    // A negative count: that many points, the last 41 of them gaps.
    const bool withGaps = points < 0;
    points = qAbs(points);
    QVector<double> v;
    // The loop runs up to and including points, because the last point ends the interval without
    // being part of it. In the row with gaps, indices 359 to 400 are markers; 41 of them lie
    // inside the interval and leave 359 measured points.
    for (int i = 0; i <= points; ++i)
        v.append(withGaps && i >= points - 41 ? LinePlotValue::GapValue : double(i) * i);
    QVector<StatLblData> out;
    IntervalStatistics::calcStatData(series(v), out, IntervalStatistics::ActivityPoints);
    QCOMPARE(out.size(), 1);
    QCOMPARE(out[0].pointCount, points);
    QCOMPARE(out[0].valued, hasFigures);
    // Too little data still reports the full point count, and mean and deviation are 0. Only the
    // valued flag tells this from a real mean of 0.
    if (!hasFigures) {
        QCOMPARE(out[0].mean, 0.0);
        QCOMPARE(out[0].deviation, 0.0);
        return;
    }
    const QVector<double> used = v.mid(firstUsed, IntervalStatistics::ActivityPoints);
    double mean = 0;
    for (double x : used)
        mean += x;
    mean /= used.size();
    QVERIFY(qFuzzyCompare(out[0].mean, mean));
    QVERIFY(qFuzzyCompare(out[0].deviation, sampleDeviation(used)));
}

// Every interval is compared with a stretch of equal length just before it. Indices below 0 are
// read as point 0, so both samples keep the same size even at the start of the recording.
void TestIntervalStatistics::comparisonStretch()
{
    const QVector<LinePlotValue> values = series({ 5, 6, 7, 8, 9, 10, 11, 12 }, { { 3, "B" } });
    // The first interval is compared with its first value repeated.
    StatTableData first = IntervalStatistics::fillStatTableData(values, 0, 3);
    QCOMPARE(first.beforeValues, QVector<double>({ 5, 5, 5 }));
    QCOMPARE(first.intervalValues, QVector<double>({ 5, 6, 7 }));
    // Near the start the stretch before runs into point 0 and repeats it.
    StatTableData second = IntervalStatistics::fillStatTableData(values, 3, 7);
    QCOMPARE(second.beforeValues, QVector<double>({ 5, 5, 6, 7 }));
    QCOMPARE(second.intervalValues, QVector<double>({ 8, 9, 10, 11 }));
    // Point 3 carries the label "B", yet the names stay empty: fillStatTableData fills in the
    // values only. In the results of calcStatTableData, checked in cutting(), the names are set.
    QVERIFY(second.label.isEmpty());
    QVERIFY(second.endLabel.isEmpty());
}

void TestIntervalStatistics::pValuesAgainstIndependentComputation()
{
    // Tie-free samples whose p-values lie where the library's Mann-Whitney approximation is not
    // clamped (it reports at most 0.5 and at least 0.0002 for both tails).
    const QVector<QPair<QVector<double>, QVector<double>>> table {
        { { 1, 2, 3, 4, 5, 6, 7, 8 }, { 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5, 10.5 } },
        { { 5, 3, 8, 1, 9, 2, 7, 4, 6, 10, 12, 11 },
          { 6.5, 8.5, 9.5, 13, 14, 10.5, 12.5, 15, 11.5, 7.5, 16, 17 } },
        { { 10.2, 11.7, 9.4, 12.9, 10.8, 11.1 }, { 12.3, 13.8, 12.6, 14.1, 13.3, 11.9, 15.2 } },
        { { 0.31, 0.52, 0.44, 0.29, 0.61, 0.38, 0.47, 0.55, 0.33, 0.42 },
          { 0.36, 0.58, 0.49, 0.41, 0.66, 0.53, 0.45, 0.62, 0.39, 0.57 } },
        { { 101, 97, 104, 99, 103, 98, 102 }, { 100.5, 105.5, 96.5, 104.5, 99.5, 106.5, 101.5 } },
    };
    // All rows go to the script in one run, as a JSON array of [x, y] pairs. It answers with one
    // [t, U] pair of p-values per row, in the same order.
    QJsonArray pairs;
    for (const auto &row : table) {
        QJsonArray x, y;
        for (double v : row.first)
            x.append(v);
        for (double v : row.second)
            y.append(v);
        pairs.append(QJsonArray { x, y });
    }
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), { QStringLiteral(LUMETRA_PVALUES_SCRIPT) });
    QVERIFY(python.waitForStarted(30000));
    python.write(QJsonDocument(pairs).toJson(QJsonDocument::Compact));
    // Closing the channel flushes the input and signals its end, so a script that reads standard
    // input to the end can go on.
    python.closeWriteChannel();
    QVERIFY(python.waitForFinished(60000));
    QCOMPARE(python.exitCode(), 0);
    const QJsonArray expected = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    // Output that is not valid JSON parses to an empty array and fails here, before the loop
    // indexes into it.
    QCOMPARE(expected.size(), table.size());

    for (int i = 0; i < table.size(); ++i) {
        const double t = IntervalStatistics::studentTTest(table[i].first, table[i].second);
        const double u = IntervalStatistics::mannWhitneyTest(table[i].first, table[i].second);
        const double tRef = expected[i].toArray()[0].toDouble();
        const double uRef = expected[i].toArray()[1].toDouble();
        // A p-value is at most 1, so the allowed difference is about one millionth.
        QVERIFY2(std::abs(t - tRef) <= 1e-6 * std::max(1.0, tRef) + 1e-9,
                 qPrintable(QStringLiteral("row %1: t %2 vs %3").arg(i).arg(t).arg(tRef)));
        // The library approximates the U distribution; the exact value is close.
        QVERIFY2(std::abs(u - uRef) <= 0.05 * uRef + 0.002,
                 qPrintable(QStringLiteral("row %1: U %2 vs %3").arg(i).arg(u).arg(uRef)));
        QVERIFY(u > 0 && u <= 0.5);
    }
}

// A p-value of 1 stands for "no difference shown" and is the expected answer where a test has too
// little to work with. A tTest of -1 is no p-value but tells faultGuards() to expect a clearly
// significant result instead of an exact one.
void TestIntervalStatistics::faultGuards_data()
{
    QTest::addColumn<QVector<double>>("first");
    QTest::addColumn<QVector<double>>("second");
    QTest::addColumn<double>("tTest");
    QTest::addColumn<double>("mannWhitney");
    const double gap = LinePlotValue::GapValue;
    QTest::newRow("identical flat stretches")
        << QVector<double>(5, 42.0) << QVector<double>(5, 42.0) << 1.0 << 1.0;
    QTest::newRow("identical flat long stretches")
        << QVector<double>(40, 7.0) << QVector<double>(40, 7.0) << 1.0 << 1.0;
    QTest::newRow("one value each") << QVector<double> { 1 } << QVector<double> { 9 } << 1.0 << 1.0;
    // The two tests have different minimum sizes: four values are enough for the t-test, while the
    // Mann-Whitney test answers 1.
    QTest::newRow("four values each")
        << QVector<double> { 1, 2, 3, 4 } << QVector<double> { 11, 12, 13, 14 } << -1.0 << 1.0;
    QTest::newRow("gaps leave one value")
        << QVector<double> { gap, gap, 3, gap, gap } << QVector<double> { 1, 2, 3, 4, 5 } << 1.0 << 1.0;
    QTest::newRow("all gaps") << QVector<double>(6, gap) << QVector<double>(6, gap) << 1.0 << 1.0;
    // Infinity and NaN are dropped like gaps. The first sample keeps 1, 2, 3, 4, so the outcome
    // matches the row with four values: significant by t-test, 1 by Mann-Whitney.
    QTest::newRow("not finite") << QVector<double> { qInf(), qQNaN(), 1, 2, 3, 4 }
                                << QVector<double> { 5, 6, 7, 8, 9, 10 } << -1.0 << 1.0;
}

void TestIntervalStatistics::faultGuards()
{
    QFETCH(QVector<double>, first);
    QFETCH(QVector<double>, second);
    QFETCH(double, tTest);
    QFETCH(double, mannWhitney);
    const double t = IntervalStatistics::studentTTest(first, second);
    const double u = IntervalStatistics::mannWhitneyTest(first, second);
    // Checked ahead of the expected value, so that a NaN from a zero variance fails in every row.
    QVERIFY(std::isfinite(t) && t >= 0 && t <= 1);
    if (tTest >= 0)
        QCOMPARE(t, tTest);
    else
        QVERIFY(t < 0.01);
    QCOMPARE(u, mannWhitney);

    // A flat recording start compared with its own first value repeated is not significant.
    const QVector<LinePlotValue> flat = series(QVector<double>(12, 3.0), { { 6, "B" } });
    QVector<StatTableData> tests;
    IntervalStatistics::calcStatTableData(flat, tests);
    for (const StatTableData &test : qAsConst(tests)) {
        QCOMPARE(test.tTest, 1.0);
        QCOMPARE(test.mannWhitney, 1.0);
    }
}

void TestIntervalStatistics::gapsLeaveTheTestsUnchanged()
{
    const QVector<double> x { 10.2, 11.7, 9.4, 12.9, 10.8, 11.1, 10.4 };
    const QVector<double> y { 12.3, 13.8, 12.6, 14.1, 13.3, 11.9, 15.2 };
    QVector<double> xg = x;
    QVector<double> yg = y;
    xg.insert(3, LinePlotValue::GapValue);
    // This value differs from the usual marker but lies below -1,000,000, so it has to be left out
    // as well. The gaps sit at the start, middle and end of the samples to cover each position.
    yg.append(-1.5e6);
    yg.prepend(LinePlotValue::GapValue);
    QCOMPARE(IntervalStatistics::studentTTest(xg, yg), IntervalStatistics::studentTTest(x, y));
    QCOMPARE(IntervalStatistics::mannWhitneyTest(xg, yg), IntervalStatistics::mannWhitneyTest(x, y));
    QVERIFY(IntervalStatistics::studentTTest(x, y) < 0.01);

    // The stored stretches keep the gap markers; only the tests leave them out.
    QVector<double> all = x + y;
    // Index 9 falls in the second interval, which covers points 7 to 12. Five measured values
    // remain there beside the marker.
    all[9] = LinePlotValue::GapValue;
    const QVector<LinePlotValue> values = series(all, { { 7, "B" } });
    QVector<StatTableData> tests;
    IntervalStatistics::calcStatTableData(values, tests);
    QCOMPARE(tests.size(), 2);
    QVERIFY(tests[1].intervalValues.contains(LinePlotValue::GapValue));
    QVERIFY(tests[1].tTest < 0.05);
}

// The limits belong to the lower band: 25 still has the first colour and 25.01 the second, just as
// 100 has the fifth and 100.5 the last.
void TestIntervalStatistics::activityColours_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("25") << 25.0 << QColor(0x00, 0x46, 0x93);
    QTest::newRow("25.01") << 25.01 << QColor(0x00, 0xA1, 0x4B);
    QTest::newRow("31.2") << 31.2 << QColor(0x00, 0xA1, 0x4B);
    QTest::newRow("40") << 40.0 << QColor(0x00, 0xA1, 0x4B);
    QTest::newRow("55") << 55.0 << QColor(0x6C, 0xB3, 0x3E);
    QTest::newRow("75") << 75.0 << QColor(0xFF, 0xF3, 0x53);
    QTest::newRow("100") << 100.0 << QColor(0xE8, 0x7D, 0x1D);
    QTest::newRow("100.5") << 100.5 << QColor(0xD3, 0x11, 0x45);
    QTest::newRow("0") << 0.0 << QColor(0x00, 0x46, 0x93);
}

void TestIntervalStatistics::activityColours()
{
    QFETCH(double, value);
    QFETCH(QColor, colour);
    QCOMPARE(IntervalStatistics::activityLevelColor(value), colour);
}

void TestIntervalStatistics::activityScale()
{
    const QVector<ActivityLevel> levels = IntervalStatistics::activityLevels();
    QCOMPARE(levels.size(), 6);
    QCOMPARE(levels[0].name, QStringLiteral("Hypoactive / geopatogenic stress"));
    QCOMPARE(levels[0].text, QColor(Qt::white));
    QCOMPARE(levels[5].range, QStringLiteral(">100"));
    // The same colour that activityColours() expects above 100, so the legend and the colour
    // lookup agree on the top band.
    QCOMPARE(levels[5].background, QColor(0xD3, 0x11, 0x45));
    QCOMPARE(levels[3].text, QColor(Qt::black));
    QCOMPARE(IntervalStatistics::activityLegendHeader().last(),
             QStringLiteral("Activity Level of Environment, rel. units"));
    // The activity value is the given figure divided by 2.96: 92.352 comes back as 31.2.
    QCOMPARE(IntervalStatistics::activityValue(2.96 * 31.2), 31.2);
}

// The hours appear only from 3600 seconds on and are not wrapped into days. 360061 seconds are 100
// hours and 61 seconds, hence "100:01:01" with three digits for the hours.
void TestIntervalStatistics::durations_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("59 s") << 59 << "00:59";
    QTest::newRow("0 s") << 0 << "00:00";
    QTest::newRow("59:59") << 3599 << "59:59";
    QTest::newRow("an hour") << 3600 << "01:00:00";
    QTest::newRow("25 hours") << 90000 << "25:00:00";
    QTest::newRow("100 hours") << 360061 << "100:01:01";
}

void TestIntervalStatistics::durations()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(IntervalStatistics::durationText(seconds), text);
}

// No widget is created, so a core application without a display is enough; the QProcess calls work
// with it too.
QTEST_GUILESS_MAIN(TestIntervalStatistics)
#include "tst_intervalstatistics.moc"
