/*
 * Saves calculation records, single sectors and calibration data to ini files, reads them back
 * into other objects and compares the two, and also loads hand-written files with missing,
 * oversized or unknown values. Records are loaded into objects made for another finger, so a
 * finger number that was not read shows up as a difference. Some checks look at the raw text as
 * well, because the key names, the quoting and the number format are part of what is tested.
 */
#include "analysisfiles.h"
#include "calcparams.h"
#include "cfastini.h"
#include "tcalibrationdata.h"

#include <QTemporaryDir>
#include <QtTest>

class TestAnalysisFiles : public QObject
{
    Q_OBJECT

private:
    // One folder serves the whole run, so each test needs file names of its own.
    QTemporaryDir m_dir;
    QString write(const QByteArray &content)
    {
        // The counter is static and goes on across tests and data rows, giving a1.ini, a2.ini and
        // so on, so no row reads the file of another.
        static int n = 0;
        const QString path = m_dir.filePath(QStringLiteral("a%1.ini").arg(++n));
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(content);
        return path;
    }

private slots:
    void recordRoundTrip();
    void sectorNames_data();
    void sectorNames();
    void contourArraysOnlyWithContour();
    void craftedFileStaysInBounds();
    void calibration_data();
    void calibration();
};

// Gives the fields mostly different values, so that two of them stored under each other's key
// would be noticed.
void TestAnalysisFiles::recordRoundTrip()
{
    CalcParams r(4);
    r.Intensity = 123456;
    r.MidIntensity = 87.25;
    r.Energy = 5.5;
    r.Area = 4321;
    r.RemovedArea = 12;
    r.InnerNoiseArea = 7;
    r.InnerNoiseAreaPercent = 1.125;
    r.SumX = 99;
    r.SumY = -3;
    r.CoeffEntropy = 1.75;
    r.InnerArea = 5000.5;
    r.NormArea = 0.875;
    r.MaxDistance = 88;
    r.CountourSize = 360;
    // One point per degree, with angles from 0 to 359/360 of a turn. The second value runs
    // negative, so signs have to survive as well.
    for (int i = 0; i < 360; ++i)
        r.contour[i] = { i, -i, 2 * i, 3 * i, i % 50, i % 70, i * 6.283185307179586 / 360 };
    r.InnerContourLength = 300.5;
    r.OuterContourLength = 500.25;
    r.OuterContourArea = 20000;
    r.CX = 160.5;
    r.CY = 120.25;
    r.AxisA = 44;
    r.AxisB = 40;
    r.Theta = 4.71238898038469;
    // One array rises while the other falls, so mixing them up cannot go unnoticed.
    for (int i = 0; i < 256; ++i) {
        r.spectrum[std::size_t(i)] = i * 3;
        r.filtered[std::size_t(i)] = 255 - i;
    }
    for (int s = 0; s < r.sectors.count(); ++s) {
        // Steps of 0.125 are exact in binary and in three decimals, so the text form loses
        // nothing.
        r.sectors[std::size_t(s)].EnergyI = 4 + s * 0.125;
        r.sectors[std::size_t(s)].Area = 100 + s;
        r.sectors[std::size_t(s)].StartContourIndex = s;
    }
    r.SectorTop.Energy = -3;
    r.SectorBottom.NormArea = 1.5;
    r.statSectors.divideEqual(16);
    r.VarS = 1;
    r.VarSCal = 2;
    r.VarI = 3;
    r.VarR = 4;
    r.Stress = 5;
    const QString path = m_dir.filePath("R5.ini");
    QVERIFY(saveToConfigFile(r, path));

    // Made for finger 0, so both the number 4 and its six sectors have to come from loading the
    // file.
    CalcParams l(0);
    loadFromConfigFile(l, path);
    QCOMPARE(l.Finger, 4);
    QCOMPARE(l.Intensity, r.Intensity);
    QCOMPARE(l.MidIntensity, r.MidIntensity);
    QCOMPARE(l.Energy, r.Energy);
    QCOMPARE(l.SumY, -3);
    QCOMPARE(l.InnerArea, r.InnerArea);
    QCOMPARE(l.CountourSize, 360);
    for (int i = 0; i < 360; ++i) {
        QCOMPARE(l.contour[i].innerX, r.contour[i].innerX);
        QCOMPARE(l.contour[i].innerY, r.contour[i].innerY);
        QCOMPARE(l.contour[i].outerY, r.contour[i].outerY);
        QCOMPARE(l.contour[i].innerDist, r.contour[i].innerDist);
        QCOMPARE(l.contour[i].outerDist, r.contour[i].outerDist);
        // QCOMPARE compares doubles relative to their size and leaves no room near 0, where the
        // first angle lies, so an absolute bound is used.
        QVERIFY(qAbs(l.contour[i].angle - r.contour[i].angle) < 1e-14);
    }
    QCOMPARE(l.CX, r.CX);
    QCOMPARE(l.Theta, r.Theta);
    QCOMPARE(l.spectrum, r.spectrum);
    QCOMPARE(l.filtered, r.filtered);
    QCOMPARE(l.sectors.count(), 6); // rebuilt for finger 4
    QCOMPARE(QByteArray(l.sectors[2].Name), QByteArray("Respiratory system"));
    QCOMPARE(QByteArray(l.sectors[2].NameW), QByteArray("Mammary glands, Respiratory system"));
    for (int s = 0; s < 6; ++s) {
        QCOMPARE(l.sectors[std::size_t(s)].EnergyI, 4 + s * 0.125);
        QCOMPARE(l.sectors[std::size_t(s)].Area, 100 + s);
        QCOMPARE(l.sectors[std::size_t(s)].StartContourIndex, s);
    }
    QCOMPARE(l.SectorTop.Energy, -3.0);
    QCOMPARE(l.SectorBottom.NormArea, 1.5);
    QCOMPARE(l.statSectors.count(), 0); // statistics sectors are read only into an existing list
    QCOMPARE(l.Stress, 5.0);
    QCOMPARE(l.VarSCal, 2.0);

    // Here the list exists before loading. The names of the sixteen parts count from 1, so index
    // 15 is called "16".
    CalcParams withStats(0);
    withStats.statSectors.divideEqual(16);
    loadFromConfigFile(withStats, path);
    QCOMPARE(QByteArray(withStats.statSectors[15].Name), QByteArray("16"));
}

void TestAnalysisFiles::sectorNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("nameW");
    QTest::addColumn<bool>("nameWWritten");
    QTest::newRow("same") << QByteArray("Liver") << QByteArray("Liver") << false;
    QTest::newRow("female form") << QByteArray("Sacrum, Prostate") << QByteArray("Sacrum") << true;
}

// NameW is written only when it differs from Name, and on loading a missing NameW takes over the
// Name. So "Liver" is stored once and comes back in both fields.
void TestAnalysisFiles::sectorNames()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, nameW);
    QFETCH(bool, nameWWritten);
    Sector s;
    // qstrcpy does not check the length, so names in the rows have to fit the field, which holds
    // 99 characters and the closing zero.
    qstrcpy(s.Name, name.constData());
    qstrcpy(s.NameW, nameW.constData());
    s.EnergyAbs = 2.5;
    const QString path = m_dir.filePath("sector.ini");
    {
        // The inner block ends the writer's life before the file is opened again, so its output is
        // on disk by then.
        CFastINI ini(path, false);
        ini.beginSection("sectors");
        SaveToIni(s, ini, "7");
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    QVERIFY(text.startsWith("[sectors]\nName7=\"" + name + "\"\n"));
    QCOMPARE(text.contains("NameW7="), nameWWritten);
    // The spelling of the keys and the fifteen decimals belong to the file format; a corrected
    // spelling would no longer match files already saved.
    QVERIFY(text.contains("\nIntencity7=0\nMidIntencity7=0.000000000000000\n"));
    CFastINI in(path, true);
    in.parse();
    Sector back;
    LoadFromIni(back, in, "sectors", "7");
    QCOMPARE(QByteArray(back.Name), name);
    QCOMPARE(QByteArray(back.NameW), nameW);
    QCOMPARE(back.EnergyAbs, 2.5);
    QCOMPARE(back.StartContourIndex, -1);
    // Sector 8 was never written. Loading it does not keep the old values: Area falls from 9 to 0,
    // the name is empty, and StartContourIndex becomes 0, not the -1 that was stored for the
    // untouched sector 7.
    Sector missing;
    missing.Area = 9;
    LoadFromIni(missing, in, "sectors", "8");
    QCOMPARE(QByteArray(missing.Name), QByteArray());
    QCOMPARE(missing.Area, 0);
    QCOMPARE(missing.StartContourIndex, 0);
}

// Without contour points the section and its plain values are still written, but the inner array
// is left out.
void TestAnalysisFiles::contourArraysOnlyWithContour()
{
    CalcParams r(1);
    const QString path = m_dir.filePath("nocontour.ini");
    QVERIFY(saveToConfigFile(r, path));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    QVERIFY(!text.contains("inner="));
    QVERIFY(text.contains("[contour]\nMaxDistance=0\nCountourSize=0\n"));
    QVERIFY(text.contains("[stat]\nVarS=0.000000000000000\n"));
    // Saving does not create missing folders; it reports failure through its result.
    QVERIFY(!saveToConfigFile(r, m_dir.filePath("no/such/folder/x.ini")));
}

void TestAnalysisFiles::craftedFileStaysInBounds()
{
    // Sizes and names beyond what the record holds are cut, never written past its fields.
    QByteArray content = "[common]\nFinger=2\n[contour]\nCountourSize=100000\ninner=\"";
    // The numbers are read in pairs, so point i takes numbers 2i and 2i + 1. Point 359, the last
    // one the record holds, gets 2 * 359 + 1 = 719 as innerY, and the numbers from 720 on are
    // dropped.
    for (int i = 0; i < 1000; ++i)
        content += QByteArray::number(i) + "|";
    content += "\"\nangle=\"1e308|-1e308|nan|inf\"\n[sectors]\nName0=\"" + QByteArray(5000, 'x') + "\"\n";
    content += "NameW0=" + QByteArray(300, 'y') + "\n[ellipse]\nCX=99999999999999999999\n";
    CalcParams r(0);
    loadFromConfigFile(r, write(content));
    QCOMPARE(r.CountourSize, 360);
    QCOMPARE(r.contour[359].innerY, 719);
    QCOMPARE(int(qstrlen(r.sectors[0].Name)), 99);
    QCOMPARE(int(qstrlen(r.sectors[0].NameW)), 99);
    // Twenty nines are beyond a 64-bit integer; read as a double they round to 1e20.
    QCOMPARE(r.CX, 1e20);

    // A size below zero becomes 0, and a finger number that has no sectors leaves the list empty.
    CalcParams negative(0);
    loadFromConfigFile(negative, write("[contour]\nCountourSize=-5\n[common]\nFinger=77\n"));
    QCOMPARE(negative.CountourSize, 0);
    QCOMPARE(negative.sectors.count(), 0);
}

void TestAnalysisFiles::calibration_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<double>("mid");
    QTest::addColumn<double>("multiplier");
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("area");
    // An absent key gives the default of its field, so this row lists all four defaults.
    QTest::newRow("empty file") << QByteArray() << 130.0 << -1.0 << 1 << 11070.0;
    QTest::newRow("full") << QByteArray(
        "[common]\nMidIntensity=120.5\nEnergyMultiplier=1.25\nDeviceType=TOBBIN\n"
        "TestObjectArea=9000\n")
                          << 120.5 << 1.25 << 6 << 9000.0;
    // A device name that is not known gives type 0, unlike an absent key, which gives type 1.
    QTest::newRow("unknown device") << QByteArray("[common]\nDeviceType=SOMETHING\n") << 130.0 << -1.0 << 0
                                    << 11070.0;
}

void TestAnalysisFiles::calibration()
{
    QFETCH(QByteArray, content);
    QFETCH(double, mid);
    QFETCH(double, multiplier);
    QFETCH(int, type);
    QFETCH(double, area);
    TCalibrationData c;
    loadFromConfig(c, write(content));
    QCOMPARE(c.MidIntensity, mid);
    QCOMPARE(c.EnergyMultiplier, multiplier);
    QCOMPARE(c.getDeviceType(), type);
    QCOMPARE(c.TestObjectArea, area);

    // Each row also goes through a save and a second load, so defaults and the unknown type have
    // to survive being written out.
    const QString path = m_dir.filePath("cal_out.ini");
    QVERIFY(saveToConfig(c, path));
    TCalibrationData back;
    loadFromConfig(back, path);
    QCOMPARE(back.MidIntensity, mid);
    QCOMPARE(back.getDeviceType(), type);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The device type is stored as its text, not as its number.
    QVERIFY(f.readAll().contains("\nDeviceType=" + QByteArray(back.DeviceType.typeString()) + "\n"));
}

// No widgets are used, so the test runs with a QCoreApplication and needs no display.
QTEST_GUILESS_MAIN(TestAnalysisFiles)
#include "tst_analysisfiles.moc"
