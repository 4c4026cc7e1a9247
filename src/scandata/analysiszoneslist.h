#pragma once

// The process-wide table of the seven built-in zone sets. The set objects are created once and
// refilled by loadItems() on every language change, so their band objects are replaced then:
// callers keep the sets, never the bands. GUI thread.

#include "analysiszones.h"
#include "singleton.h"

class AnalysisZonesList : public Singleton<AnalysisZonesList>
{
    Q_OBJECT
    Q_PROPERTY(AnalysisZones *stress READ stress CONSTANT)
    Q_PROPERTY(AnalysisZones *energy READ energy CONSTANT)
    Q_PROPERTY(AnalysisZones *energyOne READ energyOne CONSTANT)
    Q_PROPERTY(AnalysisZones *organsDisbalanceDomination READ organsDisbalanceDomination CONSTANT)
    Q_PROPERTY(AnalysisZones *energyReserve READ energyReserve CONSTANT)
    Q_PROPERTY(AnalysisZones *resilience READ resilience CONSTANT)
    Q_PROPERTY(AnalysisZones *doshas READ doshas CONSTANT)

public:
    explicit AnalysisZonesList(QObject *parent = nullptr);

    AnalysisZones *stress() const { return m_stress; }
    AnalysisZones *energy() const { return m_energy; }
    AnalysisZones *energyOne() const { return m_energyOne; }
    AnalysisZones *organsDisbalanceDomination() const { return m_organsDisbalanceDomination; }
    AnalysisZones *energyReserve() const { return m_energyReserve; }
    AnalysisZones *resilience() const { return m_resilience; }
    AnalysisZones *doshas() const { return m_doshas; }

    Q_INVOKABLE void loadItems();

private:
    AnalysisZones *m_stress;
    AnalysisZones *m_energy;
    AnalysisZones *m_energyOne;
    AnalysisZones *m_organsDisbalanceDomination;
    AnalysisZones *m_energyReserve;
    AnalysisZones *m_resilience;
    AnalysisZones *m_doshas;
};
