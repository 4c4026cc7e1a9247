#include "analysisworkspace.h"
#include "brightnesshistogram.h"
#include "calcparams.h"
#include "noisefilter.h"
#include "syntheticimages.h"

#include <QtTest>

class TestNoiseFilter : public QObject
{
    Q_OBJECT

private slots:
    void specks_data();
    void specks();
    void uShapeMergesIntoTheLargerArm();
    void mergeSurvivorKeepsItsPlace_data();
    void mergeSurvivorKeepsItsPlace();
    void fixedNoiseLevel();
    void checkerboardOutgrowsQuarterList();
    void tinyAndEmptyImages_data();
    void tinyAndEmptyImages();
    void workspaceReuseGivesSameResult();
    void circleCut();
    void fragmentHelpers();
};

// Adds a compact speck of n pixels (filled row by row, 6 wide) at (x0, y0).
static void addSpeck(TestImage &img, int x0, int y0, int n, unsigned char v = 200)
{
    for (int i = 0; i < n; ++i)
        img.at(x0 + i % 6, y0 + i / 6) = v;
}

void TestNoiseFilter::specks_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("kept");
    QTest::newRow("29 pixels are removed") << 29 << false;
    QTest::newRow("30 pixels stay") << 30 << true;
    QTest::newRow("single pixel is removed") << 1 << false;
}

void TestNoiseFilter::specks()
{
    QFETCH(int, size);
    QFETCH(bool, kept);
    TestImage img(40, 30);
    addSpeck(img, 10, 10, size);
    CalcParams record(0);
    filterImageAndCalcParams(img.data(), img.width, img.height, 30, record, 100);
    QCOMPARE(img.nonZero(), kept ? size : 0);
    QCOMPARE(record.Area, kept ? size : 0);
    QCOMPARE(record.RemovedArea, kept ? 0 : size);
    QCOMPARE(record.fragmentCount, kept ? 1 : 0);
    QCOMPARE(int(record.noiseLevel), 100);
    if (kept) {
        QCOMPARE(record.Intensity, 200 * size);
        QCOMPARE(record.MidIntensity, 200.0);
        QCOMPARE(record.fragments[0].count, size);
        QCOMPARE(record.fragments[0].minX, 10);
        QCOMPARE(record.fragments[0].maxX, 15);
        QCOMPARE(record.fragments[0].lastIndex, (10 + (size - 1) / 6) * 40 + 10 + (size - 1) % 6);
    } else {
        QCOMPARE(record.CX, 20.0);
        QCOMPARE(record.CY, 15.0);
        QCOMPARE(record.MidIntensity, 0.0);
    }
}

void TestNoiseFilter::uShapeMergesIntoTheLargerArm()
{
    // Two arms that meet only on the bottom row, plus two pixels touching only at a corner.
    TestImage img(30, 30);
    for (int y = 2; y < 20; ++y)
        img.at(3, y) = 150; // left arm: 18 pixels, created first
    for (int y = 2; y < 24; ++y)
        img.at(10, y) = 150; // right arm: 22 pixels
    for (int x = 3; x <= 10; ++x)
        img.at(x, 24) = 150;
    for (int y = 20; y < 24; ++y)
        img.at(3, y) = 150;
    img.at(20, 5) = 90;
    img.at(21, 6) = 90;
    CalcParams record(0);
    filterImageAndCalcParams(img.data(), img.width, img.height, 2, record, 50);
    QCOMPARE(record.RemovedArea, 2); // the corner pair is two fragments of one pixel
    QCOMPARE(record.fragmentCount, 1);
    const ImageFragment &f = record.fragments[0];
    QCOMPARE(f.count, 22 + 22 + 8);
    QCOMPARE(f.minX, 3);
    QCOMPARE(f.maxX, 10);
    QCOMPARE(f.minY, 2);
    QCOMPARE(f.maxY, 24);
    QCOMPARE(f.lastIndex, 24 * 30 + 10);
    QCOMPARE(record.Area, 52);
    QCOMPARE(record.Intensity, 52 * 150);

    int sumX = 0, sumY = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            if (img.at(x, y)) {
                sumX += x;
                sumY += y;
            }
    QCOMPARE(record.SumX, sumX);
    QCOMPARE(record.SumY, sumY);
    QCOMPARE(record.CX, double(sumX) / 52);
}

void TestNoiseFilter::mergeSurvivorKeepsItsPlace_data()
{
    QTest::addColumn<int>("leftArmWidth");
    QTest::addColumn<bool>("mergedFirst");
    QTest::addColumn<int>("mergedCount");
    // A (13 pixels around column 20) is created first, then C (a block at x 40), then B (a left arm
    // from row 1). Row 11 runs from B to A and joins them: the survivor keeps its place in the list.
    QTest::newRow("equal counts: the upper fragment survives") << 1 << true << 27;
    QTest::newRow("larger left fragment survives") << 2 << false << 38;
}

void TestNoiseFilter::mergeSurvivorKeepsItsPlace()
{
    QFETCH(int, leftArmWidth);
    QFETCH(bool, mergedFirst);
    QFETCH(int, mergedCount);
    TestImage img(50, 20);
    for (int y = 0; y <= 10; ++y)
        img.at(20, y) = 100;
    img.at(21, 9) = 100;
    img.at(21, 10) = 100;
    for (int y = 0; y < 3; ++y)
        for (int x = 40; x < 43; ++x)
            img.at(x, y) = 100;
    const int left = 18 - leftArmWidth;
    for (int y = 1; y <= 10; ++y)
        for (int x = left; x < 18; ++x)
            img.at(x, y) = 100;
    for (int x = left; x <= 20; ++x)
        img.at(x, 11) = 100;
    CalcParams record(0);
    filterImageAndCalcParams(img.data(), img.width, img.height, 1, record, 50);
    QCOMPARE(record.fragmentCount, 2);
    const ImageFragment &merged = record.fragments[mergedFirst ? 0 : 1];
    const ImageFragment &block = record.fragments[mergedFirst ? 1 : 0];
    QCOMPARE(merged.count, mergedCount);
    QCOMPARE(merged.minX, left);
    QCOMPARE(merged.maxX, 21);
    QCOMPARE(merged.lastIndex, 11 * 50 + 20);
    QCOMPARE(block.count, 9);
    QCOMPARE(block.minX, 40);
}

void TestNoiseFilter::fixedNoiseLevel()
{
    TestImage img(50, 50);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            img.at(x, y) = static_cast<unsigned char>(30 + (x + y) % 20);
    CalcParams record(0);
    filterImageAndCalcParams(img.data(), img.width, img.height, 30, record, 40);
    QCOMPARE(int(record.noiseLevel), 40);
    int at30 = 0, above40 = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            at30 += (x + y) % 20 == 0;
            above40 += (x + y) % 20 > 10;
        }
    QCOMPARE(record.spectrum[30], at30); // the histogram is taken before anything is cleared
    for (unsigned char v : img.pixels)
        QVERIFY(v == 0 || v > 40);
    QCOMPARE(record.Area + record.RemovedArea, above40);

    // 255 asks for the level from the image's own histogram
    TestImage auto_(50, 50);
    addSpeck(auto_, 5, 5, 36, 200);
    addSpeck(auto_, 20, 20, 36, 150);
    CalcParams autoRecord(0);
    filterImageAndCalcParams(auto_.data(), auto_.width, auto_.height, 30, autoRecord, 255);
    QCOMPARE(int(autoRecord.noiseLevel), 158); // the walk may only answer from level 157 down
    QCOMPARE(autoRecord.Area, 36);
}

void TestNoiseFilter::checkerboardOutgrowsQuarterList()
{
    // Half the pixels are separate 4-connected fragments: twice the historical list capacity.
    TestImage img(64, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            img.at(x, y) = (x + y) % 2 ? 200 : 0;
    CalcParams record(0);
    filterImageAndCalcParams(img.data(), img.width, img.height, 1, record, 10);
    QCOMPARE(record.fragmentCount, 64 * 48 / 2);
    QCOMPARE(int(record.fragments.size()), 64 * 48 / 2);
    QCOMPARE(record.Area, 64 * 48 / 2);
    QCOMPARE(record.fragments.front().lastIndex, 1);

    TestImage again(64, 48);
    again.pixels = img.pixels;
    CalcParams removed(0);
    filterImageAndCalcParams(again.data(), again.width, again.height, 30, removed, 10);
    QCOMPARE(removed.fragmentCount, 0);
    QCOMPARE(removed.RemovedArea, 64 * 48 / 2);
    QCOMPARE(again.nonZero(), 0);
}

void TestNoiseFilter::tinyAndEmptyImages_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("fill");
    QTest::addColumn<int>("fragments");
    QTest::newRow("1x1 bright: too small to filter") << 1 << 1 << 255 << 1;
    QTest::newRow("1x3 bright") << 1 << 3 << 200 << 1;
    QTest::newRow("2x2 bright: filtered away") << 2 << 2 << 200 << 0;
    QTest::newRow("all white 40x30") << 40 << 30 << 255 << 1;
    QTest::newRow("all black 40x30") << 40 << 30 << 0 << 0;
    QTest::newRow("zero width") << 0 << 30 << 0 << 0;
    QTest::newRow("negative height") << 5 << -3 << 0 << 0;
}

void TestNoiseFilter::tinyAndEmptyImages()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, fill);
    QFETCH(int, fragments);
    TestImage img(std::max(width, 0), std::max(height, 0), static_cast<unsigned char>(fill));
    CalcParams record(0);
    filterImageAndCalcParams(img.pixels.empty() ? nullptr : img.data(), width, height, 30, record, 100);
    QCOMPARE(record.fragmentCount, fragments);
    QCOMPARE(record.CX, record.Area > 0 ? record.CX : width * 0.5);
    QVERIFY(record.Area >= 0 && record.RemovedArea >= 0);
}

void TestNoiseFilter::workspaceReuseGivesSameResult()
{
    AnalysisWorkspace workspace;
    for (unsigned seed : { 1u, 2u, 1u }) {
        TestImage a = glowImage(120, 90, seed);
        TestImage b = a;
        CalcParams ra(0), rb(0);
        filterImageAndCalcParams(a.data(), a.width, a.height, 30, ra, 255, workspace);
        filterImageAndCalcParams(b.data(), b.width, b.height, 30, rb, 255);
        QCOMPARE(a.pixels, b.pixels);
        QCOMPARE(ra.Area, rb.Area);
        QCOMPARE(ra.RemovedArea, rb.RemovedArea);
        QCOMPARE(ra.fragmentCount, rb.fragmentCount);
        QCOMPARE(ra.CX, rb.CX);
    }
}

void TestNoiseFilter::circleCut()
{
    TestImage img(21, 21, 9);
    removePixelsOutsideCircle(img.data(), 21, 21, 10, 10, 5);
    QCOMPARE(int(img.at(15, 10)), 0); // exactly on the radius
    QCOMPARE(int(img.at(14, 10)), 9);
    QCOMPARE(int(img.at(13, 14)), 0); // 9 + 16 = 25: on the circle
    QCOMPARE(int(img.at(13, 13)), 9);
    QCOMPARE(int(img.at(10, 10)), 9);
    // the counting form leaves the same picture and counts its histogram
    for (const QVector<int> &cut : QVector<QVector<int>> {
             { 10, 10, 7 }, { -30, 5, 40 }, { 25, 30, 12 }, { 3, 3, -6 }, { 10, 10, 1000 }, { 0, 0, 1 } }) {
        TestImage a = glowImage(21, 17, 9);
        TestImage b = a;
        BrightnessHistogram counted;
        removePixelsOutsideCircle(a.data(), a.width, a.height, cut[0], cut[1], cut[2]);
        removePixelsOutsideCircle(b.data(), b.width, b.height, cut[0], cut[1], cut[2], &counted);
        QCOMPARE(a.pixels, b.pixels);
        BrightnessHistogram expected;
        calcImageSpectrum(a.data(), a.width, a.height, expected);
        QCOMPARE(counted, expected);
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x)
                if ((x - cut[0]) * (x - cut[0]) + (y - cut[1]) * (y - cut[1]) >= cut[2] * cut[2])
                    QCOMPARE(int(a.at(x, y)), 0);
    }
    removePixelsOutsideCircle(img.data(), 21, 21, 10, 10, 0);
    QCOMPARE(img.nonZero(), 0);
    removePixelsOutsideCircle(nullptr, 21, 21, 10, 10, 0);
}

void TestNoiseFilter::fragmentHelpers()
{
    ImageFragment f = createNewFragment(4, 7, 74, 30);
    QCOMPARE(f.minX, 4);
    QCOMPARE(f.maxY, 7);
    QCOMPARE(f.count, 1);
    QCOMPARE(f.intensity, 30);
    addPointToFragment(&f, 2, 9, 92, 10);
    QCOMPARE(f.minX, 2);
    QCOMPARE(f.lastIndex, 92);
    ImageFragment g = createNewFragment(-1, -1, -5, 1);
    QCOMPARE(g.lastIndex, 0);
    concatFragmentParams(&f, &g);
    QCOMPARE(f.count, 3);
    QCOMPARE(f.sumX, 5);
    QCOMPARE(f.minY, -1);
}

QTEST_APPLESS_MAIN(TestNoiseFilter)
#include "tst_noisefilter.moc"
