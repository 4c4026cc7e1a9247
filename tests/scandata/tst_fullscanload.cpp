/*
 * Checks the getters of the loaded document's result objects against the raw text values of the
 * same scan file, once for sex 0 and once for sex 1. Setup runs first and fills m_scans with two
 * entries, each holding the parsed tree and the loaded document; the test slots afterwards only
 * read them. A slot fetches the sex of its row, uses it as the index into m_scans, finds the
 * matching part of the tree with section() and compares values key by key. Expected values that
 * the file doesn't store, such as averages and balances, are recomputed here from the stored ones.
 */
#include "analysisparams.h"
#include "auraparams.h"
#include "calibrationparams.h"
#include "chakraparams.h"
#include "datafile.h"
#include "diagramparams.h"
#include "fingerparam.h"
#include "fingerparams.h"
#include "organsparams.h"
#include "scannode.h"
#include "serverfixture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtTest>

#include <memory>

// A full scan computed by the stand-in server, downloaded over HTTP and loaded into a scan
// document: every result object carries the values the server wrote. The server's file is read
// a second time with the server's own tree reader, so the two readers check each other.
class TestFullScanLoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test pairs a slot with the function of the same name plus "_data", so each test needs its
    // own forwarder to the shared rows() to run for both sexes.
    void scanKind_data() { rows(); }
    void scanKind();
    void analysis_data() { rows(); }
    void analysis();
    void chakras_data() { rows(); }
    void chakras();
    void diagram_data() { rows(); }
    void diagram();
    void calibration_data() { rows(); }
    void calibration();
    void energyField_data() { rows(); }
    void energyField();
    void organs_data() { rows(); }
    void organs();
    void fingers_data() { rows(); }
    void fingers();

private:
    // One downloaded scan in both readings: root is parsed from the reply itself, file is loaded
    // from the copy written to path.
    struct Scan
    {
        QString path;
        // section() starts from this tree, so the nodes it returns are to be used only while the
        // Scan is alive and unchanged.
        ScanNode root;
        std::unique_ptr<DataFile> file;
    };

    static void rows();
    // Returns false at the first step that fails: an empty reply, a parse error, an incomplete
    // write or a failed load.
    bool computeScan(int sex, Scan &scan);
    static const ScanNode *section(const Scan &scan, const QString &path);

    std::unique_ptr<ServerFixture> m_server;
    QTemporaryDir m_dir;
    // Indexed by the sex value itself, 0 or 1, so the numbers in rows() must stay valid indexes
    // here.
    Scan m_scans[2];
};

namespace {

// The female value of a key where the server wrote one, else the plain value.
QString altValue(const ScanNode *node, const QString &key, bool female)
{
    // The female key is the plain key with "W" appended, so "Resilience" becomes "ResilienceW".
    // When that key is absent the plain value is used even for a woman.
    const QString alt = key + QLatin1Char('W');
    return female && node->hasValue(alt) ? node->value(alt) : node->value(key);
}

// Text that isn't a number converts to 0, so an expected value of 0 can also stem from a missing
// or malformed entry.
double number(const ScanNode *node, const QString &key, bool female = false)
{
    return altValue(node, key, female).toDouble();
}

// Here the whole list has a female variant, "organsW" beside "organs", instead of single keys. The
// result is null when neither list exists.
const ScanNode *listNode(const ScanNode *organs, const QString &key, bool female)
{
    const ScanNode *alt = female ? organs->findChild(key + QLatin1Char('W')) : nullptr;
    return alt ? alt : organs->findChild(key);
}

// Counts the entries that have a non-empty name. An empty name is skipped, but only a missing
// NameN key ends the loop: with Name0 "A", Name1 "", Name2 "B" and no Name3 the result is 2. The
// list must not be null.
int namedItems(const ScanNode *list)
{
    int count = 0;
    for (int i = 0; list->hasValue(QStringLiteral("Name%1").arg(i)); ++i) {
        if (!list->value(QStringLiteral("Name%1").arg(i)).isEmpty())
            ++count;
    }
    return count;
}

} // namespace

void TestFullScanLoad::rows()
{
    QTest::addColumn<int>("sex");
    QTest::newRow("man") << 0;
    QTest::newRow("woman") << 1;
}

// Computes both scans once, because every later slot reads m_scans without filling it. When a
// check fails here, Qt Test doesn't run the test slots.
void TestFullScanLoad::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_server = std::make_unique<ServerFixture>();
    ServerOptions options;
    options.createDemo = false;
    QVERIFY(m_server->start(options));
    for (int sex = 0; sex < 2; ++sex)
        QVERIFY2(computeScan(sex, m_scans[sex]), qPrintable(QStringLiteral("scan for sex %1").arg(sex)));
}

// Drops the loaded documents before the server goes, rather than leaving them to the destruction
// of the test object.
void TestFullScanLoad::cleanupTestCase()
{
    for (Scan &scan : m_scans)
        scan.file.reset();
    m_server.reset();
}

bool TestFullScanLoad::computeScan(int sex, Scan &scan)
{
    const QByteArray body
        = m_server->computeFullScan(sex ? QStringLiteral("Anna") : QStringLiteral("Boris"), sex);
    // The reply is decoded as UTF-8 for the tree, while the file below gets the untouched bytes,
    // so the document loader does its own decoding.
    if (body.isEmpty() || !ScanNode::parse(QString::fromUtf8(body), &scan.root))
        return false;
    // The sex is part of the file name, which keeps the second scan from overwriting the first in
    // the shared temporary directory.
    scan.path = m_dir.filePath(QStringLiteral("scan_%1.kvx").arg(sex));
    QFile out(scan.path);
    // A short write counts as a failure too, since write() returns the number of bytes accepted,
    // or -1 on error.
    if (!out.open(QIODevice::WriteOnly) || out.write(body) != body.size())
        return false;
    // Closing flushes the buffered bytes; without it the load below could read an incomplete file
    // through its own handle.
    out.close();
    scan.file = std::make_unique<DataFile>();
    return scan.file->load(scan.path);
}

// Follows a path such as "energy/params/common" one child at a time from the root.
const ScanNode *TestFullScanLoad::section(const Scan &scan, const QString &path)
{
    const ScanNode *node = &scan.root;
    for (const QString &part : path.split(QLatin1Char('/'))) {
        // Once a part isn't found, node stays null for the remaining parts, so a broken path gives
        // null instead of a crash and the caller can verify the result.
        node = node ? node->findChild(part) : nullptr;
    }
    return node;
}

void TestFullScanLoad::scanKind()
{
    QFETCH(int, sex);
    const Scan &scan = m_scans[sex];
    QCOMPARE(scan.file->expType(), ExperimentTypes::FULL_SCAN);
    // The document must report the same sex that was passed to the server when the scan was
    // computed.
    QCOMPARE(scan.file->userSex(), sex);
    QCOMPARE(scan.file->userName(),
             scan.root.findChild(QStringLiteral("userinfo"))->value(QStringLiteral("name")));
}

void TestFullScanLoad::analysis()
{
    QFETCH(int, sex);
    const Scan &scan = m_scans[sex];
    const ScanNode *common = section(scan, QStringLiteral("energy/params/common"));
    QVERIFY(common);
    const AnalysisParams *params = scan.file->analysisParams();
    QVERIFY(params->loaded());
    const bool female = sex != 0;
    // Stress and energy are compared with the plain key for both sexes; the values that may have a
    // female variant pass the female flag. QCOMPARE on doubles allows a tiny relative difference,
    // so rounding in the conversion doesn't fail the test.
    QCOMPARE(params->stress(), number(common, QStringLiteral("Stress")));
    QCOMPARE(params->energy(), number(common, QStringLiteral("Energy")));
    QCOMPARE(params->resilience(), number(common, QStringLiteral("Resilience"), female));
    QCOMPARE(params->leftBalanceEnergyDomination(),
             number(common, QStringLiteral("LeftBalanceEnergyDomination"), female));
    // The count is read as a double and cut to an integer, so a stored "3.0" is expected as 3.
    QCOMPARE(params->leftDisbalanceOrgansCount(),
             int(number(common, QStringLiteral("LeftDisbalanceOrgansCount"), female)));
    QCOMPARE(params->rightDisbalanceOrgansCount(),
             int(number(common, QStringLiteral("RightDisbalanceOrgansCount"), female)));
    // The reserve comes from its own key when the file has one, otherwise from "hs" of the diagram
    // section. Both cases are legal, so the expected value has to follow the same choice.
    const double reserve = common->hasValue(QStringLiteral("EnergyReserve"))
        ? number(common, QStringLiteral("EnergyReserve"))
        : number(section(scan, QStringLiteral("energy/diagram/common")), QStringLiteral("hs"));
    QCOMPARE(params->energyReserve(), reserve);
}

void TestFullScanLoad::chakras()
{
    QFETCH(int, sex);
    const Scan &scan = m_scans[sex];
    const ScanNode *common = section(scan, QStringLiteral("energy/chakras/common"));
    QVERIFY(common);
    const ChakraParams *chakras = scan.file->chakraParams();
    QVERIFY(chakras->loaded());
    // Summed from the loaded values, which the loop has already compared with the file, to check
    // the average below.
    double sum = 0;
    for (int j = 0; j < 7; ++j) {
        QCOMPARE(chakras->chakras().at(j)->value(), number(common, QStringLiteral("Value%1").arg(j)));
        QCOMPARE(chakras->chakras().at(j)->align(), number(common, QStringLiteral("Align%1").arg(j)));
        QCOMPARE(chakras->chakras().at(j)->asymmetry(), number(common, QStringLiteral("Asymmetry%1").arg(j)));
        sum += chakras->chakras().at(j)->value();
    }
    // The mean always divides by seven, so a chakra with value 0 still counts.
    QCOMPARE(chakras->midValue(), sum / 7);
}

void TestFullScanLoad::diagram()
{
    QFETCH(int, sex);
    const Scan &scan = m_scans[sex];
    const ScanNode *diagramNode = section(scan, QStringLiteral("energy/diagram"));
    QVERIFY(diagramNode);
    const DiagramParams *diagram = scan.file->diagramParams();
    QVERIFY(diagram->loaded());
    QCOMPARE(diagram->hs(), number(diagramNode->findChild(QStringLiteral("common")), QStringLiteral("hs")));
    const ScanNode *left = diagramNode->findChild(QStringLiteral("left"));
    QVERIFY(left);
    QVERIFY(!diagram->leftValues().isEmpty());
    // The loaded list may be shorter than the stored count, so only the upper limit is checked.
    QVERIFY(diagram->leftValues().size() <= left->value(QStringLiteral("count")).toInt());
    // The first loaded entry is compared with stored index 0, which requires that the loader keeps
    // that entry and its place.
    const DiagramParam *first = diagram->leftValues().first();
    // The diagram's female key puts the "W" before the index.
    const QString femaleName = QStringLiteral("NameW0");
    QCOMPARE(first->name(),
             sex && left->hasValue(femaleName) ? left->value(femaleName)
                                               : left->value(QStringLiteral("Name0")));
    QCOMPARE(first->value(), number(left, QStringLiteral("Value0")));
    QCOMPARE(first->valueI(), number(left, QStringLiteral("ValueI0")));
    QCOMPARE(int(first->finger()), left->value(QStringLiteral("Finger0")).toInt());
    QCOMPARE(first->sector(), left->value(QStringLiteral("Sector0")).toInt());
    double sum = 0;
    for (const DiagramParam *entry : diagram->rightValues())
        sum += entry->value();
    // An empty side is expected to average 0, and testing for it first avoids a division by zero.
    QCOMPARE(diagram->rightValue(),
             diagram->rightValues().isEmpty() ? 0.0 : sum / diagram->rightValues().size());
}

void TestFullScanLoad::calibration()
{
    QFETCH(int, sex);
    const Scan &scan = m_scans[sex];
    const ScanNode *common = section(scan, QStringLiteral("energy/calibration/common"));
    QVERIFY(common);
    const CalibrationParams *calibration = scan.file->calibrationParams();
    QVERIFY(calibration->loaded());
    QCOMPARE(calibration->energyMultiplier(), number(common, QStringLiteral("EnergyMultiplier")));
    QCOMPARE(calibration->midIntensity(), number(common, QStringLiteral("MidIntensity")));
    QCOMPARE(calibration->device()->name(), common->value(QStringLiteral("DeviceType")));
}

void TestFullScanLoad::energyField()
{
    QFETCH(int, sex);
    const Scan &scan = m_scans[sex];
    const AuraParams *aura = scan.file->auraParams();
    QVERIFY(aura->loaded());
    // Ties each stored view name to the projection it must be loaded into, so swapped views would
    // show up as differing values.
    const QPair<const char *, const AuraParam *> views[]
        = { { "efieldl", aura->left() }, { "efieldf", aura->front() }, { "efieldr", aura->right() } };
    for (const auto &view : views) {
        const ScanNode *node = section(scan, QStringLiteral("energy/efield/") + QLatin1String(view.first));
        QVERIFY(node);
        const AuraParam *projection = view.second;
        const ScanNode *common = node->findChild(QStringLiteral("common"));
        QCOMPARE(projection->area(), common->value(QStringLiteral("area")).toInt());
        QCOMPARE(projection->intencity(), common->value(QStringLiteral("intencity")).toInt());
        // The energy is derived from the intensity and not read from the file: 500000 gives 2.
        QCOMPARE(projection->energy(), projection->intencity() * 4e-6);
        QCOMPARE(projection->symmetry(), number(common, QStringLiteral("symm")));
        const ScanNode *crop = node->findChild(QStringLiteral("croprect"));
        // A QRect built from two corner points includes both of them, so left 10 and right 109
        // make a width of 100, not 99. The image must have exactly this size.
        const QRect rect(
            QPoint(crop->value(QStringLiteral("left")).toInt(), crop->value(QStringLiteral("top")).toInt()),
            QPoint(crop->value(QStringLiteral("right")).toInt(),
                   crop->value(QStringLiteral("bottom")).toInt()));
        QCOMPARE(projection->image().size(), rect.size());
        const ScanNode *sectors = node->findChild(QStringLiteral("sectors"));
        QCOMPARE(projection->sectors().size(), sectors->value(QStringLiteral("count")).toInt());
        // first() must not be called on an empty list, and a view without sectors is accepted as
        // long as the stored count is 0 as well.
        if (!projection->sectors().isEmpty()) {
            QCOMPARE(projection->sectors().first()->startAngle(),
                     number(sectors, QStringLiteral("sec0_angle1")));
            QCOMPARE(int(projection->sectors().first()->finger()),
                     sectors->value(QStringLiteral("sec0_finger")).toInt());
        }
        const ScanNode *contour = node->findChild(QStringLiteral("contour"));
        QCOMPARE(projection->ellipseWidth(), contour->value(QStringLiteral("awidth")).toInt());
        // The contour is one text of numbers separated by "|", two for each point: "1|2|3|4" has 4
        // parts and gives 2 points. Empty text still splits into one part, and the integer
        // division turns that into 0 points.
        const int numbers = contour->value(QStringLiteral("contour")).split(QLatin1Char('|')).size();
        QCOMPARE(projection->contourPoints().size(), numbers / 2);
    }
    // The left view alone decides what is expected here: palette support follows from the presence
    // of its "picturebw" key.
    QCOMPARE(aura->paletteSupported(),
             section(scan, QStringLiteral("energy/efield/efieldl"))->hasValue(QStringLiteral("picturebw")));
    QVERIFY(aura->boundSize().width() > 0);
}

void TestFullScanLoad::organs()
{
    QFETCH(int, sex);
    const bool female = sex != 0;
    const Scan &scan = m_scans[sex];
    const ScanNode *organsNode = section(scan, QStringLiteral("energy/organs"));
    QVERIFY(organsNode);
    const OrgansParams *organs = scan.file->organsParams();
    QVERIFY(organs->loaded());

    const ScanNode *organList = listNode(organsNode, QStringLiteral("organs"), female);
    QVERIFY(organList);
    // Entries with an empty name don't become organs, so the size is compared with the named
    // entries and not with the highest index.
    QCOMPARE(organs->organs().size(), namedItems(organList));
    const Organ *organ = organs->organs().first();
    QCOMPARE(organ->name(), organList->value(QStringLiteral("Name0")));
    const double left = number(organList, QStringLiteral("Left_value0"));
    const double right = number(organList, QStringLiteral("Right_value0"));
    QCOMPARE(organ->isPair(), left > -900000 && right > -900000);
    // The average is checked only when both sides are above this limit. With 40 on the left and 60
    // on the right the organ's value is 50.
    if (left > -90000 && right > -90000)
        QCOMPARE(organ->value(), (left + right) / 2);
    // The file stores the disbalance and the object reports its complement to 100, so 12 becomes
    // 88. The check is left out when the key is absent.
    if (organList->hasValue(QStringLiteral("Disbalance0")))
        QCOMPARE(organ->balance(), 100 - number(organList, QStringLiteral("Disbalance0")));
    QCOMPARE(organ->showInOrgans(), organList->value(QStringLiteral("ShowInOrgans0")).toInt() != 0);

    const ScanNode *systems = listNode(organsNode, QStringLiteral("systems"), female);
    QVERIFY(systems);
    QCOMPARE(organs->systems().size(), namedItems(systems));
    QCOMPARE(organs->systems().first()->name(), systems->value(QStringLiteral("Name0")));
    // The same complement applies to the average over the systems.
    QCOMPARE(organs->midBalanceSystems(), 100 - number(systems, QStringLiteral("middisbalance")));

    const ScanNode *meridians = listNode(organsNode, QStringLiteral("meridians"), female);
    QVERIFY(meridians);
    // The number of meridians is fixed, unlike the other lists, whose sizes follow the named
    // entries in the file.
    QCOMPARE(organs->meridians().size(), 12);
    // Shown first is stored meridian 1.
    QCOMPARE(organs->meridians().first()->name(), meridians->value(QStringLiteral("Name1")));
    QVERIFY(!organs->meridians().first()->description().isEmpty());

    const ScanNode *doshas = listNode(organsNode, QStringLiteral("doshas"), female);
    QVERIFY(doshas);
    QVERIFY(!organs->doshas().isEmpty());
    QCOMPARE(organs->doshas().first()->dev(), number(doshas, QStringLiteral("dev0")));
    QCOMPARE(organs->doshas().first()->perc(), number(doshas, QStringLiteral("perc0")));
    const double doshaLeft = number(doshas, QStringLiteral("Left_value0"));
    const double doshaRight = number(doshas, QStringLiteral("Right_value0"));
    // A dosha's value is the mean of both sides less 5, so 50 and 60 give 50. As with the organs,
    // it is checked only when both sides are above the limit.
    if (doshaLeft > -90000 && doshaRight > -90000)
        QCOMPARE(organs->doshas().first()->value(), (doshaLeft + doshaRight) / 2 - 5);

    const ScanNode *teeth = listNode(organsNode, QStringLiteral("teeth"), female);
    QVERIFY(teeth);
    QCOMPARE(organs->teeths().size(), namedItems(teeth));
    QCOMPARE(organs->teeths().first()->index(), teeth->value(QStringLiteral("index0")).toInt());
    QCOMPARE(organs->vertebras().size(),
             namedItems(listNode(organsNode, QStringLiteral("vertebras"), female)));
}

// Finds the stored section from the number each finger reports, so the order of the loaded list
// doesn't matter.
void TestFullScanLoad::fingers()
{
    QFETCH(int, sex);
    const Scan &scan = m_scans[sex];
    const FingerParams *fingers = scan.file->fingerParams();
    QVERIFY(fingers->loaded());
    QCOMPARE(fingers->fingers().size(), 10);
    for (const FingerParam *finger : fingers->fingers()) {
        // The values are read by property name through Qt's meta-object system, so renaming a
        // property breaks this at run time and not at compile time.
        const int f = int(finger->property("finger").toInt());
        // The number has to be in range before the key is built from it: 2 leads to "R3" and 7 to
        // "L3".
        QVERIFY(f >= 0 && f < 10);
        // Right hand 0-4 is stored as "R1".."R5", the left hand 5-9 as "L1".."L5".
        const QString key = (f < 5 ? QStringLiteral("R%1").arg(f + 1) : QStringLiteral("L%1").arg(f - 4));
        const ScanNode *common
            = section(scan, QStringLiteral("energy/fingers/") + key + QStringLiteral("/common"));
        // The key is the failure message, because the row name alone wouldn't tell which finger's
        // section is absent.
        QVERIFY2(common, qPrintable(key));
        QCOMPARE(finger->property("area").toInt(), common->value(QStringLiteral("Area")).toInt());
        QCOMPARE(finger->property("intensity").toInt(), common->value(QStringLiteral("Intensity")).toInt());
    }
}

// The class is declared in a source file, so the moc output has to be included below for its
// Q_OBJECT code to be compiled.
QTEST_MAIN(TestFullScanLoad)
#include "tst_fullscanload.moc"
