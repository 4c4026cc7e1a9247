#pragma once

// Scan-level summary figures (stress, energy, balance dominations, resilience, energy reserve).
// The result tables read them; the reader of the summary section is not part of this library yet,
// so load() leaves the loader not loaded.

#include "paramsbase.h"

class AnalysisParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(double stress READ stress CONSTANT)
    Q_PROPERTY(double energy READ energy CONSTANT)
    Q_PROPERTY(double leftBalanceEnergyDomination READ leftBalanceEnergyDomination CONSTANT)
    Q_PROPERTY(double rightBalanceEnergyDomination READ rightBalanceEnergyDomination CONSTANT)
    Q_PROPERTY(double energyReserve READ energyReserve CONSTANT)
    Q_PROPERTY(double resilience READ resilience CONSTANT)
public:
    struct Values
    {
        double stress = 0;
        double energy = 0;
        double leftBalanceEnergyDomination = 0;
        double rightBalanceEnergyDomination = 0;
        double energyReserve = 0;
        double resilience = 0;
    };

    explicit AnalysisParams(QObject *parent = nullptr)
        : ParamsBase(parent)
    {
    }
    void load(const QString &, ExperimentTypes::Type) override { setLoaded(false); }

    double stress() const { return m_values.stress; }
    double energy() const { return m_values.energy; }
    double leftBalanceEnergyDomination() const { return m_values.leftBalanceEnergyDomination; }
    double rightBalanceEnergyDomination() const { return m_values.rightBalanceEnergyDomination; }
    double energyReserve() const { return m_values.energyReserve; }
    double resilience() const { return m_values.resilience; }
    void setValues(const Values &values) { m_values = values; }

private:
    Values m_values;
};
