#pragma once

// A finger figure coloured by the energy zones.

#include "fingerproperty.h"

class FingerPropertyEnergy : public FingerProperty
{
    Q_OBJECT
public:
    explicit FingerPropertyEnergy(QObject *parent = nullptr);
    Q_INVOKABLE QColor color(double value) const override;
};
