#pragma once

// Scan-level summary figures of one scan (or one half of a before/after scan): stress, energy,
// the energy domination and disbalanced organ counts of the two sides, resilience and energy
// reserve. Read from "<section>/common"; a female person's "W" keys win where they exist.
// GUI thread.

#include "paramsbase.h"

class AnalysisParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(double stress READ stress NOTIFY stressChanged)
    Q_PROPERTY(double energy READ energy NOTIFY energyChanged)
    Q_PROPERTY(
        int leftDisbalanceOrgansCount READ leftDisbalanceOrgansCount NOTIFY leftDisbalanceOrgansCountChanged)
    Q_PROPERTY(int rightDisbalanceOrgansCount READ rightDisbalanceOrgansCount NOTIFY
                   rightDisbalanceOrgansCountChanged)
    Q_PROPERTY(double leftBalanceEnergyDomination READ leftBalanceEnergyDomination NOTIFY
                   leftBalanceEnergyDominationChanged)
    Q_PROPERTY(double rightBalanceEnergyDomination READ rightBalanceEnergyDomination NOTIFY
                   rightBalanceEnergyDominationChanged)
    Q_PROPERTY(double resilience READ resilience NOTIFY resilienceChanged)
    Q_PROPERTY(double energyReserve READ energyReserve NOTIFY energyReserveChanged)

    Q_PROPERTY(QString stressDescription READ stressDescription CONSTANT)
    Q_PROPERTY(QString energyDescription READ energyDescription CONSTANT)
    Q_PROPERTY(
        QString leftDisbalanceOrgansCountDescription READ leftDisbalanceOrgansCountDescription CONSTANT)
    Q_PROPERTY(
        QString rightDisbalanceOrgansCountDescription READ rightDisbalanceOrgansCountDescription CONSTANT)
    Q_PROPERTY(
        QString leftBalanceEnergyDominationDescription READ leftBalanceEnergyDominationDescription CONSTANT)
    Q_PROPERTY(
        QString rightBalanceEnergyDominationDescription READ rightBalanceEnergyDominationDescription CONSTANT)
    Q_PROPERTY(QString resilienceDescription READ resilienceDescription CONSTANT)
    Q_PROPERTY(QString energyReserveDescription READ energyReserveDescription CONSTANT)
    Q_PROPERTY(QString organsDisalanceEnergyDescription READ organsDisalanceEnergyDescription CONSTANT)

public:
    // The figures as one value, for filling a loader without a file.
    struct Values
    {
        double stress = 0;
        double energy = 0;
        double leftBalanceEnergyDomination = 0;
        double rightBalanceEnergyDomination = 0;
        double energyReserve = 0;
        double resilience = 0;
        int leftDisbalanceOrgansCount = 0;
        int rightDisbalanceOrgansCount = 0;
    };

    explicit AnalysisParams(QObject *parent = nullptr);

    void load(const QString &path, ExperimentTypes::Type kind) override;

    double stress() const { return m_stress; }
    double energy() const { return m_energy; }
    int leftDisbalanceOrgansCount() const { return m_leftDisbalanceOrgansCount; }
    int rightDisbalanceOrgansCount() const { return m_rightDisbalanceOrgansCount; }
    double leftBalanceEnergyDomination() const { return m_leftBalanceEnergyDomination; }
    double rightBalanceEnergyDomination() const { return m_rightBalanceEnergyDomination; }
    double resilience() const { return m_resilience; }
    double energyReserve() const { return m_energyReserve; }
    // True when the figures of both sides were read from the file (or set in code); the 4.0
    // read in their place otherwise is a default, not a measurement.
    bool balanceKnown() const { return m_balanceKnown; }
    void setValues(const Values &values);

    QString stressDescription() const;
    QString energyDescription() const;
    QString leftDisbalanceOrgansCountDescription() const;
    QString rightDisbalanceOrgansCountDescription() const;
    QString leftBalanceEnergyDominationDescription() const;
    QString rightBalanceEnergyDominationDescription() const;
    QString resilienceDescription() const;
    QString energyReserveDescription() const;
    // Title of the sympathetic/parasympathetic balance scale, with the plain-text energy unit.
    static QString organsDisalanceEnergyDescription();

signals:
    void stressChanged();
    void energyChanged();
    void leftBalanceEnergyDominationChanged();
    void rightBalanceEnergyDominationChanged();
    void leftDisbalanceOrgansCountChanged();
    void rightDisbalanceOrgansCountChanged();
    void energyReserveChanged();
    void resilienceChanged();

private:
    void setStress(double value);
    void setEnergy(double value);
    void setLeftDisbalanceOrgansCount(int value);
    void setRightDisbalanceOrgansCount(int value);
    void setLeftBalanceEnergyDomination(double value);
    void setRightBalanceEnergyDomination(double value);
    void setResilience(double value);
    void setEnergyReserve(double value);

    double m_stress = 0;
    double m_energy = 0;
    int m_leftDisbalanceOrgansCount = 0;
    int m_rightDisbalanceOrgansCount = 0;
    double m_leftBalanceEnergyDomination = 0;
    double m_rightBalanceEnergyDomination = 0;
    double m_resilience = 0;
    double m_energyReserve = 0;
    bool m_balanceKnown = false;
};
