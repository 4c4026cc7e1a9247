/*
 * Checks the static organ, group and tooth tables in both their male and female forms. The data
 * functions hold expected rows as plain numbers, and the matching test functions build fresh
 * tables and compare them. Groups refer to organs by row number, and teeth refer to meridians and
 * vertebrae in the same way. A row that exists for one sex only therefore shifts the numbers after
 * it, and much of the expected data pins down that shift. The last two tests cover the tables as a
 * whole: index ranges, and building twice into the same vectors.
 */
#include "organtables.h"

#include <QtTest>

namespace {
// Owns one complete set of tables for one sex. The test functions that need tables build their
// own, so no test sees rows changed by another.
struct Tables
{
    std::vector<NOrgan> organs;
    std::vector<NSystem> systems, meridians, doshas, vertebras, teeth;
    explicit Tables(bool female)
    {
        // Five of these six vectors have the same type, so swapping two of them would still
        // compile. Keep the order in step with the function's parameters.
        createOrgansAndSystems(organs, systems, meridians, doshas, vertebras, teeth, female);
    }
};

// QCOMPARE needs both sides to have the same type, and the data columns carry QVector<int>, so
// table vectors are converted first. Order and duplicates are kept.
QVector<int> list(const std::vector<int> &v)
{
    return QVector<int>(v.begin(), v.end());
}
} // namespace

class TestOrganTables : public QObject
{
    Q_OBJECT

private slots:
    void counts_data();
    void counts();
    void organRows_data();
    void organRows();
    void groupRows_data();
    void groupRows();
    void toothInfo_data();
    void toothInfo();
    void indicesValid();
    void rebuildDoesNotDouble();
};

void TestOrganTables::counts_data()
{
    QTest::addColumn<bool>("female");
    QTest::addColumn<QVector<int>>("expected");
    QTest::newRow("male") << false << QVector<int> { 51, 9, 12, 3, 26, 32 };
    QTest::newRow("female") << true << QVector<int> { 50, 9, 12, 3, 25, 32 };
}

void TestOrganTables::counts()
{
    QFETCH(bool, female);
    QFETCH(QVector<int>, expected);
    Tables t(female);
    // The extra parentheses keep the commas inside the braces from being read as separators
    // between macro arguments.
    QCOMPARE((QVector<int> { int(t.organs.size()), int(t.systems.size()), int(t.meridians.size()),
                             int(t.doshas.size()), int(t.vertebras.size()), int(t.teeth.size()) }),
             expected);
    int hidden = 0;
    for (const NOrgan &o : t.organs)
        hidden += o.showInOrgans ? 0 : 1;
    QCOMPARE(hidden, 8);
    // With eight hidden rows in total, these two checks place the boundary. For the male table of
    // 51 rows, row 50 must be hidden and row 42 still shown; for the female table of 50, row 41
    // must be shown.
    QVERIFY(!t.organs.back().showInOrgans);
    QVERIFY(t.organs[t.organs.size() - 9].showInOrgans);
}

void TestOrganTables::organRows_data()
{
    QTest::addColumn<bool>("female");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVector<int>>("pairs");

    // The pairs column is flat: finger, sector, finger, sector. Here 9, 0, 9, 4, 4, 4 means finger
    // 9 sector 0, finger 9 sector 4 and finger 4 sector 4.
    QTest::newRow("m heart") << false << 1 << "Heart" << QVector<int> { 9, 0, 9, 4, 4, 4 };
    QTest::newRow("m thyroid") << false << 15 << "Thyroid gland" << QVector<int> { 8, 6, 3, 1, 0, 3, 5, 3 };
    QTest::newRow("m respiratory") << false << 28 << "Respiratory system" << QVector<int> { 9, 2, 4, 2 };
    QTest::newRow("m prostate") << false << 42 << "Prostate" << QVector<int> { 6, 2, 6, 3, 6, 4, 1, 3, 1, 4 };
    QTest::newRow("m thorax right") << false << 50 << "Thorax zone (right)" << QVector<int> { 2, 0 };
    QTest::newRow("f mammary") << true << 28 << "Mammary glands, Respiratory system"
                               << QVector<int> { 9, 2, 4, 2 };
    // The male table has "Prostate" at row 42 and the female table has no such row, so later rows
    // move up by one: "Thorax zone (right)" is 50 for male and 49 for female.
    QTest::newRow("f row 42") << true << 42 << "Urogenital system (left)" << QVector<int> { 8, 3 };
    QTest::newRow("f last") << true << 49 << "Thorax zone (right)" << QVector<int> { 2, 0 };
    QTest::newRow("f eyes") << true << 41 << "Eyes" << QVector<int> { 5, 6, 0, 6, 5, 0, 0, 0 };
}

void TestOrganTables::organRows()
{
    QFETCH(bool, female);
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QVector<int>, pairs);
    Tables t(female);
    const NOrgan &o = t.organs[std::size_t(row)];
    QCOMPARE(QString::fromUtf8(o.name), name);
    QVector<int> flat;
    for (const FingerAndSector &fs : o.fingersSectors)
        flat << fs.finger << fs.sector;
    QCOMPARE(flat, pairs);
    // QCOMPARE uses a relative tolerance for doubles, so against 0.0 nothing but an exact zero
    // passes. A new table must hold no measured value.
    QCOMPARE(o.value, 0.0);
}

void TestOrganTables::groupRows_data()
{
    QTest::addColumn<bool>("female");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVector<int>>("organs");

    QTest::newRow("m head") << false << "systems" << 0 << "Head"
                            << QVector<int> { 41, 24, 38, 39, 27, 32, 31, 14 };
    QTest::newRow("m urogenital") << false << "systems" << 6 << "Urogenital system"
                                  << QVector<int> { 22, 23, 42 };
    QTest::newRow("f urogenital") << true << "systems" << 6 << "Urogenital system" << QVector<int> { 22, 23 };
    QTest::newRow("m triple warmer") << false << "meridians" << 10 << "Yang of Triple warmer"
                                     << QVector<int> { 32, 31, 14, 15, 11, 16, 35 };
    QTest::newRow("m vata") << false << "doshas" << 0
                            << "Vata" << QVector<int> { 38, 39, 17, 18, 19, 20, 21, 42, 2,
                                                        3,  5,  6,  7,  26, 33, 44, 4,  3 };
    // Compared with the male row, organ 42 is gone and 44 has become 43, while numbers below 42
    // stay the same. Organ 3 is listed twice in both, and the repeat must survive.
    QTest::newRow("f vata") << true << "doshas" << 0 << "Vata"
                            << QVector<int> { 38, 39, 17, 18, 19, 20, 21, 2, 3, 5, 6, 7, 26, 33, 43, 4, 3 };
    QTest::newRow("f kapha") << true << "doshas" << 2 << "Kapha"
                             << QVector<int> { 24, 25, 28, 30, 11, 23, 34, 32, 31, 14, 42, 15, 16, 35 };
    QTest::newRow("m C1 copies head")
        << false << "vertebras" << 0 << "C1" << QVector<int> { 41, 24, 38, 39, 27, 32, 31, 14 };
    QTest::newRow("m T3") << false << "vertebras" << 9 << "T3" << QVector<int> { 25, 28, 30 };
    QTest::newRow("m L4") << false << "vertebras" << 22 << "L4" << QVector<int> { 42 };
    QTest::newRow("m L5") << false << "vertebras" << 23 << "L5" << QVector<int> { 0, 1, 27, 29 };
    // Male L4 at row 22 holds just organ 42. The female table has no such row there, so L5 moves
    // from 23 to 22 and the coccyx from 25 to 24.
    QTest::newRow("f L5") << true << "vertebras" << 22 << "L5" << QVector<int> { 0, 1, 27, 29 };
    QTest::newRow("f coccyx") << true << "vertebras" << 24 << "Coccyx" << QVector<int> { 21 };
    QTest::newRow("m tooth 0") << false << "teeth" << 0 << "First Incisor (Right Upper Central)"
                               << QVector<int> { 22, 23, 24, 31, 42, 46 };
    QTest::newRow("f tooth 0") << true << "teeth" << 0 << "First Incisor (Right Upper Central)"
                               << QVector<int> { 22, 23, 24, 31, 45 };
    QTest::newRow("m tooth 24 misspelt") << false << "teeth" << 24 << "Incisor (Righ Lower Central)"
                                         << QVector<int> { 16, 22, 23, 24, 42, 46 };
    QTest::newRow("m tooth 29 twice")
        << false << "teeth" << 29 << "First Molar (Right Lower)" << QVector<int> { 5, 6, 7, 14, 14, 26 };
    QTest::newRow("f tooth 3") << true << "teeth" << 3 << "First Premolar (Right Upper 1st Bicuspid)"
                               << QVector<int> { 2, 3, 4, 5, 6, 7, 11, 12, 14, 15, 24, 26, 40, 41, 47, 49 };
}

void TestOrganTables::groupRows()
{
    QFETCH(bool, female);
    QFETCH(QString, table);
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QVector<int>, organs);
    Tables t(female);
    // A name that matches none of the four falls through to teeth, so a mistyped table name in the
    // data would test the wrong table. The result is a reference into t, not a copy.
    const std::vector<NSystem> &groups = table == "systems" ? t.systems
        : table == "meridians"                              ? t.meridians
        : table == "doshas"                                 ? t.doshas
        : table == "vertebras"                              ? t.vertebras
                                                            : t.teeth;
    QCOMPARE(QString::fromUtf8(groups[std::size_t(row)].name), name);
    QCOMPARE(list(groups[std::size_t(row)].organs), organs);
}

void TestOrganTables::toothInfo_data()
{
    QTest::addColumn<bool>("female");
    QTest::addColumn<int>("tooth");
    QTest::addColumn<int>("index");
    QTest::addColumn<QVector<int>>("meridians");
    QTest::addColumn<QVector<int>>("vertebrae");
    QTest::newRow("m 0") << false << 0 << 11 << QVector<int> { 4, 11 } << QVector<int> { 20, 21, 24, 25 };
    QTest::newRow("f 0") << true << 0 << 11 << QVector<int> { 4, 11 } << QVector<int> { 20, 21, 23, 24 };
    QTest::newRow("m 3") << false << 3 << 14 << QVector<int> { 7 }
                         << QVector<int> { 4, 5, 6, 7, 9, 10, 23, 22 };
    // Male vertebrae 23 and 22 become the single entry 22 here: the old 22 is dropped and 23 moves
    // down into its number.
    QTest::newRow("f 3") << true << 3 << 14 << QVector<int> { 7 } << QVector<int> { 4, 5, 6, 7, 9, 10, 22 };
    QTest::newRow("m 23") << false << 23 << 38 << QVector<int> { 6 } << QVector<int> { 2, 7, 11, 12, 24 };
    QTest::newRow("f 31") << true << 31 << 48 << QVector<int> { 6 } << QVector<int> { 6, 7, 11, 12, 23 };
}

void TestOrganTables::toothInfo()
{
    QFETCH(bool, female);
    QFETCH(int, tooth);
    QFETCH(int, index);
    QFETCH(QVector<int>, meridians);
    QFETCH(QVector<int>, vertebrae);
    const std::vector<ToothInfo> info = createToothInfo(female);
    // A failed QCOMPARE returns from the test, so this also protects the unchecked indexing below.
    QCOMPARE(int(info.size()), 32);
    const ToothInfo &t = info[std::size_t(tooth)];
    QCOMPARE(t.index, index);
    QCOMPARE(list(t.meridians), meridians);
    QCOMPARE(list(t.vertebrae), vertebrae);
}

void TestOrganTables::indicesValid()
{
    for (bool female : { false, true }) {
        Tables t(female);
        const int organCount = int(t.organs.size());
        int highest = 0;
        for (const auto *groups : { &t.systems, &t.meridians, &t.doshas, &t.vertebras, &t.teeth })
            for (const NSystem &g : *groups)
                for (int i : g.organs) {
                    QVERIFY(i >= 0 && i < organCount);
                    highest = std::max(highest, i);
                }
        // The range check alone would pass if the groups stopped short of the table's end. This
        // requires the last organ row to be used by at least one group.
        QCOMPARE(highest, female ? 49 : 50);
        for (const NOrgan &o : t.organs)
            for (const FingerAndSector &fs : o.fingersSectors)
                QVERIFY(fs.finger >= 0 && fs.finger <= 9 && fs.sector >= 0 && fs.sector < 9);
        for (const ToothInfo &ti : createToothInfo(female)) {
            for (int m : ti.meridians)
                QVERIFY(m >= 0 && m < 12);
            for (int v : ti.vertebrae)
                QVERIFY(v >= 0 && v < int(t.vertebras.size()));
        }
    }
}

void TestOrganTables::rebuildDoesNotDouble()
{
    Tables t(false);
    // Builds the female set into vectors that already hold the male one. Old rows must be
    // replaced, not appended to: organ 1 keeps its three pairs instead of growing to six.
    createOrgansAndSystems(t.organs, t.systems, t.meridians, t.doshas, t.vertebras, t.teeth, true);
    QCOMPARE(int(t.organs.size()), 50);
    QCOMPARE(int(t.vertebras.size()), 25);
    QCOMPARE(int(t.organs[1].fingersSectors.size()), 3);
}

QTEST_GUILESS_MAIN(TestOrganTables)
#include "tst_organtables.moc"
