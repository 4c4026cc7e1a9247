/*
 * Checks the contour search around a finger's glow and the measures built on it, using small
 * images drawn in code. Many tests go the same way: draw an image, set the centre in a CalcParams
 * record, let calcContour fill its 360 beams and compare distances and points. Several recompute
 * the answer with a plain loop or with the single-pixel function and demand equality. Others call
 * the helpers for clipping, line walks, sectors and ranges directly on hand-made input.
 */
#include "brightnesshistogram.h"
#include "calccontour.h"
#include "calcparams.h"
#include "contourcalcparameters.h"
#include "contourrange.h"
#include "syntheticimages.h"

#include <QtTest>

#include <cmath>
#include <cstdint>
#include <vector>

// Qt Test runs the private slots in the order declared here, and a slot ending in _data fills the
// table for the slot of the same name, which then runs once per row. Each test builds its own
// image and record, so no state passes between them.
class TestContour : public QObject
{
    Q_OBJECT

private slots:
    void ringGivesInnerAndOuterEdges();
    void shortBeamIsAGap();
    void gapAcrossZeroIsBridged();
    void innerEdgesAgreeWithAPlainWalk_data();
    void innerEdgesAgreeWithAPlainWalk();
    void smoothingAgreesWithPlainWindowSums_data();
    void smoothingAgreesWithPlainWindowSums();
    void smoothingPullsOutwardBeamsBack_data();
    void smoothingPullsOutwardBeamsBack();
    void outerPassStops_data();
    void outerPassStops();
    void noContour_data();
    void noContour();
    void clipping_data();
    void clipping();
    void lineWalkStops_data();
    void lineWalkStops();
    void sectorIndexes_data();
    void sectorIndexes();
    void rangeMeasures();
    void insideTests();
    void batchInsideTestAgreesWithPointInContour_data();
    void batchInsideTestAgreesWithPointInContour();
    void rowMarksAgreeWithContains_data();
    void rowMarksAgreeWithContains();
    void removeOutsideContour();
    void widthArray();
};

namespace {

// An odd size with the centre on pixel 100 leaves 100 pixels on every side, so a ring of radius 60
// lies wholly inside the image.
constexpr int kSize = 201;
constexpr double kCentre = 100;

ContourCalcParameters firstPass()
{
    return ContourCalcParameters();
}

// The centre must be set before calcContour runs, as the beams start there. Until then the record
// has no contour, which some tests use as the empty case.
CalcParams centredRecord()
{
    CalcParams record(0);
    record.CX = kCentre;
    record.CY = kCentre;
    return record;
}

void fillAngles(CountourPoint *points, int count)
{
    for (int j = 0; j < count; ++j)
        points[j].angle = j * 6.283185307179586 / 360;
}

} // namespace

void TestContour::ringGivesInnerAndOuterEdges()
{
    TestImage img = ringImage(kSize, 30, 60);
    CalcParams record = centredRecord();
    calcContour(img.data(), img.width, img.height, record, firstPass());
    QCOMPARE(record.CountourSize, 360);
    for (int j = 0; j < 360; ++j) {
        const CountourPoint &p = record.contour[j];
        // The glow starts at distance 30 with 250 and falls to about 163 at the rim, so the part
        // brighter than the mean glow sits right at the inner edge and every beam must stop there.
        QCOMPARE(p.innerDist, 30);
        QVERIFY2(p.outerDist == 59 || p.outerDist == 60, qPrintable(QString::number(j)));
        QCOMPARE(p.angle, j * 6.283185307179586 / 360);
    }
    // axis beams walk whole pixels: exact edges
    for (int j : { 0, 90, 180, 270 }) {
        QCOMPARE(record.contour[j].outerDist, 60);
    }
    // y grows downwards, so beam 90 points down: its inner point is at 100 + 30 = 130, while beam
    // 270 ends at 100 - 60 = 40.
    QCOMPARE(record.contour[0].innerX, 130);
    QCOMPARE(record.contour[0].innerY, 100);
    QCOMPARE(record.contour[90].innerY, 130);
    QCOMPARE(record.contour[180].outerX, 40);
    QCOMPARE(record.contour[270].outerY, 40);
    QCOMPARE(record.MaxDistance, 60);
}

void TestContour::shortBeamIsAGap()
{
    TestImage img = ringImage(kSize, 30, 60);
    img.at(100, 108) = 255; // beam 90 meets glow 8 pixels out
    CalcParams record = centredRecord();
    ContourCalcParameters settings = firstPass();
    // Smoothing stays off so that the 30 comes from bridging alone: a hit at 10 pixels or less
    // counts as no edge, and the beam takes its distance from its neighbours at 30.
    settings.smooth = false;
    calcContour(img.data(), img.width, img.height, record, settings);
    QCOMPARE(record.CountourSize, 360);
    QCOMPARE(record.contour[90].innerDist, 30);
    QCOMPARE(record.contour[90].innerY, 130);
}

void TestContour::gapAcrossZeroIsBridged()
{
    // The inner edge grows with the angle; beams 350-359 and 0-5 find no glow at all.
    TestImage img(kSize, kSize);
    img.paint(kCentre, kCentre, [](double d, double a) {
        const double deg = a * 180 / M_PI;
        // far enough out that beams 349 and 6 still meet pixels of their own side
        if (deg > 349.25 || deg < 5.75)
            return 0;
        // The edge lies near 40 at 6 degrees and near 69 at 349, so the two sides of the gap
        // differ clearly and bridging in the wrong direction would show.
        const double inner = 40 + deg / 12;
        return d >= inner && d < 95 ? int(250 - (d - inner)) : 0;
    });
    CalcParams record = centredRecord();
    ContourCalcParameters settings = firstPass();
    settings.smooth = false;
    calcContour(img.data(), img.width, img.height, record, settings);
    QCOMPARE(record.CountourSize, 360);
    const int c = record.contour[349].innerDist;
    const int d = record.contour[6].innerDist;
    QVERIFY2(c > 65 && d < 50, qPrintable(QStringLiteral("%1 %2").arg(c).arg(d)));
    // Sixteen beams, 350 to 359 and 0 to 5, lie between the two good ones, which makes 17 equal
    // steps in whole numbers. With c = 69 and d = 40 the first gets 69 - 29 / 17 = 68, the eighth
    // 69 - 232 / 17 = 56 and the last 69 - 464 / 17 = 42.
    for (int i = 1; i <= 16; ++i) {
        const int j = (349 + i) % 360;
        QCOMPARE(record.contour[j].innerDist, c + (d - c) * i / 17);
        QCOMPARE(record.contour[j].innerX,
                 100 + int(record.contour[j].innerDist * std::cos(record.contour[j].angle)));
        QCOMPARE(record.contour[j].innerY,
                 100 + int(record.contour[j].innerDist * std::sin(record.contour[j].angle)));
    }
}

namespace {

// Glow of random strength around a centre, with lone bright pixels inside: the beams' first bright
// pixels lie at every distance, some right at the centre and some beyond the image.
TestImage speckledGlow(int width, int height, double cx, double cy, uint32_t seed)
{
    TestImage img(width, height);
    // The seed alone fixes the random numbers, so a failing round can be repeated. The low bits of
    // such a generator repeat after few steps, hence the shift by 8.
    uint32_t state = seed;
    auto rnd = [&state]() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    img.paint(cx, cy, [&](double d, double a) {
        // The inner edge waves between 13 and 37 pixels, three times round, and the band is 30
        // wide. Elsewhere about one pixel in 400 is lit, with a level from 1 to 255.
        const double inner = 25 + 12 * std::sin(3 * a);
        if (d >= inner && d < inner + 30)
            return int(60 + rnd() % 190);
        return rnd() % 400 == 0 ? int(1 + rnd() % 255) : 0;
    });
    return img;
}

} // namespace

void TestContour::innerEdgesAgreeWithAPlainWalk_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("cx");
    QTest::addColumn<double>("cy");
    QTest::addColumn<bool>("useEllipse");
    QTest::newRow("centred") << 161 << 121 << 80.5 << 60.0 << false;
    QTest::newRow("centred, ellipse") << 161 << 121 << 80.5 << 60.0 << true;
    QTest::newRow("near a corner") << 90 << 140 << 12.0 << 130.0 << false;
    // Here and in the next row the centre lies one past the last column or row, since 120 columns
    // end at 119, so the walk starts on a pixel outside the image.
    QTest::newRow("on the right edge, ellipse") << 120 << 90 << 120.0 << 45.0 << true;
    QTest::newRow("on the bottom edge") << 120 << 90 << 50.0 << 90.0 << false;
    QTest::newRow("in the top-left corner") << 60 << 60 << 0.0 << 0.0 << false;
}

// The inner pass finds on every beam the pixel a plain line walk from the centre stops on: the
// first one brighter than the image's mean glow and, with the ellipse, not short of it.
void TestContour::innerEdgesAgreeWithAPlainWalk()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, cx);
    QFETCH(double, cy);
    QFETCH(bool, useEllipse);
    // Each round shifts the glow by up to two pixels against the record's centre and turns the
    // ellipse by another 0.4, so the beams meet the edge at varying distances.
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        TestImage img = speckledGlow(width, height, cx + seed % 3, cy - seed % 2, seed);
        CalcParams record(0);
        record.CX = cx;
        record.CY = cy;
        record.AxisA = 30;
        record.AxisB = 22;
        record.Theta = 0.4 * seed;
        ContourCalcParameters settings;
        settings.smooth = false;
        settings.useEllipse = useEllipse;
        calcContour(img.data(), width, height, record, settings);
        if (record.CountourSize == 0)
            continue;

        BrightnessHistogram histogram;
        calcImageSpectrum(img.data(), width, height, histogram);
        const unsigned char mid = calcSpectrumMidIntencity(histogram);
        const int x0 = int(cx), y0 = int(cy);
        int checked = 0;
        for (int j = 0; j < 360; ++j) {
            const double angle = j * 6.283185307179586 / 360;
            int minDist = 0;
            // With the ellipse a bright pixel counts only from its edge on, drawn in by 4 on both
            // axes: 26 pixels out along Theta and 18 across it.
            if (useEllipse) {
                const double a = std::cos(angle - record.Theta) * (30 - 4);
                const double b = std::sin(angle - record.Theta) * (22 - 4);
                minDist = int(std::sqrt(a * a + b * b));
            }
            // Width plus height is more than the image's diagonal, so the end lies beyond the
            // border in every direction and clipping brings it back to the edge.
            int ex = x0 + int(std::cos(angle) * (width + height));
            int ey = y0 + int(std::sin(angle) * (width + height));
            clipBeamByRect(x0, y0, ex, ey, width, height);
            // the textbook walk: n - 1 pixels, the minor coordinate moving when the error turns positive
            const int adx = std::abs(ex - x0), ady = std::abs(ey - y0);
            const int sx = ex < x0 ? -1 : 1, sy = ey < y0 ? -1 : 1;
            const bool alongX = adx >= ady;
            const int major = alongX ? adx : ady, minor = alongX ? ady : adx;
            // The error starts at -major and grows by twice the minor length per step. For 10
            // across and 5 down it goes -10, 0, 10, so y moves on every second step: (2, 1), (4,
            // 2), (6, 3).
            int x = x0, y = y0, err = -major, found = -1;
            for (int i = 0; i < major - 1; ++i) {
                // The start may lie outside the image, and such pixels count as dark instead of
                // being read.
                const bool in = x >= 0 && y >= 0 && x < width && y < height;
                const int v = in ? img.at(x, y) : 0;
                const int d = int(std::sqrt(double((x - x0) * (x - x0) + (y - y0) * (y - y0))));
                if (v > mid && d >= minDist) {
                    found = d;
                    break;
                }
                (alongX ? x : y) += alongX ? sx : sy;
                err += 2 * minor;
                if (err > 0) {
                    (alongX ? y : x) += alongX ? sy : sx;
                    err -= 2 * major;
                }
            }
            if (found <= 10)
                continue; // a gap, bridged from its neighbours
            const CountourPoint &p = record.contour[j];
            QCOMPARE(p.innerDist, found);
            QCOMPARE(p.innerX, x);
            QCOMPARE(p.innerY, y);
            ++checked;
        }
        // Guards against a test that skips nearly everything. From the corner at (0, 0) only about
        // a quarter of the beams enter the image, hence the lower limit of 40.
        QVERIFY(checked > (cx == 0 ? 40 : 100));
    }
}

void TestContour::smoothingAgreesWithPlainWindowSums_data()
{
    QTest::addColumn<int>("halfWindow");
    QTest::addColumn<int>("passes");
    QTest::addColumn<bool>("outwardOnly");
    // A half window of h takes in 2 * h + 1 beams: 15 gives 31, 179 gives 359, and 200 gives 401,
    // so 41 beams count twice. At -1 there is no window and no beam may move.
    QTest::newRow("live window") << 15 << 2 << true;
    QTest::newRow("no neighbours") << 0 << 1 << false;
    QTest::newRow("narrow, many passes") << 3 << 5 << false;
    QTest::newRow("half a turn") << 179 << 2 << true;
    QTest::newRow("more than a turn") << 200 << 2 << false;
    QTest::newRow("several turns") << 400 << 1 << false;
    QTest::newRow("no window") << -1 << 1 << false;
}

// Smoothing compares every beam, in order, with the mean distance of the beams around it as they
// stand by then; windows longer than a turn count the whole turns again.
void TestContour::smoothingAgreesWithPlainWindowSums()
{
    QFETCH(int, halfWindow);
    QFETCH(int, passes);
    QFETCH(bool, outwardOnly);
    TestImage img = speckledGlow(161, 151, 80, 75, 7);
    ContourCalcParameters settings;
    settings.smoothHalfWindow = halfWindow;
    settings.smoothPasses = passes;
    settings.outwardOnly = outwardOnly;
    settings.smoothPercent = 3;
    settings.smooth = false;
    CalcParams raw(0);
    raw.CX = 80;
    raw.CY = 75;
    calcContour(img.data(), img.width, img.height, raw, settings);
    QCOMPARE(raw.CountourSize, 360);
    settings.smooth = true;
    CalcParams smoothed(0);
    smoothed.CX = 80;
    smoothed.CY = 75;
    calcContour(img.data(), img.width, img.height, smoothed, settings);

    int dist[360];
    // A moved beam gets a new point from its angle and distance, while an unmoved one keeps the
    // pixel its walk found; the flags tell which to expect.
    bool moved[360] = {};
    for (int j = 0; j < 360; ++j)
        dist[j] = raw.contour[j].innerDist;
    int changed = 0;
    for (int pass = 0; pass < passes; ++pass) {
        // Beams are changed in place, so beam l sees the new distances of the beams before it and
        // the old ones of those after it. Working on a copy would give other results.
        for (int l = 0; l < 360; ++l) {
            double mean = 0;
            if (halfWindow >= 0) {
                int64_t sum = 0;
                // The double remainder brings negative indexes round: for l = 0 and i = -400, -400
                // % 360 is -40, and adding 360 gives beam 320.
                for (int i = -halfWindow; i <= halfWindow; ++i)
                    sum += dist[((l + i) % 360 + 360) % 360];
                mean = double(sum) / (2 * halfWindow + 1);
            }
            const int f = dist[l];
            // A beam moves only when it is over 3 % off the mean: with a mean of 40, 42 is 5 % off
            // and moves, 41 is 2.5 % off and stays. With outwardOnly a 38 stays too, though it is
            // 5 % off. The lower limit on the mean rules out a division by zero and, for a half
            // window of -1, any move.
            if ((!outwardOnly || f > mean) && mean > 1e-6 && std::fabs((f - mean) / mean) > 0.03) {
                dist[l] = int(mean);
                moved[l] = true;
                ++changed;
            }
        }
    }
    // With a half window of 0 the mean is the beam itself, so nothing can change. For wider
    // windows the check makes sure that smoothing had work to do.
    QVERIFY(halfWindow <= 0 || changed > 10);
    for (int j = 0; j < 360; ++j) {
        const CountourPoint &p = smoothed.contour[j];
        QCOMPARE(p.innerDist, dist[j]);
        QCOMPARE(p.innerX, moved[j] ? 80 + int(dist[j] * std::cos(p.angle)) : raw.contour[j].innerX);
        QCOMPARE(p.innerY, moved[j] ? 75 + int(dist[j] * std::sin(p.angle)) : raw.contour[j].innerY);
    }
}

void TestContour::smoothingPullsOutwardBeamsBack_data()
{
    QTest::addColumn<bool>("outwardOnly");
    QTest::newRow("outward only") << true;
    QTest::newRow("both ways") << false;
}

void TestContour::smoothingPullsOutwardBeamsBack()
{
    QFETCH(bool, outwardOnly);
    // Ring from 40 out; along beam 0 the glow starts at 44 (10 % out), along beam 180 at 36.
    TestImage img(kSize, kSize);
    img.paint(kCentre, kCentre, [](double d, double) { return d >= 40 && d < 80 ? int(250 - (d - 40)) : 0; });
    // Darkening x 140 to 143 moves the first glow on beam 0 out to 144, that is 44 pixels.
    // Lighting 61 to 64 makes beam 180 meet glow at 64 already, 36 pixels out.
    for (int x = 140; x < 144; ++x)
        img.at(x, 100) = 0;
    for (int x = 61; x <= 64; ++x)
        img.at(x, 100) = 250;
    CalcParams record = centredRecord();
    ContourCalcParameters settings = firstPass();
    settings.smooth = false;
    calcContour(img.data(), img.width, img.height, record, settings);
    QCOMPARE(record.contour[0].innerDist, 44);
    QCOMPARE(record.contour[180].innerDist, 36);

    settings.smooth = true;
    // One pass gives numbers that can be checked by hand. The few long beams lift the mean to
    // slightly over 40, which is cut to 40; the few short ones press it slightly under 40, which
    // is cut to 39.
    settings.smoothPasses = 1;
    settings.outwardOnly = outwardOnly;
    calcContour(img.data(), img.width, img.height, record, settings);
    QCOMPARE(record.contour[0].innerDist, 40);
    QCOMPARE(record.contour[0].innerX, 140);
    QCOMPARE(record.contour[180].innerDist, outwardOnly ? 36 : 39);
}

void TestContour::outerPassStops_data()
{
    QTest::addColumn<int>("gapLength");
    QTest::addColumn<bool>("dimAfterGap");
    QTest::addColumn<int>("outerDist");
    // bright core 30-49, dim ring 50-69, then along beam 0: a gap, then dim or bright glow to 79
    QTest::newRow("bright streak beyond the dim ring stops at its first pixel") << 0 << false << 71;
    // The outer distance is one past the last glow taken: glow up to 79 gives 80, and with four
    // dark pixels the dim ring's end at 69 gives 70.
    QTest::newRow("three dark pixels are passed over") << 3 << true << 80;
    QTest::newRow("four dark pixels stop at the last glow") << 4 << true << 70;
}

void TestContour::outerPassStops()
{
    QFETCH(int, gapLength);
    QFETCH(bool, dimAfterGap);
    QFETCH(int, outerDist);
    TestImage img(kSize, kSize);
    // The mean of the lit pixels is about (220 * 1600 + 20 * 2400) / 4000 = 100, as the two rings'
    // areas stand 1600 to 2400. The dim ring lies below it, so the inner edge can come only from
    // the core at 30.
    img.paint(kCentre, kCentre, [](double d, double) {
        return d >= 30 && d < 50 ? 220 : d >= 50 && d < 70 ? 20 : 0;
    });
    for (int x = 170 + gapLength; x < 180; ++x)
        img.at(x, 100) = dimAfterGap ? 20 : 220;
    CalcParams record = centredRecord();
    calcContour(img.data(), img.width, img.height, record, firstPass());
    QCOMPARE(record.contour[0].innerDist, 30);
    QCOMPARE(record.contour[0].outerDist, outerDist);
    QCOMPARE(record.contour[0].outerX, 100 + outerDist);
    QCOMPARE(record.contour[180].outerDist, 70);
}

void TestContour::noContour_data()
{
    QTest::addColumn<int>("ringRadius");
    QTest::addColumn<double>("centreX");
    QTest::newRow("black image") << 0 << kCentre;
    // Here the glow ends below 10 pixels, so every beam is a gap and none is left to bridge from.
    QTest::newRow("glow within 10 pixels") << 9 << kCentre;
    QTest::newRow("centre outside the image") << 60 << -5.0;
    QTest::newRow("centre not a number") << 60 << double(NAN);
}

void TestContour::noContour()
{
    QFETCH(int, ringRadius);
    QFETCH(double, centreX);
    TestImage img(kSize, kSize);
    if (ringRadius > 0)
        img.paint(kCentre, kCentre,
                  [&](double d, double) { return d >= ringRadius - 3 && d < ringRadius ? 200 : 0; });
    CalcParams record = centredRecord();
    record.CX = centreX;
    calcContour(img.data(), img.width, img.height, record, firstPass());
    QCOMPARE(record.CountourSize, 0);
    QCOMPARE(record.MaxDistance, 0);
}

void TestContour::clipping_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<QPoint>("clipped");
    QTest::newRow("inside stays") << QPoint(50, 50) << QPoint(80, 90) << QPoint(80, 90);
    QTest::newRow("corner: bottom first") << QPoint(50, 50) << QPoint(250, 300) << QPoint(90, 100);
    // The cut at y = 100 gives x = 50 + 250 * 50 / 100 = 175, still too far right; the second cut
    // at x = 100 gives y = 50 + 50 * 50 / 125 = 70.
    QTest::newRow("corner: bottom then side") << QPoint(50, 50) << QPoint(300, 150) << QPoint(100, 70);
    QTest::newRow("top, truncating") << QPoint(10, 10) << QPoint(13, -20) << QPoint(11, 0);
    QTest::newRow("left") << QPoint(10, 50) << QPoint(-30, 30) << QPoint(0, 45);
    QTest::newRow("straight down") << QPoint(10, 10) << QPoint(10, 500) << QPoint(10, 100);
    QTest::newRow("edge itself is inside") << QPoint(10, 10) << QPoint(100, 100) << QPoint(100, 100);
}

void TestContour::clipping()
{
    QFETCH(QPoint, start);
    QFETCH(QPoint, end);
    QFETCH(QPoint, clipped);
    int x = end.x(), y = end.y();
    clipBeamByRect(start.x(), start.y(), x, y, 100, 100);
    QCOMPARE(QPoint(x, y), clipped);
    // A point in a corner region carries a bit for each axis: left and below add up to 9, right
    // and above to 6.
    QCOMPARE(computeOutCode(-1, 101, 100, 100), 1 | 8);
    QCOMPARE(computeOutCode(101, -1, 100, 100), 2 | 4);
}

void TestContour::lineWalkStops_data()
{
    // A 10 x 5 image, dark but for one bright pixel; the walk from the start towards the end stops
    // on it, or ends one pixel short of the end when it meets none.
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<QPoint>("bright");
    QTest::addColumn<QPoint>("stop");
    QTest::newRow("stops on the bright pixel")
        << QPoint(0, 2) << QPoint(12, 2) << QPoint(5, 2) << QPoint(5, 2);
    QTest::newRow("runs out short of the end")
        << QPoint(0, 2) << QPoint(8, 2) << QPoint(9, 0) << QPoint(7, 2);
    // The pixel just past the right border lies, in memory, where the next row begins: it reads
    // as dark, not as that row's bright first pixel.
    QTest::newRow("just past the right border")
        << QPoint(0, 2) << QPoint(12, 2) << QPoint(0, 3) << QPoint(11, 2);
    // Below the last row the image's memory has ended, so the pixels from y = 5 on have to count
    // as dark without being read.
    QTest::newRow("just past the bottom border")
        << QPoint(2, 0) << QPoint(2, 7) << QPoint(0, 0) << QPoint(2, 6);
    QTest::newRow("from beyond the left border")
        << QPoint(-3, 1) << QPoint(8, 1) << QPoint(0, 1) << QPoint(0, 1);
    QTest::newRow("slanted onto the bright pixel")
        << QPoint(0, 0) << QPoint(10, 5) << QPoint(6, 3) << QPoint(6, 3);
}

void TestContour::lineWalkStops()
{
    QFETCH(QPoint, start);
    QFETCH(QPoint, end);
    QFETCH(QPoint, bright);
    constexpr int width = 10;
    constexpr int height = 5;
    std::vector<unsigned char> image(width * height, 0);
    image[static_cast<size_t>(bright.y() * width + bright.x())] = 200;
    int x = start.x();
    int y = start.y();
    processLineBuffer(x, y, end.x(), end.y(), 128, image.data(), width, height);
    QTEST(QPoint(x, y), "stop");
}

void TestContour::sectorIndexes_data()
{
    QTest::addColumn<double>("startDeg");
    QTest::addColumn<double>("endDeg");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // A beam whose nominal degree equals a limit can fall on either side of it, as both angles are
    // rounded products: with 80 the sector ends at beam 79, with 250 at beam 250. Between 10.2 and
    // 10.5 there is no beam at all, which gives -1 twice.
    QTest::newRow("through zero") << 315.0 << 45.0 << 314 << 45;
    QTest::newRow("plain") << 45.0 << 80.0 << 45 << 79;
    QTest::newRow("beam 250 lies below 250 degrees: ends here") << 200.0 << 250.0 << 200 << 250;
    QTest::newRow("beam 250 lies below 250 degrees: not a start") << 250.0 << 280.0 << 251 << 279;
    QTest::newRow("negative angles are brought round") << -45.0 << 45.0 << 314 << 45;
    QTest::newRow("empty") << 10.2 << 10.5 << -1 << -1;
}

void TestContour::sectorIndexes()
{
    QFETCH(double, startDeg);
    QFETCH(double, endDeg);
    QFETCH(int, first);
    QFETCH(int, last);
    CountourPoint points[360];
    fillAngles(points, 360);
    // Both start at 7, so the -1 of the empty sector must have been written by the call.
    int f = 7, l = 7;
    contourSectorIndexes(points, 360, startDeg * 0.017453292519943295, endDeg * 0.017453292519943295, f, l);
    QCOMPARE(f, first);
    QCOMPARE(l, last);
}

void TestContour::rangeMeasures()
{
    // A 10 x 10 square of four points around (5, 5).
    CountourPoint points[4];
    const int xs[] = { 10, 10, 0, 0 };
    const int ys[] = { 5, 10, 10, 0 };
    // Inner and outer points coincide, while the distances are 1 to 4 and 10 to 40, so a radius
    // tells which set was read.
    for (int j = 0; j < 4; ++j) {
        points[j].innerX = points[j].outerX = xs[j];
        points[j].innerY = points[j].outerY = ys[j];
        points[j].innerDist = j + 1;
        points[j].outerDist = 10 * (j + 1);
    }
    // The outline closes from (0, 0) straight to (10, 5) and so cuts a triangle of 25 off the
    // square: 100 - 25 = 75.
    QCOMPARE(calcContourArea(points, 4, 0, 3, 5, 5, true, false), 75);
    QCOMPARE(calcContourRadius(points, 4, 0, 3, true), 2.5);
    QCOMPARE(calcContourRadius(points, 4, 1, 2, false), 25.0);
    // wrapping range 3..0 holds points 3 and 0
    QCOMPARE(calcContourRadius(points, 4, 3, 0, false), 25.0);
    // first == last: every point and the first again
    int dists[kMaxRangePoints];
    // The range starts at point 2 and ends there after a full turn: distances 3, 4, 1, 2, 3.
    QCOMPARE(prepareContourDist(dists, points, 4, 2, 2, true), 5);
    QCOMPARE(dists[4], 3);
    QCOMPARE(calcContourLength(points, 4, 0, 1, true), 10.0);
    QCOMPARE(calcContourRadius(points, 0, 0, -1, true), 0.0);
    QCOMPARE(calcContourArea(points, 4, -1, 2, 0, 0, true, true), 0);
    // a range closed at the centre
    QCOMPARE(calcContourArea(points, 4, 1, 2, 10, 0, true, true), 50);
}

void TestContour::insideTests()
{
    TestImage img = ringImage(kSize, 30, 60);
    CalcParams record = centredRecord();
    calcContour(img.data(), img.width, img.height, record, firstPass());
    // A point exactly on the inner distance of 30 still counts as inside; the next pixel, 131,
    // does not.
    QVERIFY(pointInContour(record.contour, 360, 100, 100, 129, 100, true));
    QVERIFY(pointInContour(record.contour, 360, 100, 100, 130, 100, true));
    QVERIFY(!pointInContour(record.contour, 360, 100, 100, 131, 100, true));
    QVERIFY(pointInContour(record.contour, 360, 100, 100, 100, 159, false));
    QVERIFY(!pointInContour(record.contour, 360, 100, 100, 100, 161, false));
    QVERIFY(pointInContour(record.contour, 360, 100, 100, 100, 100, true));
    // between beam 359 and beam 0
    QVERIFY(pointInContour(record.contour, 360, 100, 100, 125, 99, true));
    QVERIFY(!pointInContour(record.contour, 0, 100, 100, 100, 100, true));
    // This variant takes offsets from the centre, not image coordinates, and here goes by the
    // outer distance of 60: 59 is in, 61 is out, and 42 lies in the glow itself.
    QVERIFY(pointInContourFast(record.contour, 360, 0, -59));
    QVERIFY(!pointInContourFast(record.contour, 360, 0, -61));
    QVERIFY(pointInContourFast(record.contour, 360, 42, 0));
    // The search gives the beam at or below an angle. Past beam 359 it gives -1, so the sector
    // between 359 and 0 has to be handled apart.
    QCOMPARE(countourAngleSearch(record.contour, 360, 0.5 * 0.017453292519943295), 0);
    QCOMPARE(countourAngleSearch(record.contour, 360, 359.5 * 0.017453292519943295), -1);
    QCOMPARE(countourAngleSearch(record.contour, 360, 100.2 * 0.017453292519943295), 100);
}

void TestContour::batchInsideTestAgreesWithPointInContour_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("ring, inner") << 0;
    QTest::newRow("ring, outer") << 1;
    QTest::newRow("glow of an upright finger, off-centre") << 2;
    QTest::newRow("gap across zero") << 3;
    QTest::newRow("no contour") << 4;
    QTest::newRow("foreign angles take the exact path") << 5;
}

void TestContour::batchInsideTestAgreesWithPointInContour()
{
    QFETCH(int, kind);
    TestImage img = kind == 2 ? glowImage(301, 241, 4) : ringImage(kSize, 30, 60);
    if (kind == 3)
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                double a = std::atan2(y - kCentre, x - kCentre);
                if (a < 0)
                    a += 2 * M_PI;
                // In radians: the wedge from about 344 degrees through 0 to 17 loses its glow, so
                // its beams have to be bridged.
                if (a > 6.0 || a < 0.3)
                    img.at(x, y) = 0;
            }
    CalcParams record = centredRecord();
    if (kind == 2) {
        record.CX = 147.7;
        record.CY = 122.2;
    }
    if (kind != 4)
        calcContour(img.data(), img.width, img.height, record, firstPass());
    // The shift is far too small to move an edge, but beam 17 no longer has the exact angle of 17
    // degrees.
    if (kind == 5)
        record.contour[17].angle += 1e-9;
    const bool inner = kind != 1;
    const int cx = int(record.CX), cy = int(record.CY);
    const ContourInsideTest test(record.contour, record.CountourSize, cx, cy, inner);
    int inside = 0;
    for (int y = -3; y < img.height + 3; ++y)
        for (int x = -3; x < img.width + 3; ++x) {
            const bool expected = pointInContour(record.contour, record.CountourSize, cx, cy, x, y, inner);
            if (test.contains(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            inside += expected;
        }
    // Two functions that both say no everywhere would agree, so a fair number of hits is demanded.
    // A circle of radius 30 alone holds about 2800 pixels.
    QVERIFY(kind == 4 ? inside == 0 : inside > 1000);
}

void TestContour::rowMarksAgreeWithContains_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<unsigned>("seed");
    QTest::newRow("ring, centred") << 0 << 1u;
    QTest::newRow("glow, off-centre") << 1 << 2u;
    QTest::newRow("glow, centre on the left edge") << 2 << 3u;
    QTest::newRow("jagged distances, 1") << 3 << 4u;
    QTest::newRow("jagged distances, 2") << 3 << 5u;
    QTest::newRow("jagged distances, centre in a corner") << 4 << 6u;
    QTest::newRow("no contour") << 5 << 7u;
    QTest::newRow("jagged distances far out") << 6 << 8u;
    QTest::newRow("smooth distances far out") << 7 << 9u;
}

// The row walk of the sector measurement gives every pixel the single-pixel answer, whatever the
// contour: beams with wildly different lengths, pixels on and beside every beam, rows through the
// centre and beyond the image.
void TestContour::rowMarksAgreeWithContains()
{
    QFETCH(int, kind);
    QFETCH(unsigned, seed);
    TestImage img = kind == 0 ? ringImage(kSize, 30, 60) : glowImage(301, 241, seed);
    CalcParams record = centredRecord();
    if (kind == 1 || kind == 2) {
        record.CX = kind == 1 ? 147.7 : 0.0;
        record.CY = 122.2;
    }
    // Kind 5 keeps the empty record. For kinds 3, 4, 6 and 7 the contour found here is replaced by
    // made-up distances below.
    if (kind != 5)
        calcContour(img.data(), img.width, img.height, record, firstPass());
    uint32_t state = seed;
    auto rnd = [&state]() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    // Kind 6 gives distances of 60 to 109, kind 7 a wave between about 45 and 97, and kinds 3 and
    // 4 random ones from 0 to 149, so neighbouring beams can differ by more than 100.
    if (kind == 3 || kind == 4 || kind == 6 || kind == 7) {
        record.CountourSize = CalcParams::ContourPoints;
        for (int j = 0; j < CalcParams::ContourPoints; ++j) {
            record.contour[j].angle = j * 6.283185307179586 / 360;
            if (kind == 6)
                record.contour[j].innerDist = 60 + int(rnd() % 50);
            else if (kind == 7)
                record.contour[j].innerDist = 70 + int(25 * std::sin(j * 0.05)) + int(rnd() % 3);
            else
                record.contour[j].innerDist = int(rnd() % 150);
        }
        record.CX = kind == 4 ? 3.0 : 150.0;
        record.CY = kind == 4 ? 2.0 : 120.0;
    }
    const int cx = int(record.CX), cy = int(record.CY);
    const ContourInsideTest test(record.contour, record.CountourSize, cx, cy, true);
    // every other pixel dark at random: marks are 0 there whatever the contour says
    std::vector<unsigned char> row(static_cast<size_t>(img.width));
    std::vector<unsigned char> marks(row.size());
    int inside = 0;
    for (int y = -3; y < img.height + 3; ++y) {
        // About one pixel in four is dark, the others have a level of 1 to 255.
        for (unsigned char &v : row)
            v = rnd() % 4 == 0 ? 0 : 1 + rnd() % 255;
        // marks is not cleared between rows, so markRow has to write every entry, the zeros as
        // well, or an old 1 would fail the comparison.
        test.markRow(row.data(), marks.data(), y, img.width);
        for (int x = 0; x < img.width; ++x) {
            const bool expected = row[static_cast<size_t>(x)] != 0 && test.contains(x, y);
            if (marks[static_cast<size_t>(x)] != (expected ? 1 : 0))
                QFAIL(qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            inside += expected;
        }
    }
    QVERIFY(kind == 5 ? inside == 0 : inside > 1000);
}

void TestContour::removeOutsideContour()
{
    TestImage img = ringImage(kSize, 30, 60);
    for (int x = 0; x < 10; ++x)
        img.at(x, 5) = 99; // far outside the glow
    img.at(100, 100) = 77; // inside the finger
    CalcParams record = centredRecord();
    calcContour(img.data(), img.width, img.height, record, firstPass());
    // The eleven are the ten pixels in row 5 and the one at the centre, which leaves the ring's
    // own count.
    const int ringPixels = img.nonZero() - 11;
    removeOuterContourPixels(img.data(), img.width, img.height, record);
    QCOMPARE(int(img.at(5, 5)), 0);
    QCOMPARE(int(img.at(100, 100)), 77);
    // only the outermost fringe of the ring, beyond beams that ended at 59, may go
    QVERIFY(img.nonZero() - 1 > ringPixels * 0.99);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Distances from 58 to 61 are left open, as beams cut to whole pixels decide there;
            // closer in the ring must stay, and farther out all must be dark.
            const double d = std::hypot(x - kCentre, y - kCentre);
            if (d < 58 && d >= 30)
                QVERIFY(img.at(x, y) != 0);
            if (d > 61)
                QCOMPARE(int(img.at(x, y)), 0);
        }

    // an outer contour that reaches the last column leaves the image alone
    TestImage wide = ringImage(kSize, 30, 60);
    CalcParams touching = centredRecord();
    calcContour(wide.data(), wide.width, wide.height, touching, firstPass());
    // Column 200 is the last one, as the image is 201 wide. The lone pixel at (3, 3) lies far
    // outside the ring and would be cleared if the removal ran.
    touching.contour[0].outerX = kSize - 1;
    wide.at(3, 3) = 50;
    removeOuterContourPixels(wide.data(), wide.width, wide.height, touching);
    QCOMPARE(int(wide.at(3, 3)), 50);
    CalcParams empty(0);
    removeOuterContourPixels(wide.data(), wide.width, wide.height, empty);
    QCOMPARE(int(wide.at(3, 3)), 50);
}

void TestContour::widthArray()
{
    TestImage img = ringImage(kSize, 30, 60);
    CalcParams record = centredRecord();
    calcContour(img.data(), img.width, img.height, record, firstPass());
    // glow >= 200 runs from 30 to 46 along beam 0 (250 - 3 * 16 = 202)
    const std::vector<double> widths = getCountourWidthArray(img.data(), img.width, img.height, record, 200);
    QCOMPARE(int(widths.size()), 360);
    QCOMPARE(widths[0], 16.0);
    QCOMPARE(widths[90], 16.0);
    // nothing reaches the threshold: the walk ends one pixel short of the inner point
    const std::vector<double> none = getCountourWidthArray(img.data(), img.width, img.height, record, 255);
    QCOMPARE(none[0], 1.0);
    // Without a contour there is no beam to measure, and the result is empty instead of 360 zeros.
    CalcParams empty(0);
    QVERIFY(getCountourWidthArray(img.data(), img.width, img.height, empty, 1).empty());
}

// This main creates no application object, so tests added here cannot rely on an event loop. The
// moc file is included because the class with Q_OBJECT is declared in a source file.
QTEST_APPLESS_MAIN(TestContour)
#include "tst_contour.moc"
