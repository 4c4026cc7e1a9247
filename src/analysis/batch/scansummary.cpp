/*
 * Condenses one scan folder into a small summary file. The finger records are loaded first and
 * give the energy sum and the stress; for a ten-finger scan, figures from organs.ini and
 * diagram.ini follow. The output is not opened until all finger files have been found, so a
 * missing one leaves no partial summary. Missing organ or diagram files merely shorten the summary
 * and still count as success.
 */
#include "scansummary.h"

#include "analysisfiles.h"
#include "batchcalc.h"
#include "calcparams.h"
#include "cfastini.h"
#include "statistics.h"
#include "tcalibrationdata.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace {

// Linear score, limited to 100 at the top: energy - 10 * stress - k gives 0 at -11 and 100 at 44.
// Energy 60, stress 3 and k 0 give 41 / 55 * 100, about 74.5. belowZero replaces negative scores
// only, so with belowZero 5 a score of 3 stays 3 while -1 becomes 5.
double resilience(double energy, double stress, double k, double belowZero)
{
    const double r = (energy - 10 * stress - k + 11) / 55 * 100;
    if (r < 0)
        return belowZero;
    if (r > 100)
        return 100;
    return r;
}

} // namespace

bool paramCalc(const QString &basePath, const QString &outPath, bool allFingers,
               const QString &calibrationPath)
{
    QStringList names;
    if (allFingers) {
        for (const char *name : FingerNames)
            names << QString::fromLatin1(name);
    } else {
        names << QStringLiteral("L") << QStringLiteral("R");
    }
    // Each record has its own heap block, so the raw pointers stay valid while the vector grows.
    std::vector<std::unique_ptr<CalcParams>> records;
    std::vector<CalcParams *> pointers;
    for (const QString &name : names) {
        const QString path = basePath + name + QStringLiteral(".ini");
        if (!file_exists(path))
            return false;
        records.push_back(std::make_unique<CalcParams>());
        loadFromConfigFile(*records.back(), path);
        pointers.push_back(records.back().get());
    }

    TCalibrationData calibration;
    loadFromConfig(calibration, calibrationPath);

    double energy = 0;
    for (const CalcParams *r : pointers)
        energy += r->Energy;
    // Brings two fingers to the scale of a ten-finger sum, which the limits below expect: 5 and 6
    // give 55.
    if (!allFingers)
        energy = energy * 0.5 * 10;
    // Both limits are exclusive: 49 becomes 56 and 68 becomes 60, while 50 and 67 stay. The
    // records keep their own energies, so calcStress does not see this correction, but the
    // resilience does.
    if (calibration.getDeviceType() == DeviceType::TOBBIN) {
        if (energy < 50)
            energy += 7;
        else if (energy > 67)
            energy -= 8;
    }
    const double stress = calcStress(pointers.data(), int(pointers.size()), calibration);

    CFastINI out(outPath, false);
    out.beginSection("common");
    out.write("Stress", stress);
    out.write("Energy", energy);

    const QString organsPath = basePath + QStringLiteral("organs.ini");
    // Here the summary ends with Stress and Energy alone; diagram.ini is not consulted either.
    if (!allFingers || !file_exists(organsPath))
        return true;
    CFastINI organs(organsPath, true);
    organs.parse();
    out.write("LeftBalanceEnergyDomination", organs.readFloat("organs", "leftbalanceenergydomination", 0));
    out.write("LeftBalanceEnergyDominationW", organs.readFloat("organsW", "leftbalanceenergydomination", 0));
    out.write("RightBalanceEnergyDomination", organs.readFloat("organs", "rightbalanceenergydomination", 0));
    out.write("RightBalanceEnergyDominationW",
              organs.readFloat("organsW", "rightbalanceenergydomination", 0));
    out.write("LeftDisbalanceOrgansCount", organs.readInteger("organs", "leftdisbalanceorganscount", 0));
    out.write("LeftDisbalanceOrgansCountW", organs.readInteger("organsW", "leftdisbalanceorganscount", 0));
    out.write("RightDisbalanceOrgansCount", organs.readInteger("organs", "rightdisbalanceorganscount", 0));
    out.write("RightDisbalanceOrgansCountW", organs.readInteger("organsW", "rightdisbalanceorganscount", 0));
    // The two variants clamp a negative result differently (5 and 0); stored summaries rely on it.
    out.write("Resilience", resilience(energy, stress, organs.readFloat("organs", "resiliencek", 0), 5));
    out.write("ResilienceW", resilience(energy, stress, organs.readFloat("organsW", "resiliencek", 0), 0));

    const QString diagramPath = basePath + QStringLiteral("diagram.ini");
    if (file_exists(diagramPath)) {
        CFastINI diagram(diagramPath, true);
        diagram.parse();
        out.write("EnergyReserve", diagram.readFloat("common", "hs", 0));
    }
    return true;
}
