/*
 * Exercises the scan computation on glow pictures that the tests draw themselves, each test in
 * temporary folders of its own. fingerCalc turns one picture, an optional ellipse and a
 * calibration file into an analysis ini; energyCalc combines the ten analyses and pictures of a
 * folder into the outputs whose paths are given; ScanBatch runs the chain from a request. The
 * tests read back the files on disk as well as the return values, since a fallback still has to
 * write a full analysis. Order matters: calibration first, then ten finger analyses, then
 * energyCalc.
 */
#include "analysisfiles.h"
#include "batchcalc.h"
#include "batchfixtures.h"
#include "calcparams.h"
#include "cfastini.h"
#include "projectionmaps.h"
#include "scanbatch.h"
#include "tcalibrationdata.h"

#include <QTemporaryDir>
#include <QtTest>
#include <thread>

using namespace BatchFixtures;

// Qt Test runs the private slots as tests and feeds each one the rows of the slot with the same
// name plus _data, so the two names must change together. The plain private methods are helpers
// and are not run by themselves.
class TestBatchCalc : public QObject
{
    Q_OBJECT

private:
    // The file has the same name on each call, so one folder holds one calibration. The returned
    // path is usable only while dir exists, because QTemporaryDir removes the folder when it is
    // destroyed.
    QString calibrationFile(const QTemporaryDir &dir, int deviceType = 1)
    {
        TCalibrationData c;
        c.MidIntensity = 130;
        c.EnergyMultiplier = 1;
        c.DeviceType.setType(deviceType);
        const QString path = dir.filePath(QStringLiteral("cal.ini"));
        saveToConfig(c, path);
        return path;
    }
    // The ten analysis files and pictures of a scan in dir, made by fingerCalc.
    void analyseScan(const QTemporaryDir &dir, const QString &calibration)
    {
        // The index j is at once the finger number, the place in FingerNames and a small change to
        // the picture: the last two arguments run from 40 and 70 for finger 0 to 49 and 79 for
        // finger 9.
        for (int j = 0; j < 10; ++j) {
            const QString base = dir.filePath(QString::fromLatin1(FingerNames[j]));
            QVERIFY(writeGlowPicture(base + ".png", 320, 240, 40 + j, 70 + j));
            CalcParams params(j);
            // Results above zero count as success here, since codes such as 1 and 3 still come
            // with a written analysis. A failing QVERIFY returns from this helper and marks the
            // test as failed, while the caller carries on.
            QVERIFY(fingerCalc(base + ".png", j, base + ".ini", calibration, nullptr, params) >= 0);
        }
    }

private slots:
    void fingerCalcResults_data();
    void fingerCalcResults();
    void fingerCalcWithoutCalibration();
    void energyCalcMissingFinger();
    void energyCalcOutputsChosen_data();
    void energyCalcOutputsChosen();
    void fullScan();
    void fullScanBadInput();
    void scansInParallel();
};

// Zero is a plain success, 1 and 3 are results that still write an analysis, and a negative number
// means that nothing was written. The last column picks the rows in which a rejected ellipse gives
// way to a default one.
void TestBatchCalc::fingerCalcResults_data()
{
    QTest::addColumn<int>("pictureKind"); // 0 centred glow, 1 glow cut by the border, 2 not a picture
    QTest::addColumn<QByteArray>("ellipse");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("fallbackEllipse");

    QTest::newRow("fitted") << 0 << QByteArray() << 0 << false;
    // The five fields are centre x, centre y, the two axes and the angle in radians;
    // 4.71238898038469 is three quarters of a turn.
    QTest::newRow("given ellipse") << 0 << QByteArray("160;120;44;44;4.71238898038469") << 0 << false;
    QTest::newRow("ellipse centre outside") << 0 << QByteArray("900;-5;40;40;4.7") << 1 << true;
    // NaN compares false with every number, so a check that merely rejects values too small or too
    // large would let this row through.
    QTest::newRow("ellipse not numbers") << 0 << QByteArray("nan;nan;nan;nan;nan") << 1 << true;
    QTest::newRow("negative axis") << 0 << QByteArray("160,120,-1,40,4.7") << 1 << true;
    QTest::newRow("glow at border") << 1 << QByteArray() << 3 << false;
    QTest::newRow("unreadable") << 2 << QByteArray() << -1 << false;
    // Kind 3 is a black picture of 2 by 2 pixels: readable, yet with no glow to measure.
    QTest::newRow("tiny black picture") << 3 << QByteArray() << 1 << false;
}

// Draws the picture for the row, analyses it as finger 2 and loads the ini again, so that both the
// return code and the saved values are checked.
void TestBatchCalc::fingerCalcResults()
{
    QFETCH(int, pictureKind);
    QFETCH(QByteArray, ellipse);
    QFETCH(int, expected);
    QFETCH(bool, fallbackEllipse);
    QTemporaryDir dir;
    const QString picture = dir.filePath("R3.png");
    if (pictureKind == 0)
        QVERIFY(writeGlowPicture(picture));
    else if (pictureKind == 1)
        QVERIFY(glowPicture(320, 200, 160, 100, 50, 105).save(picture, "PNG"));
    else if (pictureKind == 3) {
        QImage tiny(2, 2, QImage::Format_Grayscale8);
        tiny.fill(0);
        QVERIFY(tiny.save(picture, "PNG"));
    } else {
        // The file object ends with this branch, which flushes and closes the file before
        // fingerCalc opens it.
        QFile f(picture);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    const QString ini = dir.filePath("R3.ini");
    CalcParams params(2);
    // An empty column becomes a null pointer, which asks for an ellipse fitted to the picture.
    // constData() of an empty QByteArray is not null, so passing it directly would be a different
    // request.
    const int result = fingerCalc(picture, 2, ini, calibrationFile(dir),
                                  ellipse.isEmpty() ? nullptr : ellipse.constData(), params);
    QCOMPARE(result, expected);
    if (expected < 0) {
        QVERIFY(!QFile::exists(ini));
        return;
    }
    QVERIFY(QFile::exists(ini));
    CalcParams loaded;
    loadFromConfigFile(loaded, ini);
    QCOMPARE(loaded.Finger, 2);
    // This holds for the black picture as well: the sectors are written even when there is no glow
    // in them.
    QCOMPARE(loaded.sectors.count(), 7);
    if (pictureKind == 3) {
        QCOMPARE(loaded.Area, 0);
        return;
    }
    QCOMPARE(loaded.CountourSize, 360);
    // The centre of a 320 by 240 picture is 160, 120, which is also where the glow lies. It is
    // therefore the two axes of 60 that tell the default ellipse from a fitted one.
    if (fallbackEllipse) {
        QCOMPARE(loaded.CX, 160.0);
        QCOMPARE(loaded.CY, 120.0);
        QCOMPARE(loaded.AxisA, 60.0);
        QCOMPARE(loaded.AxisB, 60.0);
        QCOMPARE(loaded.Theta, 4.71238898038469);
    } else if (expected == 0) {
        // A fit follows the pixels, so the centre may be off by just under three pixels.
        QVERIFY(qAbs(loaded.CX - 160) < 3);
        QVERIFY(qAbs(loaded.CY - 120) < 3);
    }
    QVERIFY(loaded.Area > 0);
    QVERIFY(loaded.Energy > 0);
}

// An empty calibration path is no error: the result is still 0 and the area is measured, but
// energy and stress stay zero. QCOMPARE compares doubles relative to their size, so against 0.0 it
// accepts nothing but exact zero.
void TestBatchCalc::fingerCalcWithoutCalibration()
{
    QTemporaryDir dir;
    QVERIFY(writeGlowPicture(dir.filePath("L1.png")));
    CalcParams params(5);
    QCOMPARE(fingerCalc(dir.filePath("L1.png"), 5, dir.filePath("L1.ini"), QString(), nullptr, params), 0);
    CalcParams loaded;
    loadFromConfigFile(loaded, dir.filePath("L1.ini"));
    QCOMPARE(loaded.Energy, 0.0);
    QCOMPARE(loaded.Stress, 0.0);
    for (const Sector &s : loaded.sectors)
        QCOMPARE(s.EnergyI, 0.0);
    QVERIFY(loaded.Area > 0);
}

void TestBatchCalc::energyCalcMissingFinger()
{
    QTemporaryDir dir;
    const QString cal = calibrationFile(dir);
    analyseScan(dir, cal);
    // The picture of this finger stays in place, so the missing analysis alone must make
    // energyCalc refuse.
    QVERIFY(QFile::remove(dir.filePath("L3.ini")));
    const QString base = dir.path() + "/";
    // The two empty strings stand for the map and the projection output, which are not asked for
    // here. The other five must not appear even in part, although nine of the ten fingers could be
    // read.
    QVERIFY(!energyCalc(base, cal, dir.filePath("ch.ini"), dir.filePath("dg.ini"), QString(), QString(),
                        dir.filePath("org.ini"), dir.filePath("ls.ini"), dir.filePath("en.ini")));
    for (const char *name : { "ch.ini", "dg.ini", "org.ini", "ls.ini", "en.ini" })
        QVERIFY2(!QFile::exists(dir.filePath(name)), name);
}

void TestBatchCalc::energyCalcOutputsChosen_data()
{
    QTest::addColumn<QStringList>("outputs"); // chakra, diagram, map, out, organs, lifestyle, enneagram
    QTest::addColumn<QStringList>("expectedFiles");

    QTest::newRow("enneagram only") << QStringList { "", "", "", "", "", "", "en.ini" }
                                    << QStringList { "en.ini" };
    // Projections need both the map pattern and the output pattern. With one of them the call
    // still succeeds and writes nothing.
    QTest::newRow("one projection path") << QStringList { "", "", "", "ef_%s", "", "", "" } << QStringList {};
    QTest::newRow("everything") << QStringList {
        "ch.ini", "dg.ini", "map_%s.bin", "ef_%s", "org.ini", "ls.ini", "en.ini"
    } << QStringList { "ch.ini",      "dg.ini",   "org.ini",  "ls.ini",   "en.ini",   "ef_r.png",
                       "ef_r_bw.png", "ef_r.ini", "ef_f.png", "ef_f.ini", "ef_l.png", "ef_l.ini" };
}

// Compares the folder before and after the call, so the files made by the preparation do not count
// as output.
void TestBatchCalc::energyCalcOutputsChosen()
{
    QFETCH(QStringList, outputs);
    QFETCH(QStringList, expectedFiles);
    QTemporaryDir dir;
    const QString cal = calibrationFile(dir);
    analyseScan(dir, cal);
    // The maps have to be written before the listing below, or they would be taken for files that
    // energyCalc created.
    QVERIFY(ProjectionMaps::builtIn().writeFiles(dir.filePath("map_%s.bin")));
    // filePath() of an empty name gives the folder itself, which is not empty, so an output that
    // is not wanted has to be mapped to an empty string by hand.
    auto path = [&dir](const QString &name) { return name.isEmpty() ? QString() : dir.filePath(name); };
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);
    QVERIFY(energyCalc(dir.path() + "/", cal, path(outputs[0]), path(outputs[1]), path(outputs[2]),
                       path(outputs[3]), path(outputs[4]), path(outputs[5]), path(outputs[6])));
    QStringList created = QDir(dir.path()).entryList(QDir::Files);
    for (const QString &f : before)
        created.removeAll(f);
    for (const QString &f : expectedFiles)
        QVERIFY2(created.contains(f), qPrintable(f));
    // Rows that name files check just that those exist; more may be there. The row without files
    // requires that nothing at all was created.
    if (expectedFiles.isEmpty())
        QCOMPARE(created, QStringList());
    // Without a chakra output the nine values are written as zero. The default of -1 tells a
    // missing key from a stored zero, and the key spellings must stay as the writer has them.
    if (expectedFiles.contains("en.ini") && outputs[0].isEmpty()) {
        CFastINI en(dir.filePath("en.ini"), true);
        en.parse();
        for (const char *key : { "reformer", "helper", "archiever", "individualist", "investigator",
                                 "loyalist", "enthusiast", "chalennger", "peacemaker" })
            QCOMPARE(en.readFloat("common", key, -1), 0.0);
    }
}

void TestBatchCalc::fullScan()
{
    QTemporaryDir in, out;
    FullScanRequest request;
    for (int j = 0; j < 10; ++j) {
        request.picturePaths[std::size_t(j)] = in.filePath(QStringLiteral("finger%1.png").arg(j));
        QVERIFY(writeGlowPicture(request.picturePaths[std::size_t(j)], 320, 240, 40 + j % 3, 72 + j % 4));
    }
    // A centre at x = 2000 lies far outside the 320 pixel wide picture, so finger 0 ends with
    // result 1, and the scan as a whole must still succeed.
    request.ellipses[0] = QStringLiteral("2000;10;5;5;0");
    request.calibration.MidIntensity = 120;
    request.calibration.EnergyMultiplier = 1;
    request.calibration.DeviceType.setType(DeviceType::LUMETRA2);
    request.outputFolder = out.path();
    const FullScanResult result = ScanBatch::computeFullScan(request);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.fingerResults[0], 1);
    QCOMPARE(result.files.size(), 15);

    CFastINI summary(out.filePath("params.ini"), true);
    summary.parse();
    // The default of -1 makes each of these checks fail when the key is missing.
    QVERIFY(summary.readFloat("common", "Energy", -1) > 0);
    QVERIFY(summary.readFloat("common", "Resilience", -1) >= 0);
    QVERIFY(summary.readFloat("common", "EnergyReserve", -1) >= 0);
    CFastINI efield(out.filePath("efield_f.ini"), true);
    efield.parse();
    QVERIFY(efield.readInteger("common", "area", 0) > 1000);
    QCOMPARE(efield.readInteger("sectors", "count", 0), 33);
    const QImage picture(out.filePath("efield_f.png"));
    QCOMPARE(picture.size(), QSize(600, 950));
    QCOMPARE(qAlpha(picture.pixel(300, 475)), 0); // inside the silhouette
}

void TestBatchCalc::fullScanBadInput()
{
    QTemporaryDir in, out;
    FullScanRequest request;
    request.outputFolder = out.path();
    for (int j = 0; j < 10; ++j) {
        request.picturePaths[std::size_t(j)] = in.filePath(QStringLiteral("f%1.png").arg(j));
        QVERIFY(writeGlowPicture(request.picturePaths[std::size_t(j)]));
    }
    // Index 4 belongs to R5, the name that the error text must contain. Truncate drops the valid
    // PNG first, and close() below puts the new bytes on disk before the scan reads them.
    QFile broken(request.picturePaths[4]);
    QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("garbage");
    broken.close();
    FullScanResult result = ScanBatch::computeFullScan(request);
    QVERIFY(!result.ok);
    QVERIFY(result.error.contains("R5"));

    request.outputFolder = in.filePath("missing");
    result = ScanBatch::computeFullScan(request);
    QVERIFY(!result.ok);

    // Analysis files whose finger numbers do not match the organ tables fail cleanly.
    QTemporaryDir scan;
    TCalibrationData c;
    saveToConfig(c, scan.filePath("cal.ini"));
    for (int j = 0; j < 10; ++j) {
        // All ten files exist under their proper names, but the third says it is finger 12. That
        // gets past the check for missing files, so the message is tested to see that the numbers
        // caused the failure.
        CalcParams r(j == 2 ? 12 : j);
        r.Finger = j == 2 ? 12 : j;
        QVERIFY(saveToConfigFile(r, scan.filePath(QString::fromLatin1(FingerNames[j]) + ".ini")));
        QVERIFY(writeGlowPicture(scan.filePath(QString::fromLatin1(FingerNames[j]) + ".png")));
    }
    result = ScanBatch::computeScanResults(scan.path(), scan.filePath("cal.ini"));
    QVERIFY(!result.ok);
    QVERIFY(result.error.contains("inconsistent"));
}

void TestBatchCalc::scansInParallel()
{
    // The account server computes scans on worker threads: two scans at once give what each gives alone.
    QTemporaryDir in;
    FullScanRequest request;
    for (int j = 0; j < 10; ++j) {
        request.picturePaths[std::size_t(j)] = in.filePath(QStringLiteral("p%1.png").arg(j));
        QVERIFY(writeGlowPicture(request.picturePaths[std::size_t(j)], 320, 240, 38 + j, 70 + j % 5));
    }
    request.calibration.EnergyMultiplier = 1;
    QTemporaryDir alone, first, second;
    request.outputFolder = alone.path();
    QVERIFY(ScanBatch::computeFullScan(request).ok);
    // Each thread gets its own copy of the request and its own result object; the two differ only
    // in the output folder.
    FullScanRequest a = request, b = request;
    a.outputFolder = first.path();
    b.outputFolder = second.path();
    FullScanResult ra, rb;
    std::thread ta([&] { ra = ScanBatch::computeFullScan(a); });
    std::thread tb([&] { rb = ScanBatch::computeFullScan(b); });
    // Both threads are joined before the first check. A failed QVERIFY returns at once, and
    // destroying a thread that is still joinable would end the program.
    ta.join();
    tb.join();
    QVERIFY(ra.ok && rb.ok);
    for (const QString &name : ra.files) {
        QFile f0(alone.filePath(name)), f1(first.filePath(name)), f2(second.filePath(name));
        QVERIFY(f0.open(QIODevice::ReadOnly) && f1.open(QIODevice::ReadOnly) && f2.open(QIODevice::ReadOnly));
        // Read once and kept, because a second readAll() would start at the end of the file.
        // Comparing bytes means that the output must not depend on the folder or on the time of
        // the run.
        const QByteArray reference = f0.readAll();
        QVERIFY2(f1.readAll() == reference, qPrintable(name));
        QVERIFY2(f2.readAll() == reference, qPrintable(name));
    }
}

// QTEST_MAIN supplies main() and the application object. The moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestBatchCalc)
#include "tst_batchcalc.moc"
