/*
 * Averages sector energies into a left and right value per organ, averages those into groups, and
 * writes both for the male and female tables into one INI file. Within a variant the tables are
 * built first, then organs, then groups, because groups read organ sides and not sectors. A side
 * without data carries kMissingSide onward, and present() keeps it out of the group means.
 * BalanceParams is added to without being cleared, so it has to arrive with its default zeros.
 */
#include "organcalc.h"

#include "calcparams.h"
#include "cfastini.h"
#include "geometry.h"

#include <cstdio>

namespace {

// Lets a numbered key be passed directly as a const char pointer. The text lives inside the
// object, so the pointer of a temporary is valid only until the end of the full expression.
struct IndexedKey
{
    IndexedKey(const char *format, int i) { std::snprintf(text, sizeof text, format, i); }
    operator const char *() const { return text; }
    char text[64];
};

const Sector &sectorAt(CalcParams **fingers, const FingerAndSector &fs)
{
    // The records come as a bare pointer array without a length, so the range is checked by hand;
    // a null record raises the same exception.
    if (fs.finger < 0 || fs.finger > 9 || !fingers[fs.finger])
        throw std::out_of_range("finger number outside 0-9");
    // A negative sector becomes a huge unsigned index, which at() refuses as well.
    return fingers[fs.finger]->sectors.sectors().at(std::size_t(fs.sector));
}

bool present(double side)
{
    return side > kMissingSideLimit;
}

// Steps shared by organs and groups: side means and the value of the sides present.
void setSides(double leftSum, int leftCount, double rightSum, int rightCount, double &left, double &right,
              double &value)
{
    // The value is the mean of the two side means, not of all sectors, so both sides weigh the
    // same. Left sectors 4 and 6 with right sector 7 give sides 5 and 7 and value 6, not 17/3.
    // With no side present the value is 0, not the marker.
    left = leftCount > 0 ? leftSum / leftCount : kMissingSide;
    right = rightCount > 0 ? rightSum / rightCount : kMissingSide;
    if (present(left) && present(right))
        value = (left + right) / 2;
    else if (present(left))
        value = left;
    else if (present(right))
        value = right;
    else
        value = 0;
}

} // namespace

void calcOrgans(CalcParams **fingers, std::vector<NOrgan> &organs, BalanceParams &balance)
{
    double leftTotal = 0;
    double rightTotal = 0;
    for (NOrgan &organ : organs) {
        organ.value = organ.leftValue = organ.rightValue = 0;
        if (organ.fingersSectors.empty()) {
            // Without sectors both sides get the marker, so groups containing this organ skip it
            // instead of averaging in a zero.
            organ.leftValue = organ.rightValue = kMissingSide;
            organ.disbalance = 0;
            continue;
        }
        double leftSum = 0, rightSum = 0;
        int leftCount = 0, rightCount = 0;
        for (const FingerAndSector &fs : organ.fingersSectors) {
            const double e = sectorAt(fingers, fs).EnergyI;
            // Fingers 5-9 count as the left side and 0-4 as the right.
            if (fs.finger >= 5) {
                leftSum += e;
                ++leftCount;
            } else {
                rightSum += e;
                ++rightCount;
            }
        }
        setSides(leftSum, leftCount, rightSum, rightCount, organ.leftValue, organ.rightValue, organ.value);
        // One-sided organs, such as a colon part read from one hand, have nothing to compare and
        // stay out of the balance totals and resilienceK.
        if (!present(organ.leftValue) || !present(organ.rightValue)) {
            organ.disbalance = 0;
            continue;
        }
        const double left = organ.leftValue;
        const double right = organ.rightValue;
        organ.disbalance = getPercentDiff(left, right, true);
        if (organ.disbalance > 20) {
            // The stronger side comes from comparing the means themselves. Until the division
            // after the loop the domination fields hold sums: left 6 against right 4 adds 2 to the
            // left one.
            if (left > right) {
                ++balance.leftDisbalanceOrgansCount;
                balance.leftBalanceEnergyDomination += left - right;
            } else {
                ++balance.rightDisbalanceOrgansCount;
                balance.rightBalanceEnergyDomination += right - left;
            }
        }
        leftTotal += left;
        rightTotal += right;
        const double m = (left + right) / 2;
        // Means from 4 to 6 add nothing; outside that band the distance to the nearer edge is
        // added, so 3 adds 1 and 7.5 adds 1.5. The result remains a sum over organs.
        if (m < 4)
            balance.resilienceK += 4 - m;
        else if (m > 6)
            balance.resilienceK += m - 6;
    }
    // Both totals cover the same two-sided organs, so an organ with one side cannot tilt the
    // comparison.
    balance.leftRightBalance = getPercentDiff(rightTotal, leftTotal, false);
    // Turns the sum into a mean per dominated organ, leaving 0 when there is none. A second run on
    // the same balance would mix this mean with new sums.
    if (balance.leftDisbalanceOrgansCount > 0)
        balance.leftBalanceEnergyDomination /= balance.leftDisbalanceOrgansCount;
    if (balance.rightDisbalanceOrgansCount > 0)
        balance.rightBalanceEnergyDomination /= balance.rightDisbalanceOrgansCount;
}

void calcSystems(std::vector<NSystem> &groups, const std::vector<NOrgan> &organs, double &midDisbalance)
{
    midDisbalance = 0;
    double total = 0;
    int counted = 0;
    for (NSystem &group : groups) {
        group.value = group.leftValue = group.rightValue = 0;
        if (group.organs.empty()) {
            group.leftValue = group.rightValue = kMissingSide;
            group.disbalance = 0;
            continue;
        }
        double leftSum = 0, rightSum = 0;
        int leftCount = 0, rightCount = 0;
        // Each listed organ contributes its side mean with weight one, however many sectors it
        // has; a row listed twice counts twice.
        for (int index : group.organs) {
            if (index < 0)
                throw std::out_of_range("organ row below 0");
            const NOrgan &organ = organs.at(std::size_t(index));
            if (present(organ.leftValue)) {
                leftSum += organ.leftValue;
                ++leftCount;
            }
            if (present(organ.rightValue)) {
                rightSum += organ.rightValue;
                ++rightCount;
            }
        }
        setSides(leftSum, leftCount, rightSum, rightCount, group.leftValue, group.rightValue, group.value);
        if (present(group.leftValue) && present(group.rightValue)) {
            group.disbalance = getPercentDiff(group.leftValue, group.rightValue, true);
            // Only groups with both sides enter the mean disbalance, so one-sided groups do not
            // pull it towards 0.
            total += group.disbalance;
            ++counted;
        } else {
            group.disbalance = 0;
        }
    }
    if (counted > 0)
        midDisbalance = total / counted;
}

void writeOrgans(const CFastINI &ini, const std::vector<NOrgan> &organs, const BalanceParams &balance,
                 const char *section)
{
    ini.beginSection(section);
    std::vector<int> flat;
    for (std::size_t k = 0; k < organs.size(); ++k) {
        const NOrgan &o = organs[k];
        const int i = int(k);
        ini.write(IndexedKey("Name%d", i), o.name, true);
        ini.write(IndexedKey("Value%d", i), o.value);
        ini.write(IndexedKey("Left_value%d", i), o.leftValue);
        ini.write(IndexedKey("Right_value%d", i), o.rightValue);
        ini.write(IndexedKey("Disbalance%d", i), o.disbalance);
        ini.write(IndexedKey("ShowInOrgans%d", i), o.showInOrgans ? 1 : 0);
        flat.clear();
        // Pairs are flattened as finger, sector, finger, sector, so the array length is twice the
        // number of sectors.
        for (const FingerAndSector &fs : o.fingersSectors) {
            flat.push_back(fs.finger);
            flat.push_back(fs.sector);
        }
        ini.writeArray(IndexedKey("FingersSectors%d", i), flat.data(), flat.size());
    }
    // The balance figures share the organ section. leftRightBalance is not written here and
    // reaches the caller only through the struct.
    ini.write("leftbalanceenergydomination", balance.leftBalanceEnergyDomination);
    ini.write("rightbalanceenergydomination", balance.rightBalanceEnergyDomination);
    ini.write("leftdisbalanceorganscount", int(balance.leftDisbalanceOrgansCount));
    ini.write("rightdisbalanceorganscount", int(balance.rightDisbalanceOrgansCount));
    ini.write("resiliencek", balance.resilienceK);
}

void writeSystems(const CFastINI &ini, const std::vector<NSystem> &groups, double midDisbalance,
                  const char *section)
{
    ini.beginSection(section);
    for (std::size_t k = 0; k < groups.size(); ++k) {
        const NSystem &g = groups[k];
        const int i = int(k);
        ini.write(IndexedKey("Name%d", i), g.name, true);
        ini.write(IndexedKey("Value%d", i), g.value);
        ini.write(IndexedKey("Left_value%d", i), g.leftValue);
        ini.write(IndexedKey("Right_value%d", i), g.rightValue);
        ini.write(IndexedKey("Disbalance%d", i), g.disbalance);
        ini.writeArray(IndexedKey("Organs%d", i), g.organs.data(), g.organs.size());
    }
    ini.write("middisbalance", midDisbalance);
}

void calcAndWriteDoshas(const CFastINI &ini, std::vector<NSystem> &doshas)
{
    if (doshas.empty())
        return;
    std::vector<double> means;
    double sum = 0;
    for (std::size_t i = 0; i < doshas.size(); ++i) {
        const double m = (doshas[i].leftValue + doshas[i].rightValue) / 2;
        means.push_back(m);
        sum += m;
        // Deviation from 5 in percent of 5: a mean of 6 gives 20, a mean of 4 gives -20.
        ini.write(IndexedKey("dev%d", int(i)), (m - 5) / 0.05);
    }
    // The shares need the mean over all doshas, hence the second loop. Means 4, 5 and 6 give 80,
    // 100 and 120.
    const double x = sum / double(means.size());
    for (std::size_t i = 0; i < means.size(); ++i)
        ini.write(IndexedKey("perc%d", int(i)), means[i] / x * 100);
}

// Opens no section itself, so it has to be called right after the teeth section is written. Key
// number i then refers to the same tooth in both sets of keys.
void writeTeethAddInfo(const CFastINI &ini, bool female)
{
    const std::vector<ToothInfo> info = createToothInfo(female);
    for (std::size_t k = 0; k < info.size(); ++k) {
        const int i = int(k);
        ini.write(IndexedKey("index%d", i), info[k].index);
        ini.writeArray(IndexedKey("meridians%d", i), info[k].meridians.data(), info[k].meridians.size());
        ini.writeArray(IndexedKey("vertebra%d", i), info[k].vertebrae.data(), info[k].vertebrae.size());
    }
}

namespace {

void makeVariant(CalcParams **fingers, const CFastINI &ini, std::vector<NOrgan> &organs,
                 BalanceParams &balance, bool female)
{
    std::vector<NSystem> systems, meridians, doshas, vertebras, teeth;
    createOrgansAndSystems(organs, systems, meridians, doshas, vertebras, teeth, female);
    calcOrgans(fingers, organs, balance);
    double midSystems = 0, midMeridians = 0, midDoshas = 0, midVertebras = 0, midTeeth = 0;
    calcSystems(systems, organs, midSystems);
    calcSystems(meridians, organs, midMeridians);
    calcSystems(doshas, organs, midDoshas);
    calcSystems(vertebras, organs, midVertebras);
    calcSystems(teeth, organs, midTeeth);

    // All calculations precede the first write, so an exception from them leaves no section of
    // this variant in the file.
    writeOrgans(ini, organs, balance, female ? "organsW" : "organs");
    writeSystems(ini, systems, midSystems, female ? "systemsW" : "systems");
    writeSystems(ini, meridians, midMeridians, female ? "meridiansW" : "meridians");
    writeSystems(ini, vertebras, midVertebras, female ? "vertebrasW" : "vertebras");
    writeSystems(ini, teeth, midTeeth, female ? "teethW" : "teeth");
    writeTeethAddInfo(ini, female);
    writeSystems(ini, doshas, midDoshas, female ? "doshasW" : "doshas");
    // Also opens no section, so the doshas have to be the group written last before it.
    calcAndWriteDoshas(ini, doshas);
}

} // namespace

void makeOrgansAndSystems(CalcParams **fingers, const QString &path, std::vector<NOrgan> &organs,
                          std::vector<NOrgan> &organsW, BalanceParams &balance, BalanceParams &balanceW)
{
    CFastINI ini(path, false);
    // Both variants read the same finger records; separate organ vectors, balances and section
    // names keep their results apart.
    makeVariant(fingers, ini, organs, balance, false);
    makeVariant(fingers, ini, organsW, balanceW, true);
}
