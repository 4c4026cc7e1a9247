/*
 * Fills the summary figures either from a section's "common" node through load() or from ready
 * values through setValues(). Both routes pass each figure through the private setters, which the
 * macro at the end generates together with their change signals. m_balanceKnown is kept beside the
 * figures because a default domination cannot be told from a measured one by its value.
 */
#include "analysisparams.h"

#include "kvxnode.h"
#include "resultvalue.h"
#include "utils.h"

AnalysisParams::AnalysisParams(QObject *parent)
    : ParamsBase(parent)
{
}

void AnalysisParams::load(const QString &path, ExperimentTypes::Type kind)
{
    const KVXNode *common = node(path + QStringLiteral("/common"));
    // Without the node no setter runs, so the figures keep their earlier values; the loaded state
    // and balanceKnown() tell that they do not belong to this section.
    if (!common) {
        m_balanceKnown = false;
        setLoaded(false);
        return;
    }
    const bool w = female();
    // Reads a figure stored under two keys, such as "Resilience" and "ResilienceW", with the
    // person's sex deciding between them and def standing in when there is nothing to read.
    auto alt = [common, w](const QString &key, double def) {
        return common->doubleValueAlt(key, key + QLatin1Char('W'), w, def);
    };
    setStress(common->doubleValue(QStringLiteral("Stress"), 0));
    setEnergy(common->doubleValue(QStringLiteral("Energy"), 0));
    // The organ counts fall back to 20, not 0, when the file does not hold them.
    setLeftDisbalanceOrgansCount(int(common->intValueAlt(
        QStringLiteral("LeftDisbalanceOrgansCount"), QStringLiteral("LeftDisbalanceOrgansCountW"), w, 20)));
    setRightDisbalanceOrgansCount(int(common->intValueAlt(
        QStringLiteral("RightDisbalanceOrgansCount"), QStringLiteral("RightDisbalanceOrgansCountW"), w, 20)));
    setLeftBalanceEnergyDomination(alt(QStringLiteral("LeftBalanceEnergyDomination"), 4));
    setRightBalanceEnergyDomination(alt(QStringLiteral("RightBalanceEnergyDomination"), 4));
    setResilience(alt(QStringLiteral("Resilience"), 0));
    auto present = [common](const QString &key) {
        return common->value(key) || common->value(key + QLatin1Char('W'));
    };
    // One side alone is not enough: if only the left figure is stored, the right one is a default
    // and the pair counts as unknown.
    m_balanceKnown = present(QStringLiteral("LeftBalanceEnergyDomination"))
        && present(QStringLiteral("RightBalanceEnergyDomination"));

    // Older full scans keep the reserve only as the diagram's "hs" figure.
    const QString reserveKey = QStringLiteral("EnergyReserve");
    // The key's presence is tested, not its value, so a stored reserve of 0 is kept and does not
    // lead to the diagram.
    if (common->value(reserveKey)) {
        setEnergyReserve(common->doubleValue(reserveKey, 0));
    } else if (kind == ExperimentTypes::FULL_SCAN) {
        // This path is fixed and does not depend on the path argument; a full scan without the
        // diagram node gets 0.
        const KVXNode *diagram = node(QStringLiteral("energy/diagram/common"));
        setEnergyReserve(diagram ? diagram->doubleValue(QStringLiteral("hs"), 0) : 0);
    } else {
        setEnergyReserve(0);
    }
    // Comes last, so the loaded state is set only once all the figures are in place.
    setLoaded(true);
}

// Does not touch the loaded state, which only load() sets in this class's code here.
void AnalysisParams::setValues(const Values &values)
{
    // Set before the figures, so a slot called by one of their signals already sees the balance as
    // known.
    m_balanceKnown = true;
    setStress(values.stress);
    setEnergy(values.energy);
    setLeftDisbalanceOrgansCount(values.leftDisbalanceOrgansCount);
    setRightDisbalanceOrgansCount(values.rightDisbalanceOrgansCount);
    setLeftBalanceEnergyDomination(values.leftBalanceEnergyDomination);
    setRightBalanceEnergyDomination(values.rightBalanceEnergyDomination);
    setResilience(values.resilience);
    setEnergyReserve(values.energyReserve);
}

QString AnalysisParams::stressDescription() const
{
    return tr("Stress");
}

QString AnalysisParams::energyDescription() const
{
    return tr("Energy");
}

QString AnalysisParams::leftDisbalanceOrgansCountDescription() const
{
    return tr("Left disbalance organs count");
}

QString AnalysisParams::rightDisbalanceOrgansCountDescription() const
{
    return tr("Right disbalance organs count");
}

QString AnalysisParams::leftBalanceEnergyDominationDescription() const
{
    return tr("Left energy domination");
}

QString AnalysisParams::rightBalanceEnergyDominationDescription() const
{
    return tr("Right energy domination");
}

QString AnalysisParams::resilienceDescription() const
{
    return tr("Resilience");
}

QString AnalysisParams::energyReserveDescription() const
{
    return tr("Energy reserve");
}

QString AnalysisParams::organsDisalanceEnergyDescription()
{
    return tr("Balance Sympathetic/Parasympathetic") + QLatin1Char(',') + createEnergySuffix(false);
}

// Fixes the class name, so each use names only the setter, member, type and signal. The type must
// match the setter's declaration in the header.
#define LUMETRA_RESULT_SETTER(Setter, member, Type, signal)                                                  \
    LUMETRA_NOTIFYING_SETTER(AnalysisParams, Setter, member, Type, signal)

LUMETRA_RESULT_SETTER(setStress, m_stress, double, stressChanged)
LUMETRA_RESULT_SETTER(setEnergy, m_energy, double, energyChanged)
LUMETRA_RESULT_SETTER(setLeftDisbalanceOrgansCount, m_leftDisbalanceOrgansCount, int,
                      leftDisbalanceOrgansCountChanged)
LUMETRA_RESULT_SETTER(setRightDisbalanceOrgansCount, m_rightDisbalanceOrgansCount, int,
                      rightDisbalanceOrgansCountChanged)
LUMETRA_RESULT_SETTER(setLeftBalanceEnergyDomination, m_leftBalanceEnergyDomination, double,
                      leftBalanceEnergyDominationChanged)
LUMETRA_RESULT_SETTER(setRightBalanceEnergyDomination, m_rightBalanceEnergyDomination, double,
                      rightBalanceEnergyDominationChanged)
LUMETRA_RESULT_SETTER(setResilience, m_resilience, double, resilienceChanged)
LUMETRA_RESULT_SETTER(setEnergyReserve, m_energyReserve, double, energyReserveChanged)

#undef LUMETRA_RESULT_SETTER
