/*
 * Checks the ellipse fit at three levels. Synthetic contours go through calcEllipse, which reads
 * the points from a record and writes centre, axes and angle back into it; hand-made conic
 * coefficients go straight to ellipseFromConic and setEllipseFromConic; the matrix routines are
 * tried on small cases with known answers. A failed fit shows up as both axes at -1 with a finite
 * centre or angle, not as an exception or a return value. The contour tests tolerate pixel
 * rounding, while the conic and matrix tests demand near machine precision.
 */
#include "calcparams.h"
#include "cmatrix.h"
#include "ellipsefit.h"

#include <QtTest>

#include <cmath>
#include <valarray>

class TestEllipseFit : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row, so
    // the two names must change together and both must stay private slots.
    void fitsInnerPoints_data();
    void fitsInnerPoints();
    void degenerateContours_data();
    void degenerateContours();
    void uprightFingerKeepsUprightWhateverTheConicSign_data();
    void uprightFingerKeepsUprightWhateverTheConicSign();
    void nonFiniteConicIsAFailedFit();
    void matrixToolkit();
};

namespace {

// Upright is 3/2 pi here, not pi/2: an axis has two opposite directions and the fit is expected to
// report this one.
constexpr double kThreeHalfPi = 4.71238898038469;

// Inner points of an ellipse with semi-axes a (along x) and b (along y), turned by rot.
void setEllipseContour(CalcParams &record, double cx, double cy, double a, double b, double rot = 0)
{
    // One point per degree. The lround calls below shift points by up to half a pixel in x and y,
    // which is why the tests using this contour can't compare exactly.
    record.CountourSize = 360;
    for (int j = 0; j < 360; ++j) {
        const double t = j * 6.283185307179586 / 360;
        const double x = a * std::cos(t);
        const double y = b * std::sin(t);
        record.contour[j].innerX = int(std::lround(cx + x * std::cos(rot) - y * std::sin(rot)));
        record.contour[j].innerY = int(std::lround(cy + x * std::sin(rot) + y * std::cos(rot)));
        record.contour[j].angle = t;
    }
}

} // namespace

void TestEllipseFit::fitsInnerPoints_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<double>("axisA");
    QTest::addColumn<double>("axisB");
    QTest::addColumn<double>("theta");
    QTest::newRow("circle of 40") << 40.0 << 40.0 << 0.0 << 40.0 << 40.0 << kThreeHalfPi;
    // The 60 semi-axis lies along y, the direction of Theta, so it is AxisA even though it is
    // passed in as b.
    QTest::newRow("upright 40 x 60") << 40.0 << 60.0 << 0.0 << 60.0 << 40.0 << kThreeHalfPi;
    // AxisA is the semi-axis along Theta, which stays upright for a lying ellipse
    QTest::newRow("lying 60 x 40") << 60.0 << 40.0 << 0.0 << 40.0 << 60.0 << kThreeHalfPi;
    // The turn adds directly to the upright angle: 4.712 + 0.3 = 5.012, with the long axis still
    // reported as AxisA.
    QTest::newRow("upright, tilted by 0.3") << 40.0 << 60.0 << 0.3 << 60.0 << 40.0 << kThreeHalfPi + 0.3;
    QTest::newRow("upright, tilted by -0.3") << 40.0 << 60.0 << -0.3 << 60.0 << 40.0 << kThreeHalfPi - 0.3;
}

void TestEllipseFit::fitsInnerPoints()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, rotation);
    QFETCH(double, axisA);
    QFETCH(double, axisB);
    QFETCH(double, theta);
    CalcParams record(0);
    setEllipseContour(record, 150, 120, a, b, rotation);
    calcEllipse(record);
    // Half a pixel for the centre and one pixel for the axes leave room for the rounded contour
    // coordinates.
    QVERIFY2(std::fabs(record.CX - 150) < 0.5 && std::fabs(record.CY - 120) < 0.5,
             qPrintable(QStringLiteral("%1 %2").arg(record.CX).arg(record.CY)));
    QVERIFY2(std::fabs(record.AxisA - axisA) < 1 && std::fabs(record.AxisB - axisB) < 1,
             qPrintable(QStringLiteral("%1 %2").arg(record.AxisA).arg(record.AxisB)));
    QVERIFY2(std::fabs(record.Theta - theta) < 0.02, qPrintable(QString::number(record.Theta, 'g', 17)));
    // A circle has no direction of its own, so rounding noise could give any angle. The fit must
    // settle on upright, checked here far more tightly than the 0.02 above.
    if (a == b)
        QCOMPARE(record.Theta, kThreeHalfPi);
    // Theta is normalised to 0 inclusive up to 2 pi exclusive; code comparing it with the upright
    // angle depends on that range.
    QVERIFY(record.Theta >= 0 && record.Theta < 2 * M_PI);
}

void TestEllipseFit::degenerateContours_data()
{
    // kind selects the contour: 0 a horizontal line, 1 one repeated point, 2 a circle of radius 2,
    // 3 a contour cut down to five points.
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("axisA");
    QTest::addColumn<double>("axisB");
    QTest::newRow("collinear, long: bounding box") << 0 << 0.0 << -1.0;
    QTest::newRow("all points equal: axes -1") << 1 << -1.0 << -1.0;
    QTest::newRow("tiny circle: axes -1") << 2 << -1.0 << -1.0;
    QTest::newRow("five points: unchanged") << 3 << 7.0 << 7.0;
}

void TestEllipseFit::degenerateContours()
{
    QFETCH(int, kind);
    QFETCH(double, axisA);
    QFETCH(double, axisB);
    CalcParams record(0);
    record.CX = 50;
    record.CY = 60;
    // 7 is neither a fitted value nor the failure mark -1, so the result tells a fit that was
    // rejected from one that was never attempted.
    record.AxisA = record.AxisB = 7;
    record.CountourSize = 360;
    for (int j = 0; j < 360; ++j) {
        // For kind 0 the integer division gives x = 10 to 99, each value four times, all at y =
        // 20.
        record.contour[j].innerX = kind == 0 ? 10 + j / 4 : kind == 1 ? 5 : 0;
        record.contour[j].innerY = kind == 0 ? 20 : kind == 1 ? 5 : 0;
    }
    // Has to follow the loop, since it replaces the zeros the loop wrote for this kind.
    if (kind == 2)
        setEllipseContour(record, 50, 60, 2, 2);
    // Only the count shrinks. With so few points calcEllipse must leave the axes at 7 instead of
    // marking them -1.
    if (kind == 3)
        record.CountourSize = 5;
    calcEllipse(record);
    if (kind == 0) {
        // a horizontal line: no height, so the box halves give (0, 44) and the fit fails on 0 < 3
        QCOMPARE(record.AxisA, -1.0);
        QCOMPARE(record.AxisB, -1.0);
        QCOMPARE(record.Theta, kThreeHalfPi);
    } else {
        QCOMPARE(record.AxisA, axisA);
        QCOMPARE(record.AxisB, axisB);
    }
    // Whatever happens to the axes, the centre must remain a usable number.
    QVERIFY(std::isfinite(record.CX) && std::isfinite(record.CY));
}

void TestEllipseFit::uprightFingerKeepsUprightWhateverTheConicSign_data()
{
    QTest::addColumn<double>("sign");
    QTest::addColumn<double>("b");
    // x^2/40^2 + y^2/60^2 = 1 around (100, 120): the solver may return it with either sign and
    // with a cross term of rounding size either way.
    QTest::newRow("positive, +B") << 1.0 << 1e-12;
    QTest::newRow("positive, -B") << 1.0 << -1e-12;
    QTest::newRow("negated, +B") << -1.0 << 1e-12;
    QTest::newRow("negated, -B") << -1.0 << -1e-12;
    QTest::newRow("negated, B zero") << -1.0 << 0.0;
}

void TestEllipseFit::uprightFingerKeepsUprightWhateverTheConicSign()
{
    QFETCH(double, sign);
    QFETCH(double, b);
    const double A = 1.0 / 1600, C = 1.0 / 3600, cx = 100, cy = 120;
    // Coefficient order is x^2, xy, y^2, x, y, constant. Expanding A(x - 100)^2 + C(y - 120)^2 - 1
    // gives a constant of 6.25 + 4 - 1 = 9.25. Multiplying all six by -1 describes the same curve,
    // so the results must not depend on sign.
    const double conic[6]
        = { sign * A,           sign * b,           sign * C,
            sign * -2 * A * cx, sign * -2 * C * cy, sign * (A * cx * cx + C * cy * cy - 1) };
    double x = 0, y = 0, axisA = 0, axisB = 0, theta = 0;
    QVERIFY(ellipseFromConic(conic, x, y, axisA, axisB, theta));
    // No pixel rounding is involved here, so the tolerance can be 1e-6 instead of the half pixel
    // used for contours.
    QVERIFY(std::fabs(x - cx) < 1e-6 && std::fabs(y - cy) < 1e-6);
    QVERIFY(std::fabs(axisA - 60) < 1e-6);
    QVERIFY(std::fabs(axisB - 40) < 1e-6);
    // Without bringing the angle into 0..2pi the negated conic with a negative cross term ends at
    // -pi/2, which the placement check reads as a tilted finger.
    QVERIFY2(std::fabs(theta - kThreeHalfPi) < 1e-6, qPrintable(QString::number(theta, 'g', 17)));
}

void TestEllipseFit::nonFiniteConicIsAFailedFit()
{
    // x^2 + y^2 + 1 = 0 has a positive discriminant but no real points: the axes are not numbers.
    const double imaginary[6] = { 1, 0, 1, 0, 0, 1 };
    double cx, cy, a, b, theta;
    // A true result does not promise usable axes: here it comes with a NaN, so callers must test
    // the axes for finiteness themselves.
    QVERIFY(ellipseFromConic(imaginary, cx, cy, a, b, theta));
    QVERIFY(std::isnan(a));
    CalcParams record(0);
    record.CX = 33;
    record.CY = 44;
    // This is the layer that turns the NaN axes into the failure mark -1 and keeps the angle
    // finite.
    setEllipseFromConic(record, imaginary);
    QCOMPARE(record.AxisA, -1.0);
    QCOMPARE(record.AxisB, -1.0);
    QVERIFY(std::isfinite(record.Theta));

    const double notANumber[6] = { NAN, 0, 1, 0, 0, -1 };
    CalcParams other(0);
    // With a contour size of 0 there are no points to take a centre from, so CX must keep the 5
    // set below.
    other.CountourSize = 0;
    other.CX = 5;
    setEllipseFromConic(other, notANumber);
    QCOMPARE(other.AxisA, -1.0);
    QCOMPARE(other.CX, 5.0);
}

void TestEllipseFit::matrixToolkit()
{
    // inverse of a matrix with a zero column fails and leaves the result alone
    CMatrix m(3, 3);
    // Only two cells are set; the test relies on a new CMatrix being filled with zeros, which
    // makes the third column zero and the matrix singular.
    m(0, 0) = 1;
    m(1, 1) = 2;
    CMatrix result(3, 3);
    // A recognisable value, so that a partly written result would show after the failed inversion.
    result.fill(7);
    QCOMPARE(inverse(m, result, 3), -1);
    QCOMPARE(result(2, 2), 7.0);
    // The third column is now non-zero and the determinant is 1 * 2 * 4 = 8, so the inverse
    // exists.
    m(2, 2) = 4;
    m(0, 2) = 1;
    QCOMPARE(inverse(m, result, 3), 0);
    CMatrix product(3, 3);
    // Multiplying by m after the call also requires that inverse left its input intact.
    AperB(m, result, product);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            QVERIFY(std::fabs(product(i, j) - (i == j ? 1 : 0)) < 1e-12);

    // jacobi of a diagonal matrix: its diagonal and the identity
    CMatrix d(4, 4), v(4, 4);
    for (int i = 0; i < 4; ++i)
        d(i, i) = i + 1.5;
    // Passed in empty: jacobi has to size it to the number of eigenvalues.
    std::valarray<double> values;
    jacobi(d, 4, values, v);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(values[size_t(i)], i + 1.5);
        QCOMPARE(v(i, i), 1.0);
    }
    // a large matrix lives on the heap and still decomposes
    CMatrix big(20, 20), bigV(20, 20);
    for (int i = 0; i < 20; ++i)
        big(i, i) = i;
    // Couples only rows 0 and 19, so those two eigenvalues move slightly while number 5 must stay
    // exactly at index 5.
    big(0, 19) = big(19, 0) = 0.5;
    std::valarray<double> bigValues;
    jacobi(big, 20, bigValues, bigV);
    QCOMPARE(int(bigValues.size()), 20);
    QVERIFY(std::fabs(bigValues[5] - 5) < 1e-12);

    // a symmetric 2 x 2: eigenvalues 1 and 3
    CMatrix s(2, 2), vs(2, 2);
    s(0, 0) = 2;
    s(1, 1) = 2;
    s(0, 1) = s(1, 0) = 1;
    jacobi(s, 2, values, vs);
    // Compared through min and max because the order of the two eigenvalues is not part of what is
    // checked.
    QVERIFY(std::fabs(std::min(values[0], values[1]) - 1) < 1e-12);
    QVERIFY(std::fabs(std::max(values[0], values[1]) - 3) < 1e-12);

    // Cholesky: a = l l^T
    CMatrix a(2, 2), l(2, 2), back(2, 2);
    a(0, 0) = 4;
    a(0, 1) = a(1, 0) = 2;
    a(1, 1) = 5;
    // The product is compared with this copy, so the check holds even if choldc were to write into
    // a.
    CMatrix copy = a;
    choldc(a, l);
    // By hand: l00 = sqrt(4) = 2, l10 = 2 / 2 = 1, l11 = sqrt(5 - 1 * 1) = 2, and the upper
    // triangle must be zero.
    QCOMPARE(l(0, 0), 2.0);
    QCOMPARE(l(1, 0), 1.0);
    QCOMPARE(l(1, 1), 2.0);
    QCOMPARE(l(0, 1), 0.0);
    AperB_T(l, l, back);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            QCOMPARE(back(i, j), copy(i, j));
    // Transposing the first factor instead gives 2 * 2 + 1 * 1 = 5 in the corner, where l l^T has
    // 4, so mixing up the two routines would be noticed.
    A_TperB(l, l, back);
    QCOMPARE(back(0, 0), 5.0);
}

// Runs the tests without creating an application object. The moc include after it is needed
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_APPLESS_MAIN(TestEllipseFit)
#include "tst_ellipsefit.moc"
