/*
 * Holds the five numbers of an ellipse and converts them to and from text. Every change, whether
 * from reset, assign or fromString, runs through set and the single setters, so listeners hear
 * only of values that really changed.
 */
#include "ellipse.h"

#include <QStringList>

#include <cmath>

namespace {

// Text that is no number, and infinities or NaN, give 0, so fromString never stores a non-finite
// value.
double ellipseNumber(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok); // QString::toDouble always reads the C locale
    return ok && std::isfinite(value) ? value : 0.0;
}

} // namespace

Ellipse::Ellipse(QObject *parent)
    : QObject(parent)
{
}

// The tolerance is relative to the smaller magnitude: 100 and 100.00000000001 count as equal.
// Against 0 the right side is 0, so only 0 itself matches.
bool Ellipse::sameValue(double a, double b)
{
    return std::abs(a - b) * 1000000000000.0 <= std::min(std::abs(a), std::abs(b));
}

// The member is stored before the signal, so a slot already reads the new value.
#define LUMETRA_ELLIPSE_SETTER(setter, member, signal)                                                       \
    void Ellipse::setter(double value)                                                                       \
    {                                                                                                        \
        if (sameValue(member, value))                                                                        \
            return;                                                                                          \
        member = value;                                                                                      \
        emit signal();                                                                                       \
    }

LUMETRA_ELLIPSE_SETTER(setCx, m_cx, cxChanged)
LUMETRA_ELLIPSE_SETTER(setCy, m_cy, cyChanged)
LUMETRA_ELLIPSE_SETTER(setAxisA, m_axisA, axisAChanged)
LUMETRA_ELLIPSE_SETTER(setAxisB, m_axisB, axisBChanged)
LUMETRA_ELLIPSE_SETTER(setTheta, m_theta, thetaChanged)

#undef LUMETRA_ELLIPSE_SETTER

void Ellipse::reset()
{
    set(0, 0, 0, 0, 0);
}

// Each value signals on its own: a slot on cxChanged can still see the old cy, axes and angle.
void Ellipse::set(double cx, double cy, double axisA, double axisB, double theta)
{
    setCx(cx);
    setCy(cy);
    setAxisA(axisA);
    setAxisB(axisB);
    setTheta(theta);
}

void Ellipse::assign(const Ellipse *other)
{
    if (other)
        set(other->m_cx, other->m_cy, other->m_axisA, other->m_axisB, other->m_theta);
}

// One axis of zero or less is enough, so an ellipse is null after reset.
bool Ellipse::isNull() const
{
    return m_axisA <= 0 || m_axisB <= 0;
}

// Tests the centre only, not the outline. At width 370 a cx of 369.5 is in, while 0.5 and 370 are
// out.
bool Ellipse::notIn(int width, int height) const
{
    return m_cx < 1 || m_cx >= width || m_cy < 1 || m_cy >= height;
}

double Ellipse::radius() const
{
    return std::min(m_axisA, m_axisB);
}

QString Ellipse::toString(const QString &splitter) const
{
    const double values[] = { m_cx, m_cy, m_axisA, m_axisB, m_theta };
    QString text;
    for (int i = 0; i < 5; ++i) {
        if (i > 0)
            text += splitter;
        text += QString::number(values[i], 'f', 6);
    }
    return text;
}

void Ellipse::fromString(const QString &text, const QString &splitter)
{
    // Empty parts are dropped before the count, and anything but five remaining parts leaves the
    // ellipse unchanged.
    const QStringList parts = text.split(splitter, Qt::SkipEmptyParts, Qt::CaseSensitive);
    if (parts.size() != 5)
        return;
    set(ellipseNumber(parts.at(0)), ellipseNumber(parts.at(1)), ellipseNumber(parts.at(2)),
        ellipseNumber(parts.at(3)), ellipseNumber(parts.at(4)));
}
