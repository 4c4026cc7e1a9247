/*
 * Checks free functions for polygon area and length, angle ranges, percentages, means, circular
 * smoothing, ellipse sectors, point-to-ellipse distance and random normal values. QtTest calls the
 * private slots one after another; a slot ending in _data fills a table, and its partner then runs
 * once per row, fetching the columns by name. Expected values are constants or short expressions,
 * apart from the repeated sector areas, which are compared with a direct walk over the vertices.
 * The class keeps no state between slots.
 */
#include "geometry.h"

#include <QtTest>

#include <cmath>
#include <cstdint>
#include <vector>

class TestGeometry : public QObject
{
    Q_OBJECT

private slots:
    void polygonArea_data();
    void polygonArea();
    void containAngle_data();
    void containAngle();
    void percentDiff_data();
    void percentDiff();
    void meansAndDeviations();
    void averageArray_data();
    void averageArray();
    void ellipseSectorArea();
    void ellipseSectorAreaRepeatsExactly();
    void pointEllipseDistance();
    void gaussianPairs();
};

void TestGeometry::polygonArea_data()
{
    QTest::addColumn<QVector<int>>("xs");
    QTest::addColumn<QVector<int>>("ys");
    QTest::addColumn<int>("area");
    QTest::addColumn<double>("length");
    // The signed sum is 1 and its half 0.5, which the int result cuts to 0. The length includes
    // the closing edge: 1 + sqrt(2) + 1.
    QTest::newRow("half unit triangle truncates to 0")
        << QVector<int> { 0, 1, 0 } << QVector<int> { 0, 0, 1 } << 0 << 2 + std::sqrt(2.0);
    QTest::newRow("unit square") << QVector<int> { 0, 1, 1, 0 } << QVector<int> { 0, 0, 1, 1 } << 1 << 4.0;
    // This winding direction flips the sign of the sum, yet the area must come out positive.
    QTest::newRow("10x10 clockwise") << QVector<int> { 0, 0, 10, 10 } << QVector<int> { 0, 10, 10, 0 } << 100
                                     << 40.0;
    QTest::newRow("empty") << QVector<int> {} << QVector<int> {} << 0 << 0.0;
    // The true area is 100000 * 100000 = 10^10, too large for the int result, which stops at
    // 2147483647.
    QTest::newRow("coordinates beyond 32 bit products")
        << QVector<int> { 0, 100000, 100000, 0 } << QVector<int> { 0, 0, 100000, 100000 } << 2147483647
        << 400000.0;
}

void TestGeometry::polygonArea()
{
    QFETCH(QVector<int>, xs);
    QFETCH(QVector<int>, ys);
    QFETCH(int, area);
    QFETCH(double, length);
    // The leading :: is needed because the test method of the same name hides the free function
    // here.
    QCOMPARE(::polygonArea(xs.data(), ys.data(), xs.size()), area);
    QCOMPARE(polygonLength(xs.data(), ys.data(), xs.size()), length);
}

void TestGeometry::containAngle_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("inside");
    // A start above the end means the range runs on through a full turn: 5.5 to 0.5 holds 0.2, and
    // 0.5 to 5.5 does not.
    QTest::newRow("through zero") << 5.5 << 0.5 << 0.2 << true;
    QTest::newRow("plain range, outside") << 0.5 << 5.5 << 0.2 << false;
    QTest::newRow("start included") << 1.0 << 2.0 << 1.0 << true;
    QTest::newRow("end excluded") << 1.0 << 2.0 << 2.0 << false;
    QTest::newRow("end excluded through zero") << 5.5 << 0.5 << 0.5 << false;
}

void TestGeometry::containAngle()
{
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(double, x);
    QFETCH(bool, inside);
    QCOMPARE(isContainAngle(start, end, x), inside);
}

void TestGeometry::percentDiff_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("absolute");
    QTest::addColumn<double>("expected");
    // The difference is relative to the mean of both values: (100 - 50) / 75 * 100 = 200 / 3.
    QTest::newRow("signed") << 100.0 << 50.0 << false << 200.0 / 3;
    QTest::newRow("both zero") << 0.0 << 0.0 << true << 100.0;
    QTest::newRow("absolute, reversed") << 50.0 << 100.0 << true << 200.0 / 3;
    // -150 over a mean of 25 would be -600 percent; the result stops at -100.
    QTest::newRow("signed limited") << -50.0 << 100.0 << false << -100.0;
    QTest::newRow("116 vs 100") << 100.0 << 116.0 << true << 1600.0 / 108;
}

void TestGeometry::percentDiff()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, absolute);
    QFETCH(double, expected);
    QCOMPARE(getPercentDiff(a, b, absolute), expected);
}

void TestGeometry::meansAndDeviations()
{
    const double sorted[] = { 1, 2, 3, 4 };
    QCOMPARE(findMedian(sorted, 0, 4), 2.5);
    // The second bound lies one past the last element, so 1 and 4 select 2, 3, 4.
    QCOMPARE(findMedian(sorted, 1, 4), 3.0);
    const double one = 5.0;
    QCOMPARE(calcStDev(&one, 1), 0.0);
    double dev = -1, mean = -1;
    QCOMPARE(calcRMSandAverage(&one, 1, dev, mean), 0.0);
    QCOMPARE(mean, 5.0);
    // A count of 0 gives a mean of 0, and the relative error against a zero mean is 100 instead of
    // a division by zero.
    calcRMSandAverage(sorted, 0, dev, mean);
    QCOMPARE(mean, 0.0);
    QCOMPARE(getRelError(mean, dev), 100.0);
    calcRMSandAverage(sorted, 4, dev, mean);
    QCOMPARE(mean, 2.5);
    // The squared distances from 2.5 sum to 2.25 + 0.25 + 0.25 + 2.25 = 5, divided by n - 1 = 3.
    QCOMPARE(dev, std::sqrt(5.0 / 3.0));
    QCOMPARE(getRelError(2.0, 1.0), 50.0);
    const int ints[] = { 1, 5, 9, 4 };
    QCOMPARE(calcMid(ints, 4), 4.75);
    // The mean is 4.75; 5 is 0.25 away and 4 is 0.75 away, so index 1 wins.
    QCOMPARE(getClosestMidIndex(ints, 4), 1);
    // The share is of the sum of both arguments: 1 / (1 + 3).
    QCOMPARE(getPercent(1, 3), 25.0);
    QCOMPARE(getPercent(0, 0), 100.0);
    QCOMPARE(getDiff(2, 5), 3.0);
    QVERIFY(isHighPerc(110, 100, 0.01));
    QVERIFY(!isHighPerc(110, 0, 0.01));
    // A point exactly on the border counts as inside.
    QVERIFY(pointInEllipse(10, 0, 0, 0, 10, 5));
    QVERIFY(!pointInEllipse(0, 6, 0, 0, 10, 5));
}

void TestGeometry::averageArray_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QVector<double>>("expected");
    // The window wraps round the ends, so the first average is (4 + 1 + 2) / 3.
    QTest::newRow("odd window") << 3 << QVector<double> { 7.0 / 3, 2, 3, 8.0 / 3 };
    // A window of two takes the element and its successor; the last one wraps to (4 + 1) / 2.
    QTest::newRow("even window") << 2 << QVector<double> { 1.5, 2.5, 3.5, 2.5 };
    QTest::newRow("window of one") << 1 << QVector<double> { 1, 2, 3, 4 };
}

void TestGeometry::averageArray()
{
    QFETCH(int, window);
    QFETCH(QVector<double>, expected);
    // Results overwrite the input but must be built from the values before the call: with v[0]
    // already 7 / 3, v[1] would become 22 / 9 instead of 2.
    QVector<double> v { 1, 2, 3, 4 };
    ::averageArray(v.data(), v.size(), window);
    for (int i = 0; i < v.size(); ++i)
        QVERIFY2(std::fabs(v[i] - expected[i]) < 1e-12, qPrintable(QString::number(i)));
}

void TestGeometry::ellipseSectorArea()
{
    const double step = 0.008726646259971648;
    const double full = computeEllipseSectorArea(100, 100, 0, 2 * M_PI, step);
    // truncated vertices shrink the polygon a little
    QVERIFY(full < M_PI * 100 * 100 && full > 0.97 * M_PI * 100 * 100);
    // a quarter through 0 equals a quarter elsewhere for a circle, up to truncation
    const double q1 = computeEllipseSectorArea(100, 100, 7 * M_PI / 4, M_PI / 4, step);
    const double q2 = computeEllipseSectorArea(100, 100, M_PI / 4, 3 * M_PI / 4, step);
    QVERIFY(std::fabs(q1 - q2) < 100);
    QCOMPARE(computeEllipseSectorArea(100, 100, 1, 1, step), 0.0);
    // A step of 0 would never reach the end angle, so it has to yield 0 without walking.
    QCOMPARE(computeEllipseSectorArea(100, 100, 0, 1, 0), 0.0);
    QCOMPARE(computeEllipseSectorArea(NAN, 100, 0, 1, step), 0.0);
    // axes far beyond any image: the sum must not overflow
    const double huge = computeEllipseSectorArea(1e300, -1e300, 0.5, 6.0, step);
    QVERIFY(std::isfinite(huge) && huge >= 0);
}

// The vertex angles of the sectors asked for often are kept between calls: asking again, after
// enough other sectors to push them out, or with a step too fine to keep, gives exactly the area a
// plain walk over the vertices gives.
void TestGeometry::ellipseSectorAreaRepeatsExactly()
{
    // Sums the cross products of neighbouring vertices, measured from the ellipse centre, so the
    // two straight sides of the sector add nothing. The casts to int drop the fraction before the
    // sum and must stay, as the areas are compared exactly.
    auto walked = [](double a, double b, double start, double end, double step) {
        // start lies within 0..2pi; end may lie beyond and comes back by one turn
        if (end > 2 * M_PI)
            end -= 2 * M_PI;
        if (end < start)
            end += 2 * M_PI;
        int64_t s = 0;
        bool first = true;
        int64_t px = 0, py = 0;
        for (double t = start; t < end; t += step) {
            const int64_t x = static_cast<int>(std::cos(t) * a);
            const int64_t y = static_cast<int>(std::sin(t) * b);
            if (!first)
                s += y * px - x * py;
            first = false;
            px = x;
            py = y;
        }
        const int64_t half = s / 2;
        return static_cast<double>(half < 0 ? -half : half);
    };
    const double step = 0.008726646259971648;
    for (int round = 0; round < 3; ++round) {
        for (int k = 0; k < 40; ++k) {
            // From k = 30 on the end passes 2 pi: 4.5 + 0.4 + 1.5 = 6.4.
            const double start = k * 0.15;
            const double end = start + 0.4 + k * 0.05;
            // QCOMPARE allows a relative error of about 1e-12 for doubles; these areas are whole
            // numbers below 100000, so a difference of 1 still fails.
            QCOMPARE(computeEllipseSectorArea(80.5, 61.25, start, end, step),
                     walked(80.5, 61.25, start, end, step));
            QCOMPARE(computeEllipseSectorArea(97.0, 70.0, start, end, step),
                     walked(97.0, 70.0, start, end, step));
        }
    }
    const double fine = 1e-4;
    QCOMPARE(computeEllipseSectorArea(50, 40, 1, 2, fine), walked(50, 40, 1, 2, fine));
    QCOMPARE(computeEllipseSectorArea(50, 40, 1, 2, fine), walked(50, 40, 1, 2, fine));
}

void TestGeometry::pointEllipseDistance()
{
    int iterations = 99;
    double x = 0, y = 0;
    // On the minor axis the nearest point is the vertex (0, 2), found without iterating.
    QCOMPARE(distancePointEllipse(0, 5, 4, 2, 1e-9, 100, iterations, x, y), 3.0);
    QCOMPARE(iterations, 0);
    QCOMPARE(x, 0.0);
    QCOMPARE(y, 2.0);
    // a point in general position converges onto the ellipse
    const double d = distancePointEllipse(-6, 4, 4, 2, 1e-12, 100, iterations, x, y);
    QVERIFY(iterations > 0);
    QVERIFY(x < 0 && y > 0);
    QVERIFY(std::fabs(x * x / 16 + y * y / 4 - 1) < 1e-6);
    QVERIFY(std::fabs(d - std::hypot(x + 6, y - 4)) < 1e-9);
    // With no iterations allowed the solver reports failure through -DBL_MAX and a count of -1.
    QCOMPARE(distancePointEllipseSpecial(1, 1, 4, 2, 1e-9, 0, iterations, x, y), -1.7976931348623157e308);
    QCOMPARE(iterations, -1);
}

void TestGeometry::gaussianPairs()
{
    std::srand(7);
    double sum = 0, sq = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        const double g = gaussian();
        QVERIFY(std::isfinite(g));
        sum += g;
        sq += g * g;
    }
    // For 20000 draws the standard error of the mean is about 0.007 and that of the mean square
    // about 0.01, so 0.05 leaves ample room.
    QVERIFY(std::fabs(sum / n) < 0.05);
    QVERIFY(std::fabs(sq / n - 1) < 0.05);
}

// Supplies a main that creates no application object. The moc file has to be included below
// because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestGeometry)
#include "tst_geometry.moc"
