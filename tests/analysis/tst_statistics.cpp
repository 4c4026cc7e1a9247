/*
 * Checks the figures derived from measured sectors and contours: energy per finger and sector,
 * spread over 16 equal sectors, shape coefficients, and stress per finger and per scan. Records
 * are either filled by hand with round numbers or measured from a synthetic ring with calcContour
 * first, since the statistics and the finger stress build on that contour. A TCalibrationData
 * supplies the reference area, the energy factor and the device type, which selects between
 * different formulas. Missing input, such as no ellipse, no contour or no records, is tested for
 * its fixed fallback value.
 */
#include "calccontour.h"
#include "calcparams.h"
#include "contourcalcparameters.h"
#include "geometry.h"
#include "statistics.h"
#include "syntheticimages.h"
#include "tcalibrationdata.h"

#include <QtTest>

class TestStatistics : public QObject
{
    Q_OBJECT

private slots:
    void fingerEnergy_data();
    void fingerEnergy();
    void sectorEnergy();
    void ringAreaByDeviceType();
    void statisticsOfARing();
    void statisticsWithoutEllipseOrContour();
    void calibrationSpread();
    void stressThreshold();
    void fingerStress();
    void scanStress_data();
    void scanStress();
    void deviceTypes();
};

// With an intensity of 1000000 the energy is 4 times a factor. The factor is the multiplier if
// positive, else 130 / mean intensity, else 1: a mean of 65 gives 2 and so 8. In the row with both
// set, each alone would give 2, and 8 instead of 16 shows that they are not combined.
void TestStatistics::fingerEnergy_data()
{
    QTest::addColumn<double>("multiplier");
    QTest::addColumn<double>("midIntensity");
    QTest::addColumn<double>("energy");
    QTest::newRow("multiplier 1") << 1.0 << 0.0 << 4.0;
    QTest::newRow("mean intensity 130") << -1.0 << 130.0 << 4.0;
    QTest::newRow("neither set") << -1.0 << 0.0 << 4.0;
    QTest::newRow("multiplier wins") << 2.0 << 65.0 << 8.0;
    QTest::newRow("mean intensity 65") << 0.0 << 65.0 << 8.0;
}

void TestStatistics::fingerEnergy()
{
    QFETCH(double, multiplier);
    QFETCH(double, midIntensity);
    QFETCH(double, energy);
    TCalibrationData calibration;
    QCOMPARE(calibration.EnergyMultiplier, -1.0);
    QCOMPARE(calibration.TestObjectArea, 11070.0);
    calibration.setEnergyMultiplier(multiplier);
    calibration.MidIntensity = midIntensity;
    CalcParams record(0);
    record.Intensity = 1000000;
    calibration.computeEnergyOnFinger(record);
    QCOMPARE(record.Energy, energy);
}

// Energy compares a sector's area with the reference ring's area over the same angles, scaled and
// limited by the third argument: area / ring * 3 - 3, kept within -3 and 3. The same sector is
// reused from step to step, so later checks depend on the fields set before.
void TestStatistics::sectorEnergy()
{
    TCalibrationData calibration;
    calibration.setEnergyMultiplier(1);
    CalcParams record(0);
    record.AxisA = 60;
    record.AxisB = 40;
    Sector sector;
    sector.StartAngle = 0;
    sector.EndAngle = M_PI / 2;
    sector.EnergyI = 9;
    sector.EnergyAbs = 9;
    calibration.computeEnergyInSector(record, sector, 3);
    QCOMPARE(sector.Energy, -3.0);
    QCOMPARE(sector.EnergyI, 9.0); // a sector without glow keeps its other figures

    const double ring = calibration.getTestObjectCorrectedSectorArea(record, sector);
    QVERIFY(ring > 0);
    // Truncating loses less than one pixel, so the ratio is at most 1 and the energy is 0 or
    // slightly below.
    sector.Area = int(ring);
    sector.Intencity = 250000;
    calibration.computeEnergyInSector(record, sector, 3);
    QCOMPARE(sector.Energy, sector.Area / ring * 3 - 3);
    QVERIFY(std::fabs(sector.Energy) < 1e-3);
    QCOMPARE(sector.EnergyAbs, 1.0);
    // EnergyAbs is the sector's own share, 250000 * 4 / 1000000 = 1, while EnergyI scales it up to
    // a full turn: a quarter circle gives four times as much, 4.
    QCOMPARE(sector.EnergyI, 250000 * 6.283185307179586 / (M_PI / 2) * 4 / 1000000);

    // Ten times the ring would give about 10 * 3 - 3 = 27, which is cut to the limit. The limit is
    // passed as -3 here and must work like 3.
    sector.Area = int(ring * 10);
    calibration.computeEnergyInSector(record, sector, -3);
    QCOMPARE(sector.Energy, 3.0);

    // a sector through 0 spans the short way round
    Sector wrap;
    // End minus start is -270 degrees and has to be taken as 90. The factor for a full turn is
    // then 4, so EnergyI is 1000 * 4 * 4 / 1000000 = 0.016.
    wrap.StartAngle = 315 * 0.017453292519943295;
    wrap.EndAngle = 45 * 0.017453292519943295;
    wrap.Area = 100;
    wrap.Intencity = 1000;
    calibration.computeEnergyInSector(record, wrap, 3);
    QVERIFY(std::fabs(wrap.EnergyI - 1000 * 4.0 * 4 / 1000000) < 1e-12);

    Sector empty;
    empty.Area = 5;
    // Equal angles leave a reference area of 0; the result must be the upper limit, not a division
    // by zero.
    empty.StartAngle = empty.EndAngle = 1;
    calibration.computeEnergyInSector(record, empty, 3);
    QCOMPARE(empty.Energy, 3.0); // no ring at all
}

// The type name decides the reference area: "LUMETRA" uses a fixed 43200 / 4 = 10800 pixels,
// "LUMETRA2" takes 0.9 of the default TestObjectArea, 11070 * 0.9 = 9963. The sector from 0 to 2
// pi must count as a full turn, not as an empty one.
void TestStatistics::ringAreaByDeviceType()
{
    CalcParams record(0);
    record.AxisA = 50;
    record.AxisB = 50;
    Sector full;
    full.StartAngle = 0;
    full.EndAngle = 2 * M_PI;
    TCalibrationData old;
    old.DeviceType.setType("LUMETRA");
    TCalibrationData newer;
    newer.DeviceType.setType("LUMETRA2");
    // the widening h makes a full ring of pi (h s + h^2) = g / 4 pixels, less what truncated
    // vertices lose
    const double ringOld = old.getTestObjectCorrectedSectorArea(record, full);
    const double ringNew = newer.getTestObjectCorrectedSectorArea(record, full);
    QVERIFY2(std::fabs(ringOld - 43200 / 4) < 43200 / 4 * 0.02, qPrintable(QString::number(ringOld)));
    QVERIFY2(std::fabs(ringNew - 11070 * 0.9) < 11070 * 0.9 * 0.02, qPrintable(QString::number(ringNew)));
}

void TestStatistics::statisticsOfARing()
{
    TestImage img = ringImage(201, 30, 60);
    CalcParams record(2);
    record.CX = 100;
    record.CY = 100;
    calcContour(img.data(), img.width, img.height, record, ContourCalcParameters());
    // Filled in by hand because calcStatistics reads Area for NormArea, and calcContour is not
    // relied on to set it.
    record.Area = img.nonZero();
    calcStatistics(img.data(), img.width, img.height, record);
    QCOMPARE(record.statSectors.count(), 16);
    int area = 0;
    for (const Sector &s : record.statSectors)
        area += s.Area;
    // Pixels on edges between sectors may be lost, fewer than 16 in all, but none may be counted
    // twice.
    QVERIFY(area <= record.Area && area > record.Area - 16);
    QVERIFY(record.VarS < 5);
    QVERIFY(record.VarI < 2);
    QCOMPARE(record.VarR, 0.0); // every inner distance is 30
    QCOMPARE(record.InnerContourRadius, 30.0);
    QVERIFY(std::fabs(record.InnerArea - M_PI * 900) < 150);
    // integer points step round the circle, so the perimeter is a little longer than 2 pi r
    QVERIFY2(record.InnerContourLength > 2 * M_PI * 30 && record.InnerContourLength < 2 * M_PI * 30 * 1.5,
             qPrintable(QString::number(record.InnerContourLength)));
    QCOMPARE(record.CoeffEntropy, record.OuterContourLength / record.InnerContourLength);
    QCOMPARE(record.NormArea, record.Area / record.InnerArea);
    // 12.566370614359172 is 4 pi, so the coefficient is perimeter squared / (4 pi area). It is 1
    // for an exact circle, as (2 pi r)^2 / (4 pi * pi r^2) = 1, and larger for a ragged outline.
    QCOMPARE(record.OuterFormCoeff,
             record.OuterContourLength * record.OuterContourLength
                 / (record.OuterContourArea * 12.566370614359172));
    QCOMPARE(record.InnerNoiseArea, 0); // organ sectors were not measured

    // running it again rebuilds the 16 sectors with the same figures
    const double varS = record.VarS;
    const int firstArea = record.statSectors[0].Area;
    calcStatistics(img.data(), img.width, img.height, record);
    QCOMPARE(record.statSectors.count(), 16);
    QCOMPARE(record.VarS, varS);
    QCOMPARE(record.statSectors[0].Area, firstArea);
}

// Without an ellipse the 16 sectors are still created, but the three spreads take the fixed value
// 100 and the shape figures stay 0, so nothing is divided by an area of 0.
void TestStatistics::statisticsWithoutEllipseOrContour()
{
    TestImage img = ringImage(201, 30, 60);
    CalcParams record(0);
    record.CX = 100;
    record.CY = 100;
    record.AxisA = -1;
    record.AxisB = -1;
    calcStatistics(img.data(), img.width, img.height, record);
    QCOMPARE(record.statSectors.count(), 16);
    QCOMPARE(record.VarS, 100.0);
    QCOMPARE(record.VarI, 100.0);
    QCOMPARE(record.VarR, 100.0);
    QCOMPARE(record.InnerArea, 0.0);
    QCOMPARE(record.OuterFormCoeff, 0.0);
    QCOMPARE(record.NormArea, 0.0);
}

// Every sector gets the same area, the truncated mean of the 16 reference areas. What spread
// remains comes from the small differences between those reference areas. With no sectors, or just
// one, there is nothing to compare and the result is 0.
void TestStatistics::calibrationSpread()
{
    CalcParams record(0);
    TCalibrationData calibration;
    calcStatisticsOnCalibration(record, calibration);
    QCOMPARE(record.VarSCal, 0.0);
    record.AxisA = record.AxisB = 50;
    record.statSectors.divideEqual(16);
    double ring = 0;
    for (const Sector &s : record.statSectors)
        ring += calibration.getTestObjectCorrectedSectorArea(record, s);
    const double mean = ring / 16;
    for (Sector &s : record.statSectors)
        s.Area = int(mean);
    calcStatisticsOnCalibration(record, calibration);
    QVERIFY(record.VarSCal < 1.1);
    record.statSectors.divideEqual(1);
    calcStatisticsOnCalibration(record, calibration);
    QCOMPARE(record.VarSCal, 0.0);
}

void TestStatistics::stressThreshold()
{
    CalcParams record(0);
    record.filtered[10] = 100; // 1000
    record.filtered[20] = 100; // 2000
    TCalibrationData calibration;
    // 41 % of 3000 = 1230: levels 1-10 sum to 1000, levels 1-20 to 3000 -> first v with sum >= 1230 is 21
    QCOMPARE(int(calcFingerStressPorog(record, calibration)), 21);
    // For this device type the histogram is not used: the same record that gave 21 now gives 1,
    // which is also the answer for an empty histogram.
    calibration.DeviceType.setType("LUMETRA3");
    QCOMPARE(int(calcFingerStressPorog(record, calibration)), 1);
    CalcParams empty(0);
    QCOMPARE(int(calcFingerStressPorog(empty, TCalibrationData())), 1);
}

void TestStatistics::fingerStress()
{
    TestImage img = ringImage(201, 30, 60);
    CalcParams record(0);
    record.CX = 100;
    record.CY = 100;
    calcContour(img.data(), img.width, img.height, record, ContourCalcParameters());
    TCalibrationData calibration;
    calcFingerStress(img.data(), img.width, img.height, record, calibration);
    QVERIFY(std::isfinite(record.Stress));
    QVERIFY(record.Stress < 2); // an even ring has an even width

    // a third of the ring gone: a long gap of narrow widths adds its length / 36
    TestImage cut = img;
    for (int y = 0; y < 201; ++y)
        for (int x = 0; x < 201; ++x) {
            // atan2 returns -pi to pi; adding 2 pi to negative values gives 0 to 2 pi, so a < 2.1
            // removes one connected piece of about 120 degrees.
            double a = std::atan2(y - 100.0, x - 100.0);
            if (a < 0)
                a += 2 * M_PI;
            if (a < 2.1)
                cut.at(x, y) = 0;
        }
    CalcParams cutRecord(0);
    cutRecord.CX = 100;
    cutRecord.CY = 100;
    // The contour is traced on the whole ring, not on the cut one. Both records then share one
    // contour, and the stress differs only through the glow missing along it: about 120 points /
    // 36 = 3.3, above the margin of 2.
    calcContour(img.data(), img.width, img.height, cutRecord, ContourCalcParameters());
    calcFingerStress(cut.data(), cut.width, cut.height, cutRecord, calibration);
    QVERIFY2(cutRecord.Stress > record.Stress + 2, qPrintable(QString::number(cutRecord.Stress)));

    // A record whose contour was never traced yields 0 instead of a figure from unset points.
    CalcParams none(0);
    calcFingerStress(img.data(), img.width, img.height, none, calibration);
    QCOMPARE(none.Stress, 0.0);
}

// Every finger has a stress of 1.5. Type 2 returns that mean, type 6 divides it by 1.2 to get
// 1.25, and type 1 uses another formula whose result also depends on how many fingers there are.
void TestStatistics::scanStress_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("expected");
    QTest::newRow("ten fingers, first generation") << 1 << 10 << 3.0;
    QTest::newRow("five right fingers scaled to ten") << 1 << 5 << 1 + 2.0 + 2.0;
    QTest::newRow("newer device: mean stress") << 2 << 10 << 1.5;
    QTest::newRow("type 6: mean / 1.2") << 6 << 10 << 1.25;
}

void TestStatistics::scanStress()
{
    QFETCH(int, deviceType);
    QFETCH(int, count);
    QFETCH(double, expected);
    // The unique_ptrs own the records and pointers only borrows them. The addresses stay valid
    // while the vector grows, because only the owning pointers move.
    std::vector<std::unique_ptr<CalcParams>> records;
    std::vector<CalcParams *> pointers;
    for (int f = 0; f < count; ++f) {
        records.push_back(std::make_unique<CalcParams>(f));
        records.back()->VarS = 20;
        records.back()->Area = 10;
        records.back()->Stress = 1.5;
        pointers.push_back(records.back().get());
    }
    TCalibrationData calibration;
    calibration.DeviceType.setType(deviceType);
    QCOMPARE(calcStress(pointers.data(), count, calibration), expected);
    // With a count of 0 the null array must not be read.
    QCOMPARE(calcStress(nullptr, 0, calibration), 0.0);
}

// The type is set by name or by number, and whatever is not recognised resets it to 0, "UNKNOWN",
// instead of keeping the old value. Names are case-sensitive: "tobbin" turns type 6 back into 0.
// The number 7 is still accepted, 8 is not.
void TestStatistics::deviceTypes()
{
    DeviceType t;
    QCOMPARE(t.type(), 0);
    QCOMPARE(QString::fromLatin1(t.typeString()), QStringLiteral("UNKNOWN"));
    t.setType("TOBBIN");
    QCOMPARE(t.type(), 6);
    t.setType("tobbin");
    QCOMPARE(t.type(), 0);
    t.setType(nullptr);
    QCOMPARE(t.type(), 0);
    t.setType(7);
    QCOMPARE(QString::fromLatin1(t.typeString()), QStringLiteral("KESTO"));
    t.setType(8);
    QCOMPARE(t.type(), 0);
}

QTEST_APPLESS_MAIN(TestStatistics)
#include "tst_statistics.moc"
