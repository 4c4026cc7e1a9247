/*
 * Checks the live analysis from end to end: a grey picture and settings go into runLiveAnalysis,
 * which fills a record and may change the picture's pixels in place. Tests that analyse the same
 * picture twice therefore copy or restore it first. Most tests check chosen properties, such as
 * the fallback ellipse, outer cleaning, odd buffer sizes and the reuse of a workspace. The last
 * one condenses the record and the processed picture into a line of whole numbers and compares it
 * with a stored line, so it notices small shifts that the tolerances elsewhere let through.
 */
#include "analysisworkspace.h"
#include "calcparams.h"
#include "liveanalysis.h"
#include "syntheticimages.h"

#include <QRect>
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <random>

// Each slot builds its own pictures, settings and records, so a slot can run alone and in any
// order. QtTest pairs a slot with the _data slot of the same name and runs it once per table row.
class TestLiveAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void allBlackImage();
    void glowImageGivesAnUprightFinger();
    void unusableEllipseFallsBackToTheImageCentre_data();
    void unusableEllipseFallsBackToTheImageCentre();
    void outerCleaningKeepsOnlyTheFingersGlow();
    void anyBufferGivesARecordOrAFailure_data();
    void anyBufferGivesARecordOrAFailure();
    void workspaceReuseChangesNothing();
    void variedPicturesKeepTheirFigures_data();
    void variedPicturesKeepTheirFigures();
};

void TestLiveAnalysis::allBlackImage()
{
    // The odd width puts the expected centre on a half pixel, 185.5, so a centre computed by
    // whole-number division would fail the CX check below.
    TestImage img(371, 285);
    CalcParams record(0);
    LiveAnalysisSettings settings;
    settings.finger = 3;
    // A picture without any light is still a valid input: the call succeeds and the record holds
    // defined values for "nothing found".
    QVERIFY(runLiveAnalysis(img.data(), img.width, img.height, settings, record));
    QCOMPARE(record.Finger, 3);
    // The number of sectors depends on the finger: finger 3 has nine, while the stored figures
    // further down list seven for finger 2 and six for finger 4. The statistical set checked below
    // has 16 here and in those figures.
    QCOMPARE(record.sectors.count(), 9);
    QCOMPARE(record.Area, 0);
    QCOMPARE(record.MidIntensity, 0.0);
    QCOMPARE(record.CX, 371 * 0.5);
    QCOMPARE(record.CY, 285 * 0.5);
    QCOMPARE(record.CountourSize, 0);
    QCOMPARE(record.InnerContourLength, 0.0);
    QCOMPARE(record.OuterContourArea, 0);
    // Sector energy is limited to -3..3, as the glow test checks, and a sector without light sits
    // at the lower end.
    for (const Sector &s : record.sectors)
        QCOMPARE(s.Energy, -3.0);
    QCOMPARE(record.statSectors.count(), 16);
    for (const Sector &s : record.statSectors)
        QCOMPARE(s.Energy, -3.0);
    // Darkness gives 100 for these three variations but 0 for VarSCal, so the two kinds of figure
    // must not share one default.
    QCOMPARE(record.VarS, 100.0);
    QCOMPARE(record.VarI, 100.0);
    QCOMPARE(record.VarR, 100.0);
    QCOMPARE(record.VarSCal, 0.0);
    QCOMPARE(record.Stress, 0.0);
    QCOMPARE(record.Energy, 0.0);
}

void TestLiveAnalysis::glowImageGivesAnUprightFinger()
{
    TestImage img = glowImage(370, 285, 1);
    CalcParams record(0);
    LiveAnalysisSettings settings;
    settings.finger = 2;
    // The farthest corner is about 233 pixels from the centre, so a radius of 200 cuts only the
    // corners of the picture and leaves the finger, whose radii are about 80 and 59, well inside.
    settings.eraseRadius = 200;
    QVERIFY(runLiveAnalysis(img.data(), img.width, img.height, settings, record));
    QVERIFY(record.Area > 10000);
    QVERIFY(record.RemovedArea > 0); // the specks
    QVERIFY(std::fabs(record.CX - 185) < 3 && std::fabs(record.CY - 142.5) < 3);
    QCOMPARE(record.CountourSize, 360);
    QVERIFY2(record.AxisA > record.AxisB,
             qPrintable(QStringLiteral("%1 %2").arg(record.AxisA).arg(record.AxisB)));
    // The expected radii are shares of the picture size: 285 * 0.28 = 79.8 upright and 370 * 0.16
    // = 59.2 across. The margin of 8 pixels covers grain and the rounding of the contour.
    QVERIFY(std::fabs(record.AxisA - 285 * 0.28) < 8);
    QVERIFY(std::fabs(record.AxisB - 370 * 0.16) < 8);
    // The bounds are 4 pi / 3 and 5 pi / 3, that is 240 and 300 degrees. An upright finger lies at
    // 3 pi / 2, or 270 degrees, so the long axis may lean up to 30 degrees either way.
    QVERIFY2(record.Theta > 4.1887902047863905 && record.Theta < 5.235987755982989,
             qPrintable(QString::number(record.Theta)));
    QVERIFY(record.Energy > 0);
    double energy = 0;
    for (const Sector &s : record.sectors) {
        QVERIFY(s.Area > 0);
        QVERIFY(std::fabs(s.Energy) <= 3);
        QVERIFY(s.EnergyAbs > 0);
        energy += s.EnergyAbs;
    }
    // The sectors together may not hold more energy than the whole; the factor only absorbs
    // rounding in the sum.
    QVERIFY(energy <= record.Energy * 1.0001);
    QVERIFY(record.VarS < 50);
    QVERIFY(record.InnerArea > 0);
    // Bin 0 of the histogram counts the dark pixels and Area the lit ones, so together they must
    // cover all 370 * 285 = 105450 pixels once.
    QCOMPARE(record.filtered[0] + record.Area, 370 * 285);
}

void TestLiveAnalysis::unusableEllipseFallsBackToTheImageCentre_data()
{
    QTest::addColumn<double>("cx");
    QTest::addColumn<double>("axisA");
    QTest::addColumn<bool>("capture");
    // These two rows give a usable axis but a centre too close to the left or right border, while
    // the capture rows below spoil an axis or the centre itself. NaN needs its own row because an
    // ordinary range comparison with NaN is false and can let it slip through.
    QTest::newRow("configured centre within a pixel of the border") << 0.5 << 60.0 << false;
    QTest::newRow("configured centre at width - 1") << 99.0 << 60.0 << false;
    QTest::newRow("capture ellipse with a negative axis") << 50.0 << -2.0 << true;
    QTest::newRow("capture ellipse that is not a number") << double(NAN) << 60.0 << true;
}

void TestLiveAnalysis::unusableEllipseFallsBackToTheImageCentre()
{
    QFETCH(double, cx);
    QFETCH(double, axisA);
    QFETCH(bool, capture);
    TestImage img = ringImage(100, 15, 30);
    // With 100 bytes per row, keeping 100 * 81 bytes keeps the first 81 rows. The height has to be
    // set along with the buffer, because the analysis receives the two separately.
    img.pixels.resize(100 * 81);
    img.height = 81;
    LiveEllipse e;
    e.cx = cx;
    e.cy = 40;
    e.axisA = axisA;
    e.axisB = 20;
    e.theta = 1.0;
    LiveAnalysisSettings settings;
    // Automatic positioning is switched off so that the ellipse given here is the one put to the
    // test.
    settings.autoPosition = false;
    if (capture) {
        settings.hasCaptureEllipse = true;
        settings.captureEllipse = e;
    } else {
        settings.configuredEllipse = e;
    }
    CalcParams record(0);
    QVERIFY(runLiveAnalysis(img.data(), img.width, img.height, settings, record));
    QCOMPARE(record.CX, 50.0);
    // The expected value is 40, although half of 81 rows is 40.5; allBlackImage by contrast
    // expects the fraction in its 142.5. The fallback also replaces the axes with 0 and the angle
    // 1.0 with 3 pi / 2, so nothing of the rejected ellipse's shape survives.
    QCOMPARE(record.CY, 40.0);
    QCOMPARE(record.AxisA, 0.0);
    QCOMPARE(record.AxisB, 0.0);
    QCOMPARE(record.Theta, 4.71238898038469);
}

void TestLiveAnalysis::outerCleaningKeepsOnlyTheFingersGlow()
{
    // A stray patch of light in a corner, far outside the finger's glow but inside the erase
    // radius: only the outer cleaning can take it away.
    TestImage img = glowImage(370, 285, 3);
    const QRect stray(20, 20, 40, 40);
    // QRect's right() and bottom() name the last column and row inside the rectangle, 59 for a
    // start of 20 and a size of 40, hence the <= in these loops.
    for (int y = stray.top(); y <= stray.bottom(); ++y)
        for (int x = stray.left(); x <= stray.right(); ++x)
            img.at(x, y) = 180;
    const auto strayPixels = [&stray](const TestImage &image) {
        int n = 0;
        for (int y = stray.top(); y <= stray.bottom(); ++y)
            for (int x = stray.left(); x <= stray.right(); ++x)
                n += image.at(x, y) != 0;
        return n;
    };
    const auto glowPixels = [](const TestImage &image) {
        // the ring between 1.05 and 1.3 of the finger's radii, on the horizontal axis
        int n = 0;
        // With a radius of 370 * 0.16 = 59.2 this covers columns 247 to 260 of the middle row,
        // where the finger's own glow lies.
        for (int x = int(185 + 370 * 0.16 * 1.05); x < int(185 + 370 * 0.16 * 1.3); ++x)
            n += image.at(x, 142) != 0;
        return n;
    };
    // The copy has to be taken before the first run, since that run may already alter the pixels
    // of img.
    TestImage cleaned = img;
    LiveAnalysisSettings settings;
    // The radius exceeds the picture's diagonal of about 467 pixels, so erasing by distance cannot
    // touch the patch in either run.
    settings.eraseRadius = 1000;
    CalcParams plain(0), clean(0);
    QVERIFY(runLiveAnalysis(img.data(), img.width, img.height, settings, plain));
    settings.cleanOuter = true;
    QVERIFY(runLiveAnalysis(cleaned.data(), cleaned.width, cleaned.height, settings, clean));

    // The plain run must leave all 40 * 40 = 1600 pixels of the patch lit. Without this check an
    // earlier step could have removed them, and the zero below would prove nothing about the outer
    // cleaning.
    QCOMPARE(strayPixels(img), stray.width() * stray.height());
    QCOMPARE(strayPixels(cleaned), 0);
    QVERIFY(glowPixels(cleaned) > 0);
    // Equal counts show that the cleaning stops outside the glow and does not eat into it.
    QCOMPARE(glowPixels(cleaned), glowPixels(img));
    // At least the 1600 patch pixels must be gone; the cleaning may take more, such as stray
    // specks.
    QVERIFY(cleaned.nonZero() <= img.nonZero() - stray.width() * stray.height());
    // The cleaned picture's spectrum no longer counts the patch.
    QVERIFY(clean.filtered != plain.filtered);
}

void TestLiveAnalysis::anyBufferGivesARecordOrAFailure_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("kind"); // 0 black, 1 white, 2 noise, 3 null buffer
    QTest::addColumn<bool>("accepted");
    QTest::newRow("zero size") << 0 << 0 << 0 << false;
    QTest::newRow("negative width") << -5 << 10 << 0 << false;
    QTest::newRow("null buffer") << 10 << 10 << 3 << false;
    // 100000 * 100000 is 10^10 pixels, more than a 32 bit product can hold. The null buffer kind
    // keeps the test from allocating that much memory.
    QTest::newRow("too many pixels") << 100000 << 100000 << 3 << false;
    // From here on the pictures are degenerate or pure noise, yet they have to be accepted. One
    // pixel, or a single column, leaves little or nothing for a contour or an ellipse, which is
    // where a division by zero would surface as a value that is not finite.
    QTest::newRow("1x1 black") << 1 << 1 << 0 << true;
    QTest::newRow("1x1 white") << 1 << 1 << 1 << true;
    QTest::newRow("2x1 white") << 2 << 1 << 1 << true;
    QTest::newRow("1x700 noise") << 1 << 700 << 2 << true;
    QTest::newRow("700x2 noise") << 700 << 2 << 2 << true;
    QTest::newRow("all white") << 370 << 285 << 1 << true;
    QTest::newRow("random noise") << 370 << 285 << 2 << true;
    QTest::newRow("random noise 640x480") << 640 << 480 << 2 << true;
}

void TestLiveAnalysis::anyBufferGivesARecordOrAFailure()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, kind);
    QFETCH(bool, accepted);
    std::vector<unsigned char> pixels;
    // For sizes of zero or below the vector stays empty and a null pointer is passed, so no
    // negative width is ever converted to a huge size_t.
    if (kind != 3 && width > 0 && height > 0)
        pixels.resize(size_t(width) * size_t(height), kind == 1 ? 255 : 0);
    if (kind == 2) {
        // The standard defines the output of mt19937 exactly, so the constant seed gives the same
        // noise on every platform; the cast keeps the low eight bits of each draw.
        std::mt19937 gen(42);
        for (auto &p : pixels)
            p = static_cast<unsigned char>(gen());
    }
    const std::vector<unsigned char> before = pixels;
    for (unsigned char noise : { (unsigned char)255, (unsigned char)0, (unsigned char)128 }) {
        // The previous pass may have changed the pixels, so every noise level starts again from
        // the saved copy.
        pixels = before;
        LiveAnalysisSettings settings;
        settings.finger = 7;
        settings.noise = noise;
        settings.cleanOuter = true;
        // For noise the radius is larger than any picture in the table, which keeps all the random
        // light in play; the other kinds use 120, which cuts the corners of the 370x285 picture.
        settings.eraseRadius = kind == 2 ? 100000 : 120;
        CalcParams record(1);
        // The record starts with a different finger and a stale area, so the checks below show
        // that values left from earlier use are overwritten, even when the call fails.
        record.Area = 99;
        const bool ok
            = runLiveAnalysis(pixels.empty() ? nullptr : pixels.data(), width, height, settings, record);
        QCOMPARE(ok, accepted);
        // The finger is checked for refused input too: the record must carry it whether or not the
        // analysis ran.
        QCOMPARE(record.Finger, 7);
        QVERIFY(std::isfinite(record.CX) && std::isfinite(record.CY));
        QVERIFY(std::isfinite(record.AxisA) && std::isfinite(record.Theta));
        QVERIFY(std::isfinite(record.Energy) && std::isfinite(record.VarS));
        // A refused call resets the area and leaves the caller's pixels as they were.
        if (!accepted) {
            QCOMPARE(record.Area, 0);
            QCOMPARE(pixels, before);
        }
    }
}

void TestLiveAnalysis::workspaceReuseChangesNothing()
{
    AnalysisWorkspace workspace;
    LiveAnalysisSettings settings;
    // The middle round uses a smaller picture than its neighbours. It shows that leftovers of a
    // larger picture do no harm in the workspace, and the third round that the buffers serve the
    // large size again after shrinking.
    for (int round = 0; round < 3; ++round) {
        TestImage a = glowImage(round == 1 ? 200 : 370, round == 1 ? 150 : 285, 5);
        TestImage b = a;
        CalcParams ra(0), rb(0);
        QVERIFY(runLiveAnalysis(a.data(), a.width, a.height, settings, ra, workspace));
        QVERIFY(runLiveAnalysis(b.data(), b.width, b.height, settings, rb));
        // The pictures are compared as well as the records, because the analysis writes into both.
        QCOMPARE(a.pixels, b.pixels);
        QCOMPARE(ra.Area, rb.Area);
        // Both calls do the same arithmetic on the same input, so even the doubles are expected to
        // agree without a tolerance of the test's own.
        QCOMPARE(ra.AxisA, rb.AxisA);
        QCOMPARE(ra.Theta, rb.Theta);
        QCOMPARE(ra.VarS, rb.VarS);
        for (size_t i = 0; i < ra.sectors.size(); ++i)
            QCOMPARE(ra.sectors[i].Area, rb.sectors[i].Area);
    }
}

namespace {

// A glow ring around an elliptic finger that may be turned and moved off the centre, with grain
// and specks; or, for ringScale 0, bright pixels at random (density 1 / speckle of them dark).
TestImage variedPicture(int width, int height, unsigned seed, double ringScale, double turn, double offsetX,
                        double offsetY, int speckle)
{
    TestImage img(width, height);
    // Unsigned 32 bit arithmetic wraps round by definition, so the sequence is the same
    // everywhere. The stored figures depend on this state and on the number and order of draws per
    // pixel; one extra draw would change the rest of the picture.
    uint32_t state = seed * 2654435761u + 7;
    auto rnd = [&state]() {
        state = state * 1664525u + 1013904223u;
        // Drops the lowest eight bits, which vary least in a generator of this kind, and keeps the
        // next 16 as a value from 0 to 65535.
        return (state >> 8) & 0xffff;
    };
    const double cx = width / 2.0 + offsetX;
    const double cy = height / 2.0 + offsetY;
    const double a = width * 0.16 * ringScale;
    const double b = height * 0.28 * ringScale;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int v = 0;
            if (ringScale > 0) {
                // The pixel is turned into the finger's own axes, u along a and w along b, so the
                // ellipse can be tested as if it were upright.
                const double u = (x - cx) * std::cos(turn) + (y - cy) * std::sin(turn);
                const double w = (y - cy) * std::cos(turn) - (x - cx) * std::sin(turn);
                // r is 1 on the finger's edge and grows in proportion outwards. With ringScale 0
                // both radii would be 0, which is why this branch is limited to scales above 0.
                const double r = std::sqrt(u / a * u / a + w / b * w / b);
                // Brightness falls from 230 at the edge to about 50 just before r = 1.6; at r =
                // 1.2 it is 230 - 60 = 170. Inside the finger and beyond the ring v stays 0.
                if (r >= 1.0 && r < 1.6)
                    v = int(230 - (r - 1.0) * 300);
                // Grain adds -12 to 11, and about one pixel in 97 is then replaced by a speck of
                // 40 to 159, wherever it lies. Negative sums in the dark parts are clamped to 0
                // below.
                v += int(rnd() % 24) - 12;
                if (rnd() % 97 == 0)
                    v = 40 + int(rnd() % 120);
            } else if (rnd() % unsigned(speckle) != 0) {
                // About one draw in speckle leaves the pixel dark, the others give 60 to 249. The
                // speckle must not be 0 in this mode, since it is the divisor.
                v = 60 + int(rnd() % 190);
            }
            img.at(x, y) = static_cast<unsigned char>(v < 0 ? 0 : v > 255 ? 255 : v);
        }
    }
    return img;
}

} // namespace

// Whole-number figures of every step for pictures of many shapes, taken from the analysis as it
// stood before its loops were made faster: the fast paths (rows read only where they glow, beams
// that stay inside the picture, dark stretches skipped in blocks) must give the same answers.
void TestLiveAnalysis::variedPicturesKeepTheirFigures_data()
{
    // The figures hold, in order: area, removed area, fragment count, intensity, contour size,
    // greatest distance, three contour sums, the finger's sectors, the 16 statistical sectors, the
    // top and bottom halves, inner noise area, outer contour area, and the sums over picture and
    // histogram. In "upright finger" the halves 11573 and 11570 add up to the area 23143, and
    // their noise 11 + 12 to 23.
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("ringScale");
    QTest::addColumn<double>("turn");
    QTest::addColumn<double>("offsetX");
    QTest::addColumn<double>("offsetY");
    QTest::addColumn<int>("speckle");
    QTest::addColumn<int>("finger");
    QTest::addColumn<int>("eraseRadius");
    QTest::addColumn<bool>("cleanOuter");
    QTest::addColumn<QString>("figures");
    QTest::newRow("upright finger")
        << 370 << 285 << 1.0 << 0.0 << 0.0 << 0.0 << 0 << 2 << 327 << false
        << "23143 818 1 3048268 360 129 24391 39372 1004079 3448/3/453598/2122,1751/0/231787/909,"
           "3378/2/444246/2100,1478/4/195115/909,1455/1/190961/911,8639/10/1137719/5370,"
           "2990/3/394046/2040 1886/0/248097/1047,1604/0/211669/885,1265/3/166429/823,"
           "1096/2/143931/668,1064/1/140784/762,1255/2/165313/768,1558/7/205542/1003,"
           "1888/0/249090/1087,1856/0/243948/1069,1614/0/211970/954,1271/1/167293/807,"
           "1099/1/144107/670,1064/4/140916/701,1252/3/164971/760,1579/1/207943/933,"
           "1792/0/236265/1034 11573/11/1525138 11570/12/1523130 23 37546 1544765530 3153718";
    QTest::newRow("large picture")
        << 640 << 480 << 1.0 << 0.0 << 0.0 << 0.0 << 0 << 0 << 560 << false
        << "67469 2420 1 8891061 360 216 41845 67263 1728013 7410/6/975702/4541,4914/0/648215/2740,"
           "7388/7/973082/4573,13970/19/1842324/8932,7560/9/995947/4647,4844/0/638533/2819,"
           "7458/13/983154/4700,13922/21/1833661/9176 5424/0/713874/3023,4519/9/595849/2836,"
           "3736/7/492538/2238,3268/4/430246/2043,3271/5/431314/2198,3693/7/486190/2309,"
           "4537/12/597817/2727,5348/1/705988/3273,5338/0/701963/3037,4539/8/598092/2836,"
           "3745/7/493174/2285,3261/3/431048/2043,3271/4/429994/1979,3699/8/488522/2307,"
           "4525/12/596601/2727,5276/1/695949/3271 33676/36/4437010 33793/39/4454051 75 109878 "
           "4489997343 9198261";
    QTest::newRow("turned finger")
        << 370 << 285 << 0.9 << 0.6 << 0.0 << 0.0 << 0 << 5 << 327 << false
        << "18769 870 1 2474898 360 116 21939 35433 1002181 2362/0/312091/1425,1125/3/148224/633,"
           "1505/5/197732/940,4320/12/568608/2647,2404/0/317498/1404,1093/2/144162/683,"
           "1548/7/204285/994,4394/4/579844/2861 1555/0/204247/902,1293/0/170969/752,"
           "1034/2/136157/745,917/1/120930/556,921/4/122398/591,1022/4/134735/665,1203/2/158662/817,"
           "1536/0/202958/860,1535/0/202028/878,1267/0/166724/725,1003/3/132128/631,884/3/116213/533,"
           "902/8/119101/543,994/3/130490/592,1207/3/158520/731,1491/0/197814/846 9388/20/1237631 "
           "9381/13/1237267 33 30375 1250854651 2580348";
    QTest::newRow("finger off to the left")
        << 370 << 285 << 0.8 << 0.2 << -90.0 << 10.0 << 0 << 7 << 327 << false
        << "14807 890 1 1952082 360 103 19498 31484 627712 5457/2/719430/3303,917/4/120571/553,"
           "982/1/129186/629,2453/0/323015/1431,1027/0/135202/605,2024/3/267162/1321,"
           "1947/2/257516/1346 1228/0/162575/703,1023/0/134496/577,816/1/107935/559,699/1/92807/471,"
           "723/0/95203/481,814/2/107770/493,1005/1/132425/638,1160/0/153095/652,1236/0/162588/704,"
           "1015/0/133395/571,794/1/104079/485,676/2/89121/403,698/2/92037/417,786/2/103923/452,"
           "978/0/128300/592,1145/0/150644/631 7402/8/976535 7405/4/975547 12 23949 982826710 2057532";
    // The centre lies in row 110 + 70 = 180 and the finger reaches about 66 rows further, past the
    // last row, 219. Two of the 16 statistical sectors look out over the edge and find no light:
    // 0/0/0.
    QTest::newRow("finger cut by the bottom edge")
        << 300 << 220 << 1.1 << -0.3 << 20.0 << 70.0 << 0 << 9 << 260 << false
        << "11415 551 1 1524073 360 100 20676 29674 972420 1414/0/180263/286,1578/0/200025/332,"
           "3680/5/483354/1686,623/0/99057/2372,255/0/47538/2808,3865/11/513836/2034 "
           "1285/0/168668/599,1162/0/152234/569,979/4/128486/530,873/2/114644/513,852/1/112526/508,"
           "922/5/122172/634,898/1/127432/715,33/0/7052/788,0/0/0/794,0/0/0/748,1/0/215/676,"
           "510/4/78485/628,871/2/114687/553,880/2/115884/536,1002/1/130922/552,1144/0/150183/608 "
           "6189/6/796702 5226/10/727371 16 21466 768579045 1590073";
    QTest::newRow("small finger, cleaned")
        << 260 << 200 << 0.6 << 1.2 << 5.0 << -8.0 << 0 << 4 << 90 << true
        << "4114 481 1 542010 360 54 10079 16593 715479 495/0/65086/272,376/0/49625/226,"
           "1148/0/151235/606,503/1/66765/298,405/0/53293/266,1187/0/156006/715 194/0/25555/105,"
           "211/0/27548/114,272/0/36169/152,326/0/42613/160,316/0/42253/185,281/0/36885/158,"
           "239/0/31616/144,202/0/26380/139,191/1/25378/129,222/0/29558/143,292/0/39085/177,"
           "334/0/44253/181,326/0/43021/169,273/0/35871/150,229/0/30347/127,179/0/23657/105 "
           "2038/0/268189 2076/1/273821 1 6551 269617320 592959";
    // The picture is the same as in "upright finger", so the first four figures agree. The radius
    // of 100 ends inside the glow, which lowers the greatest distance from 129 to 101 and the
    // contour and sector figures with it.
    QTest::newRow("cut-off circle inside the glow")
        << 370 << 285 << 1.0 << 0.0 << 0.0 << 0.0 << 0 << 1 << 100 << true
        << "23143 818 1 3048268 360 101 24398 35573 1003686 1400/0/238379/1550,652/0/122620/909,"
           "1703/2/278540/1741,1535/2/204542/973,917/2/120826/565,2023/3/277178/1383,"
           "1201/0/207155/1288,589/0/111464/920,5823/12/840413/4889 775/0/143723/1000,"
           "924/0/153521/932,1116/3/157758/782,1094/2/144142/696,1089/1/143593/722,1112/2/154535/808,"
           "961/7/158720/954,730/0/135447/1146,737/0/137448/1024,945/0/156263/1002,1149/1/159687/779,"
           "1097/1/144647/699,1090/4/143760/661,1151/3/157027/789,1029/1/165188/918,758/0/138423/1116 "
           "8012/9/1211783 7834/12/1189909 21 30275 1213242652 2499332";
    QTest::newRow("odd width")
        << 333 << 251 << 0.9 << 2.0 << -7.0 << 5.0 << 0 << 3 << 290 << false
        << "14863 659 1 1957910 360 102 19556 31553 875335 1127/4/148137/713,1039/4/136837/627,"
           "880/0/115896/528,1028/0/135086/536,3339/2/440491/2044,1158/3/152459/706,631/2/83549/431,"
           "1518/0/200368/937,4143/2/545087/2610 732/3/96657/445,796/0/104867/521,958/2/125998/646,"
           "1215/0/159856/706,1217/0/159929/660,1022/0/134806/616,778/1/102999/514,753/2/99217/463,"
           "727/3/95779/440,802/1/105886/522,954/0/125545/592,1200/0/158564/670,1197/0/157681/651,"
           "1004/0/131914/610,784/1/103350/478,718/4/93813/463 7430/10/978729 7433/7/979181 17 24017 "
           "1044670077 2041493";
    // A scale of 0 selects random pixels, so there is no finger for the analysis to find and the
    // light breaks into many fragments, 25 here.
    QTest::newRow("speckled, half bright")
        << 640 << 480 << 0.0 << 0.0 << 0.0 << 0.0 << 2 << 2 << 560 << false
        << "63066 86962 25 9759762 360 79 9316 14872 1723018 8754/0/1357310/0,2097/0/328056/0,"
           "8591/0/1330523/0,6050/0/929635/0,6035/0/929190/0,19451/0/3005164/0,12084/0/1879157/0 "
           "334/11/51573/126,283/5/43788/126,270/9/41475/142,332/41/51668/251,283/48/43803/366,"
           "227/56/35569/196,417/27/63972/55,312/17/47570/58,309/7/46536/117,288/2/45407/127,"
           "286/8/45291/152,345/11/54125/142,277/11/42550/120,240/24/38069/43,395/27/62111/37,"
           "290/9/44521/73 31563/0/4887273 31503/0/4872489 0 5590 4924891313 10066962";
    QTest::newRow("speckled, two thirds bright")
        << 300 << 200 << 0.0 << 0.0 << 0.0 << 0.0 << 3 << 6 << 250 << true
        << "38594 1361 8 5974606 360 153 4468 20840 775228 1161/31/180689/28,3198/46/491186/72,"
           "4415/32/685202/47,2475/22/386270/26,4530/33/699607/43,3210/39/494528/49,1124/15/173937/16,"
           "2685/21/416102/39,15382/78/2384922/163 472/26/73910/25,530/14/83059/28,607/19/95822/27,"
           "452/9/70281/22,564/13/86152/25,357/14/55433/22,346/12/54652/21,337/14/51517/20,"
           "545/13/83480/20,337/16/50927/22,446/18/69732/26,614/34/95808/39,656/28/101493/48,"
           "395/26/60380/40,457/17/68821/28,532/13/81820/22 19433/178/3013394 19161/139/2961212 317 "
           "10535 599193533 1243287";
}

void TestLiveAnalysis::variedPicturesKeepTheirFigures()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, ringScale);
    QFETCH(double, turn);
    QFETCH(double, offsetX);
    QFETCH(double, offsetY);
    QFETCH(int, speckle);
    QFETCH(int, finger);
    QFETCH(int, eraseRadius);
    QFETCH(bool, cleanOuter);
    QFETCH(QString, figures);
    // The seed 11 belongs to the stored figures; another seed draws other grain and no row would
    // match.
    TestImage img = variedPicture(width, height, 11, ringScale, turn, offsetX, offsetY, speckle);
    LiveAnalysisSettings settings;
    settings.finger = finger;
    settings.eraseRadius = eraseRadius;
    settings.cleanOuter = cleanOuter;
    CalcParams record(0);
    AnalysisWorkspace workspace;
    QVERIFY(runLiveAnalysis(img.data(), img.width, img.height, settings, record, workspace));

    QStringList out;
    out << QString::number(record.Area) << QString::number(record.RemovedArea)
        << QString::number(record.fragmentCount) << QString::number(record.Intensity)
        << QString::number(record.CountourSize) << QString::number(record.MaxDistance);
    int64_t inner = 0, outer = 0, points = 0;
    for (const CountourPoint &p : record.contour) {
        inner += p.innerDist;
        outer += p.outerDist;
        // The unequal weights make the sum change when coordinates are swapped or moved between
        // the inner and outer contour, which a plain total would hide.
        points += p.innerX * 7 + p.innerY * 3 + p.outerX * 5 + p.outerY;
    }
    out << QString::number(inner) << QString::number(outer) << QString::number(points);
    // Writes one set as area/noise area/intensity/inner area per sector, joined by commas and
    // without spaces, because the space separates whole groups in the line.
    auto listFigures = [&out](const TSectorSet &list) {
        QStringList areas;
        for (const Sector &s : list)
            areas << QStringLiteral("%1/%2/%3/%4")
                         .arg(s.Area)
                         .arg(s.InnerNoiseArea)
                         .arg(s.Intencity)
                         .arg(s.InnerArea);
        out << areas.join(QLatin1Char(','));
    };
    listFigures(record.sectors);
    listFigures(record.statSectors);
    out << QStringLiteral("%1/%2/%3")
               .arg(record.SectorTop.Area)
               .arg(record.SectorTop.InnerNoiseArea)
               .arg(record.SectorTop.Intencity)
        << QStringLiteral("%1/%2/%3")
               .arg(record.SectorBottom.Area)
               .arg(record.SectorBottom.InnerNoiseArea)
               .arg(record.SectorBottom.Intencity)
        << QString::number(record.InnerNoiseArea) << QString::number(record.OuterContourArea);
    // The sum needs 64 bits: the large picture's figure is 4489997343, beyond the unsigned 32 bit
    // range. The weight i % 1009 + 1 depends on the position, so light that merely moves usually
    // changes the sum, and starting at 1 lets the first pixel count too.
    int64_t picture = 0;
    for (size_t i = 0; i < img.pixels.size(); ++i)
        picture += static_cast<int64_t>(img.pixels[i]) * static_cast<int64_t>(i % 1009 + 1);
    // Using v + 1 as the weight gives bin 0 a share as well, so a wrong number of dark pixels also
    // shows.
    int64_t histogram = 0;
    for (int v = 0; v < 256; ++v)
        histogram += static_cast<int64_t>(record.filtered[static_cast<size_t>(v)]) * (v + 1);
    out << QString::number(picture) << QString::number(histogram);
    const QString actual = out.join(QLatin1Char(' '));
    if (actual != figures)
        qWarning().noquote() << "figures:" << actual; // whole, as QCOMPARE shortens it
    // The line holds whole numbers only, so it can be compared as text and needs no tolerance for
    // rounding.
    QCOMPARE(actual, figures);
}

// The tests need no event loop or screen, so the generated main creates no application object. The
// moc output is included here because the class with Q_OBJECT lives in this source file and not in
// a header.
QTEST_APPLESS_MAIN(TestLiveAnalysis)
#include "tst_liveanalysis.moc"
