/*
 * Tests that fill DataFile scans by hand or from small .kvx files, turn them into DataTable grids
 * and check single cells by row and column. Most expected positions follow one pattern: an
 * optional title row, a header row, label columns, then one value column per scan in the order of
 * the list passed in. The later tests run the exports on top of these tables, writing through the
 * BaseOutFile interface either into an in-memory grid or into real xlsx and csv files that a
 * Python process reads back. Inserting a row or column in a table therefore moves the numbers in
 * several tests at once.
 */
#include "analysisparams.h"
#include "auraparams.h"
#include "chakraparams.h"
#include "csvfile.h"
#include "datafile.h"
#include "datatable.h"
#include "enneagramparams.h"
#include "excelfile.h"
#include "fingerparam.h"
#include "fingerparams.h"
#include "fingersector.h"
#include "lifestyleparams.h"
#include "organsparams.h"
#include "scantreefixture.h"
#include "utils.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

namespace {

// Organ results of a man or a woman: the woman has no "Prostate" and one vertebra less.
void fillOrgans(DataFile &file, bool woman, double base)
{
    // Each value is an offset from base, so one organ has matching numbers in two scans: with
    // bases 0 and 1000, Heart has 5 and 6 in the first and 1005 and 1006 in the second. A cell in
    // the wrong column or row then shows in its value.
    OrgansParams *organs = file.organsParams();
    QVector<Organ *> organList;
    QVector<System *> systems;
    if (woman) {
        organList = { new Organ("Kidney", base + 1, base + 2), new Organ("Uterus", base + 3, base + 4),
                      new Organ("Heart", base + 5, base + 6) };
        // The last argument lists positions in organList, not names. Heart is position 2 here but
        // 3 for the man, so the same system refers to it by different indexes.
        systems = { new System("Urogenital system", base + 10, base + 11, { 0, 1 }),
                    new System("Cardiovascular system", base + 20, base + 21, { 2, 7 }) };
    } else {
        organList = { new Organ("Kidney", base + 1, base + 2), new Organ("Prostate", base + 3, base + 4),
                      new Organ("Bladder", base + 7, base + 8), new Organ("Heart", base + 5, base + 6) };
        systems = { new System("Urogenital system", base + 10, base + 11, { 0, 1, 2 }),
                    new System("Cardiovascular system", base + 20, base + 21, { 3 }) };
    }
    organs->setOrgans(organList);
    organs->setSystems(systems);
    // Names and values run on separate tracks: S1 is the fourth name for a man and the third for a
    // woman, giving base + 103 and base + 102. Aligning two scans by index instead of by name
    // would put her S1 beside his L4.
    QVector<System *> vertebras;
    const QStringList names
        = woman ? QStringList { "C1", "L3", "S1" } : QStringList { "C1", "L3", "L4", "S1" };
    for (int k = 0; k < names.size(); ++k)
        vertebras.append(new System(names[k], base + 100 + k, base + 200 + k));
    organs->setVertebras(vertebras);
    // With base 0 the four first values are 1, 2, 3, 4 and the second ones 50 to 53. The yin and
    // yang percentages checked in doshasTeethYinYang come from these four numbers, so changing
    // them changes that test.
    QVector<System *> meridians;
    for (int k = 0; k < 4; ++k)
        meridians.append(new System(QStringLiteral("M%1").arg(k), base + k + 1, base + 50 + k));
    organs->setMeridians(meridians);
    organs->setDoshas({ new Dosha("Vata", base + 1, 0.5), new Dosha("Pitta", base + 2, 0.25),
                        new Dosha("Kapha", base + 3, -0.5) });
    organs->setTeeths({ new Tooth(18, "Canine", base + 1), new Tooth(11, "Incisor", base + 2) });
}

// Returns the first interpreter that can import openpyxl, or an empty string when none can; the
// caller then skips its test. Trying the import itself covers both a missing interpreter and a
// missing module.
QString python()
{
    for (const QString &candidate : { QStringLiteral("/usr/bin/python3"), QStringLiteral("python3") }) {
        QProcess process;
        process.start(candidate, { QStringLiteral("-c"), QStringLiteral("import openpyxl") });
        // A program that can't be started, or takes longer than 30 seconds, makes waitForFinished
        // return false. The exit status is checked before the exit code because the code means
        // nothing after a crash, and a failed import ends Python with a non-zero code.
        if (process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0)
            return candidate;
    }
    return QString();
}

} // namespace

// Qt Test calls the private slots in the order of their declaration. A slot with the suffix _data
// isn't a test itself: it supplies the rows with which the slot of the same name is run, once per
// row.
class TestScanTables : public QObject
{
    Q_OBJECT

private slots:
    void paramsTable();
    void paramsDashes_data();
    void paramsDashes();
    void lifestyleAndEnneagram();
    void chakras();
    void doshasTeethYinYang();
    void vertebraeSingleAndAligned();
    void repeatedNamesKeepTheirRows();
    void organsSingleScan();
    void organsAlignedByName();
    void fingersTable();
    void fingersAlignedBySex_data();
    void fingersAlignedBySex();
    void fingersImagesMode();
    void fingersOneFingerRowByRow();
    void fingersMixedKinds_data();
    void fingersMixedKinds();
    void fingerStatValues();
    void exportFullScanLayout();
    void exportFilesReadBack();
    void stressExports();

private:
    // One directory for the whole run, removed with the test object. The tests that write here
    // share it, so each uses file names of its own.
    QTemporaryDir m_dir;
};

// Checks that the sections of the parameter table keep fixed rows: with no analysis values loaded,
// rows 0 to 11 stay unwritten and the energy field section still starts at row 12. Only sections
// marked with setLoaded(true) are filled in this test.
void TestScanTables::paramsTable()
{
    DataFile scan;
    scan.auraParams()->setSides({ 100, 1.5 }, { 200, 2.5 }, { 300, 3.5 });
    scan.auraParams()->setLoaded(true);
    DataTable table;
    DataFile::createParamsTable({ &scan }, table, false);
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < table.columnCount(); ++c)
            QVERIFY(!table.at(r, c).isValid());
    QCOMPARE(table.at(12, 0).toString(), QStringLiteral("Energy field"));
    QCOMPARE(table.at(14, 1).toInt(), 100);
    // toInt() would also accept a double or a numeric string, so the stored type is compared
    // separately: the area has to reach the table as an integer.
    QCOMPARE(table.at(14, 1).userType(), int(QMetaType::Int));
    QCOMPARE(table.at(15, 1).toDouble(), 1.5);
    QCOMPARE(table.at(23, 1).toDouble(), 3.5);

    // The finger section shows means over the fingers. EC is (2 + 4) / 2 = 3, and the outer form
    // coefficient, set on one finger only, is expected as (4 + 0) / 2 = 2, so the finger without a
    // value still counts in the divisor.
    auto *finger = new FingerParam;
    finger->setCoeffEntropy(2.0);
    finger->setOuterFormCoeff(4.0);
    auto *finger2 = new FingerParam;
    finger2->setCoeffEntropy(4.0);
    scan.fingerParams()->setFingers({ finger, finger2 });
    scan.fingerParams()->setLoaded(true);
    DataTable titled;
    DataFile::createParamsTable({ &scan }, titled, true);
    QCOMPARE(titled.at(0, 0).toString(), QStringLiteral("Parameters"));
    QCOMPARE(titled.at(10, 0).toString(), QStringLiteral("EC"));
    QCOMPARE(titled.at(10, 1).toDouble(), 3.0);
    QCOMPARE(titled.at(11, 1).toDouble(), 2.0);
}

// The two rows sit on either side of the dash rule: exactly 4 for left balance and exactly 0 for
// resilience become a dash, while values 0.0001 away stay numbers. A coarser tolerance in the
// comparison would break the second row.
void TestScanTables::paramsDashes_data()
{
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("resilience");
    QTest::addColumn<bool>("leftDash");
    QTest::addColumn<bool>("resilienceDash");
    QTest::newRow("exactly 4 and 0") << 4.0 << 0.0 << true << true;
    QTest::newRow("near values") << 3.9999 << 0.0001 << false << false;
}

void TestScanTables::paramsDashes()
{
    QFETCH(double, left);
    QFETCH(double, resilience);
    QFETCH(bool, leftDash);
    QFETCH(bool, resilienceDash);
    DataFile scan;
    AnalysisParams::Values values;
    values.leftBalanceEnergyDomination = left;
    values.resilience = resilience;
    values.stress = 1.25;
    scan.analysisParams()->setValues(values);
    scan.analysisParams()->setLoaded(true);
    DataTable table;
    DataFile::createParamsTable({ &scan }, table, false);
    QCOMPARE(table.at(0, 0).toString(), QStringLiteral("Stress"));
    QCOMPARE(table.at(0, 1).toDouble(), 1.25);
    QCOMPARE(table.at(2, 1).userType() == QMetaType::QString, leftDash);
    QCOMPARE(table.at(4, 1).userType() == QMetaType::QString, resilienceDash);
    if (leftDash)
        QCOMPARE(table.at(2, 1).toString(), QStringLiteral("-"));
}

// Each scan sets one lifestyle value and one enneagram value, on different rows, so a swapped
// column or a shifted row can't pass. No setLoaded call is made for either group, unlike in the
// parameter tests.
void TestScanTables::lifestyleAndEnneagram()
{
    DataFile a;
    DataFile b;
    a.lifestyleParams()->setNutrition(71);
    b.lifestyleParams()->setHormonal(85);
    a.enneagramParams()->setPeacemaker(33);
    b.enneagramParams()->setLoyalist(99);
    DataTable life;
    DataFile::createLifestyleTable({ &a, &b }, life, true);
    QCOMPARE(life.at(0, 0).toString(), QStringLiteral("Lifestyle"));
    QCOMPARE(life.at(1, 1).toString(), QStringLiteral("%"));
    // With the title on row 0 and the header on row 1, the values start at row 2; nutrition is the
    // second of them. Scan a fills column 1 and scan b column 2.
    QCOMPARE(life.at(3, 0).toString(), QStringLiteral("Nutrition"));
    QCOMPARE(life.at(3, 1).toDouble(), 71.0);
    QCOMPARE(life.at(7, 2).toDouble(), 85.0);
    DataTable ennea;
    DataFile::createEnneagramTable({ &a, &b }, ennea, false);
    // Without a title the table ends at row 7, and the types run in descending order there:
    // Enthusiast on row 6 comes before Peacemaker on row 7.
    QCOMPARE(ennea.rowCount(), 8);
    QCOMPARE(ennea.at(7, 0).toString(), QStringLiteral("Peacemaker"));
    QCOMPARE(ennea.at(7, 1).toDouble(), 33.0);
    QCOMPARE(ennea.at(6, 0).toString(), QStringLiteral("Enthusiast"));
}

// Puts a scan without chakra data in front of one with data, so the loaded values must land in
// column 2. Skipping the first scan instead of leaving its column empty would move them to column
// 1 under the wrong scan.
void TestScanTables::chakras()
{
    DataFile notLoaded;
    DataFile loaded;
    QVector<ChakraParams::Values> entries(7);
    // Only the first and last of the seven entries are set, which pins both ends of each block.
    // Blocks are nine rows apart: headers on rows 1, 10 and 19, with seven chakras and an empty
    // row after each, and the alignment on row 28.
    entries[0] = { 10, -5, 30 };
    entries[6] = { 70, 2, 40 };
    loaded.chakraParams()->setChakras(entries, 12.5);
    loaded.chakraParams()->setLoaded(true);
    DataTable table;
    DataFile::createChakraTable({ &notLoaded, &loaded }, table, true, QStringLiteral("Chakras"), false);
    QCOMPARE(table.at(0, 0).toString(), QStringLiteral("Chakras"));
    QCOMPARE(table.at(1, 1).toString(), QStringLiteral("Energy"));
    QCOMPARE(table.at(2, 0).toString(), QStringLiteral("Muladhara"));
    QCOMPARE(table.at(2, 2).toDouble(), 10.0);
    // The third value of an entry is written with a sign: 30 is expected as -30 for the first
    // chakra, whose second value is -5, and 40 stays 40 for the last, whose second value is 2. The
    // second value itself follows in the third block, unchanged.
    QCOMPARE(table.at(11, 2).toDouble(), -30.0);
    QCOMPARE(table.at(17, 2).toDouble(), 40.0);
    QCOMPARE(table.at(20, 2).toDouble(), -5.0);
    QCOMPARE(table.at(28, 0).toString(), QStringLiteral("Alignment"));
    QCOMPARE(table.at(28, 2).toDouble(), 12.5);
    // Column 1 belongs to the scan without data, so it may hold nothing but the three block
    // headings, which are written at the first value column.
    for (int r = 0; r < table.rowCount(); ++r)
        QVERIFY(!table.at(r, 1).isValid() || r == 1 || r == 10 || r == 19);
    // The last argument swaps the chakra names for numbered nervous system centers. With no title
    // the header is row 0 and the first center row 1.
    DataTable centres;
    DataFile::createChakraTable({ &loaded }, centres, false, QString(), true);
    QCOMPARE(centres.at(1, 0).toString(), QStringLiteral("Nervous system center 1"));
}

// Covers three tables fed from one fillOrgans call. With a title, the doshas take rows 2 to 4 and
// their deviations form a second block headed on row 6, so Kapha's -0.5 is on row 9.
void TestScanTables::doshasTeethYinYang()
{
    DataFile man;
    fillOrgans(man, false, 0);
    DataTable doshas;
    DataFile::createDoshasTable({ &man }, doshas, true);
    QCOMPARE(doshas.at(2, 0).toString(), QStringLiteral("Vata"));
    QCOMPARE(doshas.at(6, 1).toString(), QStringLiteral("Deviation"));
    QCOMPARE(doshas.at(9, 1).toDouble(), -0.5);
    DataTable teeth;
    DataFile::createTeethTable({ &man }, teeth, false);
    // A tooth's label is put together from its number and its name, and the teeth keep the order
    // in which they were set rather than being sorted by number: 18 comes before 11.
    QCOMPARE(teeth.at(1, 0).toString(), QStringLiteral("#18 Canine"));
    QCOMPARE(teeth.at(2, 1).toDouble(), 2.0);

    // A scan with no meridians at all stands beside a normal one, to fix what the percentages
    // become when their sum has nothing to add up.
    DataFile empty;
    DataTable yinYang;
    DataFile::createYinYangTable({ &man, &empty }, yinYang, false);
    QCOMPARE(yinYang.at(1, 0).toString(), QStringLiteral("Yin"));
    // Meridians 1 and 2 make the yin sum, 3 and 4 the yang sum.
    QCOMPARE(yinYang.at(1, 1).toDouble(), 30.0);
    // Shares of the total 1 + 2 + 3 + 4 = 10: yin is (1 + 2) / 10 = 30 % and yang (3 + 4) / 10 =
    // 70 %. For the scan without meridians both rows are expected to read 100, not to stay empty.
    QCOMPARE(yinYang.at(2, 1).toDouble(), 70.0);
    QCOMPARE(yinYang.at(1, 2).toDouble(), 100.0);
    QCOMPARE(yinYang.at(2, 2).toDouble(), 100.0);
    // After the two sums the meridians follow one per row, M0 on row 3 to M3 on row 6. The balance
    // block has its header on row 8, so M0's balance of 50 is on row 9.
    QCOMPARE(yinYang.at(3, 0).toString(), QStringLiteral("M0"));
    QCOMPARE(yinYang.at(8, 0).toString(), QStringLiteral("Name"));
    QCOMPARE(yinYang.at(8, 1).toString(), QStringLiteral("Balance"));
    QCOMPARE(yinYang.at(9, 1).toDouble(), 50.0);
}

// The layout depends on the number of scans. A single scan shows both of its values side by side
// in columns 1 and 2; with two scans each column belongs to a scan, and the balance moves to a
// second block below.
void TestScanTables::vertebraeSingleAndAligned()
{
    DataFile man;
    DataFile woman;
    fillOrgans(man, false, 0);
    fillOrgans(woman, true, 1000);
    DataTable single;
    DataFile::createVertebraeTable({ &man }, single, false);
    QCOMPARE(single.at(0, 2).toString(), QStringLiteral("Balance"));
    QCOMPARE(single.at(4, 0).toString(), QStringLiteral("S1"));
    QCOMPARE(single.at(4, 2).toDouble(), 203.0);

    DataTable both;
    DataFile::createVertebraeTable({ &man, &woman }, both, false);
    // Rows: header, C1, L3, L4, S1, empty, header, C1, L3, L4, S1.
    QCOMPARE(both.at(4, 0).toString(), QStringLiteral("S1"));
    // His S1 is 100 + 3 and hers 1000 + 100 + 2, on one row although their indexes differ. L4 on
    // row 3 exists for him only, so her cell there is left unwritten instead of holding a zero.
    QCOMPARE(both.at(4, 1).toDouble(), 103.0);
    QCOMPARE(both.at(4, 2).toDouble(), 1102.0);
    QVERIFY(!both.at(3, 2).isValid());
    QCOMPARE(both.at(6, 1).toString(), QStringLiteral("Balance"));
    QCOMPARE(both.at(10, 0).toString(), QStringLiteral("S1"));
    QCOMPARE(both.at(10, 2).toDouble(), 1202.0);
    // Reading a cell outside the table yields an invalid QVariant. Checks for unwritten cells
    // elsewhere in these tests rely on this, as they may look past the last row or column.
    QVERIFY(!DataTable().at(0, 0).isValid());
    // Without scans not even the requested title is written.
    DataTable none;
    DataFile::createVertebraeTable({}, none, true);
    QCOMPARE(none.rowCount(), 0);
}

void TestScanTables::repeatedNamesKeepTheirRows()
{
    // A name one scan carries twice gets two rows; the other scan's single value takes the first.
    DataFile a;
    DataFile b;
    // The duplicates differ in value, so the order of the rows can be checked: 1 before 2 in the
    // first block and 11 before 12 in the second. Collecting the names in a plain set would lose
    // one of them.
    a.organsParams()->setVertebras({ new System("C1", 1, 11), new System("C1", 2, 12) });
    b.organsParams()->setVertebras({ new System("C1", 3, 13) });
    a.organsParams()->setTeeths({ new Tooth(18, "Canine", 1), new Tooth(18, "Canine", 2) });
    b.organsParams()->setTeeths({ new Tooth(18, "Canine", 3) });
    DataTable vertebrae;
    DataFile::createVertebraeTable({ &a, &b }, vertebrae, false);
    // Rows: header, C1, C1, empty, header, C1, C1.
    QCOMPARE(vertebrae.at(1, 0).toString(), QStringLiteral("C1"));
    QCOMPARE(vertebrae.at(2, 0).toString(), QStringLiteral("C1"));
    QCOMPARE(vertebrae.at(1, 1).toDouble(), 1.0);
    QCOMPARE(vertebrae.at(2, 1).toDouble(), 2.0);
    QCOMPARE(vertebrae.at(1, 2).toDouble(), 3.0);
    QVERIFY(!vertebrae.at(2, 2).isValid());
    QCOMPARE(vertebrae.at(4, 1).toString(), QStringLiteral("Balance"));
    QCOMPARE(vertebrae.at(6, 1).toDouble(), 12.0);
    QCOMPARE(vertebrae.at(5, 2).toDouble(), 13.0);
    // Teeth follow the same rule, with number and name together as the label; here both parts
    // repeat.
    DataTable teeth;
    DataFile::createTeethTable({ &a, &b }, teeth, false);
    QCOMPARE(teeth.at(1, 1).toDouble(), 1.0);
    QCOMPARE(teeth.at(2, 1).toDouble(), 2.0);
    QCOMPARE(teeth.at(2, 0).toString(), QStringLiteral("#18 Canine"));
    QCOMPARE(teeth.at(1, 2).toDouble(), 3.0);
    QVERIFY(!teeth.at(2, 2).isValid());
}

// The eight rows are the title, the header, the urogenital system with its three organs, and the
// cardiovascular system with its one. A system's own values share the row with its name, and its
// organs follow below in the order of its index list.
void TestScanTables::organsSingleScan()
{
    DataFile man;
    fillOrgans(man, false, 0);
    DataTable table;
    DataFile::createOrgansTable({ &man }, table, true);
    QCOMPARE(table.at(0, 0).toString(), QStringLiteral("Organs and systems"));
    QCOMPARE(table.at(1, 3).toString(), QStringLiteral("Balance, %"));
    QCOMPARE(table.at(2, 0).toString(), QStringLiteral("Urogenital system"));
    // The organ column of a system row holds an empty string, not an unwritten cell. The two look
    // alike through toString(), hence the separate check of the type.
    QCOMPARE(table.at(2, 1).userType(), int(QMetaType::QString));
    QVERIFY(table.at(2, 1).toString().isEmpty());
    QCOMPARE(table.at(2, 2).toDouble(), 10.0);
    QCOMPARE(table.at(2, 3).toDouble(), 11.0);
    QCOMPARE(table.at(4, 1).toString(), QStringLiteral("Prostate"));
    QCOMPARE(table.at(4, 3).toDouble(), 4.0);
    QCOMPARE(table.rowCount(), 8);
}

void TestScanTables::organsAlignedByName()
{
    DataFile man;
    DataFile woman;
    fillOrgans(man, false, 0);
    fillOrgans(woman, true, 1000);
    DataTable table;
    DataFile::createOrgansTable({ &man, &woman }, table, false);
    // Every value of the woman sits on the row whose labels carry its own organ name.
    auto rowOf = [&table](const QString &organ, int from) {
        // Searches both label columns, since system names are in column 0 and organ names in
        // column 1. It returns the first match at or after the given row, or -1, so the start row
        // decides which of the two blocks is searched.
        for (int r = from; r < table.rowCount(); ++r)
            if (table.at(r, 1).toString() == organ || table.at(r, 0).toString() == organ)
                return r;
        return -1;
    };
    const int heart = rowOf(QStringLiteral("Heart"), 1);
    QCOMPARE(table.at(heart, 2).toDouble(), 5.0);
    QCOMPARE(table.at(heart, 3).toDouble(), 1005.0);
    // Prostate and Uterus each occur in one scan only. Each gets a row of its own, and the other
    // scan's cell there remains unwritten.
    const int prostate = rowOf(QStringLiteral("Prostate"), 1);
    QCOMPARE(table.at(prostate, 2).toDouble(), 3.0);
    QVERIFY(!table.at(prostate, 3).isValid());
    const int uterus = rowOf(QStringLiteral("Uterus"), 1);
    QVERIFY(!table.at(uterus, 2).isValid());
    QCOMPARE(table.at(uterus, 3).toDouble(), 1003.0);
    // Starting at row 1 passes over the header on row 0, so this finds the header of the balance
    // block. Searching for Heart from there gives the balance values 6 and 1006 instead of 5 and
    // 1005.
    const int header = rowOf(QStringLiteral("System"), 1);
    QVERIFY(header > uterus);
    QCOMPARE(table.at(header, 2).toString(), QStringLiteral("Balance"));
    QVERIFY(table.at(header - 1, 0).isNull());
    const int heartBalance = rowOf(QStringLiteral("Heart"), header);
    QCOMPARE(table.at(heartBalance, 2).toDouble(), 6.0);
    QCOMPARE(table.at(heartBalance, 3).toDouble(), 1006.0);
    // The woman's organ index 7 lies outside her organ list and is skipped.
    QCOMPARE(rowOf(QStringLiteral("Cardiovascular system"), 1) + 1, heart);
}

void TestScanTables::fingersTable()
{
    // Builds a finger with two sectors whose areas continue the finger's own: 100 gives sectors of
    // 101 and 102, and 110 gives 111 and 112. Finger, row and scan can thus be read off a single
    // number.
    auto makeFinger = [](const QString &name, double area) {
        auto *finger = new FingerParam;
        finger->setName(name);
        finger->setArea(int(area));
        for (int k = 0; k < 2; ++k) {
            auto *sector = new FingerSector;
            sector->setProperty("name", QStringLiteral("S%1").arg(k));
            sector->setArea(int(area + k + 1));
            finger->addSector(sector);
        }
        return finger;
    };
    DataFile a;
    DataFile b;
    a.fingerParams()->setFingers({ makeFinger("R1", 100), makeFinger("R2", 200) });
    b.fingerParams()->setFingers({ makeFinger("R1", 110) });
    // An empty sector list selects the whole image and all sectors. R1 takes rows 2 to 4 and R2
    // rows 5 to 7; the finger's name is written on the first of its rows only. Scan b has no R2,
    // yet the rows are kept for scan a.
    DataTable table;
    DataFile::createFingersTable({ &a, &b }, table, true, {}, { QStringLiteral("area") });
    QCOMPARE(table.at(0, 0).toString(), QStringLiteral("Fingers and sectors"));
    QCOMPARE(table.at(1, 0).toString(), QStringLiteral("Finger"));
    QCOMPARE(table.at(1, 2).toString(), QStringLiteral("Area"));
    QCOMPARE(table.at(2, 0).toString(), QStringLiteral("R1"));
    QCOMPARE(table.at(2, 1).toString(), QStringLiteral("Whole image"));
    QCOMPARE(table.at(2, 2).toDouble(), 100.0);
    QCOMPARE(table.at(2, 3).toDouble(), 110.0);
    QCOMPARE(table.at(4, 3).toDouble(), 112.0);
    QCOMPARE(table.at(5, 0).toString(), QStringLiteral("R2"));
    QVERIFY(!table.at(4, 0).isValid());
    // The empty row after the last block is never written, so the table ends on the last value.
    QCOMPARE(table.rowCount(), 8);

    // Sector numbers in this list count from 0 for the first sector, with -1 for the whole image.
    // Asking for sector 0 leaves one row per finger, and the unknown property name adds no block
    // of its own.
    DataTable sectorOnly;
    DataFile::createFingersTable({ &a }, sectorOnly, false, { 0 },
                                 { QStringLiteral("area"), QStringLiteral("bogus") });
    QCOMPARE(sectorOnly.at(1, 1).toString(), QStringLiteral("S0"));
    QCOMPARE(sectorOnly.at(2, 1).toString(), QStringLiteral("S0"));
    // With no known property left, the title is the only row.
    DataTable noProperty;
    DataFile::createFingersTable({ &a }, noProperty, true, {}, { QStringLiteral("bogus") });
    QCOMPARE(noProperty.rowCount(), 1);

    // One-finger scans take four columns each and number their images.
    const QString path = m_dir.filePath(QStringLiteral("onefinger.kvx"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A file with an empty finger list is enough to make the loaded scan a one-finger scan; the
    // fingers themselves are set by hand after loading.
    file.write("<lumetra><expinfo/><fingerlist/></lumetra>");
    file.close();
    DataFile one;
    DataFile two;
    QVERIFY(one.load(path));
    QVERIFY(two.load(path));
    one.fingerParams()->setFingers({ makeFinger("X", 1) });
    two.fingerParams()->setFingers({ makeFinger("X", 2), makeFinger("Y", 3) });
    DataTable ones;
    // The second scan's block starts at column 4: three columns for the first scan and an empty
    // one between. Its two images are numbered 1 and 2 although they have names, and the area of
    // the second, 3, is in column 4 + 2.
    DataFile::createFingersTable({ &one, &two }, ones, false, { -1 }, { QStringLiteral("area") });
    QCOMPARE(ones.at(0, 4).toString(), QStringLiteral("Finger"));
    QCOMPARE(ones.at(1, 4).toString(), QStringLiteral("1"));
    QCOMPARE(ones.at(2, 4).toString(), QStringLiteral("2"));
    QCOMPARE(ones.at(2, 6).toDouble(), 3.0);
}

namespace {

// Sectors of the right and left fore fingers whose names differ for a woman (man's name, woman's).
struct SexSector
{
    const char *name;
    // Null where both sexes share the name; no NameW entry is then put in the tree.
    const char *nameW;
};

// The position in the array is the sector number. fingersAlignedBySex reads exactly four entries
// from either table, so both must keep that length.
const SexSector kRightFore[] = { { "Spine - lumbar zone", nullptr },
                                 { "Sacrum, Prostate", "Sacrum" },
                                 { "Coccyx, Pelvis minor zone, Prostate", "Coccyx, Pelvis minor zone" },
                                 { "Blind gut", nullptr } };
const SexSector kLeftFore[] = { { "Sigmoid colon", nullptr },
                                { "Rectum, Prostate", "Rectum" },
                                { "Coccyx, Pelvis minor zone, Prostate", "Coccyx, Pelvis minor zone" },
                                { "Sacrum, Prostate", "Sacrum" } };

// Each value of a scan keyed by finger name and row label.
QHash<QString, double> fingerValues(const DataFile &scan)
{
    // A hash keeps one value per key, so two sectors of the same name under one finger would merge
    // here. The test compares the hash size with the number of cells found and depends on unique
    // names within each finger.
    QHash<QString, double> values;
    for (const FingerParam *finger : scan.fingerParams(false)->fingers()) {
        values.insert(finger->name() + QLatin1Char('|') + QStringLiteral("Whole image"), finger->area());
        for (const FingerSector *sector : finger->sectors())
            values.insert(finger->name() + QLatin1Char('|') + sector->name(), sector->area());
    }
    return values;
}

} // namespace

// Both orders are run because the first scan decides the row order where the names differ, and a
// merge could work in one direction only.
void TestScanTables::fingersAlignedBySex_data()
{
    QTest::addColumn<bool>("womanFirst");
    QTest::newRow("man first") << false;
    QTest::newRow("woman first") << true;
}

// A man's and a woman's scan of one file: the woman's sector names differ, and each value sits
// beside its own finger and sector name.
void TestScanTables::fingersAlignedBySex()
{
    QFETCH(bool, womanFirst);
    ScanTreeFixture tree(0);
    const QStringList keys { "L1", "R1", "L2", "R2", "L3", "R3", "L4", "R4", "L5", "R5" };
    for (const QString &key : keys) {
        // Right fingers map to 0 to 4 and left ones to 5 to 9: R2 gives 1 and L2 gives 6. The
        // areas are derived from that index, 1000 + index for the whole image and 10 * index + k
        // for sector k, so L2's last sector has 63.
        const int digit = key.mid(1).toInt();
        const int finger = key.startsWith(QLatin1Char('R')) ? digit - 1 : digit + 4;
        const QString common = QStringLiteral("energy/fingers/%1/common").arg(key);
        tree.set(common, QStringLiteral("Finger"), QString::number(finger));
        tree.set(common, QStringLiteral("Area"), QString::number(1000 + finger));
        const SexSector *sectors = key == QLatin1String("R2") ? kRightFore
            : key == QLatin1String("L2")                      ? kLeftFore
                                                              : nullptr;
        // The other eight fingers have no sectors and contribute just their whole image row.
        if (!sectors)
            continue;
        const QString node = QStringLiteral("energy/fingers/%1/sectors").arg(key);
        for (int k = 0; k < 4; ++k) {
            tree.set(node, QStringLiteral("Area%1").arg(k), QString::number(10 * finger + k));
            tree.set(node, QStringLiteral("Name%1").arg(k), QString::fromLatin1(sectors[k].name));
            if (sectors[k].nameW)
                tree.set(node, QStringLiteral("NameW%1").arg(k), QString::fromLatin1(sectors[k].nameW));
        }
    }
    DataFile man;
    DataFile woman;
    QVERIFY(tree.loadInto(man));
    QVERIFY(tree.loadInto(woman, QStringLiteral("again.kvx")));
    // The sex has to be set before the fingers are loaded again, because loading is where a sector
    // gets the name for the scan's sex. Without the second load the scan would keep the names
    // chosen by loadInto.
    woman.setUserSex(1);
    woman.fingerParams(false)->load(QStringLiteral("energy/fingers"), ExperimentTypes::FULL_SCAN);
    QCOMPARE(man.fingerParams(false)->fingers().size(), 10);
    // Fingers are in the order of the keys above, so index 3 is R2.
    QCOMPARE(woman.fingerParams(false)->fingers().at(3)->sectors().at(1)->name(), QStringLiteral("Sacrum"));
    QCOMPARE(man.fingerParams(false)->fingers().at(3)->sectors().at(1)->name(),
             QStringLiteral("Sacrum, Prostate"));

    const DataFileList scans = womanFirst ? DataFileList { &woman, &man } : DataFileList { &man, &woman };
    DataTable table;
    DataFile::createFingersTable(scans, table, true, {}, { QStringLiteral("area") });
    QCOMPARE(table.at(1, 0).toString(), QStringLiteral("Finger"));
    QCOMPARE(table.at(1, 2).toString(), QStringLiteral("Area"));
    // The property heading is written once, over the first value column, however many scans
    // follow.
    QVERIFY(!table.at(1, 3).isValid());

    // Every row names a finger (on its first row) and a sector; each scan's column holds that
    // scan's value of exactly that name, or nothing when the scan has no such sector.
    QVector<QHash<QString, double>> expected { fingerValues(*scans[0]), fingerValues(*scans[1]) };
    QVector<int> found { 0, 0 };
    QSet<QString> seen;
    QString finger;
    // Declared outside the loop because its final value is compared with the row count further
    // down. The loop ends at the first row without a sector label.
    int row = 2;
    for (; row < table.rowCount() && table.at(row, 1).isValid(); ++row) {
        // The finger's name is on the first of its rows only, so it is carried over to the rows
        // below to rebuild the key that fingerValues uses.
        if (table.at(row, 0).isValid())
            finger = table.at(row, 0).toString();
        const QString key = finger + QLatin1Char('|') + table.at(row, 1).toString();
        QVERIFY2(!seen.contains(key), qPrintable(key));
        seen.insert(key);
        for (int j = 0; j < 2; ++j) {
            const QVariant cell = table.at(row, 2 + j);
            if (expected[j].contains(key)) {
                QVERIFY2(cell.isValid(), qPrintable(key));
                QCOMPARE(cell.toDouble(), expected[j].value(key));
                ++found[j];
            } else {
                QVERIFY2(!cell.isValid(), qPrintable(key));
            }
        }
    }
    // No key repeats, and each found cell was matched to its key, so equal counts mean that no
    // value was lost. The number of rows checked next adds up 10 whole images, 4 + 4 names of the
    // man, and the woman's differing names, 2 on the right fore finger and 3 on the left.
    QCOMPARE(found[0], expected[0].size());
    QCOMPARE(found[1], expected[1].size());
    // Both sexes' names of the right fore finger are rows; the first scan's come first.
    QCOMPARE(seen.size(), 10 + 4 + 4 + 2 + 3);
    // Looks for the exact label, so "Sacrum, Prostate" doesn't count as "Sacrum". The names occur
    // on both fore fingers, and the left one comes first in the table, which is why both searches
    // end there.
    const int sacrum = [&table] {
        for (int r = 0; r < table.rowCount(); ++r)
            if (table.at(r, 1).toString() == QLatin1String("Sacrum"))
                return r;
        return -1;
    }();
    const int sacrumProstate = [&table] {
        for (int r = 0; r < table.rowCount(); ++r)
            if (table.at(r, 1).toString() == QLatin1String("Sacrum, Prostate"))
                return r;
        return -1;
    }();
    QVERIFY(sacrum > 0 && sacrumProstate > 0);
    QCOMPARE(sacrum < sacrumProstate, womanFirst);
    // The first "Sacrum" is the left fore finger's last sector.
    QCOMPARE(table.at(sacrum, womanFirst ? 2 : 3).toDouble(), 63.0);
    QVERIFY(!table.at(sacrum, womanFirst ? 3 : 2).isValid());
    // One empty row separates the block from the end of the table.
    QCOMPARE(row, table.rowCount());

    // A single scan keeps its own order, one row after another.
    DataTable single;
    DataFile::createFingersTable({ &woman }, single, true, {}, { QStringLiteral("area") });
    QCOMPARE(single.at(2, 0).toString(), QStringLiteral("Left thumb"));
    QCOMPARE(single.at(2, 1).toString(), QStringLiteral("Whole image"));
    QCOMPARE(single.at(2, 2).toDouble(), 1005.0);
    // Follows the scan's own fingers and sectors through the table row by row; ending exactly at
    // the row count shows that nothing was added in between or after.
    int r = 2;
    for (const FingerParam *record : woman.fingerParams(false)->fingers()) {
        QCOMPARE(single.at(r, 0).toString(), record->name());
        QCOMPARE(single.at(r, 2).toDouble(), double(record->area()));
        ++r;
        for (const FingerSector *sector : record->sectors()) {
            QVERIFY(!single.at(r, 0).isValid());
            QCOMPARE(single.at(r, 1).toString(), sector->name());
            QCOMPARE(single.at(r, 2).toDouble(), double(sector->area()));
            ++r;
        }
    }
    QCOMPARE(single.rowCount(), r);
}

void TestScanTables::fingersImagesMode()
{
    // Replaces a reader that is shared by all DataFile objects, switching on one option and
    // passing the default through for the rest.
    DataFile::setFunctionOptionReader([](const QString &function, const QString &option, bool def) {
        return function == QLatin1String("scan") && option == QLatin1String("one_finger_not_finger") ? true
                                                                                                     : def;
    });
    auto *finger = new FingerParam;
    auto *stat = new FingerSector;
    stat->setProperty("name", QStringLiteral("Stat"));
    finger->addSector(stat, true);
    finger->addSector(new FingerSector);
    DataFile a;
    a.fingerParams()->setFingers({ finger });
    DataTable table;
    DataFile::createFingersTable({ &a }, table, true, {}, { QStringLiteral("area") });
    // The reader is reset before the checks, not after them: a failing QCOMPARE returns from the
    // function at once and would leave the option switched on for the tests that follow.
    DataFile::setFunctionOptionReader(nullptr);
    // The header is on row 0 although a title was asked for, so this mode drops the title. Only
    // the sector added with the extra argument true is listed by name; three rows leave no place
    // for another one below it.
    QCOMPARE(table.at(0, 0).toString(), QStringLiteral("Image"));
    QCOMPARE(table.at(2, 1).toString(), QStringLiteral("Stat"));
    QCOMPARE(table.rowCount(), 3);
}

// One-finger scans list their images one after another in their own columns: an image's rows
// never move to make room for another scan's sectors, and each property block ends after the
// scan's own rows.
void TestScanTables::fingersOneFingerRowByRow()
{
    // All images get the same name, which shows that the table labels them by number. Sector areas
    // count up from the base: image(10, ...) with two sectors gives 10, 11 and 12.
    auto image = [](int base, const QStringList &sectorNames) {
        auto *finger = new FingerParam;
        finger->setName(QStringLiteral("X"));
        finger->setArea(base);
        for (int k = 0; k < sectorNames.size(); ++k) {
            auto *sector = new FingerSector;
            sector->setProperty("name", sectorNames.at(k));
            sector->setArea(base + k + 1);
            finger->addSector(sector);
        }
        return finger;
    };
    const QString path = m_dir.filePath(QStringLiteral("rowbyrow.kvx"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<lumetra><expinfo/><fingerlist/></lumetra>");
    file.close();
    DataFile one;
    DataFile two;
    QVERIFY(one.load(path));
    QVERIFY(two.load(path));
    QCOMPARE(one.expType(), ExperimentTypes::ONEFINGER_SCAN);
    one.fingerParams()->setFingers({ image(10, { "S0", "S1" }) });
    two.fingerParams()->setFingers({ image(20, { "T0" }), image(30, { "S0" }) });

    DataTable table;
    DataFile::createFingersTable({ &one, &two }, table, false, {}, { QStringLiteral("area") });
    // An empty string here stands for an unwritten cell as well as an empty one, since toString()
    // gives the same for both. Column 3 is the gap between the scans. The right half moves on to
    // its second image on row 3 while the left half is still in its first.
    const QVector<QStringList> expected {
        { "Finger", "Sector", "Area", "", "Finger", "Sector", "Area" },
        { "1", "Whole image", "10", "", "1", "Whole image", "20" },
        { "", "S0", "11", "", "", "T0", "21" },
        { "", "S1", "12", "", "2", "Whole image", "30" },
        { "", "", "", "", "", "S0", "31" },
    };
    QCOMPARE(table.rowCount(), expected.size());
    for (int row = 0; row < expected.size(); ++row)
        for (int column = 0; column < expected.at(row).size(); ++column)
            QCOMPARE(table.at(row, column).toString(), expected.at(row).at(column));

    // The next property's header follows each scan's own block and its empty row.
    DataTable twoProperties;
    DataFile::createFingersTable({ &one, &two }, twoProperties, false, {},
                                 { QStringLiteral("area"), QStringLiteral("areaC") });
    // The first scan fills rows 0 to 3, so its next header is on row 5; the second fills rows 0 to
    // 4 and starts its next block on row 6. Aligning the two headers would break this.
    QCOMPARE(twoProperties.at(5, 0).toString(), QStringLiteral("Finger"));
    QVERIFY(!twoProperties.at(5, 4).isValid());
    QCOMPARE(twoProperties.at(6, 4).toString(), QStringLiteral("Finger"));
    QCOMPARE(twoProperties.at(7, 4).toString(), QStringLiteral("1"));

    // An image without a selected sector writes nothing, not even its number.
    DataTable second;
    DataFile::createFingersTable({ &one }, second, false, { 1 }, { QStringLiteral("area") });
    QCOMPARE(second.at(1, 0).toString(), QStringLiteral("1"));
    QCOMPARE(second.at(1, 1).toString(), QStringLiteral("S1"));
    QCOMPARE(second.rowCount(), 2);
    // Both images of this scan have one sector only, so asking for the second one leaves just the
    // header.
    DataTable none;
    DataFile::createFingersTable({ &two }, none, false, { 1 }, { QStringLiteral("area") });
    QCOMPARE(none.rowCount(), 1);
}

// One block of a mixed finger table: the scans of the block (by their letter) and its first column.
struct FingerBlock
{
    // One letter per scan, turned into a list of scans by listOf in the test.
    QString scans;
    // A block is two label columns and one column per scan wide, followed by an empty column. One
    // scan therefore takes 4 columns with the gap, and "ab" takes 5, which puts the block after it
    // at column 5.
    int column;
};
// Lets the type travel through the test data table in a QVector. The macro has to be used at
// global scope, after the type is complete, which is why the struct isn't in an anonymous
// namespace.
Q_DECLARE_METATYPE(FingerBlock)

void TestScanTables::fingersMixedKinds_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<QVector<FingerBlock>>("blocks");
    // a, b are ordinary scans, O a one-finger scan.
    QTest::newRow("ordinary, one-finger") << "aO" << QVector<FingerBlock> { { "a", 0 }, { "O", 4 } };
    QTest::newRow("one-finger, ordinary") << "Oa" << QVector<FingerBlock> { { "O", 0 }, { "a", 4 } };
    QTest::newRow("two ordinary, one-finger") << "abO" << QVector<FingerBlock> { { "ab", 0 }, { "O", 5 } };
    // A one-finger scan in between splits the ordinary ones: a and b no longer share label
    // columns, and b gets its own at column 8.
    QTest::newRow("one-finger between ordinary")
        << "aOb" << QVector<FingerBlock> { { "a", 0 }, { "O", 4 }, { "b", 8 } };
}

// Ordinary and one-finger scans in one table: each block is laid out as it would be alone, in
// columns of its own, so no cell is written twice and no value loses its header or labels.
void TestScanTables::fingersMixedKinds()
{
    QFETCH(QString, order);
    QFETCH(QVector<FingerBlock>, blocks);
    auto makeFinger = [](const QString &name, int base, int sectorCount) {
        auto *finger = new FingerParam;
        finger->setName(name);
        finger->setArea(base);
        finger->setInnerArea(base + 50);
        // The second property is 50 above the first: a base of 100 with two sectors gives areas
        // 100 to 102 and inner areas 150 to 152. The distance has to stay larger than the number
        // of sectors to keep the values distinct.
        for (int k = 0; k < sectorCount; ++k) {
            auto *sector = new FingerSector;
            sector->setProperty("name", QStringLiteral("S%1").arg(k));
            sector->setArea(base + k + 1);
            sector->setInnerArea(base + k + 51);
            finger->addSector(sector);
        }
        return finger;
    };
    const QString path = m_dir.filePath(QStringLiteral("mixed.kvx"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<lumetra><expinfo/><fingerlist/></lumetra>");
    file.close();
    DataFile a;
    DataFile b;
    DataFile one;
    QVERIFY(one.load(path));
    QCOMPARE(one.expType(), ExperimentTypes::ONEFINGER_SCAN);
    QVERIFY(a.expType() != ExperimentTypes::ONEFINGER_SCAN);
    // Every value differs from every other, so a value in a wrong cell cannot pass for a right one.
    a.fingerParams()->setFingers({ makeFinger("R1", 100, 2), makeFinger("R2", 200, 1) });
    b.fingerParams()->setFingers({ makeFinger("R1", 300, 2), makeFinger("R2", 400, 1) });
    one.fingerParams()->setFingers(
        { makeFinger("X", 500, 3), makeFinger("X", 600, 1), makeFinger("X", 700, 2) });
    const QHash<QChar, DataFile *> scans { { 'a', &a }, { 'b', &b }, { 'O', &one } };
    auto listOf = [&scans](const QString &letters) {
        DataFileList list;
        for (const QChar letter : letters)
            list.append(scans.value(letter));
        return list;
    };
    const QStringList properties { QStringLiteral("area"), QStringLiteral("innerArea") };

    DataTable table;
    DataFile::createFingersTable(listOf(order), table, true, {}, properties);

    // Where each cell of each block belongs: the block's own table, below the title row and moved
    // to the block's first column. No two blocks may claim one cell.
    QHash<QPair<int, int>, QVariant> expected;
    expected.insert({ 0, 0 }, QStringLiteral("Fingers and sectors"));
    for (const FingerBlock &block : blocks) {
        // Each block is generated alone and without a title, then moved by one row for the title
        // and by the block's column. The header at (0, 0) of a block at column 4 is thus expected
        // at (1, 4).
        DataTable alone;
        DataFile::createFingersTable(listOf(block.scans), alone, false, {}, properties);
        QVERIFY(alone.rowCount() > 0);
        for (int row = 0; row < alone.rowCount(); ++row)
            for (int column = 0; column < alone.columnCount(); ++column) {
                if (!alone.at(row, column).isValid())
                    continue;
                const QPair<int, int> cell { row + 1, column + block.column };
                QVERIFY2(!expected.contains(cell), qPrintable(block.scans));
                expected.insert(cell, alone.at(row, column));
            }
    }
    // Two checks together make the comparison complete: each written cell must be expected with
    // the same value, and the number of written cells must equal the number expected, so neither
    // extra nor missing cells pass.
    int filled = 0;
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < table.columnCount(); ++column) {
            const QVariant cell = table.at(row, column);
            if (!cell.isValid())
                continue;
            ++filled;
            const QString where = QStringLiteral("%1,%2").arg(row).arg(column);
            QVERIFY2(expected.contains({ row, column }), qPrintable(where));
            QVERIFY2(cell == expected.value({ row, column }), qPrintable(where));
        }
    QCOMPARE(filled, expected.size());

    // Each block starts with its own header.
    for (const FingerBlock &block : blocks) {
        // Checked against fixed texts as well, because the expected cells come from the same
        // function and would miss a header that is absent from both tables.
        QCOMPARE(table.at(1, block.column).toString(), QStringLiteral("Finger"));
        QCOMPARE(table.at(1, block.column + 2).toString(), QStringLiteral("Area"));
    }
}

// The index counts differently here than in createFingersTable: 0 is the whole image and 1 the
// first sector, not -1 and 0. An index out of range on either side gives a list with 0.0.
void TestScanTables::fingerStatValues()
{
    DataFile a;
    auto *finger = new FingerParam;
    finger->setArea(5);
    auto *sector = new FingerSector;
    sector->setArea(7);
    finger->addSector(sector);
    a.fingerParams()->setFingers({ finger });
    QCOMPARE(a.getFingerStatValues(0, QStringLiteral("area")), QVariantList({ 5.0 }));
    QCOMPARE(a.getFingerStatValues(1, QStringLiteral("area")), QVariantList({ 7.0 }));
    QCOMPARE(a.getFingerStatValues(3, QStringLiteral("area")), QVariantList({ 0.0 }));
    QCOMPARE(a.getFingerStatValues(-1, QStringLiteral("area")), QVariantList({ 0.0 }));
    // An empty property name and an unknown one differ: the first gives an empty list, the second
    // a list with one invalid value.
    QVERIFY(a.getFingerStatValues(0, QString()).isEmpty());
    QVERIFY(!a.getFingerStatValues(0, QStringLiteral("nothing")).first().isValid());
    // Property names are Latin-1 everywhere, whatever the locale's own 8-bit codec is.
    finger->setProperty("\xe1rea", 9.5);
    QCOMPARE(a.getFingerStatValues(0, QString::fromLatin1("\xe1rea")), QVariantList({ 9.5 }));
}

namespace {

// Collects what an export writes, cell by cell, so its layout can be checked directly.
class GridFile : public BaseOutFile
{
public:
    // Touches no file. The tests below write to the grid without opening it first.
    bool open(const QString &) override { return m_isOpen = true; }
    GridFile &operator<<(int v) override { return put(v); }
    GridFile &operator<<(double v) override { return put(v); }
    // A single character produces no cell and leaves the position alone, so characters sent by an
    // export don't show up in the grid.
    GridFile &operator<<(QChar) override { return *this; }
    GridFile &operator<<(const QString &v) override { return put(v); }
    GridFile &operator<<(const QVariant &v) override { return put(v); }
    GridFile &incCol(unsigned short n) override
    {
        m_col += n;
        return *this;
    }
    // Goes back to column 0 as well, so a writer has to step to its column again on each new row.
    GridFile &incRow(unsigned short n) override
    {
        m_row += n;
        m_col = 0;
        return *this;
    }
    bool finish() override { return true; }
    DataTable table;

private:
    // Writing doesn't move the position: the export must call incCol between two cells, otherwise
    // the second replaces the first. The cell keeps the type it was written with, as the value is
    // stored as a QVariant.
    GridFile &put(const QVariant &v)
    {
        table.set(m_row, m_col, v);
        return *this;
    }
    int m_row = 0;
    int m_col = 0;
};

} // namespace

void TestScanTables::exportFullScanLayout()
{
    DataFile scan;
    scan.setUserName(QStringLiteral("Test Person"));
    scan.setUserSex(1);
    scan.setUserBirthday(QDate(1970, 3, 5));
    // The note editor's rich text: its text, line breaks removed.
    QTextDocument written;
    // toHtml() returns a whole HTML document, not just the two paragraphs, so the comment passes
    // through cutHtmlBody before it is stored. On export the paragraphs run together as "abcdef".
    written.setHtml(QStringLiteral("<p>abc</p><p>def</p>"));
    scan.setComments(cutHtmlBody(written.toHtml()));
    scan.setCreated(QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC));
    fillOrgans(scan, true, 0);
    // The shared pointer owns the grid; the raw pointer is kept only to reach the table member,
    // which BaseOutFile doesn't offer here, and is valid as long as out lives.
    auto *grid = new GridFile;
    QSharedPointer<BaseOutFile> out(grid);
    scan.exportFullScan(out, { &scan }, true, true, true, QStringLiteral("Chakras"), false, true, true, true,
                        true, true, true, true);
    const DataTable &t = grid->table;
    // The export shows local time. The expected text is converted in the same way, so the test
    // passes in any time zone.
    QCOMPARE(t.at(0, 2).toString(),
             QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC).toLocalTime().toString("yyyy-MM-dd hh:mm"));
    // The head of the export stands over the value columns: date, person and comment take rows 0
    // to 2 from column 2 on, and an empty row 3 separates them from the first table on row 4.
    QVERIFY(!t.at(0, 0).isValid() && !t.at(0, 1).isValid());
    QCOMPARE(t.at(1, 2).toString(), QStringLiteral("Test Person (F) 1970-03-05"));
    QCOMPARE(t.at(2, 2).toString(), QStringLiteral("abcdef"));
    for (int c = 0; c < t.columnCount(); ++c)
        QVERIFY(!t.at(3, c).isValid());
    QCOMPARE(t.at(4, 1).toString(), QStringLiteral("Parameters"));

    auto *organsOnly = new GridFile;
    const QSharedPointer<BaseOutFile> organsOut(organsOnly);
    scan.exportFullScan(organsOut, { &scan }, false, false, false, QString(), false, false, true, false,
                        false, false, false, false);
    // Organs start at column 0, whereas the parameters above start at column 1. The organ table
    // has two label columns and the others just one, and the shift brings the first value of each
    // to column 2, under the scan's head.
    QCOMPARE(organsOnly->table.at(4, 0).toString(), QStringLiteral("Organs and systems"));
    QCOMPARE(organsOnly->table.at(6, 0).toString(), QStringLiteral("Urogenital system"));
    QCOMPARE(organsOnly->table.at(6, 2).toDouble(), 10.0);
    QCOMPARE(organsOnly->table.at(6, 3).toDouble(), 11.0);
}

void TestScanTables::exportFilesReadBack()
{
    const QString py = python();
    if (py.isEmpty())
        QSKIP("no Python with openpyxl");
    DataFile man;
    DataFile woman;
    // Two names that a spreadsheet could take for something else: one begins like a formula, the
    // other is a number with leading zeros.
    man.setUserName(QStringLiteral("=HYPERLINK(\"x\")"));
    woman.setUserName(QStringLiteral("007"));
    woman.setUserSex(1);
    man.lifestyleParams()->setPhysical(70.25);
    woman.lifestyleParams()->setPhysical(60.5);
    fillOrgans(man, false, 0);
    fillOrgans(woman, true, 1000);
    const QString xlsx = m_dir.filePath(QStringLiteral("export.xlsx"));
    const QString csv = m_dir.filePath(QStringLiteral("export.csv"));
    // The same export call runs for both formats, so the two files can be compared row by row
    // below. finish() has to succeed before Python opens them.
    for (const QString &path : { xlsx, csv }) {
        QSharedPointer<BaseOutFile> out(
            path.endsWith(QLatin1String("xlsx")) ? static_cast<BaseOutFile *>(new ExcelFile) : new CSVFile);
        QVERIFY(out->open(path));
        man.exportFullScan(out, { &man, &woman }, false, true, false, QString(), false, false, true, false,
                           false, false, false, false);
        QVERIFY(out->finish());
    }
    // Python prints both files as one JSON object: for xlsx each cell is a pair of value and type
    // code, for csv plain text. If the process fails or runs out of time, the JSON is empty and
    // the check of x below reports it.
    const QJsonDocument doc = QJsonDocument::fromJson([&] {
        QProcess process;
        process.start(
            py,
            { QStringLiteral("-c"),
              QStringLiteral("import csv, json, sys, openpyxl\n"
                             "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                             "x = [[[c.value, c.data_type] for c in row] for row in ws.iter_rows()]\n"
                             "with open(sys.argv[2], newline='', encoding='utf-8') as f:\n"
                             "    c = list(csv.reader(f, delimiter=';'))\n"
                             "print(json.dumps({'xlsx': x, 'csv': c}))"),
              xlsx, csv });
        process.waitForFinished(60000);
        return process.readAllStandardOutput();
    }());
    const QJsonArray x = doc.object().value(QStringLiteral("xlsx")).toArray();
    const QJsonArray c = doc.object().value(QStringLiteral("csv")).toArray();
    QVERIFY(!x.isEmpty());
    QCOMPARE(x.size(), c.size());
    auto xcell = [&x](int r, int col) { return x.at(r).toArray().at(col).toArray(); };
    auto ccell = [&c](int r, int col) { return c.at(r).toArray().at(col).toString(); };
    // The person's name is text in both files, never a formula.
    QCOMPARE(xcell(1, 2).at(0).toString(), QStringLiteral("=HYPERLINK(\"x\") (M) "));
    // openpyxl uses the type code s for text, f for a formula and n for a number. The value alone
    // wouldn't do, as a formula is read back as the same text with its equals sign.
    QCOMPARE(xcell(1, 2).at(1).toString(), QStringLiteral("s"));
    QCOMPARE(ccell(1, 2), QStringLiteral("=HYPERLINK(\"x\") (M) "));
    QCOMPARE(ccell(1, 3), QStringLiteral("007 (F) "));
    // Lifestyle: title at row 4, header row 5, physical activity at row 6.
    QCOMPARE(xcell(4, 1).at(0).toString(), QStringLiteral("Lifestyle"));
    // Lifestyle has one label column and so starts at column 1, which leaves column 2 for the man
    // and column 3 for the woman.
    QCOMPARE(xcell(6, 1).at(0).toString(), QStringLiteral("Physical activity"));
    QCOMPARE(xcell(6, 2).at(0).toDouble(), 70.25);
    QCOMPARE(xcell(6, 2).at(1).toString(), QStringLiteral("n"));
    // The csv file has numbers as text with two decimals, so 60.5 becomes 60.50; the xlsx file
    // keeps the number itself.
    QCOMPARE(ccell(6, 2), QStringLiteral("70.25"));
    QCOMPARE(ccell(6, 3), QStringLiteral("60.50"));
    // Organs: each scan's heart value on the heart row.
    int heart = -1;
    // Stops at the first Heart, which is in the energy block; the balance block further down has
    // another one with 6 and 1006.
    for (int r = 0; r < c.size() && heart < 0; ++r)
        if (ccell(r, 1) == QLatin1String("Heart"))
            heart = r;
    QVERIFY(heart > 0);
    QCOMPARE(ccell(heart, 2), QStringLiteral("5.00"));
    QCOMPARE(ccell(heart, 3), QStringLiteral("1005.00"));
    QCOMPARE(xcell(heart, 3).at(0).toDouble(), 1005.0);
}

void TestScanTables::stressExports()
{
    const QString path = m_dir.filePath(QStringLiteral("stress.kvx"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The slash in the name is there for the default file name, which is expected to end in "AB",
    // with the slash removed.
    file.write("<lumetra><userinfo><name value=\"A/B\"/></userinfo><expinfo>"
               "<created value=\"2024-03-01T10:00:00Z\"/></expinfo><params/></lumetra>");
    file.close();
    DataFile first;
    QVERIFY(first.load(path));
    AnalysisParams::Values values;
    values.stress = 1.5;
    values.energy = 2.5;
    first.analysisParams()->setValues(values);
    first.analysisParams()->setLoaded(true);
    DataFile second;

    auto *grid = new GridFile;
    const QSharedPointer<BaseOutFile> gridOut(grid);
    // The second scan has no values loaded, and its column stays empty down from the heading. The
    // first scan's column is headed by its default file name, and its values start at row 2.
    first.exportStressTest(gridOut, { &first, &second });
    QCOMPARE(grid->table.at(0, 0).toString(), QStringLiteral("Parameters"));
    QCOMPARE(grid->table.at(0, 1).toString(), first.defaultSaveFileName());
    QVERIFY(grid->table.at(0, 1).toString().endsWith(QLatin1String(" - AB")));
    QCOMPARE(grid->table.at(2, 1).toDouble(), 1.5);
    QCOMPARE(grid->table.at(3, 0).toString(), QStringLiteral("Energy"));
    QVERIFY(!grid->table.at(0, 2).isValid());
    QVERIFY(!grid->table.at(2, 2).isValid());

    auto *single = new GridFile;
    QSharedPointer<BaseOutFile> out(single);
    first.exportSingleStressTest(out);
    // Without fingers the export writes nothing and leaves the position at the start, so the same
    // grid can take the second call below.
    QCOMPARE(single->table.rowCount(), 0);
    // The first finger is the left one and the second the right. Each sets a different value, 3
    // for the left energy and 4 for the right form coefficient, which lands in columns 0 and 3;
    // the stress value follows the finger columns.
    auto *left = new FingerParam;
    left->setEnergy(3.0);
    auto *right = new FingerParam;
    right->setOuterFormCoeff(4.0);
    first.fingerParams()->setFingers({ left, right });
    first.fingerParams()->setLoaded(true);
    first.exportSingleStressTest(out);
    QCOMPARE(single->table.at(0, 0).toString(), QStringLiteral("Energy L"));
    QCOMPARE(single->table.at(0, 4).toString(), QStringLiteral("Stress"));
    QCOMPARE(single->table.at(1, 0).toDouble(), 3.0);
    QCOMPARE(single->table.at(1, 3).toDouble(), 4.0);
    QCOMPARE(single->table.at(1, 4).toDouble(), 1.5);
}

// The class with Q_OBJECT is defined in this source file rather than in a header, so the generated
// moc code has to be included after it.
QTEST_MAIN(TestScanTables)
#include "tst_scantables.moc"
