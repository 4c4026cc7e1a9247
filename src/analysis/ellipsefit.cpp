/*
 * Fits an ellipse to the inner contour points by least squares with a constraint that favours
 * ellipses over other conics. calcEllipse sums the scatter matrix, reduces the constrained problem
 * to a symmetric eigenproblem through the Cholesky factor and picks one eigenvector as the conic.
 * setEllipseFromConic lets ellipseFromConic turn that conic into centre, axes and angle, falls
 * back on a bounding box, and stores the result in the record.
 */
#include "ellipsefit.h"

#include "calcparams.h"
#include "cmatrix.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <valarray>

namespace {
constexpr double kThreeHalfPi = 4.71238898038469;
constexpr double kHalfPi = M_PI / 2;
} // namespace

void fillEllipseScatterMat(CMatrix &s, const CountourPoint *points, int count)
{
    if (s.rows != 6 || s.cols != 6)
        return;
    // A matrix of the wrong size stays as it was, but null points still clear it.
    s.fill(0.0);
    if (!points)
        return;
    for (int k = 0; k < count; ++k) {
        const double x = points[k].innerX;
        const double y = points[k].innerY;
        const double d[6] = { x * x, x * y, y * y, x, y, 1.0 };
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j)
                s(i, j) += d[i] * d[j];
    }
}

bool ellipseFromConic(const double conic[6], double &cx, double &cy, double &axisA, double &axisB,
                      double &theta)
{
    const double a = conic[0], b = conic[1], c = conic[2], d = conic[3], e = conic[4], f = conic[5];
    const double den = 4 * a * c - b * b;
    // Written as a negation so that a NaN coefficient is rejected as well.
    if (!(den > 0))
        return false;
    cx = (b * e - 2 * c * d) / den;
    cy = (b * d - 2 * a * e) / den;
    // In axes turned by t the conic reads p u^2 + q v^2 = g, so g / p and g / q are the squared
    // semi-axes. A conic without real points makes them negative and the axes NaN, which
    // setEllipseFromConic catches.
    const double g = a * cx * cx + b * cx * cy + c * cy * cy - f;
    const double t = std::atan2(b, a - c) / 2;
    const double sn = std::sin(t);
    const double cs = std::cos(t);
    const double p = a * cs * cs + b * sn * cs + c * sn * sn;
    const double q = a * sn * sn - b * sn * cs + c * cs * cs;
    const double a1 = 1 / std::sqrt(p / g);
    const double a2 = 1 / std::sqrt(q / g);

    double first, second, angle;
    // Axes within about 10 % of each other give no dependable direction, so the angle is fixed at
    // upright.
    if (std::fabs(a1 / a2 - 1) < 0.1) {
        first = a1;
        second = a2;
        angle = kThreeHalfPi;
    } else {
        // From here angle is the direction of the longer axis and second is its length.
        if (a2 > 1.1 * a1) {
            first = a1;
            second = a2;
            angle = t + kHalfPi;
        } else {
            first = a2;
            second = a1;
            angle = t;
        }
        // A long axis within 30 degrees of horizontal is not taken as the finger's direction: the
        // angle turns by 90 degrees and axisA becomes the short axis. With 100 and 50 and the long
        // axis at 10 degrees, the angle goes to 100, then 280 degrees, with axisA 50 and axisB
        // 100. Otherwise the swap makes axisA the long one; either way axisA lies along theta.
        if (std::fabs(angle) < 0.5235987755982988
            || (angle > 2.6179938779914944 && angle < 3.665191429188092))
            angle += kHalfPi;
        else
            std::swap(first, second);
    }
    if (angle > 0 && angle < M_PI)
        angle += M_PI;
    // The conic's overall sign is arbitrary, so an upright finger can arrive here as -pi/2 instead
    // of 3pi/2; the same direction expressed in 0..2pi keeps it upright for every consumer.
    if (angle < 0)
        angle += 2 * M_PI;
    axisA = first;
    axisB = second;
    theta = angle;
    return true;
}

void calcEllipse(CalcParams &record)
{
    if (record.CountourSize < 6)
        return;
    const int n = std::min(record.CountourSize, static_cast<int>(CalcParams::ContourPoints));

    CMatrix s(6, 6), l(6, 6), lInv(6, 6), constraint(6, 6), tmp(6, 6), m(6, 6), v(6, 6), w(6, 6);
    fillEllipseScatterMat(s, record.contour, n);
    choldc(s, l);
    inverse(l, lInv, 6); // on failure lInv stays zero and the fit ends in the fall-back below
    // For a conic vector this matrix yields B^2 - 4AC, which is negative for an ellipse; hence the
    // search for a negative eigenvalue below.
    constraint(0, 2) = -2;
    constraint(1, 1) = 1;
    constraint(2, 0) = -2;
    AperB_T(constraint, lInv, tmp);
    AperB(lInv, tmp, m);
    double d[6] = {};
    jacobi(m, 6, d, v);
    // Turns the eigenvectors back into conic coefficients.
    A_TperB(lInv, v, w);
    for (int j = 0; j < 6; ++j) {
        double norm = 0.0;
        for (int i = 0; i < 6; ++i)
            norm += w(i, j) * w(i, j);
        // After a failed inversion the norm is 0 and the columns become NaN, which
        // ellipseFromConic refuses.
        norm = std::sqrt(norm);
        for (int i = 0; i < 6; ++i)
            w(i, j) /= norm;
    }
    // Starting at 1 is enough: k stays 0 when no other eigenvalue is clearly negative. The 1e-19
    // bound keeps rounding noise around zero from being chosen.
    int k = 0;
    for (int i = 1; i < 6; ++i) {
        if (d[i] < 0 && std::fabs(d[i]) > 1e-19)
            k = i;
    }
    double conic[6];
    for (int i = 0; i < 6; ++i)
        conic[i] = w(i, k);
    setEllipseFromConic(record, conic);
}

void setEllipseFromConic(CalcParams &record, const double conic[6])
{
    const int n = std::clamp(record.CountourSize, 0, static_cast<int>(CalcParams::ContourPoints));
    // The recorded centre is the starting value because it is kept when the conic is no ellipse.
    double cx = record.CX, cy = record.CY, axisA, axisB, theta;
    if (!ellipseFromConic(conic, cx, cy, axisA, axisB, theta)) {
        int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
        for (int i = 0; i < n; ++i) {
            minX = std::min(minX, record.contour[i].innerX);
            maxX = std::max(maxX, record.contour[i].innerX);
            minY = std::min(minY, record.contour[i].innerY);
            maxY = std::max(maxY, record.contour[i].innerY);
        }
        // Theta is upright here, so axisA is half the height and axisB half the width, in whole
        // pixels: y from 10 to 31 gives 10.
        axisA = n > 0 ? static_cast<double>((static_cast<long long>(maxY) - minY) / 2) : -1.0;
        axisB = n > 0 ? static_cast<double>((static_cast<long long>(maxX) - minX) / 2) : -1.0;
        theta = kThreeHalfPi;
    }
    const bool finite = std::isfinite(cx) && std::isfinite(cy) && std::isfinite(axisA) && std::isfinite(axisB)
        && std::isfinite(theta);
    if (!finite) {
        record.AxisA = -1;
        record.AxisB = -1;
        if (std::isfinite(theta))
            record.Theta = theta;
        return;
    }
    record.CX = cx;
    record.CY = cy;
    record.Theta = theta;
    // The centre and angle stored above remain valid for the caller; only the axes report the
    // failure.
    if (axisA < 3 || axisB < 3) {
        axisA = -1;
        axisB = -1;
    }
    record.AxisA = axisA;
    record.AxisB = axisB;
}
