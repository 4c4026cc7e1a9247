/*
 * Checks how a finger's glow image is divided into angular sectors and measured, from the sector
 * tables up to whole-image totals. Most tests draw a synthetic picture, fill a CalcParams with a
 * centre and a turn, optionally trace the contour, then run calcSectorParams and read the figures
 * back from the record's sector lists and halves. The expected values come from plain pixel counts
 * or from calling calcOneSector sector by sector on a shared mask. The last test drives the
 * triangle rasteriser directly, without an image. Random pictures use fixed seeds, so a failing
 * case repeats exactly.
 */
#include "calccontour.h"
#include "calcparams.h"
#include "contourcalcparameters.h"
#include "sectorcalc.h"
#include "syntheticimages.h"
#include "trianglerasteriser.h"
#include "tsectorset.h"

#include <QtTest>

#include <cmath>

#include <cstring>
#include <set>

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table whose rows
// the slot of the same name reads with QFETCH. A column's name and type must match its QFETCH, or
// the test aborts.
class TestSectors : public QObject
{
    Q_OBJECT

private slots:
    void fingerTables_data();
    void fingerTables();
    void equalDivision();
    void freshRecord();
    void everyGlowPixelCountedOnce_data();
    void everyGlowPixelCountedOnce();
    void listsAgreeWithSingleSectors_data();
    void listsAgreeWithSingleSectors();
    void sectorsTurnWithTheEllipse();
    void failedEllipseLeavesSectorsAlone();
    void sectorWithoutContourStillCountsPixels();
    void centreOutsideImageStillCountsPixels_data();
    void centreOutsideImageStillCountsPixels();
    void spanPastTheRowsEnd();
    void rasteriserSpans_data();
    void rasteriserSpans();
};

// Each row gives the number of sectors for a finger and the last sector's name and angles in
// radians; 0.017453292519943295 is pi / 180. The last sectors run through angle 0, so their end is
// smaller than their start: the right middle one goes from 330 degrees (5.7596) to 30 degrees
// (0.5236).
void TestSectors::fingerTables_data()
{
    QTest::addColumn<int>("finger");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("lastName");
    QTest::addColumn<double>("lastStart");
    QTest::addColumn<double>("lastEnd");
    QTest::newRow("right middle") << 2 << 7 << "Cerebral zone (vessels)" << 5.759586531581287
                                  << 0.5235987755982988;
    QTest::newRow("right thumb") << 0 << 8 << "Cerebral zone (cortex)" << 315 * 0.017453292519943295
                                 << 45 * 0.017453292519943295;
    QTest::newRow("left thumb shares the table")
        << 5 << 8 << "Cerebral zone (cortex)" << 315 * 0.017453292519943295 << 45 * 0.017453292519943295;
    QTest::newRow("right ring") << 3 << 9 << "Epiphysis" << 315 * 0.017453292519943295
                                << 45 * 0.017453292519943295;
    QTest::newRow("left fore") << 6 << 9 << "Transverse colon" << 280 * 0.017453292519943295
                               << 45 * 0.017453292519943295;
    QTest::newRow("left little") << 9 << 6 << "Coronary vessels" << 315 * 0.017453292519943295
                                 << 45 * 0.017453292519943295;
    // Numbers just outside 0 to 9 must give an empty set, not a neighbour's table.
    QTest::newRow("finger 10") << 10 << 0 << QString() << 0.0 << 0.0;
    QTest::newRow("finger -1") << -1 << 0 << QString() << 0.0 << 0.0;
}

void TestSectors::fingerTables()
{
    QFETCH(int, finger);
    QFETCH(int, count);
    QFETCH(QString, lastName);
    QFETCH(double, lastStart);
    QFETCH(double, lastEnd);
    TSectorSet set(finger);
    QCOMPARE(set.count(), count);
    // An empty set has no last sector, and size() - 1 would wrap round to a huge index.
    if (count == 0)
        return;
    const Sector &last = set[set.size() - 1];
    QCOMPARE(QString::fromUtf8(last.Name), lastName);
    QCOMPARE(QString::fromUtf8(last.NameW), lastName);
    QCOMPARE(last.StartAngle, lastStart);
    QCOMPARE(last.EndAngle, lastEnd);
    // -1 marks a sector that has no place on the contour yet. Later tests rely on it to tell
    // whether the contour was used.
    QCOMPARE(last.StartContourIndex, -1);
    QCOMPARE(last.Area, 0);
}

// Covers the two names a sector can carry, the replacement of a table by equal parts, and the
// appending of single sectors. The steps build on one set, so their order matters: the indexes 16
// and 17 below exist only because divideEqual(16) left exactly 16 sectors.
void TestSectors::equalDivision()
{
    TSectorSet set(1);
    QCOMPARE(QString::fromUtf8(set[3].Name), QStringLiteral("Sacrum, Prostate"));
    QCOMPARE(QString::fromUtf8(set[3].NameW), QStringLiteral("Sacrum"));
    QCOMPARE(QString::fromUtf8(set[0].NameW), QStringLiteral("Spine - cervical zone"));
    // Zero parts is ignored: the nine sectors of the finger's table stay.
    set.divideEqual(0);
    QCOMPARE(set.count(), 9);
    set.divideEqual(16);
    QCOMPARE(set.count(), 16);
    // 360 / 16 = 22.5 degrees per sector. Names count from 1 while indexes count from 0, so sector
    // 3 is called "4" and starts at 67.5 degrees.
    for (int j = 0; j < 16; ++j) {
        QCOMPARE(QString::fromUtf8(set[size_t(j)].Name), QString::number(j + 1));
        QCOMPARE(set[size_t(j)].StartAngle, j * 22.5 * 0.017453292519943295);
    }
    // The last sector ends at a full 360 degrees and is not folded back to 0, unlike the table
    // sectors that run through 0.
    QCOMPARE(set[15].EndAngle, 360 * 0.017453292519943295);
    set.initSector(10, 20, "A long name that is exactly what it is", "Her name");
    QCOMPARE(QString::fromUtf8(set[16].NameW), QStringLiteral("Her name"));
    // A name of 150 characters must be cut to 99 and still be terminated, or strlen would run on.
    const std::string tooLong(150, 'x');
    set.initSector(10, 20, tooLong.c_str());
    QCOMPARE(std::strlen(set[17].Name), size_t(99));
}

// Pins the state of a record before anything is measured. The top half spans pi to 2 pi because
// rows grow downwards: a negative sine means a smaller y, which is higher up in the picture.
void TestSectors::freshRecord()
{
    CalcParams record(3);
    QCOMPARE(record.sectors.count(), 9);
    QVERIFY(record.statSectors.empty());
    QCOMPARE(int(record.noiseLevel), 255);
    QCOMPARE(record.Finger, 3);
    QCOMPARE(record.SectorTop.StartContourIndex, -1);
    QCOMPARE(record.SectorBottom.EndContourIndex, -1);
    QCOMPARE(record.SectorTop.StartAngle, M_PI);
    QCOMPARE(record.SectorTop.EndAngle, 2 * M_PI);
    QCOMPARE(record.SectorBottom.EndAngle, M_PI);
    QCOMPARE(record.Area, 0);
    QCOMPARE(record.fragmentCount, 0);
}

namespace {

// Returns a record whose contour is traced but whose sectors are not yet measured. Centre and turn
// are set before calcContour, and the centre (100, 100) is the middle of the 201 x 201 ring
// pictures used with it.
CalcParams measuredRing(TestImage &img, int finger, double theta)
{
    CalcParams record(finger);
    record.CX = 100;
    record.CY = 100;
    record.Theta = theta;
    calcContour(img.data(), img.width, img.height, record, ContourCalcParameters());
    return record;
}

} // namespace

void TestSectors::everyGlowPixelCountedOnce_data()
{
    QTest::addColumn<int>("finger");
    QTest::addColumn<double>("theta");
    QTest::newRow("right thumb upright") << 0 << 0.0;
    QTest::newRow("left middle turned") << 7 << 0.7;
    QTest::newRow("right little, theta 3pi/2") << 4 << 4.71238898038469;
}

// Compares the sums over all organ sectors with a plain count of the picture's non-zero pixels. A
// pixel that is missed, or counted by two neighbouring sectors, shifts the sum away from that
// count.
void TestSectors::everyGlowPixelCountedOnce()
{
    QFETCH(int, finger);
    QFETCH(double, theta);
    TestImage img = ringImage(201, 30, 60);
    CalcParams record = measuredRing(img, finger, theta);
    calcSectorParams(img.data(), img.width, img.height, record, false);
    const int glow = img.nonZero();
    int organs = 0, intensity = 0;
    for (const Sector &s : record.sectors) {
        organs += s.Area;
        intensity += s.Intencity;
        // Both areas are divisors in the two comparisons below, so they are required to be
        // positive first.
        QVERIFY(s.Area > 0);
        QVERIFY(s.StartContourIndex >= 0);
        QVERIFY(s.InnerArea > 0);
        QCOMPARE(s.MidIntencity, double(s.Intencity) / s.Area);
        QCOMPARE(s.NormArea, double(s.Area) / s.InnerArea);
    }
    QCOMPARE(organs, glow);
    int total = 0;
    for (unsigned char v : img.pixels)
        total += v;
    // Equal areas alone could hide one pixel missed and another counted twice; the brightness sum
    // makes such a swap visible when the two pixels differ in value.
    QCOMPARE(intensity, total);
    // the halves split the image at the centre row, which belongs to the top
    QCOMPARE(record.SectorTop.Area + record.SectorBottom.Area, glow);
    // Rows 0 to 100 inclusive: the centre row 100 counts for the top half.
    int top = 0;
    for (int y = 0; y <= 100; ++y)
        for (int x = 0; x < 201; ++x)
            top += img.at(x, y) != 0;
    QCOMPARE(record.SectorTop.Area, top);
    // the ring lies outside the inner contour: no inner noise except at its very edge
    for (const Sector &s : record.sectors)
        QVERIFY(s.InnerNoiseAreaPercent < 10);
}

// percent is the chance of a pixel being overwritten by a random speck. The fractional centres
// make the truncation to whole pixels matter, and in a picture 233 wide and 187 high the centre y
// of 187.0 lies one row past the last row, 186.
void TestSectors::listsAgreeWithSingleSectors_data()
{
    QTest::addColumn<int>("finger");
    QTest::addColumn<double>("theta");
    QTest::addColumn<bool>("statistics");
    QTest::addColumn<int>("percent");
    QTest::addColumn<double>("cx");
    QTest::addColumn<double>("cy");
    QTest::newRow("right middle, organs, specks") << 2 << 0.3 << false << 20 << 111.6 << 97.3;
    QTest::newRow("left ring, organs, few specks") << 8 << 4.0 << false << 12 << 111.6 << 97.3;
    QTest::newRow("statistics, specks") << 1 << 1.1 << true << 35 << 111.6 << 97.3;
    QTest::newRow("right thumb, organs, glow only") << 0 << 0.0 << false << 0 << 111.6 << 97.3;
    // sectors and halves cut by the image's edges, rows reached in part and whole
    QTest::newRow("left fore, organs, centre near the right edge")
        << 6 << 2.2 << false << 30 << 220.0 << 60.5;
    QTest::newRow("statistics, centre in the top-left corner") << 1 << 5.0 << true << 25 << 2.0 << 1.0;
    QTest::newRow("right little, organs, centre on the bottom edge")
        << 4 << 0.9 << false << 40 << 90.0 << 187.0;
}

// A whole list measured at once counts what one sector after another counts on a shared mask of
// counted pixels (a fresh mask for the two halves), pixel for pixel against the contour.
void TestSectors::listsAgreeWithSingleSectors()
{
    QFETCH(int, finger);
    QFETCH(double, theta);
    QFETCH(bool, statistics);
    QFETCH(int, percent);
    QFETCH(double, cx);
    QFETCH(double, cy);
    TestImage img = glowImage(233, 187, 9);
    // The generator is fixed, and unsigned arithmetic wraps by definition, so the same specks
    // appear on every platform. The shift drops the low eight bits, which repeat with short
    // periods in such a generator. The first draw is 1042201148 >> 8 = 4071098, and 98 is not
    // below any percent in the table, so the first pixel is kept.
    uint32_t state = 17;
    auto rnd = [&state]() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    // Specks have values 1 to 255, so each one counts as glow. At 0 percent the picture stays as
    // glowImage drew it.
    for (unsigned char &v : img.pixels)
        if (static_cast<int>(rnd() % 100) < percent)
            v = static_cast<unsigned char>(1 + rnd() % 255);
    CalcParams record(finger);
    record.CX = cx;
    record.CY = cy;
    record.Theta = theta;
    calcContour(img.data(), img.width, img.height, record, ContourCalcParameters());
    QCOMPARE(record.CountourSize, 360);
    if (statistics)
        record.statSectors.divideEqual(16);
    TSectorSet &list = statistics ? record.statSectors : record.sectors;
    // The copies are taken before the list is measured, so the reference run starts from
    // unmeasured sectors.
    std::vector<Sector> expected(list.begin(), list.end());
    Sector top = record.SectorTop, bottom = record.SectorBottom;
    // The reference call takes a whole-pixel centre, truncated rather than rounded: 111.6 and 97.3
    // become 111 and 97.
    const int x0 = int(record.CX), y0 = int(record.CY);
    const double radius = record.MaxDistance * 1.1;
    std::vector<unsigned char> mask(img.pixels.size(), 0);
    for (Sector &sector : expected)
        calcOneSector(sector, record, img.data(), mask.data(), img.width, img.height, x0, y0, radius, false,
                      0);
    // The halves cover the same pixels as the sectors. Without clearing the mask, those pixels
    // would already be marked as counted and the halves would come out too small.
    std::fill(mask.begin(), mask.end(), 0);
    // The top half goes first on the shared mask, with -1 for the top and 1 for the bottom; the
    // ordinary sectors above pass false and 0 instead.
    calcOneSector(top, record, img.data(), mask.data(), img.width, img.height, x0, y0, radius, true, -1);
    calcOneSector(bottom, record, img.data(), mask.data(), img.width, img.height, x0, y0, radius, true, 1);

    calcSectorParams(img.data(), img.width, img.height, record, statistics);
    int inner = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        const Sector &a = list[i];
        QCOMPARE(a.Area, expected[i].Area);
        QCOMPARE(a.Intencity, expected[i].Intencity);
        QCOMPARE(a.InnerNoiseArea, expected[i].InnerNoiseArea);
        QCOMPARE(a.InnerArea, expected[i].InnerArea);
        inner += a.InnerNoiseArea;
    }
    // Makes sure the rows with specks really exercise the inner noise count; two lists of zeros
    // would agree as well.
    QVERIFY(percent == 0 || inner > 100);
    if (!statistics) {
        QCOMPARE(record.SectorTop.Area, top.Area);
        QCOMPARE(record.SectorTop.InnerNoiseArea, top.InnerNoiseArea);
        QCOMPARE(record.SectorBottom.Area, bottom.Area);
        QCOMPARE(record.SectorBottom.Intencity, bottom.Intencity);
        QCOMPARE(record.SectorBottom.InnerNoiseArea, bottom.InnerNoiseArea);
    }
}

void TestSectors::sectorsTurnWithTheEllipse()
{
    // A glow blob only to the right of the centre, at angle 0.
    TestImage img = ringImage(201, 30, 60);
    // Keeps only columns from 136 and rows 96 to 104. Seen from the centre, the blob reaches at
    // most atan(4 / 36), about 6.3 degrees, to either side of angle 0, well inside the 315 to 45
    // sector.
    for (int y = 0; y < 201; ++y)
        for (int x = 0; x < 201; ++x)
            if (!(x > 135 && std::abs(y - 100) < 5))
                img.at(x, y) = 0;
    const int glow = img.nonZero();
    QVERIFY(glow > 50);
    // Right thumb: angle 0 lies in "Cerebral zone (cortex)" (315-45). Turned by 90 degrees, the
    // sectors that reach angle 0 are those that spanned 225-315 before: jaw, ear and eye.
    for (double theta : { 0.0, M_PI / 2 }) {
        // A new record for each turn, so no areas carry over from the round before.
        CalcParams record(0);
        record.CX = 100;
        record.CY = 100;
        record.Theta = theta;
        calcSectorParams(img.data(), img.width, img.height, record, false);
        const Sector &cortex = record.sectors[7];
        if (theta == 0.0) {
            QCOMPARE(cortex.Area, glow);
        } else {
            QCOMPARE(cortex.Area, 0);
            // After the quarter turn the blob sits around 270 degrees of the table, where
            // neighbouring sectors may share it, so only their sum is fixed.
            QCOMPARE(record.sectors[0].Area + record.sectors[1].Area + record.sectors[2].Area, glow);
        }
    }
}

// Axes of -1 stand for an ellipse that could not be fitted. They are set after the contour is
// traced, so the axes alone must keep calcSectorParams from touching sectors and halves.
void TestSectors::failedEllipseLeavesSectorsAlone()
{
    TestImage img = ringImage(201, 30, 60);
    CalcParams record = measuredRing(img, 2, 0);
    record.AxisA = -1;
    record.AxisB = -1;
    calcSectorParams(img.data(), img.width, img.height, record, false);
    for (const Sector &s : record.sectors) {
        QCOMPARE(s.Area, 0);
        QCOMPARE(s.StartContourIndex, -1);
    }
    QCOMPARE(record.SectorTop.Area, 0);
}

// The contour step is left out on purpose. Area is still counted, but the contour indexes stay at
// -1 and the inner noise stays 0, as there is no inner contour to test pixels against.
void TestSectors::sectorWithoutContourStillCountsPixels()
{
    TestImage img = ringImage(201, 30, 60);
    CalcParams record(2);
    record.CX = 100;
    record.CY = 100;
    calcSectorParams(img.data(), img.width, img.height, record, false);
    int area = 0;
    for (const Sector &s : record.sectors) {
        area += s.Area;
        QCOMPARE(s.StartContourIndex, -1);
        QCOMPARE(s.InnerNoiseArea, 0);
    }
    // the far triangle edges are rounded per sector, so a pixel on a shared edge may fall between
    // two triangles; none is ever counted twice
    QVERIFY(area <= img.nonZero());
    QVERIFY(area >= img.nonZero() - 5);
}

// Centres here lie off the 201 x 201 picture. The two far rows use 1e12, far beyond the range of a
// 32-bit int, so converting or clipping such a centre must neither crash nor produce counts above
// the real glow.
void TestSectors::centreOutsideImageStillCountsPixels_data()
{
    QTest::addColumn<double>("cx");
    QTest::addColumn<double>("cy");
    // whether the two halves together reach every pixel of the image
    QTest::addColumn<bool>("halvesCoverAll");
    // whether the sectors are expected to reach the image at all
    QTest::addColumn<bool>("reaches");
    QTest::newRow("left of the image") << -20.0 << 100.0 << true << true;
    QTest::newRow("above the image") << 100.0 << -30.0 << true << true;
    QTest::newRow("beyond the bottom right corner") << 230.0 << 240.0 << false << true;
    QTest::newRow("far away") << 1e12 << -1e12 << false << false;
    QTest::newRow("far away on the other side") << -1e12 << 1e12 << false << false;
}

void TestSectors::centreOutsideImageStillCountsPixels()
{
    QFETCH(double, cx);
    QFETCH(double, cy);
    QFETCH(bool, halvesCoverAll);
    QFETCH(bool, reaches);
    TestImage img = ringImage(201, 30, 60);
    CalcParams record(2);
    record.CX = cx;
    record.CY = cy;
    calcSectorParams(img.data(), img.width, img.height, record, false);
    int area = 0;
    for (const Sector &s : record.sectors) {
        area += s.Area;
        QCOMPARE(s.StartContourIndex, -1);
    }
    // No exact sum is expected from outside centres, but a total above the glow would mean that a
    // pixel was counted twice.
    QVERIFY(area <= img.nonZero());
    if (reaches)
        QVERIFY(area > 0);
    const int halves = record.SectorTop.Area + record.SectorBottom.Area;
    QVERIFY(halves <= img.nonZero());
    if (halvesCoverAll)
        QCOMPARE(halves, img.nonZero());
}

// A span the rasteriser rounds up can end one pixel past its row (both of its edges rounding up
// by half a pixel); that pixel lies at the next row's start in the image, and the contour is asked
// about it where the span puts it, just right of the image. Such spans need a centre on the right
// edge and an edge's step of an exact half pixel, so many small pictures are measured, each list
// at once against one sector after another.
void TestSectors::spanPastTheRowsEnd()
{
    uint32_t state = 2024;
    // Draws a whole number with both ends included. The first draw for rnd(6, 48) is 343498, and
    // 343498 % 43 = 14, so the first picture is 20 pixels wide.
    auto rnd = [&state](int from, int to) {
        state = state * 1664525u + 1013904223u;
        return from + static_cast<int>((state >> 8) % static_cast<uint32_t>(to - from + 1));
    };
    int inner = 0;
    for (int round = 0; round < 3000; ++round) {
        const int w = rnd(6, 48), h = rnd(6, 48);
        TestImage img(w, h);
        // One pixel in five is dark on average, the others are 1 to 255.
        for (unsigned char &v : img.pixels)
            v = rnd(0, 4) == 0 ? 0 : static_cast<unsigned char>(rnd(1, 255));
        const bool statistics = rnd(0, 1) == 1;
        CalcParams record(rnd(0, 9));
        // The centre x is w, w - 0.5 or w - 1, that is, on or just beside the right edge. For w =
        // 20 this gives 20, 19.5 or 19, and the reference call truncates them to 20, 19 and 19.
        record.CX = w - rnd(0, 2) * 0.5;
        record.CY = rnd(0, h * 10) / 10.0;
        record.Theta = rnd(-314, 314) / 100.0;
        // The contour is written by hand instead of traced, because noise like this has no ring to
        // find. The size must match the 360 points filled in below, one per degree: an inner
        // circle and an outer one of twice its radius, which may reach outside the picture.
        record.CountourSize = 360;
        record.MaxDistance = rnd(2, 40);
        const int radius = rnd(2, 20);
        for (int j = 0; j < 360; ++j) {
            const double a = j * M_PI / 180;
            CountourPoint &p = record.contour[j];
            p.innerX = int(record.CX + radius * std::cos(a));
            p.innerY = int(record.CY + radius * std::sin(a));
            p.outerX = int(record.CX + 2 * radius * std::cos(a));
            p.outerY = int(record.CY + 2 * radius * std::sin(a));
            p.innerDist = radius;
            p.outerDist = 2 * radius;
            p.angle = a;
        }
        if (statistics)
            record.statSectors.divideEqual(rnd(3, 24));
        TSectorSet &list = statistics ? record.statSectors : record.sectors;
        std::vector<Sector> expected(list.begin(), list.end());
        std::vector<unsigned char> mask(img.pixels.size(), 0);
        for (Sector &sector : expected)
            calcOneSector(sector, record, img.data(), mask.data(), w, h, int(record.CX), int(record.CY),
                          record.MaxDistance * 1.1, false, 0);
        calcSectorParams(img.data(), w, h, record, statistics);
        for (size_t i = 0; i < expected.size(); ++i) {
            // The round number in the message is enough to find the picture again, since the seed
            // is fixed.
            QVERIFY2(
                list[i].Area == expected[i].Area && list[i].Intencity == expected[i].Intencity
                    && list[i].InnerNoiseArea == expected[i].InnerNoiseArea,
                qPrintable(QStringLiteral("picture %1 (%2 x %3, centre %4, %5), sector %6: inside %7, one "
                                          "sector after another %8")
                               .arg(round)
                               .arg(w)
                               .arg(h)
                               .arg(record.CX)
                               .arg(record.CY)
                               .arg(i)
                               .arg(list[i].InnerNoiseArea)
                               .arg(expected[i].InnerNoiseArea)));
            inner += list[i].InnerNoiseArea;
        }
    }
    // Over all the pictures enough inner noise must be found; otherwise the contour query this
    // test is about would hardly have run.
    QVERIFY(inner > 10000);
}

// The six numbers are three x, y pairs for a 10 x 10 picture. A count of 0 or more must be met
// exactly, while -1 means that only the covering of the three vertices is checked.
void TestSectors::rasteriserSpans_data()
{
    QTest::addColumn<QVector<int>>("vertices");
    QTest::addColumn<int>("pixels");
    QTest::newRow("flat top inside") << QVector<int> { 2, 2, 8, 2, 5, 8 } << -1;
    QTest::newRow("flat bottom inside") << QVector<int> { 5, 1, 1, 7, 9, 7 } << -1;
    QTest::newRow("split at the middle vertex") << QVector<int> { 1, 1, 9, 4, 3, 9 } << -1;
    QTest::newRow("all x equal: nothing") << QVector<int> { 3, 1, 3, 5, 3, 9 } << 0;
    QTest::newRow("all y equal: nothing") << QVector<int> { 1, 3, 5, 3, 9, 3 } << 0;
    QTest::newRow("entirely left of the image") << QVector<int> { -9, 1, -5, 5, -1, 9 } << 0;
    QTest::newRow("entirely below") << QVector<int> { 1, 10, 5, 15, 9, 12 } << 0;
    QTest::newRow("huge, clipped to the image") << QVector<int> { -1000, -1000, 1000, -1000, 0, 1000 } << 100;
}

void TestSectors::rasteriserSpans()
{
    QFETCH(QVector<int>, vertices);
    QFETCH(int, pixels);
    // A set, so a pixel reported by two spans counts once in the comparison with the expected
    // number.
    std::set<std::pair<int, int>> covered;
    bool inBounds = true;
    drawTriangleFP2D(vertices[0], vertices[1], vertices[2], vertices[3], vertices[4], vertices[5], 10, 10,
                     [&](int x, int y, int length) {
                         for (int i = 0; i < length; ++i) {
                             covered.insert({ x + i, y });
                             // Column 10 is allowed because a span may end one pixel past its row.
                             // The result is gathered in a flag, since a failing QVERIFY returns
                             // and would leave only the lambda here, not the test.
                             inBounds = inBounds && y >= 0 && y < 10 && x + i >= 0 && x + i <= 10;
                         }
                     });
    QVERIFY(inBounds);
    if (pixels >= 0) {
        QCOMPARE(int(covered.size()), pixels);
        return;
    }
    // every vertex inside the image is covered
    for (int i = 0; i < 6; i += 2)
        QVERIFY(covered.count({ vertices[i], vertices[i + 1] }));
}

// Runs the tests without an application object, which is enough as no event loop or window is
// used. The moc include has to follow because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestSectors)
#include "tst_sectors.moc"
