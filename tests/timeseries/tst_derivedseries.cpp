/*
 * Feeds short made-up series to the calculation functions, one index at a time, and compares each
 * answer with a number worked out by hand or by a plain reference formula. series() and wavy()
 * build the input and sampleDeviation() is the reference for deviation and entropy. Where no value
 * can be given, the functions must return LinePlotValue::GapValue, so many checks look for the
 * exact index at which gaps end.
 */
#include "derivedseries.h"

#include <QtTest>

#include <cmath>

// The series the plot stack derives from the measured area and intensity: energy, area deviation,
// entropy and mid area, with their windows and gaps.
class TestDerivedSeries : public QObject
{
    Q_OBJECT
private slots:
    void energy();
    void areaDeviation();
    void zeroMeanIsAGap();
    void entropyWindow_data();
    void entropyWindow();
    void entropyValue();
    void midArea();
};

static QVector<LinePlotValue> series(const QVector<double> &values)
{
    QVector<LinePlotValue> out;
    for (int i = 0; i < values.size(); ++i) {
        LinePlotValue p;
        p.value = values[i];
        p.time = i;
        out.append(p);
    }
    return out;
}

// The sine and the small i % 5 step keep neighbouring samples different, so no window has a zero
// deviation, and values near 1000 keep the mean away from zero.
static QVector<LinePlotValue> wavy(int count)
{
    QVector<double> values;
    for (int i = 0; i < count; ++i)
        values.append(1000 + 50 * std::sin(i * 0.7) + i % 5);
    return series(values);
}

// Deviation with divisor count - 1 over the count samples ending at i. Needs count of at least 2
// and i of at least count - 1, as nothing is checked.
static double sampleDeviation(const QVector<LinePlotValue> &v, int count, int i)
{
    double mean = 0;
    for (int k = i - count + 1; k <= i; ++k)
        mean += v[k].value;
    mean /= count;
    double s = 0;
    for (int k = i - count + 1; k <= i; ++k)
        s += (v[k].value - mean) * (v[k].value - mean);
    return std::sqrt(s / (count - 1));
}

void TestDerivedSeries::energy()
{
    const QVector<LinePlotValue> area = series({ 1000 });
    const QVector<LinePlotValue> intensity = series({ 50 });
    QVariant none;
    QCOMPARE(plotEncalcfunction(&area, &intensity, none, 0), 0.2);
    // Index 1 lies past the end of a series of one sample.
    QCOMPARE(plotEncalcfunction(&area, &intensity, none, 1), LinePlotValue::GapValue);
}

void TestDerivedSeries::areaDeviation()
{
    const QVector<LinePlotValue> area = wavy(40);
    QVariant none;
    // Index 19 is still a gap although 20 samples exist by then.
    for (int i = 0; i < 20; ++i)
        QCOMPARE(plotDevcalcfunction(&area, nullptr, none, i), LinePlotValue::GapValue);
    // First value at index 20 over the window 1 .. 20, divisor 19.
    QVERIFY(qFuzzyCompare(plotDevcalcfunction(&area, nullptr, none, 20), sampleDeviation(area, 20, 20)));
    // Equal samples give a true 0, which must not be confused with a gap.
    const QVector<LinePlotValue> flat = series(QVector<double>(25, 7.0));
    QCOMPARE(plotDevcalcfunction(&flat, nullptr, none, 21), 0.0);
    const QVector<LinePlotValue> shortSeries = series(QVector<double>(19, 7.0));
    QCOMPARE(calcDevS(&shortSeries, 20, 25), LinePlotValue::GapValue);
}

void TestDerivedSeries::zeroMeanIsAGap()
{
    // 400 samples and the indices 30 and 300 lie well past the start-up gaps, so only the zero
    // mean can cause the gaps expected here.
    const QVector<LinePlotValue> zeros = series(QVector<double>(400, 0.0));
    QVariant data = QVariantMap { { QStringLiteral("startindex"), 0 } };
    QCOMPARE(plotDevcalcfunction(&zeros, nullptr, data, 30), LinePlotValue::GapValue);
    QCOMPARE(plotEntropyCalcfunction(&zeros, nullptr, data, 300), LinePlotValue::GapValue);
    QCOMPARE(plotMidAreaCalcFunction(&zeros, nullptr, data, 30), LinePlotValue::GapValue);
}

void TestDerivedSeries::entropyWindow_data()
{
    // The first value comes 180 samples after startindex: 99 gives 279. A negative start counts as
    // 0, and -1 stands for no value at any index.
    QTest::addColumn<QVariant>("calcData");
    QTest::addColumn<int>("firstValue");
    QTest::newRow("startindex 0") << QVariant(QVariantMap { { QStringLiteral("startindex"), 0 } }) << 180;
    QTest::newRow("startindex 99") << QVariant(QVariantMap { { QStringLiteral("startindex"), 99 } }) << 279;
    QTest::newRow("negative start") << QVariant(QVariantMap { { QStringLiteral("startindex"), -50 } }) << 180;
    QTest::newRow("no startindex") << QVariant(QVariantMap { { QStringLiteral("other"), 1 } }) << -1;
    QTest::newRow("not a map") << QVariant(5) << -1;
    QTest::newRow("invalid") << QVariant() << -1;
}

void TestDerivedSeries::entropyWindow()
{
    QFETCH(QVariant, calcData);
    QFETCH(int, firstValue);
    const QVector<LinePlotValue> area = wavy(400);
    int first = -1;
    for (int i = 0; i < area.size() && first < 0; ++i)
        if (plotEntropyCalcfunction(&area, nullptr, calcData, i) != LinePlotValue::GapValue)
            first = i;
    QCOMPARE(first, firstValue);
}

void TestDerivedSeries::entropyValue()
{
    QVariant data = QVariantMap { { QStringLiteral("startindex"), 0 } };
    const QVector<LinePlotValue> area = wavy(300);
    // Both windows end at index 250: the long one covers 71 to 250, the short one 231 to 250.
    const double expected = 100 * (1 - sampleDeviation(area, 180, 250) / sampleDeviation(area, 20, 250));
    QVERIFY(qFuzzyCompare(plotEntropyCalcfunction(&area, nullptr, data, 250), expected));

    // Last 20 equal: no short-window deviation, a gap.
    QVector<double> values(200, 0.0);
    for (int i = 0; i < 200; ++i)
        values[i] = i < 180 ? 100 + i : 50;
    const QVector<LinePlotValue> flatEnd = series(values);
    QCOMPARE(plotEntropyCalcfunction(&flatEnd, nullptr, data, 199), LinePlotValue::GapValue);

    // A slow drift varies more over 180 samples than over 20: negative.
    QVector<double> drift;
    for (int i = 0; i < 200; ++i)
        drift.append(100 + i);
    const QVector<LinePlotValue> drifting = series(drift);
    // For steps of 1 the deviation is sqrt(n(n + 1) / 12): about 52.1 over 180 samples and 5.9
    // over 20, which gives roughly -781.
    QVERIFY(plotEntropyCalcfunction(&drifting, nullptr, data, 199) < 0);
}

void TestDerivedSeries::midArea()
{
    QVector<double> values;
    for (int i = 0; i < 30; ++i)
        values.append(i + 1);
    const QVector<LinePlotValue> area = series(values);
    QVariant none;
    // The mean starts with the first sample and grows to 20: index 5 averages 1 to 6 (3.5), index
    // 29 only 11 to 30 (20.5).
    QCOMPARE(plotMidAreaCalcFunction(&area, nullptr, none, 0), 1.0);
    QCOMPARE(plotMidAreaCalcFunction(&area, nullptr, none, 5), 3.5);
    QCOMPARE(plotMidAreaCalcFunction(&area, nullptr, none, 19), 10.5);
    QCOMPARE(plotMidAreaCalcFunction(&area, nullptr, none, 29), 20.5);
    QCOMPARE(plotMidAreaCalcFunction(&area, nullptr, none, -1), LinePlotValue::GapValue);
}

QTEST_GUILESS_MAIN(TestDerivedSeries)
#include "tst_derivedseries.moc"
