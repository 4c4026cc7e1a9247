#pragma once

// A finger figure coloured by the area deviation zones.

#include "fingerproperty.h"

class FingerPropertyAreaC : public FingerProperty
{
    Q_OBJECT
public:
    explicit FingerPropertyAreaC(QObject *parent = nullptr);
    Q_INVOKABLE QColor color(double value) const override;
};
