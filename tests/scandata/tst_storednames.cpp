/*
 * Installs the German translation once for the whole run and checks that names stored in English
 * come out in German through three routes. The organ, system and tooth names go through a complete
 * scan that a DataFile loads, the diagram row is loaded straight from a node, and the finger
 * sector names come from a static function without any scan. The expected texts therefore depend
 * on the translator staying installed from initTestCase() to cleanupTestCase().
 */
#include "datafile.h"
#include "diagramparam.h"
#include "fingerparam.h"
#include "lumetraresources.h"
#include "organ.h"
#include "organsparams.h"
#include "scantreefixture.h"
#include "system.h"
#include "tooth.h"

#include <QTranslator>
#include <QtTest>

// Names that a scan file carries as data (organs, systems, teeth, diagram rows, finger sectors)
// come out in the chosen language once its translation is installed; a name the program does not
// know stays as it was stored.
class TestStoredNames : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void organsParams_data();
    void organsParams();
    void diagramRows_data();
    void diagramRows();
    void fingerSectors();

private:
    // The application keeps only a pointer to an installed translator, so this has to be a member
    // that outlives every test function.
    QTranslator m_german;
};

void TestStoredNames::initTestCase()
{
    // The translation is read from a resource path, so the resources are registered before load()
    // is called.
    lumetraInitResources();
    QVERIFY(m_german.load(QStringLiteral("lumetra_de.qm"), QStringLiteral(":/lang")));
    QCoreApplication::installTranslator(&m_german);
}

void TestStoredNames::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_german);
}

// The "list" column does two jobs in the test: it is the last part of the path the record is
// written to, and it selects which list of the result is read back.
void TestStoredNames::organsParams_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("organ") << "organs"
                           << "Jejunum"
                           << "Leerdarm";
    // One stored name can hold several parts separated by a comma; both parts must come out
    // translated, in the same order.
    QTest::newRow("organ of the female table") << "organs"
                                               << "Mammary glands, Respiratory system"
                                               << "Brustdrüsen, Atmungssystem";
    QTest::newRow("system") << "systems"
                            << "Musculoskeletal system"
                            << "Bewegungsapparat";
    QTest::newRow("tooth") << "teeth"
                           << "Third Molar (Wisdom Tooth)"
                           << "Dritter Molar (Weisheitszahn)";
    // The text has no translation, so it must come back unchanged, including its markup
    // characters.
    QTest::newRow("unknown name kept") << "organs"
                                       << "Organ <b>42</b>"
                                       << "Organ <b>42</b>";
}

void TestStoredNames::organsParams()
{
    QFETCH(QString, list);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    ScanTreeFixture scan;
    // For the "teeth" rows, for example, this gives energy/organs/teeth.
    const QString path = QStringLiteral("energy/organs/") + list;
    // The digit at the end of each key is the record number, so these keys together describe
    // record 0 of the list.
    scan.set(path, QStringLiteral("Name0"), stored);
    scan.set(path, QStringLiteral("Left_value0"), 10.0);
    scan.set(path, QStringLiteral("Right_value0"), 20.0);
    if (list == QLatin1String("organs")) {
        scan.set(path, QStringLiteral("ShowInOrgans0"), QStringLiteral("1"));
    } else {
        // A scan without organs counts as without organ results.
        const QString organs = QStringLiteral("energy/organs/organs");
        // This extra record goes to the organs list, not to the list under test, so the size
        // checks for systems and teeth below still expect exactly 1.
        scan.set(organs, QStringLiteral("Name0"), QStringLiteral("Heart"));
        scan.set(organs, QStringLiteral("Left_value0"), 10.0);
        scan.set(organs, QStringLiteral("Right_value0"), 20.0);
        scan.set(organs, QStringLiteral("ShowInOrgans0"), QStringLiteral("1"));
    }
    // The parameters are reached through a pointer obtained from this object, so it stays in scope
    // until the name has been read.
    DataFile file;
    QVERIFY(scan.loadInto(file));
    const OrgansParams *params = file.organsParams();
    QVERIFY(params->loaded());
    QString name;
    if (list == QLatin1String("organs")) {
        // A failed QCOMPARE leaves the function, so first() is reached only when the list has an
        // entry. The other two branches depend on the same order.
        QCOMPARE(params->organs().size(), 1);
        name = params->organs().first()->name();
    } else if (list == QLatin1String("systems")) {
        QCOMPARE(params->systems().size(), 1);
        name = params->systems().first()->name();
    } else {
        QCOMPARE(params->teeths().size(), 1);
        name = params->teeths().first()->name();
    }
    QCOMPARE(name, shown);
}

void TestStoredNames::diagramRows_data()
{
    QTest::addColumn<bool>("female");
    QTest::addColumn<QString>("shown");
    QTest::newRow("male name") << false << "Steißbein, kleines Becken, Prostata";
    QTest::newRow("female name") << true << "Steißbein, kleines Becken";
}

void TestStoredNames::diagramRows()
{
    QFETCH(bool, female);
    QFETCH(QString, shown);
    ScanTreeFixture scan;
    // The record carries both names, and only the flag passed to load() differs between the two
    // data rows. With false the result comes from Name0 and includes the prostate; with true it
    // comes from NameW0, which leaves it out.
    KVXNode *side = scan.node(QStringLiteral("energy/diagram/left"));
    side->appendValue(QStringLiteral("Name0"), QStringLiteral("Coccyx, Pelvis minor zone, Prostate"));
    side->appendValue(QStringLiteral("NameW0"), QStringLiteral("Coccyx, Pelvis minor zone"));
    side->appendValue(QStringLiteral("Value0"), QStringLiteral("1.5"));
    DiagramParam row;
    // The 0 selects the keys ending in 0 that were written above.
    QVERIFY(row.load(side, 0, female));
    QCOMPARE(row.name(), shown);
}

void TestStoredNames::fingerSectors()
{
    // The comparison covers the whole list, so a changed order or number of sectors fails just as
    // a missing translation does.
    const QStringList names = FingerParam::sectorNamesForFinger(FingerType::FINGER_5L);
    QCOMPARE(names,
             QStringList({ QStringLiteral("Linke Herzhälfte"), QStringLiteral("Linke Niere"),
                           QStringLiteral("Atmungssystem"), QStringLiteral("Leerdarm"),
                           QStringLiteral("Rechte Herzhälfte"), QStringLiteral("Herzkranzgefäße") }));
}

QTEST_MAIN(TestStoredNames)
#include "tst_storednames.moc"
