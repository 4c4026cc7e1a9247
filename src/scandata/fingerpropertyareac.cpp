/*
 * Replaces the base class's transparent colour with the one getAreaCColor() returns.
 */
#include "fingerpropertyareac.h"

#include "drawingutils.h"

FingerPropertyAreaC::FingerPropertyAreaC(QObject *parent)
    : FingerProperty(parent)
{
}

QColor FingerPropertyAreaC::color(double value) const
{
    return getAreaCColor(value);
}
