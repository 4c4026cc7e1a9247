/*
 * Tests the calculations that turn finger sector data into organ, group, chakra, diagram,
 * lifestyle and summary results, and the INI files written from them. Most tests start from the
 * Fingers fixture, overwrite the few fields that matter and call one calculation, so the expected
 * number can be worked out by hand. File tests write into a temporary folder and read the result
 * back, either through CFastINI or as raw text where line order counts. The summary tests at the
 * end go one step further and feed paramCalc from files they have written themselves. Finger
 * indices 0 to 4 are R1 to R5, and 5 to 9 are L1 to L5.
 */
#include "analysisfiles.h"
#include "batchcalc.h"
#include "batchfixtures.h"
#include "cfastini.h"
#include "chakracalc.h"
#include "diagramcalc.h"
#include "lifestylecalc.h"
#include "organcalc.h"
#include "scansummary.h"
#include "tcalibrationdata.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace BatchFixtures;

namespace {

// A file that can't be opened gives an empty array, so a missing output shows up as a failed
// comparison in the caller.
QByteArray fileText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads section names from the raw text in file order. The mid call drops the first and last
// character, so a header line must end right at its closing bracket.
QStringList sectionOrder(const QString &path)
{
    QStringList out;
    for (const QByteArray &line : fileText(path).split('\n'))
        if (line.startsWith('['))
            out << QString::fromUtf8(line.mid(1, line.size() - 2));
    return out;
}

// One organ fed by one left-hand sector (L1/0) and one right-hand sector (R1/0).
NOrgan pairOrgan()
{
    NOrgan o;
    o.addFingerSector(5, 0);
    o.addFingerSector(0, 0);
    return o;
}

} // namespace

class TestScanCalc : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests of this class, so each output needs a file name of its own. The summary
    // tests create a separate folder per data row, because there the absence of a file is part of
    // the case.
    QTemporaryDir m_dir;

private slots:
    void organPairs_data();
    void organPairs();
    void oneSidedOrgansAndGroups();
    void organSectorOutOfRange();
    void doshas();
    void organFile();
    void chakra_data();
    void chakra();
    void chakraFile();
    void diagramFile();
    void energyReserve_data();
    void energyReserve();
    void scores();
    void lifestyleEmptyTable();
    void lifestyleSexes();
    void enneagram();
    void summaryEnergy_data();
    void summaryEnergy();
    void summaryResilience_data();
    void summaryResilience();
};

void TestScanCalc::organPairs_data()
{
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("disbalance");
    QTest::addColumn<int>("leftCount");
    QTest::addColumn<int>("rightCount");
    QTest::addColumn<double>("leftDomination");
    QTest::addColumn<double>("rightDomination");
    QTest::addColumn<double>("resilienceK");

    // Value is the mean, (5 + 3) / 2 = 4, and disbalance is the difference as a percentage of it,
    // 2 / 4 * 100 = 50. The higher side gets the count and the difference of 2 as its domination.
    QTest::newRow("left 5 right 3") << 5.0 << 3.0 << 4.0 << 50.0 << 1 << 0 << 2.0 << 0.0 << 0.0;
    QTest::newRow("left 7 right 7") << 7.0 << 7.0 << 7.0 << 0.0 << 0 << 0 << 0.0 << 0.0 << 1.0;
    // A zero mean can't be divided by, so disbalance is expected to be 100. Neither side is
    // higher, yet the organ is counted on the right with no domination.
    QTest::newRow("both zero") << 0.0 << 0.0 << 0.0 << 100.0 << 0 << 1 << 0.0 << 0.0 << 4.0;
    QTest::newRow("right higher") << 2.0 << 4.0 << 3.0 << 400.0 / 6 << 0 << 1 << 0.0 << 2.0 << 1.0;
}

void TestScanCalc::organPairs()
{
    QFETCH(double, left);
    QFETCH(double, right);
    Fingers fingers;
    fingers.records[5]->sectors[0].EnergyI = left;
    fingers.records[0]->sectors[0].EnergyI = right;
    std::vector<NOrgan> organs { pairOrgan() };
    BalanceParams balance;
    calcOrgans(fingers.data(), organs, balance);
    // QTEST compares with the data column of the given name and needs the same type, which is why
    // the counts below are cast to int.
    QTEST(organs[0].value, "value");
    QTEST(organs[0].leftValue, "left");
    QTEST(organs[0].rightValue, "right");
    QTEST(organs[0].disbalance, "disbalance");
    QTEST(int(balance.leftDisbalanceOrgansCount), "leftCount");
    QTEST(int(balance.rightDisbalanceOrgansCount), "rightCount");
    QTEST(balance.leftBalanceEnergyDomination, "leftDomination");
    QTEST(balance.rightBalanceEnergyDomination, "rightDomination");
    QTEST(balance.resilienceK, "resilienceK");
}

void TestScanCalc::oneSidedOrgansAndGroups()
{
    Fingers fingers;
    std::vector<NOrgan> organs, organsW;
    std::vector<NSystem> systems, meridians, doshas, vertebras, teeth;
    createOrgansAndSystems(organs, systems, meridians, doshas, vertebras, teeth, false);
    BalanceParams balance;
    calcOrgans(fingers.data(), organs, balance);
    // Row 2 "Colon - descending" has only L2/0.
    QCOMPARE(organs[2].rightValue, kMissingSide);
    QCOMPARE(organs[2].leftValue, fingers.records[6]->sectors[0].EnergyI);
    // With one side missing, the value is the present side alone rather than a mean with the
    // marker, and disbalance is zero because there is nothing to compare.
    QCOMPARE(organs[2].value, organs[2].leftValue);
    QCOMPARE(organs[2].disbalance, 0.0);
    // Row 1 "Heart": L5/0, L5/4 and R5/4.
    QCOMPARE(organs[1].leftValue, (4.9 + 4.94) / 2);
    QCOMPARE(organs[1].rightValue, 4.44);

    std::vector<NSystem> groups(2);
    groups[0].addOrgans({ 2, 3, 4 }); // left-hand only organs
    // Organ 0 is listed twice on purpose: a repeated organ counts twice, so the left value is (2 *
    // organ 0 + organ 2) / 3. Organ 2 has no right side to add.
    groups[1].addOrgans({ 0, 0, 2 });
    // Starts at a value that can't be a real mean of disbalances, so a call that failed to set it
    // would be noticed.
    double mid = -1;
    calcSystems(groups, organs, mid);
    QCOMPARE(groups[0].rightValue, kMissingSide);
    QCOMPARE(groups[0].disbalance, 0.0);
    QCOMPARE(groups[1].leftValue, (2 * organs[0].leftValue + organs[2].leftValue) / 3);
    // The one-sided group is left out of the mean. Counting its zero would halve any nonzero
    // result.
    QCOMPARE(mid, groups[1].disbalance);

    std::vector<NSystem> empty(1);
    calcSystems(empty, organs, mid);
    QCOMPARE(empty[0].leftValue, kMissingSide);
    // With no two-sided group to average, mid is reset to zero and doesn't keep the value from the
    // call before.
    QCOMPARE(mid, 0.0);
}

void TestScanCalc::organSectorOutOfRange()
{
    Fingers fingers;
    std::vector<NOrgan> organs(1);
    organs[0].addFingerSector(0, 8); // the thumb has sectors 0-7
    BalanceParams balance;
    QVERIFY_EXCEPTION_THROWN(calcOrgans(fingers.data(), organs, balance), std::out_of_range);
    std::vector<NSystem> groups(1);
    // The organ list holds one element, so 5 is past its end. A bad organ number must throw just
    // as a bad sector number does.
    groups[0].addOrgan(5);
    double mid = 0;
    QVERIFY_EXCEPTION_THROWN(calcSystems(groups, organs, mid), std::out_of_range);
}

void TestScanCalc::doshas()
{
    std::vector<NSystem> doshas(3);
    // The mean of the three is 5, so 4 gives a deviation of (4 - 5) / 5 * 100 = -20 and a
    // percentage of 80. Both sides are set equal so that neither side can change the result.
    const double means[] = { 4, 5, 6 };
    for (int i = 0; i < 3; ++i)
        doshas[std::size_t(i)].leftValue = doshas[std::size_t(i)].rightValue = means[i];
    const QString path = m_dir.filePath("doshas.ini");
    {
        CFastINI ini(path, false);
        ini.beginSection("doshas");
        calcAndWriteDoshas(ini, doshas);
        std::vector<NSystem> none;
        // An empty list must write nothing and must not divide by a count of zero. The key count
        // of 6 at the end confirms that no keys were added.
        calcAndWriteDoshas(ini, none);
    }
    CFastINI in(path, true);
    in.parse();
    const double dev[] = { -20, 0, 20 };
    const double perc[] = { 80, 100, 120 };
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(in.readFloat("doshas", qPrintable(QStringLiteral("dev%1").arg(i)), -1), dev[i]);
        QCOMPARE(in.readFloat("doshas", qPrintable(QStringLiteral("perc%1").arg(i)), -1), perc[i]);
    }
    QCOMPARE(in.sections().at(0)->keys->count(), 6);
}

void TestScanCalc::organFile()
{
    Fingers fingers;
    std::vector<NOrgan> organs, organsW;
    BalanceParams balance, balanceW;
    const QString path = m_dir.filePath("organs.ini");
    makeOrgansAndSystems(fingers.data(), path, organs, organsW, balance, balanceW);
    QCOMPARE(int(organs.size()), 51);
    QCOMPARE(int(organsW.size()), 50);
    // Each sex has its own run of six sections, the second marked by a trailing W, and doshas come
    // last in both although the table builder takes them before vertebras and teeth.
    QCOMPARE(sectionOrder(path),
             QStringList({ "organs", "systems", "meridians", "vertebras", "teeth", "doshas", "organsW",
                           "systemsW", "meridiansW", "vertebrasW", "teethW", "doshasW" }));
    const QByteArray text = fileText(path);
    // The leading line break ties the match to the start of a line, so a longer key that ends in
    // the same text can't pass.
    QVERIFY(text.contains("\nName1=\"Heart\"\n"));
    QVERIFY(text.contains("\nFingersSectors1=\"9|0|9|4|4|4\"\n"));
    QVERIFY(text.contains("\nShowInOrgans43=0\n"));
    CFastINI in(path, true);
    in.parse();
    QCOMPARE(QByteArray(in.readString("organsW", "Name28", "", true)),
             QByteArray("Mammary glands, Respiratory system"));
    // A nullptr default turns readString into a test for presence. Row 49 is the last of the 50
    // female organs, so Name50 must be absent.
    QVERIFY(in.readString("organsW", "Name49", nullptr, false));
    QVERIFY(!in.readString("organsW", "Name50", nullptr, false));
    QVERIFY(in.readString("vertebrasW", "Name24", nullptr, false));
    QVERIFY(!in.readString("vertebrasW", "Name25", nullptr, false));
    QCOMPARE(QByteArray(in.readString("teethW", "vertebra0", "", true)), QByteArray("20|21|23|24"));
    QCOMPARE(QByteArray(in.readString("teeth", "vertebra0", "", true)), QByteArray("20|21|24|25"));
    QCOMPARE(in.readInteger("teeth", "index31", 0), 48);
    QCOMPARE(in.readFloat("organs", "resiliencek", -1), balance.resilienceK);
    QVERIFY(in.readString("doshasW", "perc2", nullptr, false));
    QCOMPARE(in.readFloat("organs", "Value0", -1), organs[0].value);
}

void TestScanCalc::chakra_data()
{
    QTest::addColumn<double>("leftNorm");
    QTest::addColumn<double>("rightNorm");
    QTest::addColumn<double>("asymmetry");
    QTest::addColumn<double>("align");
    QTest::newRow("equal") << 1.0 << 1.0 << 0.0 << 100.0;
    QTest::newRow("right more by 1.5") << 0.5 << 2.0 << 1.5 << 50.0;
    // The raw difference, 1 - 6 = -5, is held at -2. Alignment then uses the limited figure: 100 -
    // 2 / 3 * 100, about 33.3. The row above follows the same rule with 1.5 / 3, giving 50.
    QTest::newRow("right less by 5") << 6.0 << 1.0 << -2.0 << 100 - 200.0 / 3;
}

void TestScanCalc::chakra()
{
    QFETCH(double, leftNorm);
    QFETCH(double, rightNorm);
    Fingers fingers;
    fingers.records[5]->SectorTop.NormArea = leftNorm;
    fingers.records[0]->SectorTop.NormArea = rightNorm;
    // The energies differ from the areas so the two can't be mixed up: value is the mean of 3 and
    // 6, while asymmetry and alignment come from NormArea.
    fingers.records[5]->SectorTop.EnergyI = 3;
    fingers.records[0]->SectorTop.EnergyI = 6;
    double value = 0, asymmetry = 0, align = 0;
    processChakra(fingers.data(), 5, 0, true, value, asymmetry, align);
    QCOMPARE(value, 4.5);
    QTEST(asymmetry, "asymmetry");
    QTEST(align, "align");
}

void TestScanCalc::chakraFile()
{
    Fingers fingers;
    for (int f = 0; f < 10; ++f) {
        // Top sectors hold 0 to 9 and bottom sectors 10 to 19, so each expected mean shows which
        // fingers and which sector were used. For example, 18 and 13 are the bottom sectors of
        // fingers 8 and 3.
        fingers.records[f]->SectorTop.EnergyI = f;
        fingers.records[f]->SectorBottom.EnergyI = 10 + f;
    }
    std::array<ChakraData, 7> chakras {};
    const QString path = m_dir.filePath("chakras.ini");
    makeChakra(fingers.data(), path, chakras);
    QCOMPARE(chakras[4].value, (15 + 10) / 2.0); // thumbs, bottom
    QCOMPARE(chakras[5].value, (5 + 0) / 2.0); // thumbs, top
    QCOMPARE(chakras[1].value, (18 + 13) / 2.0); // ring fingers, bottom
    QCOMPARE(chakras[6].value, (8 + 3) / 2.0);
    const QList<QByteArray> lines = fileText(path).split('\n');
    // Seven chakras with three keys each make 21 lines. Keys are grouped by chakra, so Align6 is
    // the last one, at line index 21.
    QCOMPARE(lines.size(), 23); // header, 21 keys, empty tail
    QCOMPARE(lines[0], QByteArray("[common]"));
    QVERIFY(lines[1].startsWith("Value0="));
    QVERIFY(lines[2].startsWith("Asymmetry0="));
    QVERIFY(lines[3].startsWith("Align0="));
    QVERIFY(lines[21].startsWith("Align6="));
}

void TestScanCalc::diagramFile()
{
    Fingers fingers;
    TCalibrationData calibration;
    const QString path = m_dir.filePath("diagram.ini");
    makeDiagram(fingers.data(), calibration, path);
    QCOMPARE(sectionOrder(path), QStringList({ "right", "left", "common" }));
    CFastINI in(path, true);
    in.parse();
    QCOMPARE(in.readInteger("right", "count", 0), 25);
    QCOMPARE(in.readInteger("left", "count", 0), 25);
    QVERIFY(in.readString("right", "Name24", nullptr, false));
    QVERIFY(!in.readString("right", "Name25", nullptr, false));
    // Zone 15 of the right side: R2's fourth sector, with a female name of its own.
    QCOMPARE(QByteArray(in.readString("right", "Name15", "", true)), QByteArray("Sacrum, Prostate"));
    QCOMPARE(QByteArray(in.readString("right", "NameW15", "", true)), QByteArray("Sacrum"));
    // Zone 15 has a NameW key and zone 0 has none, so a reader must be ready to fall back to the
    // plain name.
    QVERIFY(!in.readString("right", "NameW0", nullptr, false));
    // Zone 11: R3's fifth sector and R5's fourth, averaged.
    QCOMPARE(QByteArray(in.readString("right", "Name11", "", true)), QByteArray("Right kidney"));
    // A zone averaged from two sectors still records one finger and one sector, here the pair R3
    // and its fifth sector, both counted from zero.
    QCOMPARE(in.readInteger("right", "Finger11", -1), 2);
    QCOMPARE(in.readInteger("right", "Sector11", -1), 4);
    const double expected
        = (fingers.records[2]->sectors[4].EnergyI + fingers.records[4]->sectors[3].EnergyI) / 2;
    QVERIFY(qAbs(in.readFloat("right", "ValueI11", 0) - expected) < 1e-12);
    QVERIFY(qAbs(in.readFloat("right", "Value11", 0) - expected / 2) < 1e-12);
    QCOMPARE(in.readFloat("common", "hs", -1), calcHSParam(fingers.data(), calibration));

    // This changes the shared record in place, so it has to stay after the checks that use its
    // sectors. The missing sector must raise an exception, not yield a partial average.
    fingers.records[4]->sectors.setFinger(12); // no sectors left for R5
    QVERIFY_EXCEPTION_THROWN(makeDiagram(fingers.data(), calibration, path), std::out_of_range);
}

void TestScanCalc::energyReserve_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<double>("energy"); // every sector
    QTest::addColumn<double>("energyI");
    QTest::addColumn<double>("expected");
    QTest::newRow("type 1") << 1 << 0.8 << 0.6 << 50.0;
    QTest::newRow("type 0") << 0 << 0.8 << 0.6 << 50.0;
    // The same energies as in the rows above give 47.5 instead of 50 for this type, a factor of
    // 0.95. The next two rows check that results are held between 0 and 100.
    QTest::newRow("type 3") << 3 << 0.8 << 0.6 << 47.5;
    QTest::newRow("above 100") << 1 << 3.0 << 0.6 << 100.0;
    QTest::newRow("negative") << 2 << -3.0 << 0.6 << 0.0;
}

void TestScanCalc::energyReserve()
{
    QFETCH(int, device);
    QFETCH(double, energy);
    QFETCH(double, energyI);
    Fingers fingers;
    for (auto &r : fingers.records)
        for (Sector &s : r->sectors) {
            s.Energy = energy;
            s.EnergyI = energyI;
        }
    QFETCH(double, expected);
    const double expectedValue = expected;
    TCalibrationData calibration;
    calibration.DeviceType.setType(device);
    QVERIFY(qAbs(calcHSParam(fingers.data(), calibration) - expectedValue) < 1e-9);
}

void TestScanCalc::scores()
{
    NOrgan o;
    o.value = 5;
    o.disbalance = 0;
    std::vector<NOrgan> organs { o };
    QCOMPARE(calcOrgansSphere(organs, { 0 }), 100.0);
    organs[0].disbalance = 30;
    // The score is 100 minus the disbalance, divided by a factor that grows with it: 1 at 10, 1.1
    // at 30 and 1.2 at 50. Here that is 70 / 1.1, about 63.6.
    QCOMPARE(calcBp(organs, 0), 70 / 1.1);
    // The energy and balance parts are joined as a root of squares divided by the root of 2, so
    // two perfect parts give 100. With 100 and 63.6 the result is about 83.8.
    QVERIFY(qAbs(calcOrgansSphere(organs, { 0 })
                 - std::sqrt(100.0 * 100 + (70 / 1.1) * (70 / 1.1)) / std::sqrt(2.0))
            < 1e-9);
    QCOMPARE(calcEp(organs, 0), 100.0);
    // The score functions treat an organ number past the end as a score of zero. They don't throw,
    // unlike calcOrgans and calcSystems.
    QCOMPARE(calcEp(organs, 7), 0.0);
    QCOMPARE(calcBp(organs, 7), 0.0);
    // Takes the mean of the two lowest entries, 40 and 60, wherever they stand in the list. A
    // single entry is returned as it is.
    QCOMPARE(lowPairMean({ 90, 40, 70, 60 }), 50.0);
    QCOMPARE(lowPairMean({ 33 }), 33.0);
    QCOMPARE(energyScore(0), 0.0);
    QCOMPARE(energyScore(10), 0.0);
    // The score peaks at an energy of 5, which calcEp above rates 100, and falls on both sides:
    // 2.5 gives 50, and both 0 and 10 give 0.
    QCOMPARE(energyScore(2.5), 50.0);
    QCOMPARE(balanceScore(50), 50 / 1.2);
    QCOMPARE(balanceScore(10), 90.0);
    QCOMPARE(noiseScore(39), 100.0);
    QCOMPARE(noiseScore(60), 60.0);
    QCOMPARE(noiseScore(100), 0.0);
    organs[0].leftValue = kMissingSide;
    organs[0].rightValue = 3;
    QCOMPARE(calcOrgansEnergy(organs, { 0, 4 }, true), 0.0);
    // Organ 4 doesn't exist and is skipped, so the mean is 3 / 1 and not 3 / 2. The last argument
    // picks the side: true reads the left, which is missing here and gives 0.
    QCOMPARE(calcOrgansEnergy(organs, { 0, 4 }, false), 3.0);
}

void TestScanCalc::lifestyleEmptyTable()
{
    Fingers fingers;
    for (int f : { 2, 3, 7, 8 })
        fingers.records[f]->InnerNoiseAreaPercent = 50; // noise score 80
    const std::array<ChakraData, 7> chakras {};
    TCalibrationData calibration;
    const LifeStyleValues v = calcLifeStyle(fingers.data(), chakras, {}, BalanceParams(), calibration, false);
    QCOMPARE(v.physical, 0.0);
    QCOMPARE(v.nutrition, 0.0);
    QCOMPARE(v.sleeping, 0.0);
    QCOMPARE(v.hormonal, 0.0);
    // The environment index also uses finger noise, so it isn't zero without organs. One part is
    // 80 and the other 0, which gives about 56.6.
    QCOMPARE(v.environment, std::sqrt(80.0 * 80) / std::sqrt(2.0));
}

void TestScanCalc::lifestyleSexes()
{
    Fingers fingers;
    std::vector<NOrgan> organs;
    std::vector<NSystem> s, m, d, v, t;
    createOrgansAndSystems(organs, s, m, d, v, t, false);
    BalanceParams balance;
    calcOrgans(fingers.data(), organs, balance);
    // Must come after calcOrgans, which would overwrite it. A value of 9 is far from the ideal 5
    // and so scores low.
    organs[42].value = 9; // "Prostate", only in the male table: lowers the male hormonal index
    std::array<ChakraData, 7> chakras {};
    TCalibrationData calibration;
    const LifeStyleValues male = calcLifeStyle(fingers.data(), chakras, organs, balance, calibration, false);
    // The same male table is passed again, so the flag alone makes the difference: with true, the
    // hormonal index isn't pulled down by row 42.
    const LifeStyleValues female = calcLifeStyle(fingers.data(), chakras, organs, balance, calibration, true);
    QCOMPARE(male.physical, female.physical);
    QCOMPARE(male.psychology, female.psychology);
    QVERIFY(male.hormonal < female.hormonal);

    const QString path = m_dir.filePath("lifestyle.ini");
    makeLifeStyle(fingers.data(), chakras, organs, organs, balance, balance, calibration, path);
    const QList<QByteArray> lines = fileText(path).split('\n');
    // One header, six keys for each sex and the empty text after the last line break.
    QCOMPARE(lines.size(), 14);
    QVERIFY(lines[1].startsWith("physical="));
    QVERIFY(lines[6].startsWith("psychology="));
    QVERIFY(lines[7].startsWith("physicalW="));
    QVERIFY(lines[12].startsWith("psychologyW="));
}

void TestScanCalc::enneagram()
{
    std::array<ChakraData, 7> chakras {};
    // Each score is the capped value divided by 8 and multiplied by the third field: 8 / 8 * 100 =
    // 100 here, and 4 / 8 * 50 = 25 for chakra 2. Each of these two chakras feeds two of the nine
    // keys.
    chakras[0] = { 10, 0, 100 }; // capped at 8 before scaling
    chakras[2] = { 4, 0, 50 };
    const QString path = m_dir.filePath("enneagram.ini");
    makeEnneagram(chakras, path);
    // Comparing the whole file fixes key spelling, key order and the 15 decimals at once, so a
    // change to any of them breaks this test.
    QCOMPARE(fileText(path),
             QByteArray("[common]\nreformer=100.000000000000000\nhelper=0.000000000000000\n"
                        "archiever=25.000000000000000\nindividualist=0.000000000000000\n"
                        "investigator=0.000000000000000\nloyalist=100.000000000000000\n"
                        "enthusiast=0.000000000000000\nchalennger=25.000000000000000\n"
                        "peacemaker=0.000000000000000\n"));
}

void TestScanCalc::summaryEnergy_data()
{
    QTest::addColumn<bool>("allFingers");
    QTest::addColumn<int>("device");
    QTest::addColumn<double>("firstEnergy"); // finger R1 (or L)
    QTest::addColumn<double>("fingerEnergy"); // every other finger
    QTest::addColumn<double>("expected");
    QTest::newRow("two fingers 4 and 6") << false << 1 << 4.0 << 6.0 << 50.0;
    // The mean times ten is 49.9, and for device type 6 a result below 50 is raised by 7. In the
    // next row 67.5 is above 67 and is lowered by 8 to 59.5.
    QTest::newRow("tobbin below 50") << true << 6 << 4.99 << 4.99 << 56.9;
    QTest::newRow("tobbin above 67") << true << 6 << 6.75 << 6.75 << 59.5;
    QTest::newRow("tobbin exactly 50") << true << 6 << 5.0 << 5.0 << 50.0;
    // One finger at 4 and nine at 7 have a mean of 6.7, so the result is 67. Both limits are
    // strict: exactly 50 and exactly 67 stay as they are.
    QTest::newRow("tobbin exactly 67") << true << 6 << 4.0 << 7.0 << 67.0;
    QTest::newRow("other device") << true << 3 << 4.0 << 4.0 << 40.0;
}

void TestScanCalc::summaryEnergy()
{
    QFETCH(bool, allFingers);
    QFETCH(int, device);
    QFETCH(double, firstEnergy);
    QFETCH(double, fingerEnergy);
    QFETCH(double, expected);
    const double expectedValue = expected;
    QTemporaryDir dir;
    // The trailing slash is needed because file names are joined to this string directly.
    const QString base = dir.path() + "/";
    TCalibrationData calibration;
    calibration.DeviceType.setType(device);
    QVERIFY(saveToConfig(calibration, base + "cal.ini"));
    const QStringList names = allFingers
        ? QStringList({ "R1", "R2", "R3", "R4", "R5", "L1", "L2", "L3", "L4", "L5" })
        : QStringList({ "L", "R" });
    for (int i = 0; i < names.size(); ++i) {
        CalcParams r(i);
        r.Energy = i == 0 ? firstEnergy : fingerEnergy;
        QVERIFY(saveToConfigFile(r, base + names[i] + ".ini"));
    }
    // An organ file in the folder is ignored by a two-finger scan.
    QFile organs(base + "organs.ini");
    QVERIFY(organs.open(QIODevice::WriteOnly));
    organs.write("[organs]\nresiliencek=1\n");
    organs.close();
    QVERIFY(paramCalc(base, base + "out.ini", allFingers, base + "cal.ini"));
    CFastINI out(base + "out.ini", true);
    out.parse();
    QVERIFY(qAbs(out.readFloat("common", "Energy", -1) - expectedValue) < 1e-9);
    // Resilience is written for a ten-finger scan and left out for two fingers, even though the
    // organ file is there in both cases.
    QCOMPARE(out.readString("common", "Resilience", nullptr, false) != nullptr, allFingers);

    // One missing finger file must make the whole calculation fail. The second run uses a new
    // output name, because out.ini from the first run would hide whether anything was written.
    QVERIFY(QFile::remove(base + names.last() + ".ini"));
    QVERIFY(!paramCalc(base, base + "out2.ini", allFingers, base + "cal.ini"));
    QVERIFY(!QFile::exists(base + "out2.ini"));
}

void TestScanCalc::summaryResilience_data()
{
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("resilience");
    QTest::addColumn<double>("resilienceW");
    QTest::addColumn<bool>("diagram");
    QTest::newRow("k 5") << 5.0 << 26.0 / 55 * 100 << 26.0 / 55 * 100 << true;
    // The lower limits differ: a negative result becomes 5 in Resilience but 0 in ResilienceW. The
    // upper limit of 100 is the same for both, as the next row shows.
    QTest::newRow("k 40 negative") << 40.0 << 5.0 << 0.0 << false;
    QTest::newRow("k -100 above 100") << -100.0 << 100.0 << 100.0 << true;
}

void TestScanCalc::summaryResilience()
{
    QFETCH(double, k);
    QFETCH(bool, diagram);
    QFETCH(double, resilience);
    QFETCH(double, resilienceW);
    const double resilienceValue = resilience, resilienceWValue = resilienceW;
    QTemporaryDir dir;
    const QString base = dir.path() + "/";
    TCalibrationData calibration;
    calibration.DeviceType.setType(2); // stress = mean of the fingers' Stress
    QVERIFY(saveToConfig(calibration, base + "cal.ini"));
    for (int j = 0; j < 10; ++j) {
        CalcParams r(j);
        r.Energy = 5;
        r.Stress = 3;
        QVERIFY(saveToConfigFile(r, base + FingerNames[j] + ".ini"));
    }
    {
        CFastINI organs(base + "organs.ini", false);
        // Both sections get identical numbers, so any difference between a plain key and its W
        // twin comes from the calculation and not from the input. The right-side keys are left out
        // on purpose of the check for 0 below.
        for (const char *section : { "organs", "organsW" }) {
            organs.beginSection(section);
            organs.write("leftbalanceenergydomination", 1.5);
            organs.write("leftdisbalanceorganscount", 3);
            organs.write("resiliencek", k);
        }
    }
    if (diagram) {
        CFastINI d(base + "diagram.ini", false);
        d.beginSection("common");
        d.write("hs", 42.5);
    }
    QVERIFY(paramCalc(base, base + "params.ini", true, base + "cal.ini"));
    CFastINI out(base + "params.ini", true);
    out.parse();
    QCOMPARE(out.readFloat("common", "Stress", -1), 3.0);
    QCOMPARE(out.readFloat("common", "Energy", -1), 50.0);
    QVERIFY(qAbs(out.readFloat("common", "Resilience", -1) - resilienceValue) < 1e-9);
    QVERIFY(qAbs(out.readFloat("common", "ResilienceW", -1) - resilienceWValue) < 1e-9);
    QCOMPARE(out.readInteger("common", "LeftDisbalanceOrgansCountW", -1), 3);
    QCOMPARE(out.readInteger("common", "RightDisbalanceOrgansCount", -1), 0);
    // Without diagram.ini the key isn't written, and reading it returns the default of -1.
    QCOMPARE(out.readFloat("common", "EnergyReserve", -1), diagram ? 42.5 : -1.0);
    QStringList keys;
    // Collects key names in file order, cutting at the first equals sign. Section headers and the
    // empty tail contain none and drop out.
    for (const QByteArray &line : fileText(base + "params.ini").split('\n'))
        if (line.contains('='))
            keys << QString::fromLatin1(line.left(line.indexOf('=')));
    QStringList expected { "Stress",
                           "Energy",
                           "LeftBalanceEnergyDomination",
                           "LeftBalanceEnergyDominationW",
                           "RightBalanceEnergyDomination",
                           "RightBalanceEnergyDominationW",
                           "LeftDisbalanceOrgansCount",
                           "LeftDisbalanceOrgansCountW",
                           "RightDisbalanceOrgansCount",
                           "RightDisbalanceOrgansCountW",
                           "Resilience",
                           "ResilienceW" };
    // The energy reserve is optional and comes last, so its absence doesn't move the other keys.
    if (diagram)
        expected << "EnergyReserve";
    QCOMPARE(keys, expected);
}

QTEST_GUILESS_MAIN(TestScanCalc)
#include "tst_scancalc.moc"
