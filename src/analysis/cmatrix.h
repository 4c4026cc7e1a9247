#pragma once

#include <cstddef>
#include <vector>

// Small dense row-major matrix of doubles, as used by the ellipse fit (6 x 6, and 6 x 12 while
// inverting). Matrices of up to 72 values live inside the object, so a fit allocates nothing.
class CMatrix
{
public:
    CMatrix() = default;
    CMatrix(int rows, int cols)
    {
        if (rows > 0 && cols > 0) {
            this->rows = rows;
            this->cols = cols;
            if (size() > kInline)
                m_large.assign(size(), 0.0);
        }
    }

    std::size_t size() const { return static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols); }
    double *data() { return size() > kInline ? m_large.data() : m_small; }
    const double *data() const { return size() > kInline ? m_large.data() : m_small; }
    double &operator()(int r, int c) { return data()[static_cast<std::size_t>(r) * cols + c]; }
    double operator()(int r, int c) const { return data()[static_cast<std::size_t>(r) * cols + c]; }
    void fill(double value)
    {
        double *d = data();
        for (std::size_t i = 0; i < size(); ++i)
            d[i] = value;
    }

    int rows = 0;
    int cols = 0;

private:
    static constexpr std::size_t kInline = 72;
    double m_small[kInline] = {};
    std::vector<double> m_large;
};

#include <valarray>

// The small matrix toolkit of the ellipse fit. Products first clear c, which must already have the
// size of the result.
void AperB(const CMatrix &a, const CMatrix &b, CMatrix &c);
void AperB_T(const CMatrix &a, const CMatrix &b, CMatrix &c);
void A_TperB(const CMatrix &a, const CMatrix &b, CMatrix &c);
void ROTATE(CMatrix &m, int i, int j, int k, int l, double tau, double s);
// Cyclic Jacobi: eigenvalues of the symmetric n x n matrix m into d (unsorted), eigenvectors as the
// columns of v. The upper triangle of m is destroyed.
void jacobi(CMatrix &m, int n, std::valarray<double> &d, CMatrix &v);
// The same with the eigenvalues written to d[0..n-1].
void jacobi(CMatrix &m, int n, double *d, CMatrix &v);
// Cholesky factor l of a (a = l * l^T); a's lower triangle is overwritten.
void choldc(CMatrix &a, CMatrix &l);
// Gauss-Jordan inverse; -1 (result untouched) when a is singular.
int inverse(const CMatrix &a, CMatrix &result, int n);
