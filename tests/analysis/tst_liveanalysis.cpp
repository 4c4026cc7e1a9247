#include "analysisworkspace.h"
#include "calcparams.h"
#include "liveanalysis.h"
#include "syntheticimages.h"

#include <QRect>
#include <QtTest>

#include <random>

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
};

void TestLiveAnalysis::allBlackImage()
{
    TestImage img(371, 285);
    CalcParams record(0);
    LiveAnalysisSettings settings;
    settings.finger = 3;
    QVERIFY(runLiveAnalysis(img.data(), img.width, img.height, settings, record));
    QCOMPARE(record.Finger, 3);
    QCOMPARE(record.sectors.count(), 9);
    QCOMPARE(record.Area, 0);
    QCOMPARE(record.MidIntensity, 0.0);
    QCOMPARE(record.CX, 371 * 0.5);
    QCOMPARE(record.CY, 285 * 0.5);
    QCOMPARE(record.CountourSize, 0);
    QCOMPARE(record.InnerContourLength, 0.0);
    QCOMPARE(record.OuterContourArea, 0);
    for (const Sector &s : record.sectors)
        QCOMPARE(s.Energy, -3.0);
    QCOMPARE(record.statSectors.count(), 16);
    for (const Sector &s : record.statSectors)
        QCOMPARE(s.Energy, -3.0);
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
    settings.eraseRadius = 200;
    QVERIFY(runLiveAnalysis(img.data(), img.width, img.height, settings, record));
    QVERIFY(record.Area > 10000);
    QVERIFY(record.RemovedArea > 0); // the specks
    QVERIFY(std::fabs(record.CX - 185) < 3 && std::fabs(record.CY - 142.5) < 3);
    QCOMPARE(record.CountourSize, 360);
    QVERIFY2(record.AxisA > record.AxisB,
             qPrintable(QStringLiteral("%1 %2").arg(record.AxisA).arg(record.AxisB)));
    QVERIFY(std::fabs(record.AxisA - 285 * 0.28) < 8);
    QVERIFY(std::fabs(record.AxisB - 370 * 0.16) < 8);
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
    QVERIFY(energy <= record.Energy * 1.0001);
    QVERIFY(record.VarS < 50);
    QVERIFY(record.InnerArea > 0);
    QCOMPARE(record.filtered[0] + record.Area, 370 * 285);
}

void TestLiveAnalysis::unusableEllipseFallsBackToTheImageCentre_data()
{
    QTest::addColumn<double>("cx");
    QTest::addColumn<double>("axisA");
    QTest::addColumn<bool>("capture");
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
    img.pixels.resize(100 * 81);
    img.height = 81;
    LiveEllipse e;
    e.cx = cx;
    e.cy = 40;
    e.axisA = axisA;
    e.axisB = 20;
    e.theta = 1.0;
    LiveAnalysisSettings settings;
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
        for (int x = int(185 + 370 * 0.16 * 1.05); x < int(185 + 370 * 0.16 * 1.3); ++x)
            n += image.at(x, 142) != 0;
        return n;
    };
    TestImage cleaned = img;
    LiveAnalysisSettings settings;
    settings.eraseRadius = 1000;
    CalcParams plain(0), clean(0);
    QVERIFY(runLiveAnalysis(img.data(), img.width, img.height, settings, plain));
    settings.cleanOuter = true;
    QVERIFY(runLiveAnalysis(cleaned.data(), cleaned.width, cleaned.height, settings, clean));

    QCOMPARE(strayPixels(img), stray.width() * stray.height());
    QCOMPARE(strayPixels(cleaned), 0);
    QVERIFY(glowPixels(cleaned) > 0);
    QCOMPARE(glowPixels(cleaned), glowPixels(img));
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
    QTest::newRow("too many pixels") << 100000 << 100000 << 3 << false;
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
    if (kind != 3 && width > 0 && height > 0)
        pixels.resize(size_t(width) * size_t(height), kind == 1 ? 255 : 0);
    if (kind == 2) {
        std::mt19937 gen(42);
        for (auto &p : pixels)
            p = static_cast<unsigned char>(gen());
    }
    const std::vector<unsigned char> before = pixels;
    for (unsigned char noise : { (unsigned char)255, (unsigned char)0, (unsigned char)128 }) {
        pixels = before;
        LiveAnalysisSettings settings;
        settings.finger = 7;
        settings.noise = noise;
        settings.cleanOuter = true;
        settings.eraseRadius = kind == 2 ? 100000 : 120;
        CalcParams record(1);
        record.Area = 99;
        const bool ok
            = runLiveAnalysis(pixels.empty() ? nullptr : pixels.data(), width, height, settings, record);
        QCOMPARE(ok, accepted);
        QCOMPARE(record.Finger, 7);
        QVERIFY(std::isfinite(record.CX) && std::isfinite(record.CY));
        QVERIFY(std::isfinite(record.AxisA) && std::isfinite(record.Theta));
        QVERIFY(std::isfinite(record.Energy) && std::isfinite(record.VarS));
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
    for (int round = 0; round < 3; ++round) {
        TestImage a = glowImage(round == 1 ? 200 : 370, round == 1 ? 150 : 285, 5);
        TestImage b = a;
        CalcParams ra(0), rb(0);
        QVERIFY(runLiveAnalysis(a.data(), a.width, a.height, settings, ra, workspace));
        QVERIFY(runLiveAnalysis(b.data(), b.width, b.height, settings, rb));
        QCOMPARE(a.pixels, b.pixels);
        QCOMPARE(ra.Area, rb.Area);
        QCOMPARE(ra.AxisA, rb.AxisA);
        QCOMPARE(ra.Theta, rb.Theta);
        QCOMPARE(ra.VarS, rb.VarS);
        for (size_t i = 0; i < ra.sectors.size(); ++i)
            QCOMPARE(ra.sectors[i].Area, rb.sectors[i].Area);
    }
}

QTEST_APPLESS_MAIN(TestLiveAnalysis)
#include "tst_liveanalysis.moc"
