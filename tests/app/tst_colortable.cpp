#include "colortable.h"
#include "programcolors.h"

#include <QtTest>

using Histogram = std::array<int, 256>;

class TestColorTable : public QObject
{
    Q_OBJECT
private slots:
    void namedColours();
    void seriesColours_data();
    void seriesColours();
    void emptyHistogram_data();
    void emptyHistogram();
    void singleLevel_data();
    void singleLevel();
    void smallSums();
    void equalisedShares();
    void newPaletteTail();
};

void TestColorTable::namedColours()
{
    QCOMPARE(ProgramColors::PRed.name(), QStringLiteral("#d31145"));
    QCOMPARE(ProgramColors::PHighlight.name(), QStringLiteral("#428bca"));
    QCOMPARE(ZoneColors::ZRed.name(), QStringLiteral("#e6859f"));
    QCOMPARE(ZoneColors::ZDarkYellow.name(), QStringLiteral("#fcf5a5"));
    QCOMPARE(ZoneColors::ZOrange.alpha(), 255);
    // The neutral grey of the interface and the blue value band.
    QCOMPARE(ProgramColors::PGray.name(), QStringLiteral("#808284"));
    QCOMPARE(ProgramColors::PGray.alpha(), 255);
    QCOMPARE(ZoneColors::ZBlue.name(), QStringLiteral("#ccf1fc"));
    QCOMPARE(ZoneColors::ZBlue.alpha(), 255);
}

void TestColorTable::seriesColours_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("0") << 0 << QColor("#EA7F1E");
    QTest::newRow("56") << 56 << QColor("#FF00FF");
    QTest::newRow("78") << 78 << QColor("#FF00FF");
    QTest::newRow("79 lighter once") << 79 << QColor("#EA7F1E").lighter(150);
    QTest::newRow("158 lighter twice") << 158 << QColor("#EA7F1E").lighter(150).lighter(150);
    QTest::newRow("81") << 81 << QColor("#0BA14B").lighter(150);
}

void TestColorTable::seriesColours()
{
    QFETCH(int, index);
    QFETCH(QColor, expected);
    QCOMPARE(findSuitableColor(index), expected);
}

void TestColorTable::emptyHistogram_data()
{
    QTest::addColumn<bool>("onlyLevelZero");
    QTest::addColumn<bool>("striped");
    QTest::newRow("empty") << false << false;
    QTest::newRow("only level 0, striped") << true << true;
}

void TestColorTable::emptyHistogram()
{
    QFETCH(bool, onlyLevelZero);
    QFETCH(bool, striped);
    Histogram h {};
    if (onlyLevelZero)
        h[0] = 5000;
    for (const QVector<QRgb> &table : { calcEnergyPalette(h, striped), calcEnergyPaletteNew(h, striped) }) {
        QCOMPARE(table.size(), 256);
        for (int level = 0; level < 256; ++level) {
            const QRgb expected = (striped && level % 2) ? 0xFFFAFAFA : 0xFFFFFFFF;
            QCOMPARE(table[level], expected);
        }
    }
}

void TestColorTable::singleLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("count");
    QTest::newRow("level 1, 1000 pixels") << 1 << 1000;
    QTest::newRow("level 100, 7 pixels") << 100 << 7;
    QTest::newRow("level 247, 100000 pixels") << 247 << 100000;
}

void TestColorTable::singleLevel()
{
    QFETCH(int, level);
    QFETCH(int, count);
    Histogram h {};
    h[size_t(level)] = count;
    const QVector<QRgb> old = calcEnergyPalette(h, true);
    const QVector<QRgb> neu = calcEnergyPaletteNew(h, false);
    for (int l = 0; l < 256; ++l) {
        if (l < level) {
            QCOMPARE(old[l], (l % 2) ? 0xFFFAFAFA : 0xFFFFFFFF);
            QCOMPARE(neu[l], QRgb(0xFFFFFFFF));
            continue;
        }
        QCOMPARE(old[l], energyPalette[1]);
        if (l <= level + 7)
            QCOMPARE(neu[l], energyPaletteNew[size_t(l - level + 1)]);
        else
            QCOMPARE(neu[l], QRgb(0xFFFF0000));
    }
}

void TestColorTable::smallSums()
{
    // Two non-empty levels of 1 pixel: step 1 for the old palette, every non-empty level moves
    // one colour on; empty levels between them stay on the current colour.
    Histogram h {};
    h[10] = 1;
    h[12] = 1;
    const QVector<QRgb> old = calcEnergyPalette(h, false);
    QCOMPARE(old[10], energyPalette[1]);
    QCOMPARE(old[11], energyPalette[1]);
    QCOMPARE(old[12], energyPalette[2]);
    QCOMPARE(old[255], energyPalette[2]);
    // The new palette's step is 0 here: every level from the start moves on, tail 8 levels up.
    const QVector<QRgb> neu = calcEnergyPaletteNew(h, false);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(neu[10 + i], energyPaletteNew[size_t(i + 1)]);
    QCOMPARE(neu[18], QRgb(0xFFFF0000));
}

void TestColorTable::equalisedShares()
{
    // 110 pixels spread one per level from 1 to 110: step 10, a colour every ten levels,
    // the completing level already taking the next colour, the index capped at 10.
    Histogram h {};
    for (int l = 1; l <= 110; ++l)
        h[size_t(l)] = 1;
    const QVector<QRgb> old = calcEnergyPalette(h, false);
    QCOMPARE(old[0], QRgb(0xFFFFFFFF));
    QCOMPARE(old[1], energyPalette[0]);
    QCOMPARE(old[9], energyPalette[0]);
    QCOMPARE(old[10], energyPalette[1]);
    QCOMPARE(old[20], energyPalette[2]);
    QCOMPARE(old[100], energyPalette[10]);
    QCOMPARE(old[110], energyPalette[10]);
    QCOMPARE(old[255], energyPalette[10]);
}

void TestColorTable::newPaletteTail()
{
    // 100 pixels, one per level 1..100: step 10; the index reaches 9 at level 90, which starts
    // the tail. The tail (levels 90..255) holds 11 pixels, so its limits are
    // round(11 * 0.97) = 11, round(11 * 0.93) = 10, 0.87 -> 10, 0.80 -> 9, 0.63 -> 7.
    Histogram h {};
    for (int l = 1; l <= 100; ++l)
        h[size_t(l)] = 1;
    const QVector<QRgb> t = calcEnergyPaletteNew(h, false);
    QCOMPARE(t[1], energyPaletteNew[0]);
    QCOMPARE(t[10], energyPaletteNew[1]);
    QCOMPARE(t[89], energyPaletteNew[8]);
    // From the top: levels 255..101 are empty and keep red; level 100 still red, then R = 10 < 11.
    QCOMPARE(t[255], energyPaletteNewAdd[5]);
    QCOMPARE(t[100], energyPaletteNewAdd[5]);
    // Level 99 takes #FF5076, R = 9 < 10 -> c = 3; level 98 #FFA3B7, R = 8 < 10 -> c = 2;
    // level 97 #E6D6D9, R = 7 < 9 -> c = 1; level 96 #82F6FF, R = 6 < 7 -> c = 0; the rest cyan.
    QCOMPARE(t[99], energyPaletteNewAdd[4]);
    QCOMPARE(t[98], energyPaletteNewAdd[3]);
    QCOMPARE(t[97], energyPaletteNewAdd[2]);
    QCOMPARE(t[96], energyPaletteNewAdd[1]);
    QCOMPARE(t[95], energyPaletteNewAdd[0]);
    QCOMPARE(t[90], energyPaletteNewAdd[0]);
}

QTEST_MAIN(TestColorTable)
#include "tst_colortable.moc"
