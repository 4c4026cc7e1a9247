/*
 * Checks how organ results come out of a scan, from raw numbered keys to ready lists, means and
 * name queries. Most tests fill a ScanTreeFixture through addOrgan, load it into a DataFile and
 * read the OrgansParams that the file hands out; organsOfSeveralItems instead builds an
 * OrgansParams directly through its setters. Items refer to organs, meridians and vertebrae by
 * position, so the order in which a test adds them decides what a query must return. Signal spies
 * have to exist before the load they count, and item pointers are good only until the next load.
 */
#include "datafile.h"
#include "organsparams.h"
#include "scantreefixture.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

// The organ results of a full scan: side rules, group lists with their means, the female "W"
// lists, the meridian order and the teeth's renumbered meridians, and the relation queries.
class TestOrgansParams : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data first and then calls the slot of the same name once per
    // row, so the two names must stay in step.
    void sideRules_data();
    void sideRules();
    void organFields();
    void groupLists();
    void femaleLists();
    void meridianOrder();
    void queries();
    void organsOfSeveralItems_data();
    void organsOfSeveralItems();
    void missingSections();
    void reloadReplacesItems();

private:
    // Writes one numbered item of a list. The shown flag has an effect just for lists whose name
    // starts with "organs"; for other lists it is ignored.
    static void addOrgan(ScanTreeFixture &scan, const QString &list, int i, const QString &name, double left,
                         double right, bool shown = true);
};

namespace {

const QString kOrgans = QStringLiteral("energy/organs");

// The order here is the stored order used by meridianOrder and queries: item k of the scan gets
// name k. The expected display order in meridianOrder is a list of indexes into this array, so
// moving an entry changes those expectations too. Descriptions are looked up by these exact names.
const char *const kMeridianNames[12] = { "Yin of Heart",
                                         "Yin of Lungs",
                                         "Yin of Liver",
                                         "Yin of Spleen",
                                         "Yin of Kidneys",
                                         "Yin of Pericardium",
                                         "Yang of Small intestine",
                                         "Yang of Large intestine",
                                         "Yang of Gallbladder",
                                         "Yang of Stomach",
                                         "Yang of Triple warmer",
                                         "Yang of Bladder" };

// Chosen over the template below for vectors of const Organ, which is the type getOrgansForSystems
// is compared with.
QStringList names(const QVector<const Organ *> &organs)
{
    QStringList result;
    for (const Organ *organ : organs)
        result.append(organ->name());
    return result;
}

// Needs nothing from T but name(). Order and duplicates are kept, so comparing the result checks
// the sequence of items as well as their presence.
template<typename T> QStringList names(const QVector<T *> &items)
{
    QStringList result;
    for (const T *item : items)
        result.append(item->name());
    return result;
}

} // namespace

void TestOrgansParams::addOrgan(ScanTreeFixture &scan, const QString &list, int i, const QString &name,
                                double left, double right, bool shown)
{
    const QString path = kOrgans + QLatin1Char('/') + list;
    // The index becomes part of the key, so organ 0 is stored as Name0, Left_value0 and
    // Right_value0. Gaps in the numbering are possible, and groupLists makes use of that.
    const QString index = QString::number(i);
    scan.set(path, QStringLiteral("Name") + index, name);
    scan.set(path, QStringLiteral("Left_value") + index, left);
    scan.set(path, QStringLiteral("Right_value") + index, right);
    if (list.startsWith(QLatin1String("organs")))
        scan.set(path, QStringLiteral("ShowInOrgans") + index, QString::number(shown ? 1 : 0));
}

// A null disbalance means that no such key is written, which differs from a stored "0". The other
// columns are the results expected for both an organ and a system with these sides.
void TestOrgansParams::sideRules_data()
{
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<QString>("disbalance");
    QTest::addColumn<bool>("isPair");
    QTest::addColumn<double>("leftValue");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("balance");

    // A left side of -1000000 marks an item that has one side only: it is no pair, its value is
    // the right side alone, and with nothing to compare the balance is full.
    QTest::newRow("single side, no pair") << -1000000.0 << 30.0 << QString() << false << 0.0 << 30.0 << 100.0;
    QTest::newRow("pair with a side that does not count")
        << -100000.0 << 30.0 << QString() << true << 0.0 << 30.0 << 0.0;
    // The mean of 40 and 20 is 30. Their difference of 20 is 66.67 percent of that mean, which
    // leaves a balance of 33.33.
    QTest::newRow("pair without stored disbalance")
        << 40.0 << 20.0 << QString() << true << 40.0 << 30.0 << 100.0 - 200.0 / 3;
    // Same sides as the row before, but the stored 12.5 replaces the computed figure: 100 - 12.5 =
    // 87.5. The value stays the plain mean of 30.
    QTest::newRow("stored disbalance wins") << 40.0 << 20.0 << "12.5" << true << 40.0 << 30.0 << 87.5;
    // Together with the next row this brackets the limit: -95000 does not count as a side, while
    // -89999 does. With neither side counting the item is still a pair, but value and balance are
    // 0.
    QTest::newRow("no side counts") << -95000.0 << -95000.0 << QString() << true << 0.0 << 0.0 << 0.0;
    QTest::newRow("just above the side limit")
        << -89999.0 << 1.0 << "0" << true << -89999.0 << -44999.0 << 100.0;
}

// The same numbers go into an organ and a system, so one table holds both types to the same side
// rules.
void TestOrgansParams::sideRules()
{
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(QString, disbalance);
    ScanTreeFixture scan;
    addOrgan(scan, QStringLiteral("organs"), 0, QStringLiteral("Kidney"), left, right);
    addOrgan(scan, QStringLiteral("systems"), 0, QStringLiteral("Urogenital system"), left, right);
    // isNull, not isEmpty or a number test: the row with "0" has to write its key, since a stored
    // zero gives balance 100 where an absent key would have the balance computed from the sides.
    if (!disbalance.isNull()) {
        scan.set(kOrgans + QStringLiteral("/organs"), QStringLiteral("Disbalance0"), disbalance);
        scan.set(kOrgans + QStringLiteral("/systems"), QStringLiteral("Disbalance0"), disbalance);
    }
    DataFile file;
    QVERIFY(scan.loadInto(file));
    const OrgansParams *organs = file.organsParams();
    QVERIFY(organs->loaded());
    // A failing QCOMPARE leaves the test function, so first() below is not called on an empty
    // organ list.
    QCOMPARE(organs->organs().size(), 1);
    const Organ *organ = organs->organs().first();
    const System *system = organs->systems().first();
    QTEST(organ->isPair(), "isPair");
    QTEST(organ->leftValue(), "leftValue");
    QTEST(organ->value(), "value");
    QTEST(organ->balance(), "balance");
    QTEST(system->isPair(), "isPair");
    QTEST(system->leftValue(), "leftValue");
    QTEST(system->value(), "value");
    QTEST(system->balance(), "balance");
}

void TestOrgansParams::organFields()
{
    ScanTreeFixture scan;
    addOrgan(scan, QStringLiteral("organs"), 0, QStringLiteral("Heart"), 10, 20);
    addOrgan(scan, QStringLiteral("organs"), 1, QStringLiteral("Appendix"), 10, 20, false);
    // Five numbers make two pairs, (5, 2) and (9, 0), with the final 3 left over.
    scan.set(kOrgans + QStringLiteral("/organs"), QStringLiteral("FingersSectors0"),
             QStringLiteral("5|2|9|0|3"));
    DataFile file;
    // Connected before the load, otherwise the signal would be missed. Two organs are read but one
    // signal is expected, because the list is announced as a whole.
    QSignalSpy organsChanged(file.organsParams(), &OrgansParams::organsChanged);
    QVERIFY(scan.loadInto(file));
    QCOMPARE(organsChanged.count(), 1);
    const Organ *heart = file.organsParams()->organs().at(0);
    QCOMPARE(heart->name(), QStringLiteral("Heart"));
    QVERIFY(heart->showInOrgans());
    // A hidden organ stays in the list with its flag off. It must, since other lists refer to
    // organs by position and dropping it would shift the later ones.
    QVERIFY(!file.organsParams()->organs().at(1)->showInOrgans());
    // Pairs of (finger, sector); an odd last number is dropped.
    QCOMPARE(heart->fingersSectors().size(), 2);
    // Stored finger numbers 5 and 9 come out as FINGER_1L and FINGER_5L; the stored number is a
    // code and not the finger's own number.
    QCOMPARE(heart->fingersSectors().at(0)->finger(), FingerType::FINGER_1L);
    QCOMPARE(heart->fingersSectors().at(0)->sector(), 2);
    QCOMPARE(heart->fingersSectors().at(1)->finger(), FingerType::FINGER_5L);
    // Being a QObject child of its organ, each of these entries is destroyed together with it.
    QVERIFY(heart->fingersSectors().at(1)->parent() == heart);
    QVERIFY(file.organsParams()->organs().at(1)->fingersSectors().isEmpty());
}

void TestOrgansParams::groupLists()
{
    ScanTreeFixture scan;
    addOrgan(scan, QStringLiteral("organs"), 0, QStringLiteral("Heart"), 10, 20);
    const QString systems = kOrgans + QStringLiteral("/systems");
    addOrgan(scan, QStringLiteral("systems"), 0, QStringLiteral("Cardiovascular system"), 30, 50);
    // Item 1 has no name: dropped, and the numbering goes on with item 2.
    scan.set(systems, QStringLiteral("Name1"), QString());
    // A large figure makes a mistake visible: if the nameless item took part in the mean, the
    // result would be far from the expected 50.
    scan.set(systems, QStringLiteral("Left_value1"), 1000.0);
    addOrgan(scan, QStringLiteral("systems"), 2, QStringLiteral("Nervous system"), 60, 60);
    scan.set(systems, QStringLiteral("Organs0"), QStringLiteral("0|3"));
    scan.set(systems, QStringLiteral("middisbalance"), 12.0);
    const QString doshas = kOrgans + QStringLiteral("/doshas");
    // The expected value of this dosha is 2, the gap between its sides 6 and 8, and not their mean
    // of 7 as for a system.
    addOrgan(scan, QStringLiteral("doshas"), 0, QStringLiteral("Vata"), 6, 8);
    scan.set(doshas, QStringLiteral("dev0"), -1.25).set(doshas, QStringLiteral("perc0"), 33.0);
    const QString teeth = kOrgans + QStringLiteral("/teeth");
    addOrgan(scan, QStringLiteral("teeth"), 0, QStringLiteral("Canine"), 4, 4);
    scan.set(teeth, QStringLiteral("index0"), QStringLiteral("13"));
    // Stored meridian numbers are translated to display positions: 0 is shown at 4 and 4 at 7, as
    // the order table in meridianOrder has it, and 12 names no meridian and is dropped. Hence 4
    // and 7 below. Vertebra numbers are taken over unchanged.
    scan.set(teeth, QStringLiteral("meridians0"), QStringLiteral("0|4|12"));
    scan.set(teeth, QStringLiteral("vertebra0"), QStringLiteral("1|2"));
    addOrgan(scan, QStringLiteral("teeth"), 1, QStringLiteral("Molar"), 4, 4);

    DataFile file;
    OrgansParams *organs = file.organsParams();
    QSignalSpy systemsChanged(organs, &OrgansParams::systemsChanged);
    QSignalSpy balance(organs, &OrgansParams::midBalanceSystemsChanged);
    QVERIFY(scan.loadInto(file));
    QCOMPARE(systemsChanged.count(), 1);
    QCOMPARE(balance.count(), 1);
    QCOMPARE(names(organs->systems()), QStringList({ "Cardiovascular system", "Nervous system" }));
    QCOMPARE(organs->systems().at(0)->organs(), QVector<int>({ 0, 3 }));
    // An absent index list reads as the single position 0.
    QCOMPARE(organs->systems().at(1)->organs(), QVector<int>({ 0 }));
    // The stored mean disbalance of 12 is turned round into a balance: 100 - 12 = 88.
    QCOMPARE(organs->midBalanceSystems(), 88.0);
    QCOMPARE(organs->midEnergySystems(), (40.0 + 60.0) / 2);

    QCOMPARE(organs->doshas().size(), 1);
    QCOMPARE(organs->doshas().first()->value(), 2.0);
    QCOMPARE(organs->doshas().first()->dev(), -1.25);
    QCOMPARE(organs->doshas().first()->perc(), 33.0);
    QCOMPARE(organs->midEnergyDoshas(), 2.0);
    // The doshas node exists but has no "middisbalance", which reads as a disbalance of 0 and so a
    // balance of 100. A list whose node is absent gives 0 instead, as checked further down for the
    // meridians.
    QCOMPARE(organs->midBalanceDoshas(), 100.0);

    const Tooth *canine = organs->teeths().at(0);
    QCOMPARE(canine->index(), 13);
    QCOMPARE(canine->meridians(), QVector<int>({ 4, 7 }));
    QCOMPARE(canine->vertebra(), QVector<int>({ 1, 2 }));
    // A tooth without a "meridians" key names stored meridian 0, shown at position 4.
    QCOMPARE(organs->teeths().at(1)->meridians(), QVector<int>({ 4 }));

    // Lists without their node are empty with mean balance 0.
    QVERIFY(organs->meridians().isEmpty());
    QCOMPARE(organs->midBalanceMeridians(), 0.0);
    QVERIFY(organs->vertebras().isEmpty());

    // The accessors used by QML take the property itself as argument. An index past the end gives
    // a null pointer rather than an error.
    QQmlListProperty<Tooth> list = organs->teethsProperty();
    QCOMPARE(list.count(&list), 2);
    QCOMPARE(list.at(&list, 1), organs->teeths().at(1));
    QVERIFY(!list.at(&list, 2));
}

void TestOrgansParams::femaleLists()
{
    // The argument is the sex stored in the scan: 1 is a woman, 0 below a man.
    ScanTreeFixture scan(1);
    addOrgan(scan, QStringLiteral("organs"), 0, QStringLiteral("Prostate"), 1, 1);
    addOrgan(scan, QStringLiteral("organsW"), 0, QStringLiteral("Uterus"), 1, 1);
    addOrgan(scan, QStringLiteral("systems"), 0, QStringLiteral("Male system"), 1, 1);
    addOrgan(scan, QStringLiteral("systemsW"), 0, QStringLiteral("Female system"), 1, 1);
    // No "W" twin is added for the meridians, so the woman's scan must show the plain list.
    addOrgan(scan, QStringLiteral("meridians"), 0, QStringLiteral("Yin of Heart"), 1, 1);
    DataFile woman;
    QVERIFY(scan.loadInto(woman));
    QCOMPARE(names(woman.organsParams()->organs()), QStringList({ "Uterus" }));
    QCOMPARE(names(woman.organsParams()->systems()), QStringList({ "Female system" }));
    QCOMPARE(names(woman.organsParams()->meridians()), QStringList({ "Yin of Heart" }));

    ScanTreeFixture manScan(0);
    addOrgan(manScan, QStringLiteral("organs"), 0, QStringLiteral("Prostate"), 1, 1);
    // The female list is present in the man's scan as well, to show that its mere presence does
    // not select it.
    addOrgan(manScan, QStringLiteral("organsW"), 0, QStringLiteral("Uterus"), 1, 1);
    DataFile man;
    QVERIFY(manScan.loadInto(man));
    QCOMPARE(names(man.organsParams()->organs()), QStringList({ "Prostate" }));
}

void TestOrgansParams::meridianOrder()
{
    ScanTreeFixture scan;
    // An organ list is needed even though the test is about meridians: without one the section
    // does not load and the group lists are not replaced, see missingSections.
    addOrgan(scan, QStringLiteral("organs"), 0, QStringLiteral("Heart"), 1, 1);
    for (int k = 0; k < 12; ++k)
        addOrgan(scan, QStringLiteral("meridians"), k, QLatin1String(kMeridianNames[k]), k, k);
    DataFile file;
    QVERIFY(scan.loadInto(file));
    // Read only before the second load further down, which replaces the items.
    const QVector<System *> &meridians = file.organsParams()->meridians();
    QCOMPARE(meridians.size(), 12);
    // Entry k is the stored index shown at position k: position 0 shows stored item 1, the lungs,
    // and stored item 0, the heart, moves to position 4. The reordering applies to a full set of
    // twelve.
    const int order[12] = { 1, 7, 9, 3, 0, 6, 11, 4, 5, 10, 8, 2 };
    for (int k = 0; k < 12; ++k)
        QCOMPARE(meridians.at(k)->name(), QLatin1String(kMeridianNames[order[k]]));
    // Every meridian carries its description: short part, marker, long part.
    for (const System *meridian : meridians) {
        // Exactly two parts means that the marker occurs once; a second marker inside a text would
        // split it further.
        const QStringList parts = meridian->description().split(QStringLiteral("<!-- sep -->"));
        QCOMPARE(parts.size(), 2);
        QVERIFY(parts.at(0).contains(QStringLiteral("Control:")));
        QVERIFY(parts.at(1).startsWith(QStringLiteral("Physical Imbalances"))
                || meridian->name() == QLatin1String("Yin of Heart"));
        QVERIFY(parts.at(1).contains(QStringLiteral("When Balanced")));
    }
    QVERIFY(file.organsParams()
                ->meridianDescriptions()
                .value(QStringLiteral("Yin of Lungs"))
                .contains(QStringLiteral("Partial control of parasympathetic nervous system")));
    QVERIFY(!file.organsParams()
                 ->meridianDescriptions()
                 .value(QStringLiteral("Yang of Triple warmer"))
                 .contains(QStringLiteral("Emotional Imbalances")));

    // Other counts keep the file order; an unknown name gets no description.
    ScanTreeFixture three;
    addOrgan(three, QStringLiteral("organs"), 0, QStringLiteral("Heart"), 1, 1);
    for (int k = 0; k < 3; ++k)
        addOrgan(three, QStringLiteral("meridians"), k, QLatin1String(kMeridianNames[k]), k, k);
    // Makes four items, not twelve, so no reordering takes place, and adds a name for which there
    // is no text.
    addOrgan(three, QStringLiteral("meridians"), 3, QStringLiteral("Unknown channel"), 1, 1);
    QVERIFY(three.loadInto(file, QStringLiteral("three.kvx")));
    QCOMPARE(names(file.organsParams()->meridians()),
             QStringList({ "Yin of Heart", "Yin of Lungs", "Yin of Liver", "Unknown channel" }));
    QVERIFY(file.organsParams()->meridians().at(3)->description().isEmpty());
}

void TestOrgansParams::queries()
{
    ScanTreeFixture scan;
    addOrgan(scan, QStringLiteral("organs"), 0, QStringLiteral("Kidney"), 1, 1);
    addOrgan(scan, QStringLiteral("organs"), 1, QStringLiteral("Hidden"), 1, 1, false);
    addOrgan(scan, QStringLiteral("organs"), 2, QStringLiteral("Kidney"), 1, 1);
    addOrgan(scan, QStringLiteral("organs"), 3, QStringLiteral("Bladder"), 1, 1);
    addOrgan(scan, QStringLiteral("systems"), 0, QStringLiteral("Urogenital system"), 1, 1);
    // Lists organs in an order of its own and adds 9 and -1, which lie outside the four organs and
    // are skipped. The result is Bladder, Kidney: the item's order, not that of the organ list.
    scan.set(kOrgans + QStringLiteral("/systems"), QStringLiteral("Organs0"), QStringLiteral("3|0|9|-1"));
    addOrgan(scan, QStringLiteral("vertebras"), 0, QStringLiteral("L1"), 1, 1);
    addOrgan(scan, QStringLiteral("vertebras"), 1, QStringLiteral("L2"), 1, 1);
    scan.set(kOrgans + QStringLiteral("/vertebras"), QStringLiteral("Organs1"), QStringLiteral("0|2|3"));
    for (int k = 0; k < 12; ++k)
        addOrgan(scan, QStringLiteral("meridians"), k, QLatin1String(kMeridianNames[k]), k, k);
    addOrgan(scan, QStringLiteral("teeth"), 0, QStringLiteral("Canine"), 1, 1);
    scan.set(kOrgans + QStringLiteral("/teeth"), QStringLiteral("Organs0"), QStringLiteral("2|0"));
    // Repeats and out-of-range numbers are planted in both tooth lists: meridian 0 comes twice,
    // vertebra 1 comes twice, and there is no vertebra 5. The name queries must return each name
    // once and ignore the 5.
    scan.set(kOrgans + QStringLiteral("/teeth"), QStringLiteral("meridians0"), QStringLiteral("0|4|0"));
    scan.set(kOrgans + QStringLiteral("/teeth"), QStringLiteral("vertebra0"), QStringLiteral("1|5|1"));
    DataFile file;
    QVERIFY(scan.loadInto(file));
    const OrgansParams *organs = file.organsParams();

    QCOMPARE(names(organs->organsForSystem(0)), QStringList({ "Bladder", "Kidney" }));
    // Position -1 stands for the whole organ list without hidden organs, so "Hidden" is missing.
    // Other positions outside the list, such as -2 or 1 here, give an empty result.
    QCOMPARE(names(organs->organsForSystem(-1)), QStringList({ "Kidney", "Kidney", "Bladder" }));
    QVERIFY(organs->organsForSystem(-2).isEmpty());
    QVERIFY(organs->organsForSystem(1).isEmpty());
    QVERIFY(organs->organsForDosha(0).isEmpty());
    // Works although the scan has no doshas at all, because -1 does not look at the group list.
    QCOMPARE(organs->organsForDosha(-1).size(), 3);
    // Two organs of one vertebra share a name: it is listed once.
    QCOMPARE(organs->organNamesForVertebras(1), QStringList({ "Kidney", "Bladder" }));
    QCOMPARE(organs->organNamesForTooth(0), QStringList({ "Kidney" }));
    // Stored meridians 0 and 4 are shown at 4 and 7: the heart and the kidneys.
    QCOMPARE(organs->toothMeridianNames(0), QStringList({ "Yin of Heart", "Yin of Kidneys" }));
    QCOMPARE(organs->toothVertebraeNames(0), QStringList({ "L2" }));
    QVERIFY(organs->toothMeridianNames(1).isEmpty());
    QVERIFY(organs->toothVertebraeNames(-1).isEmpty());
    // This meridian has no "Organs" key, which reads as the single position 0 and therefore yields
    // one organ.
    QCOMPARE(organs->organsForMeridian(0).size(), 1);
    // The organs of several items of any group type.
    QCOMPARE(names(organs->getOrgansForSystems(organs->teeths())), QStringList({ "Kidney", "Kidney" }));
    // Vertebra 0 has no organ key and so names organ 0; vertebra 1 names 0, 2 and 3. Organ 0
    // appears once in the union, and the second Kidney stays because it is a different organ.
    QCOMPARE(names(organs->getOrgansForSystems(organs->vertebras())),
             QStringList({ "Kidney", "Kidney", "Bladder" }));
}

void TestOrgansParams::organsOfSeveralItems_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QVector<int>>("expected");

    // Organ positions per item; the organ list is Heart, Lungs, Liver, Kidney, Kidney.
    QTest::newRow("no items") << QStringList() << QVector<int>();
    // One item on its own keeps its order, so the result is not sorted by position.
    QTest::newRow("one item in its own order") << QStringList { "3|0|1" } << QVector<int> { 3, 0, 1 };
    QTest::newRow("shared organs once, where first met")
        << QStringList { "0|1", "1|2", "2|0|3" } << QVector<int> { 0, 1, 2, 3 };
    // Item one gives 2, item two adds 0 and 1 since 2 is already there, and item three adds
    // nothing.
    QTest::newRow("later items add only new organs")
        << QStringList { "2", "0|2|1", "1|0" } << QVector<int> { 2, 0, 1 };
    QTest::newRow("an organ repeated in one item") << QStringList { "1|1|0" } << QVector<int> { 1, 0 };
    QTest::newRow("positions outside the list skipped")
        << QStringList { "7|-1|2", "5" } << QVector<int> { 2 };
    QTest::newRow("items without organs") << QStringList { "", "4", "" } << QVector<int> { 4 };
    // Positions 3 and 4 are both named Kidney. Both are expected, so repeats are recognised by the
    // organ itself and not by its name, unlike in the name queries.
    QTest::newRow("two organs of one name are two organs")
        << QStringList { "4", "3|4" } << QVector<int> { 4, 3 };
}

void TestOrgansParams::organsOfSeveralItems()
{
    QFETCH(QStringList, items);
    QFETCH(QVector<int>, expected);

    OrgansParams params;
    QVector<Organ *> organs;
    for (const char *name : { "Heart", "Lungs", "Liver", "Kidney", "Kidney" })
        organs << new Organ(QString::fromLatin1(name), 50, 90);
    params.setOrgans(organs);
    QVector<System *> systems;
    for (const QString &item : items) {
        QVector<int> positions;
        // Empty parts are skipped because splitting "" would otherwise give one empty string, and
        // toInt would turn that into position 0: an item without organs would suddenly have the
        // heart.
        for (const QString &position : item.split(QLatin1Char('|'), Qt::SkipEmptyParts))
            positions << position.toInt();
        systems << new System(QStringLiteral("Item %1").arg(systems.size()), 50, 90, positions);
    }
    params.setVertebras(systems);

    // Pointers are compared, which is what tells the two organs named Kidney apart. The element
    // type must match the query's result type for QCOMPARE to compile.
    QVector<const Organ *> wanted;
    for (int position : expected)
        wanted << params.organs().at(position);
    QCOMPARE(params.getOrgansForSystems(params.vertebras()), wanted);
}

void TestOrgansParams::missingSections()
{
    ScanTreeFixture full;
    addOrgan(full, QStringLiteral("organs"), 0, QStringLiteral("Heart"), 1, 1);
    addOrgan(full, QStringLiteral("systems"), 0, QStringLiteral("Cardiovascular system"), 5, 5);
    ScanTreeFixture noOrganList;
    addOrgan(noOrganList, QStringLiteral("systems"), 0, QStringLiteral("Other"), 1, 1);

    DataFile file;
    QVERIFY(full.loadInto(file));
    QVERIFY(file.organsParams()->loaded());
    // The load as a whole succeeds even though the organ list is missing; just this section
    // reports that it was not loaded. Its systems and mean remain those of the previous file, so
    // callers must ask loaded() before trusting them.
    QVERIFY(noOrganList.loadInto(file, QStringLiteral("b.kvx")));
    QVERIFY(!file.organsParams()->loaded());
    QCOMPARE(names(file.organsParams()->systems()), QStringList({ "Cardiovascular system" }));
    QCOMPARE(file.organsParams()->midEnergySystems(), 5.0);
}

void TestOrgansParams::reloadReplacesItems()
{
    ScanTreeFixture scan;
    addOrgan(scan, QStringLiteral("organs"), 0, QStringLiteral("Heart"), 1, 1);
    addOrgan(scan, QStringLiteral("systems"), 0, QStringLiteral("Cardiovascular system"), 5, 5);
    DataFile file;
    QVERIFY(scan.loadInto(file));
    // A QPointer turns null once its object is destroyed, so the checks after the second load show
    // that the old items are gone and not merely dropped from the lists.
    QPointer<System> first = file.organsParams()->systems().first();
    QPointer<Organ> organ = file.organsParams()->organs().first();
    QVERIFY(scan.loadInto(file, QStringLiteral("again.kvx")));
    QVERIFY(first.isNull());
    QVERIFY(organ.isNull());
    QCOMPARE(file.organsParams()->systems().size(), 1);
    // findChildren also sees objects that no list mentions any more, so one hit rules out a
    // leftover System still parented to the section.
    QCOMPARE(file.organsParams()->findChildren<System *>().size(), 1);
}

// Supplies main() and runs the private slots in declaration order. The moc file is included below
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestOrgansParams)
#include "tst_organsparams.moc"
