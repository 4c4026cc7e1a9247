#pragma once

// One dosha of a scan: a group item whose energy is stored 5 above its deviation scale (the
// value read is the mean of the sides less 5), with its deviation and percentage.

#include "system.h"

class Dosha : public System
{
    Q_OBJECT
    Q_PROPERTY(double dev READ dev CONSTANT)
    Q_PROPERTY(double perc READ perc CONSTANT)

public:
    explicit Dosha(QObject *parent = nullptr);
    // A dosha filled in code.
    Dosha(const QString &name, double value, double dev, QObject *parent = nullptr);

    bool load(const KVXNode *node, int i) override;

    double dev() const { return m_dev; }
    double perc() const { return m_perc; }

private:
    double m_dev = 0;
    double m_perc = 0;
};
