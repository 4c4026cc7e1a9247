/*
 * Checks plot arithmetic that needs no painter: comparing zones, turning values into labels and
 * pixels, choosing axis ranges, and placing bars, bands, legend and plot area. Many tests come in
 * pairs: the function ending in _data fills a table, and Qt Test runs its partner once per table
 * row, with the columns read by name. Expected pixels are worked out from small areas, so they fix
 * how halves are rounded and whether an end pixel belongs to a shape. Empty ranges, null output
 * pointers and zero counts are tested beside ordinary values, since the functions have to cope
 * with them.
 */
#include "plotgeometry.h"
#include "qplotnumericaxis.h"
#include "qplotsymbolicaxis.h"
#include "qplottypifiedzone.h"
#include "qplotwidget.h"

#include <QtTest>

#include <memory>

// The pure parts of the plot library: zones, axes, the frame's axis arithmetic and the geometry
// tables every item and the layout draw with.
class TestPlotGeometry : public QObject
{
    Q_OBJECT
private slots:
    void zoneEquality_data();
    void zoneEquality();
    void zoneIntersect_data();
    void zoneIntersect();
    void zoneTypesCompareAllFields();
    void numericLabels_data();
    void numericLabels();
    void numericMarksAtLeastTwo();
    void axisMapping_data();
    void axisMapping();
    void determineZone();
    void symbolicLabels();
    void cloneKeepsAllButAlwaysShowLabels();
    void marksNumber_data();
    void marksNumber();
    void axisParameters_data();
    void axisParameters();
    void axisParametersNullPointers();
    void cells_data();
    void cells();
    void verticalBars_data();
    void verticalBars();
    void horizontalBars_data();
    void horizontalBars();
    void markBars_data();
    void markBars();
    void boxes_data();
    void boxes();
    void zoneBands_data();
    void zoneBands();
    void legendRows_data();
    void legendRows();
    void layout();
    void layoutWithoutXTextsRaisesBottom();
    void layoutBottomWithoutXTexts_data();
    void layoutBottomWithoutXTexts();
    void barChartScale_data();
    void barChartScale();
    void histogramLevel_data();
    void histogramLevel();
    void hugeValuesStayDefined();
};

// Limits count as equal when they differ by less than about 1e-12: 1e-13 passes and 1e-11 does
// not. Exact comparison would separate zones whose limits were computed by different routes.
void TestPlotGeometry::zoneEquality_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same") << 1.0 << 2.0 << true;
    QTest::newRow("within 1e-12") << 1.0 + 1e-13 << 2.0 << true;
    QTest::newRow("beyond 1e-12") << 1.0 + 1e-11 << 2.0 << false;
    QTest::newRow("upper differs") << 1.0 << 2.5 << false;
}

void TestPlotGeometry::zoneEquality()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(bool, equal);
    QCOMPARE(QPlotZone(1, 2) == QPlotZone(from, to), equal);
    const QPlotZoneType type("Normal", Qt::green, Qt::black);
    QCOMPARE(QPlotTypifiedZone(1, 2, type) == QPlotTypifiedZone(from, to, type), equal);
}

void TestPlotGeometry::zoneIntersect_data()
{
    // Each point carries a zone: x is its lower limit, y its upper one.
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<bool>("intersect");
    // Zones that share just a limit do not overlap, and one without length overlaps nothing, even
    // inside another. Limits are not sorted, so (4, 0) counts as holding nothing.
    QTest::newRow("touching") << QPointF(0, 2) << QPointF(2, 4) << false;
    QTest::newRow("overlapping") << QPointF(0, 2) << QPointF(1.999, 4) << true;
    QTest::newRow("empty with itself") << QPointF(3, 3) << QPointF(3, 3) << false;
    QTest::newRow("empty inside") << QPointF(0, 4) << QPointF(2, 2) << false;
    QTest::newRow("contained") << QPointF(0, 4) << QPointF(1, 2) << true;
    QTest::newRow("reversed limits") << QPointF(4, 0) << QPointF(1, 2) << false;
}

void TestPlotGeometry::zoneIntersect()
{
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QFETCH(bool, intersect);
    QCOMPARE(QPlotZone(a.x(), a.y()).intersect(QPlotZone(b.x(), b.y())), intersect);
    QCOMPARE(QPlotZone(b.x(), b.y()).intersect(QPlotZone(a.x(), a.y())), intersect);
}

void TestPlotGeometry::zoneTypesCompareAllFields()
{
    const QPlotZoneType normal("Normal", Qt::green, Qt::black);
    QVERIFY(normal == QPlotZoneType("Normal", Qt::green, Qt::black));
    QVERIFY(normal != QPlotZoneType("High", Qt::green, Qt::black));
    QVERIFY(normal != QPlotZoneType("Normal", Qt::red, Qt::black));
    QVERIFY(normal != QPlotZoneType("Normal", Qt::green, Qt::white));
}

void TestPlotGeometry::numericLabels_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<int>("marks");
    QTest::addColumn<int>("precision");
    QTest::addColumn<bool>("sign");
    QTest::addColumn<QStringList>("labels");
    // Label i stands for start + i * (end - start) / (marks - 1): eleven marks from 0 to 1 lie 0.1
    // apart.
    QTest::newRow("0..1 by tenths") << 0.0 << 1.0 << 11 << 1 << false
                                    << QString("0.0 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1.0").split(' ');
    QTest::newRow("signed") << 0.0 << 1.0 << 3 << 1 << true << QStringList { "+0.0", "+0.5", "+1.0" };
    QTest::newRow("negative keeps its sign")
        << -2.0 << 2.0 << 3 << 2 << true << QStringList { "-2.00", "+0.00", "+2.00" };
    // 1234567.5 and 123456.78 are both nine characters long, and both turn into exponent form with
    // five significant digits. The short label for 0 beside them stays fixed, so the choice is
    // made per label.
    QTest::newRow("long fixed text falls back")
        << 0.0 << 1234567.5 << 2 << 1 << false << QStringList { "0.0", "1.2346e+06" };
    QTest::newRow("nine characters for precision 2")
        << 0.0 << 123456.78 << 2 << 2 << false << QStringList { "0.00", "1.2346e+05" };
    QTest::newRow("empty range") << 5.0 << 5.0 << 3 << 0 << false << QStringList { "5", "5", "5" };
}

void TestPlotGeometry::numericLabels()
{
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(int, marks);
    QFETCH(int, precision);
    QFETCH(bool, sign);
    QFETCH(QStringList, labels);
    const QPlotNumericAxis axis("v", start, end, marks, 0, precision, sign);
    QStringList got;
    for (int i = 0; i < axis.getMarksNumber(); ++i)
        got << axis.getMarkLabel(i);
    QCOMPARE(got, labels);
}

void TestPlotGeometry::numericMarksAtLeastTwo()
{
    QPlotNumericAxis axis("v", 0, 1, 0, 0, 1, false);
    // The distance between marks divides by their number less one, so 0 and 1 are raised to 2,
    // which leaves the two ends of the axis.
    for (int marks : { 0, 1, 2 }) {
        axis.setMarksNumber(marks);
        QCOMPARE(axis.getMarksNumber(), 2);
    }
    QCOMPARE(axis.getMarkLabel(0), QString("0.0"));
    QCOMPARE(axis.getMarkLabel(1), QString("1.0"));
    axis.setMarksNumber(3);
    QCOMPARE(axis.getMarksNumber(), 3);
    // Label decimals and value-text decimals are separate settings.
    axis.setPrecision(3);
    QCOMPARE(axis.getValuePrecision(), 1);
}

void TestPlotGeometry::axisMapping_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<int>("length");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("offset");
    QTest::newRow("start") << 0.0 << 10.0 << 100 << 0.0 << 0;
    QTest::newRow("end") << 0.0 << 10.0 << 100 << 10.0 << 100;
    // A quarter of 10 pixels is 2.5, which goes to 3; in the next row -2.5 goes to -2. Halves move
    // towards larger values, not away from zero, so the rounding does not change its direction at
    // the axis start.
    QTest::newRow("half rounds up") << 0.0 << 4.0 << 10 << 1.0 << 3;
    QTest::newRow("negative half rounds up") << 0.0 << 4.0 << 10 << -1.0 << -2;
    QTest::newRow("outside") << 0.0 << 10.0 << 100 << 15.0 << 150;
    // With the ends swapped the direction turns: (2 - 10) / (0 - 10) = 0.8 of 100 pixels.
    QTest::newRow("reversed") << 10.0 << 0.0 << 100 << 2.0 << 80;
    QTest::newRow("empty range") << 3.0 << 3.0 << 100 << 7.0 << 0;
}

void TestPlotGeometry::axisMapping()
{
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(int, length);
    QFETCH(double, value);
    QFETCH(int, offset);
    const QPlotNumericAxis axis("v", start, end, 10, 0, 1, false);
    int got = -12345;
    axis.originalToScreen(length, value, &got);
    QCOMPARE(got, offset);
    axis.originalToScreen(length, value, nullptr);
    // An empty range has no way back from pixels to values. Otherwise the return may be off by the
    // value of one pixel: on an axis from 0 to 4, 1.0 goes to pixel 3 of 10 and comes back as 1.2,
    // within 0.4.
    if (start != end) {
        double back = 0;
        axis.screenToOriginal(length, offset, &back);
        QVERIFY(qAbs(back - value) <= qAbs(end - start) / length);
    }
}

void TestPlotGeometry::determineZone()
{
    QPlotNumericAxis axis("v", 0, 10, 10, 0, 1, false);
    const QPlotZoneType type("z", Qt::red, Qt::black);
    axis.zones << QPlotTypifiedZone(0, 2, type) << QPlotTypifiedZone(2, 5, type)
               << QPlotTypifiedZone(8, 6, type);
    QCOMPARE(axis.determineZone(1), 0);
    QCOMPARE(axis.determineZone(2), 0); // shared limit: the first zone
    QCOMPARE(axis.determineZone(4.9), 1);
    QCOMPARE(axis.determineZone(7), -1); // limits as stored: (8, 6) holds nothing
    QCOMPARE(axis.determineZone(-0.1), -1);
}

void TestPlotGeometry::symbolicLabels()
{
    // The null name keeps its place as an empty label, so the indices of the names after it do not
    // shift.
    const char *names[] = { "Heart", nullptr, "Lungs" };
    QPlotSymbolicAxis axis("organs", names, 3);
    QCOMPARE(axis.getMarksNumber(), 3);
    QCOMPARE(axis.getMarkLabel(1), QString());
    QCOMPARE(axis.getMarkLabel(-1), QString());
    QCOMPARE(axis.getMarkLabel(3), QString());
    axis.removeMarkLabel(3);
    QCOMPARE(axis.getMarksNumber(), 3);
    // Removing Heart moves the others down: the empty label becomes 0, Lungs 1, and Liver is added
    // as 2.
    axis.removeMarkLabel(0);
    axis.addMarkLabel("Liver");
    QCOMPARE(axis.getMarkLabel(0), QString());
    QCOMPARE(axis.getMarkLabel(2), QString("Liver"));
    QCOMPARE(axis.getType(), QPlotAxis::SymbolicAxis);
}

void TestPlotGeometry::cloneKeepsAllButAlwaysShowLabels()
{
    QPlotNumericAxis axis("v", -1, 3, 5, 2, 2, true);
    axis.showGridLines(true);
    axis.showLabels(true);
    axis.alwaysShowLabels(true);
    axis.setValuePrecision(4);
    axis.setMinimalRange(0.5);
    axis.zones << QPlotTypifiedZone(0, 1, QPlotZoneType("z", Qt::red, Qt::black));
    // clone() returns a new object owned by the caller. The base pointer must still lead to a
    // numeric axis, or the settings of the derived class would be lost.
    std::unique_ptr<QPlotAxis> copy(axis.clone());
    auto *numeric = dynamic_cast<QPlotNumericAxis *>(copy.get());
    QVERIFY(numeric);
    QCOMPARE(numeric->getName(), QString("v"));
    QCOMPARE(numeric->getStart(), -1.0);
    QCOMPARE(numeric->getEnd(), 3.0);
    QCOMPARE(numeric->getMarksNumber(), 5);
    QCOMPARE(numeric->getSubmarksNumber(), 2);
    QCOMPARE(numeric->getPrecision(), 2);
    QVERIFY(numeric->isAlwaysShowSign());
    QVERIFY(numeric->needToShowGridLines());
    QVERIFY(numeric->needToShowLabels());
    QVERIFY(!numeric->needToAlwaysShowLabels());
    QCOMPARE(numeric->getValuePrecision(), 4);
    QCOMPARE(numeric->getMinimalRange(), 0.5);
    QCOMPARE(numeric->zones.size(), 1);

    // Assignment copies every member, the always-show switch included.
    QPlotNumericAxis assigned("w", 0, 1, 2, 0, 0, false);
    assigned = axis;
    QVERIFY(assigned.needToAlwaysShowLabels());

    QPlotSymbolicAxis symbolic("s", QStringList { "a", "b" });
    std::unique_ptr<QPlotAxis> symbolicCopy(symbolic.clone());
    QCOMPARE(symbolicCopy->getMarkLabel(1), QString("b"));
}

void TestPlotGeometry::marksNumber_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("intervals");
    // The rows agree with the largest number up to 10 that divides the span into whole steps: 360
    // gives 10, 7 gives 7, and the prime 11 leaves 1. An empty span and one below 1 give a single
    // interval.
    QTest::newRow("0..360") << 0.0 << 360.0 << 10;
    QTest::newRow("0..7") << 0.0 << 7.0 << 7;
    QTest::newRow("0..11") << 0.0 << 11.0 << 1;
    QTest::newRow("5..5") << 5.0 << 5.0 << 1;
    QTest::newRow("reversed 8..0") << 8.0 << 0.0 << 8;
    QTest::newRow("fraction") << 0.0 << 0.5 << 1;
}

void TestPlotGeometry::marksNumber()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, intervals);
    int n = -1;
    QPlotWidget::determineSuitableMarksNumber(min, max, &n);
    QCOMPARE(n, intervals);
    QPlotWidget::determineSuitableMarksNumber(min, max, nullptr);
}

void TestPlotGeometry::axisParameters_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<bool>("keepMin");
    QTest::addColumn<bool>("keepMax");
    QTest::addColumn<bool>("useLower");
    QTest::addColumn<double>("lower");
    QTest::addColumn<bool>("useUpper");
    QTest::addColumn<double>("upper");
    QTest::addColumn<double>("newMin");
    QTest::addColumn<double>("newMax");
    QTest::addColumn<int>("intervals");
    // A free lower end moves out to a round number: 3 goes to 0, while 40 is round already; ten
    // intervals of 4 result.
    QTest::newRow("3..40 free") << 3.0 << 40.0 << false << false << false << 0.0 << false << 0.0 << 0.0
                                << 40.0 << 10;
    // The kept end stays at 3, so the upper one gives way: 43 makes the span 40, again ten steps
    // of 4.
    QTest::newRow("3..40 keep min") << 3.0 << 40.0 << true << false << false << 0.0 << false << 0.0 << 3.0
                                    << 43.0 << 10;
    QTest::newRow("3..40 keep max") << 3.0 << 40.0 << false << true << false << 0.0 << false << 0.0 << 0.0
                                    << 40.0 << 10;
    // Neither end may move, and the span of 37 is prime, so one interval is left.
    QTest::newRow("keep both") << 3.0 << 40.0 << true << true << false << 0.0 << false << 0.0 << 3.0 << 40.0
                               << 1;
    QTest::newRow("single value 25") << 25.0 << 25.0 << false << false << false << 0.0 << false << 0.0 << 24.0
                                     << 30.0 << 1;
    QTest::newRow("single value ignores keep flags")
        << 25.0 << 25.0 << true << true << false << 0.0 << false << 0.0 << 24.0 << 30.0 << 1;
    QTest::newRow("single value limited")
        << 25.0 << 25.0 << false << false << true << 26.0 << true << 28.0 << 26.0 << 28.0 << 1;
    QTest::newRow("limits clamp free range")
        << -7.0 << 93.0 << false << false << true << 0.0 << true << 90.0 << 0.0 << 90.0 << 10;
    // Keeping one end switches both limits off: the upper end stays 93 in spite of the limit of
    // 50.
    QTest::newRow("limits ignored when a limit is kept")
        << -7.0 << 93.0 << true << false << true << 0.0 << true << 50.0 << -7.0 << 93.0 << 10;
}

void TestPlotGeometry::axisParameters()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(bool, keepMin);
    QFETCH(bool, keepMax);
    QFETCH(bool, useLower);
    QFETCH(double, lower);
    QFETCH(bool, useUpper);
    QFETCH(double, upper);
    int n = -1;
    // Minimum and maximum go in and come out through the same variables, which is why they are
    // compared only afterwards with the new columns.
    QPlotWidget::computeSuitableAxisParameters(&min, keepMin, &max, keepMax, &n, useLower, lower, useUpper,
                                               upper);
    QTEST(min, "newMin");
    QTEST(max, "newMax");
    QTEST(n, "intervals");
}

void TestPlotGeometry::axisParametersNullPointers()
{
    double min = 3;
    double max = 40;
    int n = 7;
    // One null pointer, as in these two calls, is enough for nothing to change, so the values
    // behind the other pointers stay as set.
    QPlotWidget::computeSuitableAxisParameters(&min, false, &max, false, nullptr, false, 0, false, 0);
    QPlotWidget::computeSuitableAxisParameters(nullptr, false, &max, false, &n, false, 0, false, 0);
    QCOMPARE(min, 3.0);
    QCOMPARE(max, 40.0);
    QCOMPARE(n, 7);
}

void TestPlotGeometry::cells_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("marks");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("begin");
    QTest::addColumn<int>("size");
    QTest::newRow("even") << 500 << 10 << 3 << 150 << 50;
    // 100 / 3 gives 33 pixels a slot; the last one takes the remaining pixel, 66 to 99, so that
    // the slots fill the length without a gap.
    QTest::newRow("uneven first") << 100 << 3 << 0 << 0 << 33;
    QTest::newRow("uneven middle") << 100 << 3 << 1 << 33 << 33;
    QTest::newRow("uneven last") << 100 << 3 << 2 << 66 << 34;
    QTest::newRow("no marks") << 100 << 0 << 0 << 0 << 0;
}

void TestPlotGeometry::cells()
{
    QFETCH(int, length);
    QFETCH(int, marks);
    QFETCH(int, index);
    const PlotGeometry::Slot slot = PlotGeometry::categorySlot(length, marks, index);
    QTEST(slot.begin, "begin");
    QTEST(slot.size, "size");
    QCOMPARE(slot.end, slot.begin + slot.size);
}

void TestPlotGeometry::verticalBars_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("proportion");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("axisPosition");
    QTest::addColumn<QRect>("bar");
    // Area (0, 0)-(499, 99), ten X marks, Y from 0 to 10 with 11 marks; slot 2 spans 100..149.
    const auto r = [](int l, int t, int rr, int b) { return QRect(QPoint(l, t), QPoint(rr, b)); };
    // The slot's middle is 125. A width of 50 / 3 = 16 starts at 125 - 8 = 117, and the value 5
    // lies 50 rows above row 99, at 49.
    QTest::newRow("one histogram, 50/3 wide") << 1 << 0 << 3 << 5.0 << 0 << r(117, 49, 132, 98);
    QTest::newRow("minimal proportion 2") << 1 << 0 << 2 << 5.0 << 0 << r(113, 49, 137, 98);
    // Four bars need a narrower share than a third: 50 / 4 = 12 each, 48 together, from 125 - 24 =
    // 101.
    QTest::newRow("four histograms, first") << 4 << 0 << 3 << 5.0 << 0 << r(101, 49, 112, 98);
    QTest::newRow("four histograms, last") << 4 << 3 << 3 << 5.0 << 0 << r(137, 49, 148, 98);
    QTest::newRow("tiny value: one row") << 1 << 0 << 3 << 0.1 << 0 << r(117, 98, 132, 98);
    // A value 5 below the start is drawn with the height of a value 5 above it, and 30 stops at
    // the top row.
    QTest::newRow("below start mirrors") << 1 << 0 << 3 << -5.0 << 0 << r(117, 49, 132, 98);
    QTest::newRow("beyond end clamps") << 1 << 0 << 3 << 30.0 << 0 << r(117, 0, 132, 98);
    // Mark 5 of 11 puts the base line at the value 5, row 49. Bars above end at 48 and bars below
    // start at 50, so the line itself stays visible; a value on it gets that one row.
    QTest::newRow("above base line") << 1 << 0 << 3 << 8.0 << 5 << r(117, 19, 132, 48);
    QTest::newRow("on base line") << 1 << 0 << 3 << 5.0 << 5 << r(117, 49, 132, 49);
    QTest::newRow("below base line") << 1 << 0 << 3 << 2.0 << 5 << r(117, 50, 132, 79);
}

void TestPlotGeometry::verticalBars()
{
    QFETCH(int, count);
    QFETCH(int, position);
    QFETCH(int, proportion);
    QFETCH(double, value);
    QFETCH(int, axisPosition);
    const QRect area(0, 0, 500, 100);
    const QRect bar
        = PlotGeometry::verticalBar(area, 10, 2, count, position, proportion, value, 0, 10, axisPosition, 11);
    QTEST(bar, "bar");
    QVERIFY(PlotGeometry::verticalBar(area, 10, 2, 1, 0, 3, 5, 4, 4, 0, 11).isNull());
}

void TestPlotGeometry::horizontalBars_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("axisPosition");
    QTest::addColumn<QRect>("bar");
    // Area (0, 0)-(199, 299), three Y slots of 100 pixels (slot 0 at the bottom), X 0..10 with 11 marks.
    const auto r = [](int l, int t, int rr, int b) { return QRect(QPoint(l, t), QPoint(rr, b)); };
    // A slot of 100 rows gives a bar 100 / 3 = 33 rows thick, 233 to 265. The value 5 lies at
    // column 100, and the bar fills columns 1 to 99 before it.
    QTest::newRow("from the left edge") << 5.0 << 0 << r(1, 233, 99, 265);
    QTest::newRow("near zero: one column") << 0.05 << 0 << r(1, 233, 1, 265);
    QTest::newRow("right of base") << 8.0 << 5 << r(101, 233, 159, 265);
    QTest::newRow("left of base") << 2.0 << 5 << r(40, 233, 98, 265);
    QTest::newRow("on base") << 5.0 << 5 << r(100, 233, 100, 265);
}

void TestPlotGeometry::horizontalBars()
{
    QFETCH(double, value);
    QFETCH(int, axisPosition);
    const QRect bar
        = PlotGeometry::horizontalBar(QRect(0, 0, 200, 300), 3, 0, 1, 0, 3, value, 0, 10, axisPosition, 11);
    QTEST(bar, "bar");
}

void TestPlotGeometry::markBars_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<int>("top");
    QTest::newRow("0: none") << 0.0 << false << 0;
    // Five rows of 20 pixels: the fraction is dropped, and the bar ends in the middle of row 2,
    // half a row plus one row above pixel row 99, at 69.
    QTest::newRow("2.9 reaches row 2") << 2.9 << true << 99 - 10 - 20;
    QTest::newRow("1 reaches row 1") << 1.0 << true << 99 - 10;
    QTest::newRow("beyond the rows") << 7.0 << false << 0;
}

void TestPlotGeometry::markBars()
{
    QFETCH(double, value);
    QFETCH(bool, drawn);
    const QRect bar = PlotGeometry::markBar(QRect(0, 0, 300, 100), 3, 0, 1, 0, 5, value);
    QCOMPARE(!bar.isNull(), drawn);
    if (drawn) {
        QTEST(bar.top(), "top");
        QCOMPARE(bar.bottom(), 98);
        QCOMPARE(bar.width(), 100 / 3);
    }
}

void TestPlotGeometry::boxes_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("marks");
    QTest::addColumn<int>("share");
    QTest::addColumn<int>("boxWidth");
    QTest::newRow("four marks on 400 pixels") << 400 << 4 << 33 << 29;
    QTest::newRow("15-pixel slot") << 60 << 4 << 5 << 2;
}

void TestPlotGeometry::boxes()
{
    QFETCH(int, width);
    QFETCH(int, marks);
    const PlotGeometry::BoxPlace place
        = PlotGeometry::verticalBox(QRect(0, 0, width, 100), marks, 0, 1, 0, 3);
    QTEST(place.share, "share");
    QTEST(place.width, "boxWidth");
    const int slot = width / marks;
    // For an odd slot the centre is rounded up: 15 - 7 = 8.
    QCOMPARE(place.centre, slot - slot / 2);
}

void TestPlotGeometry::zoneBands_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QRect>("band");
    const auto r = [](int l, int t, int rr, int b) { return QRect(QPoint(l, t), QPoint(rr, b)); };
    // Plot area (10, 20)-(109, 119): 100 x 100, axis 0..10.
    QTest::newRow("x middle") << 2.0 << 5.0 << false << r(30, 21, 59, 118);
    QTest::newRow("x sorted limits") << 5.0 << 2.0 << false << r(30, 21, 59, 118);
    QTest::newRow("x clipped") << -5.0 << 50.0 << false << r(11, 21, 108, 118);
    QTest::newRow("x outside") << 11.0 << 12.0 << false << QRect();
    QTest::newRow("y middle") << 2.0 << 5.0 << true << r(11, 70, 108, 99);
    QTest::newRow("y clipped") << -5.0 << 50.0 << true << r(11, 21, 108, 118);
    QTest::newRow("y outside below") << -3.0 << 0.0 << true << QRect();
}

void TestPlotGeometry::zoneBands()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(bool, vertical);
    QTEST(PlotGeometry::zoneBand(QRect(10, 20, 100, 100), 0, 10, from, to, vertical), "band");
}

void TestPlotGeometry::legendRows_data()
{
    QTest::addColumn<QVector<int>>("names");
    QTest::addColumn<int>("available");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("width");
    QTest::newRow("none") << QVector<int>() << 500 << 0 << 0;
    QTest::newRow("one row") << QVector<int> { 20, 30 } << 500 << 1 << 78 + 88;
    // Two entries of 100 + 58 = 158 fit into 320; the third starts a row, and the wider row sets
    // the width of 316.
    QTest::newRow("wraps") << QVector<int> { 100, 100, 100 } << 320 << 2 << 316;
    // The rule holds for the first entry as well, so a single entry that is too wide counts two
    // rows.
    QTest::newRow("first wider than available") << QVector<int> { 300 } << 200 << 2 << 358;
    // An entry must end before the available width: 100 in 100 already starts a new row.
    QTest::newRow("exactly full starts a row") << QVector<int> { 42 } << 100 << 2 << 100;
}

void TestPlotGeometry::legendRows()
{
    QFETCH(QVector<int>, names);
    QFETCH(int, available);
    const PlotGeometry::LegendLayout layout = PlotGeometry::legendLayout(names, available, 4, 15, 4);
    QTEST(layout.rows, "rows");
    QTEST(layout.width, "width");
    QCOMPARE(layout.entryWidths.size(), names.size());
    if (!names.isEmpty()) {
        QCOMPARE(layout.entryWidths[0], names[0] + 58);
        QCOMPARE(layout.rowHeight, 15);
        QCOMPARE(layout.height, layout.rows * 15 + (layout.rows - 1) * 4);
    } else {
        QCOMPARE(layout.height, 0);
    }
    // The row height is the larger of 15 and twice the last argument, here 24; above, twice 4
    // stays below 15.
    QCOMPARE(PlotGeometry::legendLayout({ 10 }, 500, 4, 15, 12).rowHeight, 24);
}

void TestPlotGeometry::layout()
{
    PlotGeometry::PlotLayoutInput in;
    in.target = QRect(0, 0, 400, 300);
    in.xLabel = QSize(30, 15);
    in.yLabel = QSize(40, 15);
    in.xName = QSize(10, 15);
    in.yName = QSize(12, 15);
    in.title = QSize(60, 15);
    in.legend = QSize(200, 20);
    in.xShowsLabels = in.yShowsLabels = true;
    const PlotGeometry::PlotLayout out = PlotGeometry::plotLayout(in);
    // left: y name height 15 + 4, band 40 + 4; top: title 15 + 4 + 1; right: 399 - 1 - 15;
    // bottom: 299 + 1 - (15 + 4) - (15 + 4) - (20 + 4).
    QCOMPARE(out.plotArea, QRect(QPoint(63, 20), QPoint(383, 238)));
    // Title and X name are centred on the plot area, the legend on the whole target.
    QCOMPARE(out.title, QRect(QPoint((63 + 383) / 2 - 30, 0), QSize(60, 15)));
    QCOMPARE(out.xName.topLeft(), QPoint((63 + 383) / 2 - 5, 299 - 4 - 15 - 20));
    // The Y name is turned: its height takes up width on the left, and it starts half its length,
    // 6 pixels, below the middle.
    QCOMPARE(out.yName.topLeft(), QPoint(0, (20 + 238) / 2 + 6));
    QCOMPARE(out.legendTopLeft, QPoint(199 - 100, 299 - 20 - 4));

    // A numeric X axis with wide labels widens the left band to half a label.
    in.xLabel = QSize(120, 15);
    // The first label is centred on the left edge, so half of it, 60 pixels, needs more room than
    // the 44 of the value labels.
    QCOMPARE(PlotGeometry::plotLayout(in).plotArea.left(), 15 + 4 + 60);
    // Category labels do not reach past the ends of the axis, so both margins of half a label go.
    in.xNumeric = false;
    QCOMPARE(PlotGeometry::plotLayout(in).plotArea.left(), 63);
    QCOMPARE(PlotGeometry::plotLayout(in).plotArea.right(), 398);
}

void TestPlotGeometry::layoutWithoutXTextsRaisesBottom()
{
    PlotGeometry::PlotLayoutInput in;
    in.target = QRect(0, 0, 400, 300);
    in.yLabel = QSize(40, 15);
    in.yShowsLabels = true;
    const int withLabels = PlotGeometry::plotLayout(in).plotArea.bottom();
    in.yShowsLabels = false;
    // The lowest value label is centred on the bottom edge and hangs down by 15 / 2 = 7; without
    // value labels that room is given back.
    QCOMPARE(PlotGeometry::plotLayout(in).plotArea.bottom(), withLabels + 7);
    in.yShowsLabels = true;
    // An X name already takes 15 + 4 pixels below the area, so the half label needs no extra room.
    in.xName = QSize(10, 15);
    QCOMPARE(PlotGeometry::plotLayout(in).plotArea.bottom(), 300 - 19);
}

void TestPlotGeometry::layoutBottomWithoutXTexts_data()
{
    QTest::addColumn<int>("labelHeight");
    QTest::addColumn<bool>("xShowsLabels");
    QTest::addColumn<int>("legendHeight");
    QTest::addColumn<int>("expectedBottom");
    // Target rows 0..299: the bottom is 299 + 1 less the legend, raised by half a value label
    // (rounded down) when nothing stands below the area on the X side.
    QTest::newRow("odd label, x labels hidden") << 15 << false << 0 << 300 - 7;
    QTest::newRow("even label, x labels hidden") << 14 << false << 0 << 300 - 7;
    // A category axis that shows labels but has no category yet measures 0 x 0.
    QTest::newRow("odd label, no categories") << 15 << true << 0 << 300 - 7;
    QTest::newRow("even label, no categories") << 14 << true << 0 << 300 - 7;
    QTest::newRow("no value labels") << 0 << true << 0 << 300;
    QTest::newRow("above a legend") << 15 << true << 20 << 300 - 20 - 4 - 7;
}

void TestPlotGeometry::layoutBottomWithoutXTexts()
{
    QFETCH(int, labelHeight);
    QFETCH(bool, xShowsLabels);
    QFETCH(int, legendHeight);
    PlotGeometry::PlotLayoutInput in;
    in.target = QRect(0, 0, 400, 300);
    in.xNumeric = false;
    in.xShowsLabels = xShowsLabels;
    in.yLabel = QSize(labelHeight > 0 ? 30 : 0, labelHeight);
    in.yShowsLabels = true;
    in.legend = QSize(legendHeight > 0 ? 200 : 0, legendHeight);
    QTEST(PlotGeometry::plotLayout(in).plotArea.bottom(), "expectedBottom");
}

void TestPlotGeometry::barChartScale_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<bool>("normalized");
    QTest::addColumn<bool>("fromZero");
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::newRow("2, 3 normalized") << QVector<double> { 2, 3 } << true << false << 0.0 << 10.0;
    QTest::newRow("1, 2, 3 normalized: 1 is the lower end")
        << QVector<double> { 1, 2, 3 } << true << false << 1.0 << 10.0;
    QTest::newRow("1, 2, 3 normalized from zero")
        << QVector<double> { 1, 2, 3 } << true << true << 0.0 << 10.0;
    // Zeros alone give no span, so a fixed range around zero takes its place, with either setting
    // of the flags tried here.
    QTest::newRow("all zero") << QVector<double> { 0, 0 } << true << false << -5.0 << 5.0;
    QTest::newRow("all zero from zero") << QVector<double> { 0, 0 } << false << true << -5.0 << 5.0;
    // Starting from zero fixes the lower end at 0 even with -4 present; when all values are
    // negative, as in a later row, 0 becomes the upper end.
    QTest::newRow("negative beside positive from zero")
        << QVector<double> { -4, 6 } << false << true << 0.0 << 6.0;
    QTest::newRow("negative beside positive plain")
        << QVector<double> { -4, 7 } << false << false << -4.0 << 7.0;
    QTest::newRow("all negative from zero") << QVector<double> { -4, -2 } << false << true << -4.0 << 0.0;
    // The lower end's magnitude is rounded down: -13 reaches past -10, -10 itself moves a step on.
    QTest::newRow("negative normalized") << QVector<double> { -13, 15 } << true << false << -10.0 << 20.0;
    QTest::newRow("-10 on a step") << QVector<double> { -10, 30 } << true << false << -20.0 << 40.0;
    QTest::newRow("-20 on a step") << QVector<double> { -20, 30 } << true << false << -30.0 << 40.0;
    // The ends start at -1,000,000 and 1,000,000 and only move outward to a value.
    QTest::newRow("2,000,000 plain") << QVector<double> { 2e6 } << false << false << 1e6 << 2e6;
    QTest::newRow("-2,000,000 plain") << QVector<double> { -2e6 } << false << false << -2e6 << -1e6;
    QTest::newRow("2,000,000 from zero") << QVector<double> { 2e6 } << false << true << 0.0 << 2e6;
    QTest::newRow("fractions") << QVector<double> { 0.3, 0.6 } << true << false << 0.0 << 1.0;
}

void TestPlotGeometry::barChartScale()
{
    QFETCH(QVector<double>, values);
    QFETCH(bool, normalized);
    QFETCH(bool, fromZero);
    const PlotGeometry::BarChartScale scale = PlotGeometry::barChartScale(values, normalized, fromZero);
    QTEST(scale.lo, "lo");
    QTEST(scale.hi, "hi");
}

void TestPlotGeometry::histogramLevel_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("level");
    QTest::newRow("first column") << 512 << 10 << 0;
    // The level is (x - 10) * 256 / width: for x = 12 that is 512 / 512 = 1.
    QTest::newRow("second level") << 512 << 12 << 1;
    QTest::newRow("last column") << 512 << 521 << 255;
    QTest::newRow("past the right edge") << 512 << 522 << -1;
    // Needs its own check: -1 * 256 / 512 is cut to 0 in integer division and would pass as level
    // 0.
    QTest::newRow("left of a wide area") << 512 << 9 << -1;
    QTest::newRow("narrow area") << 128 << 11 << 2;
    QTest::newRow("no width") << 0 << 10 << -1;
}

void TestPlotGeometry::histogramLevel()
{
    QFETCH(int, width);
    QFETCH(int, x);
    QTEST(PlotGeometry::histogramLevelAt(10, width, x), "level");
}

void TestPlotGeometry::hugeValuesStayDefined()
{
    // Converting a double outside the range of int is undefined in C++, so results are held at a
    // billion, which leaves room for adding offsets. A far negative value lies below the area,
    // hence the positive row.
    QCOMPARE(PlotGeometry::axisOffset(0, 1, 100, 1e300), 1000000000);
    QCOMPARE(PlotGeometry::numericY(QRect(0, 0, 10, 10), 0, 1, -1e300), 1000000000);
    // NaN answers false to every ordered comparison, so a clamp alone need not stop it; it gets a
    // fixed result of 0.
    QCOMPARE(PlotGeometry::roundHalfUp(std::nan("")), 0);
}

QTEST_GUILESS_MAIN(TestPlotGeometry)
#include "tst_plotgeometry.moc"
