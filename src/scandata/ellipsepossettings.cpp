/*
 * Holds the ellipse settings as Qt properties: the setters signal only real changes, and edits
 * made inside the owned ellipse are passed on as ellipseChanged.
 */
#include "ellipsepossettings.h"

EllipsePosSettings::EllipsePosSettings(QObject *parent)
    : QObject(parent)
    , m_ellipse(new Ellipse(this))
{
    // The ellipse pointer stays the same for the object's lifetime, so ellipseChanged means that
    // one of these five fields moved, and a handler has to reread them.
    for (auto signal : { &Ellipse::cxChanged, &Ellipse::cyChanged, &Ellipse::axisAChanged,
                         &Ellipse::axisBChanged, &Ellipse::thetaChanged })
        connect(m_ellipse, signal, this, &EllipsePosSettings::ellipseChanged);
}

void EllipsePosSettings::setIsAuto(bool on)
{
    if (m_isAuto == on)
        return;
    m_isAuto = on;
    emit isAutoChanged();
}

void EllipsePosSettings::setEraseRadius(unsigned radius)
{
    if (m_eraseRadius == radius)
        return;
    m_eraseRadius = radius;
    emit eraseRadiusChanged();
}
