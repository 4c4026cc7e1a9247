/*
 * Does the matrix arithmetic of the ellipse fit: products, symmetric eigenvalues, a Cholesky
 * factor and an inverse. Apart from ROTATE, the routines check the shapes of their arguments
 * first, and none resizes a matrix, so the caller must size the outputs. On a mismatch the
 * products leave c zeroed, jacobi and choldc return with their outputs untouched, and inverse
 * alone reports the refusal.
 */
#include "cmatrix.h"

#include <cmath>
#include <vector>

namespace {
bool sameShape(const CMatrix &m, int rows, int cols)
{
    return m.rows == rows && m.cols == cols;
}
} // namespace

// c is cleared before a and b are read, so it must be a different object from both.
void AperB(const CMatrix &a, const CMatrix &b, CMatrix &c)
{
    c.fill(0.0);
    if (a.cols != b.rows || !sameShape(c, a.rows, b.cols))
        return;
    for (int i = 0; i < a.rows; ++i)
        for (int j = 0; j < b.cols; ++j)
            for (int k = 0; k < a.cols; ++k)
                c(i, j) += a(i, k) * b(k, j);
}

void AperB_T(const CMatrix &a, const CMatrix &b, CMatrix &c)
{
    c.fill(0.0);
    if (a.cols != b.cols || !sameShape(c, a.rows, b.rows))
        return;
    for (int i = 0; i < a.rows; ++i)
        for (int j = 0; j < b.rows; ++j)
            for (int k = 0; k < a.cols; ++k)
                c(i, j) += a(i, k) * b(j, k);
}

void A_TperB(const CMatrix &a, const CMatrix &b, CMatrix &c)
{
    c.fill(0.0);
    if (a.rows != b.rows || !sameShape(c, a.cols, b.cols))
        return;
    for (int i = 0; i < a.cols; ++i)
        for (int j = 0; j < b.cols; ++j)
            for (int k = 0; k < a.rows; ++k)
                c(i, j) += a(k, i) * b(k, j);
}

// With tau = s / (1 + c) this equals c*g - s*h and c*h + s*g, written as corrections to g and h to
// limit rounding.
void ROTATE(CMatrix &m, int i, int j, int k, int l, double tau, double s)
{
    const double g = m(i, j);
    const double h = m(k, l);
    m(i, j) = g - s * (h + g * tau);
    m(k, l) = h + s * (g - h * tau);
}

void jacobi(CMatrix &m, int n, std::valarray<double> &d, CMatrix &v)
{
    if (n < 1 || !sameShape(m, n, n) || !sameShape(v, n, n))
        return;
    if (d.size() != static_cast<size_t>(n))
        d.resize(static_cast<size_t>(n));
    jacobi(m, n, &d[0], v);
}

void jacobi(CMatrix &m, int n, double *d, CMatrix &v)
{
    if (n < 1 || !d || !sameShape(m, n, n) || !sameShape(v, n, n))
        return;
    const size_t un = static_cast<size_t>(n);
    // the fit's 6 x 6 case keeps its sweep sums on the stack
    double smallB[16], smallZ[16];
    std::vector<double> largeB, largeZ;
    double *b = smallB;
    double *z = smallZ;
    if (un > 16) {
        largeB.resize(un);
        largeZ.resize(un);
        b = largeB.data();
        z = largeZ.data();
    }
    v.fill(0.0);
    for (int p = 0; p < n; ++p) {
        v(p, p) = 1.0;
        b[p] = d[p] = m(p, p);
        z[p] = 0.0;
    }
    if (n < 2)
        return;
    for (int sweep = 0; sweep < 50; ++sweep) {
        double sm = 0.0;
        for (int p = 0; p < n - 1; ++p)
            for (int q = p + 1; q < n; ++q)
                sm += std::fabs(m(p, q));
        // Convergence means an off-diagonal sum of exactly zero, which the zeroing of negligible
        // elements below makes reachable. After 50 sweeps the loop ends with the values reached so
        // far.
        if (sm == 0.0)
            return;
        // The first four sweeps skip small elements so that large ones go first: n = 6 and sm = 36
        // give a limit of 0.2.
        const double tresh = sweep < 4 ? 0.2 * sm / (n * n) : 0.0;
        for (int p = 0; p < n - 1; ++p) {
            for (int q = p + 1; q < n; ++q) {
                const double g = 100.0 * std::fabs(m(p, q));
                if (sweep > 4 && std::fabs(d[p]) + g == std::fabs(d[p])
                    && std::fabs(d[q]) + g == std::fabs(d[q])) {
                    m(p, q) = 0.0;
                } else if (std::fabs(m(p, q)) > tresh) {
                    double h = d[q] - d[p];
                    double t;
                    if (std::fabs(h) + g == std::fabs(h)) {
                        // Here theta would be huge and its square could overflow, so t takes the
                        // limit value 1 / (2 * theta).
                        t = m(p, q) / h;
                    } else {
                        // Taking the smaller root of t*t + 2*theta*t - 1 = 0 keeps the rotation
                        // within 45 degrees. Equal diagonal values give theta = 0, t = 1 and c = s
                        // = 0.707.
                        const double theta = 0.5 * h / m(p, q);
                        t = 1.0 / (std::fabs(theta) + std::sqrt(1.0 + theta * theta));
                        if (theta < 0.0)
                            t = -t;
                    }
                    const double c = 1.0 / std::sqrt(1 + t * t);
                    const double s = t * c;
                    const double tau = s / (1.0 + c);
                    h = t * m(p, q);
                    z[p] -= h;
                    z[q] += h;
                    d[p] -= h;
                    d[q] += h;
                    m(p, q) = 0.0;
                    // Three loops, because r before p, between p and q, and after q needs
                    // different index orders to stay in the upper triangle.
                    for (int r = 0; r < p; ++r)
                        ROTATE(m, r, p, r, q, tau, s);
                    for (int r = p + 1; r < q; ++r)
                        ROTATE(m, p, r, r, q, tau, s);
                    for (int r = q + 1; r < n; ++r)
                        ROTATE(m, p, r, q, r, tau, s);
                    for (int r = 0; r < n; ++r)
                        ROTATE(v, r, p, r, q, tau, s);
                }
            }
        }
        // d is rebuilt from the values before the sweep plus the summed changes, which limits the
        // build-up of rounding errors.
        for (int p = 0; p < n; ++p) {
            b[p] += z[p];
            d[p] = b[p];
            z[p] = 0.0;
        }
    }
}

// Needs a positive definite a. The diagonal roots go to p, so a's own diagonal and upper triangle
// survive. Rows (4, 2) and (2, 5) give p[0] = 2, a(1, 0) = 1 and p[1] = sqrt(5 - 1) = 2.
void choldc(CMatrix &a, CMatrix &l)
{
    const int n = a.rows;
    if (n < 1 || !sameShape(a, n, n) || !sameShape(l, n, n))
        return;
    double smallP[16] = {};
    std::vector<double> largeP;
    double *p = smallP;
    if (n > 16) {
        largeP.assign(static_cast<size_t>(n), 0.0);
        p = largeP.data();
    }
    for (int i = 0; i < n; ++i) {
        for (int j = i; j < n; ++j) {
            double sum = a(i, j);
            for (int k = i - 1; k >= 0; --k)
                sum -= a(i, k) * a(j, k);
            if (i == j) {
                if (sum > 0)
                    p[i] = std::sqrt(sum);
            } else {
                a(j, i) = sum / p[i];
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        l(i, i) = p[i];
        for (int j = i + 1; j < n; ++j) {
            l(j, i) = a(j, i);
            l(i, j) = 0.0;
        }
    }
}

int inverse(const CMatrix &a, CMatrix &result, int n)
{
    if (n < 1 || !sameShape(a, n, n) || !sameShape(result, n, n))
        return -1;
    const int w = 2 * n;
    // a is copied beside an identity matrix; the row steps that turn the left half into the
    // identity turn the right half into the inverse.
    CMatrix work(n, w);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            work(i, j) = a(i, j);
        work(i, n + i) = 1.0;
    }
    for (int k = 0; k < n; ++k) {
        int pivotRow = k;
        double best = std::fabs(work(k, k));
        for (int r = k + 1; r < n; ++r) {
            if (std::fabs(work(r, k)) > best) {
                best = std::fabs(work(r, k));
                pivotRow = r;
            }
        }
        // The negated comparison makes a NaN pivot count as singular too.
        if (!(best >= 2.220446049250313e-16))
            return -1;
        if (pivotRow != k) {
            for (int j = 0; j < w; ++j)
                std::swap(work(k, j), work(pivotRow, j));
        }
        const double pivot = work(k, k);
        for (int j = 0; j < w; ++j)
            work(k, j) /= pivot;
        for (int r = 0; r < n; ++r) {
            if (r == k)
                continue;
            // Read before the loop, which overwrites work(r, k) when j reaches k.
            const double factor = work(r, k);
            for (int j = 0; j < w; ++j)
                work(r, j) -= factor * work(k, j);
        }
    }
    // Written after every pivot has passed, so result may be the same object as a.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            result(i, j) = work(i, n + j);
    return 0;
}
