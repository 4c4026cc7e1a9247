/*
 * Replaces the base class's transparent colour with the one getEnergyColor() returns.
 */
#include "fingerpropertyenergy.h"

#include "drawingutils.h"

FingerPropertyEnergy::FingerPropertyEnergy(QObject *parent)
    : FingerProperty(parent)
{
}

QColor FingerPropertyEnergy::color(double value) const
{
    return getEnergyColor(value);
}
