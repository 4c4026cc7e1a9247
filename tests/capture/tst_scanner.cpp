// The scan controller against the emulated device and the stand-in server: full, stress and
// one-image scans from the first capture to the calculation, the opening failures, fingers the
// server never received, answers without an ellipse, images arriving during a slow upload, the
// offline save and its later upload.

#include "calcparams.h"
#include "calibrator.h"
#include "capturerig.h"
#include "datafile.h"
#include "deviceparametersmodel.h"
#include "ellipse.h"
#include "experimenttempfile.h"
#include "offlinefingercache.h"
#include "requestlog.h"
#include "rpcworker.h"

#include <QTemporaryDir>

class TestScanner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fullScanOnline();
    void stressScan();
    void oneImageSeries();
    void openingFails_data();
    void openingFails();
    void fingerWithoutAnswerIsNotCounted();
    void answerWithoutEllipseKeepsTheAnalysedOne_data();
    void answerWithoutEllipseKeepsTheAnalysedOne();
    void seriesImageDuringSlowUploadKeepsItsPanel();
    void scanOpenedDuringAGivenUpOpening();
    void resetEndsTheSeries();
    void newSeriesRightAfterAReset_data();
    void newSeriesRightAfterAReset();
    void stopKeepsTheImageBeingCaptured_data();
    void stopKeepsTheImageBeingCaptured();
    void seriesOpeningFailureAfterANewScan();
    void fingerParametersProperty();
    void offlineFullScanSavedAndUploadedLater();
    void removeFingerOnlyInOneImageScans();
    void energyWaitAfterAFinger();
    void editAndRecalculateOneImageScan();
    void batteryLevel();
    void needToCalibrate();
    void otherCaptureIdsAreIgnored();

private:
    QTemporaryDir m_dir;
    CaptureRig m_rig;
    std::unique_ptr<Scanner> m_scanner;
    qint64 m_card = 0;
};

void TestScanner::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_rig.start(m_dir.path()));
    m_card = m_rig.server().addCard(QStringLiteral("Capture Person"), 0, QStringLiteral("1975-06-07"));
    QVERIFY(m_card > 0);
    // Offline scans of an earlier run would take the first file numbers.
    QDir cache(QFileInfo(ExperimentTempFile::fileName()).absolutePath());
    for (const QString &name : cache.entryList({ QStringLiteral("off_*.kvx") }, QDir::Files))
        QVERIFY(cache.remove(name));
    ExperimentTempFile::remove();
}

void TestScanner::init()
{
    m_scanner = std::make_unique<Scanner>();
    // Made with no controller handed in, it captures through the program's own.
    QCOMPARE(m_scanner->device(), m_rig.device.get());
    m_scanner->setCardId(int(m_card));
    m_scanner->setUserName(QStringLiteral("Capture Person"));
    m_scanner->setUserBirthday(QDate(1975, 6, 7));
}

void TestScanner::cleanup()
{
    m_rig.clearFaults();
    m_rig.stopSeries();
    m_scanner.reset();
}

void TestScanner::fullScanOnline()
{
    Scanner &s = *m_scanner;
    QSignalSpy prepared(&s, &Scanner::prepare);
    QSignalSpy fingerChanges(&s, &Scanner::currentFingerChanged);
    s.startExperiment(ExperimentTypes::FULL_SCAN);
    QCOMPARE(prepared.count(), 1);
    QCOMPARE(fingerChanges.count(), 1); // emitted although the finger stayed the first one
    QVERIFY(s.canScan());
    QVERIFY(!s.expStarted());

    QStringList order;
    connect(&s, &Scanner::panelStateChanged, this,
            [&order](int i, Scanner::FingerCheckState) { order << QStringLiteral("state%1").arg(i); });
    connect(&s, &Scanner::endUploadFinger, this,
            [&order](int i, bool error) { order << QStringLiteral("end%1%2").arg(i).arg(error ? "!" : ""); });
    connect(&s, &Scanner::imageReceived, this,
            [&order](int i) { order << QStringLiteral("image%1").arg(i); });

    for (int finger = 0; finger < 10; ++finger) {
        QCOMPARE(int(s.currentFinger()), finger);
        QVERIFY(!s.canAnalyze());
        QVERIFY(CaptureRig::capture(s));
        QVERIFY2(s.expId() > 0, qPrintable(s.errorString()));
        QCOMPARE(s.fingerImage(finger).size(), QSize(370, 285));
        QVERIFY(s.fingerState(finger) != Scanner::NO_STATE);
    }
    QCOMPARE(int(s.currentFinger()), int(FingerType::FINGER_5L)); // stays at the last finger
    QVERIFY(s.canAnalyze());
    QVERIFY(!s.isError());
    // Each finger: its state, the end of its upload, then the image; the placement check follows
    // the tenth by re-publishing every state.
    QCOMPARE(order.mid(0, 6), QStringList({ "state0", "end0", "image0", "state1", "end1", "image1" }));
    QCOMPARE(order.mid(27, 3), QStringList({ "state9", "end9", "image9" }));
    QCOMPARE(order.at(30), QStringLiteral("state0"));
    QVERIFY(s.fingerCheckData(3).contour.size() == CalcParams::ContourPoints);
    QCOMPARE(s.fingerCheckData(3).finger, 3);

    s.setComments(QStringLiteral("after the walk"));
    QSignalSpy ended(&s, &Scanner::endCalculate);
    s.calculate();
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first().first().toBool(), false);
    QVERIFY(!s.expStarted());
    bool found = false;
    for (const QJsonValue &scan : m_rig.scansOf(m_card)) {
        const QJsonObject o = scan.toObject();
        if (o.value(QStringLiteral("id")).toInt() == s.expId()) {
            found = true;
            QCOMPARE(o.value(QStringLiteral("exptype")).toInt(), 2);
            QCOMPARE(o.value(QStringLiteral("comments")).toString(), QStringLiteral("after the walk"));
        }
    }
    QVERIFY(found);

    // The same scan kind again: a new server scan on the next capture, and an emptied cache.
    const int firstId = s.expId();
    s.reset();
    QCOMPARE(fingerChanges.count(), 2 + 9);
    QVERIFY(CaptureRig::capture(s));
    QVERIFY(s.expId() > firstId);
    QCOMPARE(s.fingerCache()->count(), 1);
}

void TestScanner::stressScan()
{
    Scanner &s = *m_scanner;
    s.startExperiment(ExperimentTypes::STRESSTEST_SCAN);
    QCOMPARE(s.currentFinger(), FingerType::FINGER_4L);
    QVERIFY(CaptureRig::capture(s));
    QCOMPARE(s.currentFinger(), FingerType::FINGER_4R);
    QVERIFY(!s.canAnalyze());
    QVERIFY(CaptureRig::capture(s));
    QCOMPARE(s.currentFinger(), FingerType::FINGER_4R);
    QVERIFY(s.canAnalyze());
    // A later capture replaces position 1.
    QVERIFY(CaptureRig::capture(s));
    QCOMPARE(s.fingerCache()->indexes(), QList<int>({ 0, 1 }));
    QSignalSpy ended(&s, &Scanner::endCalculate);
    s.calculate();
    QCOMPARE(ended.first().first().toBool(), false);
}

void TestScanner::oneImageSeries()
{
    Scanner &s = *m_scanner;
    s.startExperiment(ExperimentTypes::ONEFINGER_SCAN);
    QSignalSpy received(&s, &Scanner::imageReceived);
    QSignalSpy serieEnded(m_rig.device.get(), &DeviceController::endSerie);
    s.startSerie(200, 5);
    QVERIFY(s.canStop());
    QVERIFY(!s.canScan());
    QTRY_VERIFY_WITH_TIMEOUT(!serieEnded.isEmpty() && !s.canStop(), 60000);
    QCOMPARE(received.count(), 5);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(received.at(i).first().toInt(), i);
    QVERIFY(s.canAnalyze());
    QSignalSpy ended(&s, &Scanner::endCalculate);
    s.calculate();
    QCOMPARE(ended.first().first().toBool(), false);
}

void TestScanner::openingFails_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("no answer") << "drop"
                               << "Please check internet connection.";
    QTest::newRow("code 1") << "1"
                            << "Invalid login or password. Please try again.";
    QTest::newRow("code 2") << "2"
                            << "Incorrect password, please try again.";
    QTest::newRow("code 6") << "6"
                            << "Access denied.";
    QTest::newRow("other code") << "9" << QString();
}

void TestScanner::openingFails()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    Fault f;
    if (fault == QLatin1String("drop"))
        f.drop = true;
    else
        f.result = fault.toInt();
    m_rig.setFault(QStringLiteral("exp_startExperiment"), f);

    Scanner &s = *m_scanner;
    s.startExperiment(ExperimentTypes::FULL_SCAN);
    QSignalSpy idChanged(&s, &Scanner::expIdChanged);
    QSignalSpy images(m_rig.device.get(), &DeviceController::imageReady);
    s.scan();
    QCOMPARE(idChanged.count(), 1);
    QVERIFY(s.isError());
    QCOMPARE(s.errorString(), message);
    QVERIFY(!s.expStarted());
    QVERIFY(s.canScan());
    QVERIFY(s.canReset());
    QVERIFY(!s.scanning());
    QVERIFY(images.isEmpty()); // nothing was captured

    // A one-image series is not started into a scan the server did not open.
    s.startExperiment(ExperimentTypes::ONEFINGER_SCAN);
    s.startSerie(100, 3);
    QCOMPARE(s.errorString(), message);
    QVERIFY(!s.canStop());
    QVERIFY(s.canScan());
    QVERIFY(s.canReset());
    QVERIFY(!m_rig.device->isSerie());
    QTest::qWait(0);
    QVERIFY(images.isEmpty());

    // The next capture opens the scan.
    s.startExperiment(ExperimentTypes::FULL_SCAN);
    m_rig.clearFaults();
    s.reset();
    QVERIFY(!s.isError());
    QVERIFY(CaptureRig::capture(s));
    QVERIFY(s.expStarted());
}

void TestScanner::fingerWithoutAnswerIsNotCounted()
{
    Scanner &s = *m_scanner;
    s.startExperiment(ExperimentTypes::STRESSTEST_SCAN);
    QVERIFY(CaptureRig::capture(s));
    Fault drop;
    drop.drop = true;
    m_rig.setFault(QStringLiteral("exp_postNewFinger"), drop);
    QSignalSpy uploads(&s, &Scanner::endUploadFinger);
    QSignalSpy received(&s, &Scanner::imageReceived);
    QVERIFY(CaptureRig::capture(s));
    QCOMPARE(uploads.last().at(1).toBool(), true);
    QVERIFY(received.isEmpty());
    QVERIFY(s.isError());
    QCOMPARE(s.errorString(), QStringLiteral("Error connect to server.\nPlease check internet connection."));
    QCOMPARE(s.fingerCache()->count(), 2); // cached, but the server lacks it
    QCOMPARE(s.fingerState(1), Scanner::NO_STATE);
    QVERIFY(!s.canAnalyze());
    QCOMPARE(s.currentFinger(), FingerType::FINGER_4R); // the finger did not advance

    m_rig.clearFaults();
    QVERIFY(CaptureRig::capture(s));
    QVERIFY(s.canAnalyze());
    // The server answers again: its silence is no longer reported.
    QVERIFY(!s.isError());
    QCOMPARE(s.errorString(), QString());
}

void TestScanner::answerWithoutEllipseKeepsTheAnalysedOne_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("state");
    QTest::newRow("code 0") << 0 << int(Scanner::IMG_OK);
    QTest::newRow("code 3") << 3 << int(Scanner::IMG_WARNING);
}

void TestScanner::answerWithoutEllipseKeepsTheAnalysedOne()
{
    QFETCH(int, code);
    QFETCH(int, state);
    Scanner &s = *m_scanner;
    s.startExperiment(ExperimentTypes::STRESSTEST_SCAN);
    Fault bare;
    bare.result = code; // {"errorcode": code} without "outputstr"
    m_rig.setFault(QStringLiteral("exp_postNewFinger"), bare);
    QVERIFY(CaptureRig::capture(s));
    const FingerCheckData record = s.fingerCheckData(0);
    const std::shared_ptr<const CalcParams> p = s.fingerParameters();
    QVERIFY(p);
    QCOMPARE(int(s.fingerState(0)), state);
    QVERIFY(record.axisA > 0);
    QCOMPARE(record.cx, p->CX);
    QCOMPARE(record.cy, p->CY);
    QCOMPARE(record.theta, p->Theta);

    // With the stand-in's own answer the server's ellipse is taken.
    m_rig.clearFaults();
    QVERIFY(CaptureRig::capture(s));
    QVERIFY(s.fingerCheckData(1).axisA > 0);
}

void TestScanner::seriesImageDuringSlowUploadKeepsItsPanel()
{
    Scanner &s = *m_scanner;
    s.startExperiment(ExperimentTypes::ONEFINGER_SCAN);
    QVERIFY(CaptureRig::capture(s)); // opens the scan without delay

    Fault slow;
    slow.delayMs = 1500;
    m_rig.setFault(QStringLiteral("exp_postNewFinger"), slow);
    int inFlight = 0;
    bool nested = false;
    QList<int> indexes;
    bool samePictures = true;
    bool sameRecords = true;
    connect(&s, &Scanner::startUploadFinger, this, [&]() { nested = nested || inFlight++ > 0; });
    connect(&s, &Scanner::endUploadFinger, this, [&]() { --inFlight; });
    connect(&s, &Scanner::imageReceived, this, [&](int index) {
        // What a page reads at this moment must be the picture cached for this index.
        indexes.append(index);
        samePictures = samePictures
            && s.imageFiltered().convertToFormat(QImage::Format_Grayscale8)
                == s.fingerImage(index).convertToFormat(QImage::Format_Grayscale8);
        // So must its analysis, read through the property as well.
        const auto *record = s.property("fingerParameters").value<FingerParam *>();
        sameRecords = sameRecords && record && s.fingerParameters()
            && record->area() == s.fingerParameters()->Area
            && record->midIntensity() == s.fingerParameters()->MidIntensity;
    });
    QSignalSpy serieEnded(m_rig.device.get(), &DeviceController::endSerie);
    QSignalSpy images(m_rig.device.get(), &DeviceController::imageReady);
    s.startSerie(150, 4);
    QTRY_VERIFY_WITH_TIMEOUT(!serieEnded.isEmpty() && !s.canStop(), 90000);
    QCOMPARE(images.count(), 4);
    QCOMPARE(indexes, QList<int>({ 1, 2, 3, 4 }));
    QVERIFY(samePictures);
    QVERIFY(sameRecords);
    QVERIFY(!nested); // no upload started inside another
    // The images differ from each other, so the check above compares something.
    QVERIFY(s.fingerImage(1) != s.fingerImage(4));
    QVERIFY(s.canAnalyze());
}

// Cancel while the server opens the scan, a new scan and Scan at once: the new scan is opened
// while the first opening is still awaited, and the late answer of that one is not its number.
void TestScanner::scanOpenedDuringAGivenUpOpening()
{
    Scanner &s = *m_scanner;
    s.startExperiment(ExperimentTypes::FULL_SCAN);
    Fault slow;
    slow.delayMs = 1500;
    m_rig.setFault(QStringLiteral("exp_startExperiment"), slow);
    int innerId = -100;
    bool innerStarted = false;
    QTimer::singleShot(300, this, [&]() {
        s.reset();
        s.startExperiment(ExperimentTypes::FULL_SCAN);
        s.scan(-1);
        innerId = s.expId();
        innerStarted = s.expStarted();
    });
    QSignalSpy uploads(&s, &Scanner::endUploadFinger);
    s.scan(-1);
    // The given-up opening has returned, after the one of the new scan.
    QVERIFY(innerStarted);
    QVERIFY(innerId > 0);
    QCOMPARE(s.expId(), innerId);
    QVERIFY(s.expStarted());
    m_rig.clearFaults();
    QVERIFY(uploads.wait(30000) || !uploads.isEmpty());
    QCOMPARE(uploads.count(), 1);
    QCOMPARE(s.expId(), innerId);
    RequestLog &log = m_rig.server().server().core().requests();
    const auto posts = log.calls(QStringLiteral("exp_postNewFinger"));
    QVERIFY(!posts.isEmpty());
    QCOMPARE(posts.last().value(QStringLiteral("expid")).toVariant().toInt(), innerId);
    QCOMPARE(s.fingerCache()->count(), 1);
}

// A reset during a one-image series ends that series as Stop does: nothing it still brings
// becomes an image of the scan prepared, and its end does not make that scan ready.
void TestScanner::resetEndsTheSeries()
{
    Scanner &s = *m_scanner;
    s.startExperiment(ExperimentTypes::ONEFINGER_SCAN);
    m_rig.server().server().core().requests().clear();
    QSignalSpy received(&s, &Scanner::imageReceived);
    QSignalSpy serieEnded(m_rig.device.get(), &DeviceController::endSerie);
    int captures = 0;
    connect(m_rig.device.get(), &DeviceController::serieCounterChanged, &s,
            [&]() { captures = std::max(captures, m_rig.device->serieCounter()); });
    // Reset once the series has brought as many images as a scan needs, and before it ends.
    // A series long enough that a loaded machine cannot finish it before the reset arrives.
    const int needed = s.captureTimes()->oneFingerMinImages();
    const int length = 40;
    QVERIFY(needed < length);
    s.startSerie(300, length, 5);
    QTRY_VERIFY_WITH_TIMEOUT(received.count() >= needed, 30000);
    const int givenUp = s.expId();
    s.reset();
    const int atReset = received.count();
    RequestLog &log = m_rig.server().server().core().requests();
    const int postsAtReset = log.calls(QStringLiteral("exp_postNewFinger")).size();
    QVERIFY(serieEnded.wait(30000) || !serieEnded.isEmpty());
    // Images taken before the stop reached the device controller are handled before its end.
    QTRY_VERIFY(!m_rig.device->busy());
    QCOMPARE(serieEnded.count(), 1);
    QVERIFY2(captures < length, "the series ran to its end");
    QCOMPARE(received.count(), atReset);
    QCOMPARE(log.calls(QStringLiteral("exp_postNewFinger")).size(), postsAtReset);
    QVERIFY(!s.isSerie());
    QVERIFY(!s.canStop());
    QVERIFY(!s.canAnalyze());
    QVERIFY(!s.expStarted());
    QVERIFY(s.canScan());
    QVERIFY(s.canReset());

    // The next capture opens a scan of its own, which holds only its image.
    QVERIFY(CaptureRig::capture(s));
    QVERIFY(s.expId() > 0);
    QVERIFY(s.expId() != givenUp);
    QCOMPARE(s.fingerCache()->count(), 1);
    const auto posts = log.calls(QStringLiteral("exp_postNewFinger"));
    QCOMPARE(posts.size(), postsAtReset + 1);
    QCOMPARE(posts.last().value(QStringLiteral("expid")).toVariant().toInt(), s.expId());
}

void TestScanner::newSeriesRightAfterAReset_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("offline");
    QTest::newRow("one-image series") << int(ExperimentTypes::ONEFINGER_SCAN) << false;
    // No server call between the reset and the new series: the device has not taken up the stop
    // of the old series when the new one is asked for.
    QTest::newRow("one-image series, offline") << int(ExperimentTypes::ONEFINGER_SCAN) << true;
    QTest::newRow("environment recording") << int(ExperimentTypes::ENVIRONMENT_SCAN) << false;
}

// Reset while the device captures an image of a series, and a new series at once, as a quick
// Reset and "Scan serie" do: the image of the old series that comes after the reset and the old
// series' end change nothing in the new scan, whose series runs whole and ends once.
void TestScanner::newSeriesRightAfterAReset()
{
    QFETCH(int, kind);
    QFETCH(bool, offline);
    const auto type = ExperimentTypes::Type(kind);
    const bool environment = type == ExperimentTypes::ENVIRONMENT_SCAN;
    Scanner &s = *m_scanner;
    DeviceController *device = m_rig.device.get();
    s.setOffline(offline);
    s.captureTimes()->setEnergyWaitTime(0);
    s.startExperiment(type);
    s.captureTimes()->setNumSkipTime(0); // every image of a recording is a sample
    RequestLog &log = m_rig.server().server().core().requests();
    log.clear();

    const int images = 4;
    QObject context;
    bool resetDone = false;
    int givenUpId = -2;
    int postsAtReset = -1;
    int deviceEnds = 0;
    int lateImages = 0; // delivered after the reset, before the old series' end
    QList<int> received; // by the scan begun at the reset
    QString recorded;
    connect(device, &DeviceController::serieCounterChanged, &context, [&]() {
        // The device reports the counter just before it captures that image, which thus comes
        // after the reset.
        if (resetDone || device->serieCounter() != 3)
            return;
        resetDone = true;
        givenUpId = s.expId();
        postsAtReset = log.calls(QStringLiteral("exp_postNewFinger")).size();
        s.reset();
        s.startSerie(150, images, 5);
    });
    connect(device, &DeviceController::imageReady, &context, [&](int id) {
        if (id == 0 && resetDone && deviceEnds == 0)
            ++lateImages;
    });
    connect(device, &DeviceController::endSerie, &context, [&]() { ++deviceEnds; });
    connect(&s, &Scanner::imageReceived, &context, [&](int index) {
        if (resetDone)
            received.append(index);
    });
    connect(&s, &Scanner::beginCalculate, &context, [&]() { recorded = s.environmentData(); });
    QSignalSpy calculated(&s, &Scanner::endCalculate);
    s.startSerie(150, 8, 5);
    QTRY_VERIFY_WITH_TIMEOUT(deviceEnds == 2 && !device->busy() && !s.canStop(), 60000);
    if (environment)
        QTRY_COMPARE_WITH_TIMEOUT(calculated.count(), 1, 60000);
    // Whatever the device or the controller still had queued is handled before the checks.
    bool settled = false;
    QTimer::singleShot(0, &context, [&settled]() { settled = true; });
    QTRY_VERIFY(settled);
    QVERIFY(resetDone);
    QVERIFY(lateImages >= 1);
    QCOMPARE(deviceEnds, 2);
    QVERIFY(!s.isSerie());
    QVERIFY(s.canScan());

    if (environment) {
        // The recording holds the new series' images only, and was submitted once, at its end.
        QCOMPARE(received, QList<int>({ 1, 2, 3, 4 }));
        QCOMPARE(calculated.count(), 1);
        QCOMPARE(calculated.first().first().toBool(), false);
        QStringList records = recorded.split(QStringLiteral("!expdatasplitter!"));
        records.removeFirst();
        QCOMPARE(records.size(), images + 1); // and "Start"; "End" follows in the calculation
        QCOMPARE(records.at(1), QStringLiteral("lbl;0;Start"));
        QCOMPARE(log.calls(QStringLiteral("exp_uploadExperiment")).size(), 1);
        QVERIFY(!s.expStarted());
        QVERIFY(!ExperimentTempFile::exists());
        return;
    }
    QVERIFY(s.canReset());
    QCOMPARE(received, QList<int>({ 0, 1, 2, 3 }));
    QCOMPARE(s.fingerCache()->indexes(), QList<int>({ 0, 1, 2, 3 }));
    QCOMPARE(s.canAnalyze(), images >= s.captureTimes()->oneFingerMinImages());
    QVERIFY(calculated.isEmpty());
    const auto posts = log.calls(QStringLiteral("exp_postNewFinger"));
    if (offline) {
        QVERIFY(posts.isEmpty());
        return;
    }
    QVERIFY(givenUpId > 0);
    QVERIFY(s.expId() > 0);
    QVERIFY(s.expId() != givenUpId);
    // An upload of the old scan may still have been on its way at the reset.
    int newScanPosts = 0;
    for (int i = postsAtReset; i < posts.size(); ++i) {
        const int id = posts.at(i).value(QStringLiteral("expid")).toVariant().toInt();
        QVERIFY(id == s.expId() || id == givenUpId);
        newScanPosts += id == s.expId() ? 1 : 0;
    }
    QCOMPARE(newScanPosts, images);
}

void TestScanner::stopKeepsTheImageBeingCaptured_data()
{
    QTest::addColumn<bool>("singleFirst");
    QTest::newRow("series only") << false;
    QTest::newRow("one single capture first") << true;
}

// Stop while the device captures an image of a one-image series: the device leaves its series at
// once, so that image comes as a single capture would, and it is still an image of this scan.
void TestScanner::stopKeepsTheImageBeingCaptured()
{
    QFETCH(bool, singleFirst);
    Scanner &s = *m_scanner;
    s.captureTimes()->setEnergyWaitTime(0);
    s.startExperiment(ExperimentTypes::ONEFINGER_SCAN);
    if (singleFirst)
        QVERIFY(CaptureRig::capture(s, 0));
    const int cachedBefore = s.fingerCache()->count();
    QSignalSpy received(&s, &Scanner::imageReceived);
    bool stopped = false;
    connect(m_rig.device.get(), &DeviceController::serieCounterChanged, &s, [&]() {
        // The device reports the counter just before it captures that image.
        if (!stopped && m_rig.device->serieCounter() == 3) {
            stopped = true;
            s.stopSerie();
        }
    });
    QSignalSpy ended(m_rig.device.get(), &DeviceController::endSerie);
    QSignalSpy delivered(m_rig.device.get(), &DeviceController::imageReady);
    s.startSerie(300, 8, 5);
    QVERIFY(ended.wait(60000) || !ended.isEmpty());
    QTRY_VERIFY(!m_rig.device->busy());
    QTRY_COMPARE(received.count(), delivered.count());
    QVERIFY(stopped);
    QCOMPARE(delivered.count(), 3);
    QCOMPARE(s.fingerCache()->count() - cachedBefore, 3);
    QVERIFY(!s.canStop());
    QVERIFY(s.canScan());
    QVERIFY(s.canReset());
}

// The opening of a series' scan returns failed after a cancel, a new scan and a Scan: the flags it
// gives back belong to the scan given up, not to the capture the new scan has under way.
void TestScanner::seriesOpeningFailureAfterANewScan()
{
    Scanner &s = *m_scanner;
    s.captureTimes()->setEnergyWaitTime(0);
    s.startExperiment(ExperimentTypes::ONEFINGER_SCAN);
    Fault slow;
    slow.delayMs = 1500;
    m_rig.setFault(QStringLiteral("exp_startExperiment"), slow);
    bool innerScanning = false;
    QTimer::singleShot(300, this, [&]() {
        s.reset();
        s.startExperiment(ExperimentTypes::FULL_SCAN);
        m_rig.clearFaults();
        s.scan(-1);
        innerScanning = s.scanning();
    });
    QSignalSpy uploads(&s, &Scanner::endUploadFinger);
    s.startSerie(300, 4, 5);
    // The new scan's image is still on its way from the device.
    QVERIFY(innerScanning);
    QVERIFY(s.scanning());
    QVERIFY(!s.canScan());
    QVERIFY(!s.canReset());
    QVERIFY(!m_rig.device->isSerie());
    QVERIFY(uploads.wait(30000) || !uploads.isEmpty());
    QTRY_VERIFY(s.canScan());
    QVERIFY(s.canReset());
    QCOMPARE(s.fingerCache()->count(), 1);
}

void TestScanner::fingerParametersProperty()
{
    Scanner &s = *m_scanner;
    const QMetaObject *meta = s.metaObject();
    const QMetaProperty property = meta->property(meta->indexOfProperty("fingerParameters"));
    QVERIFY(property.isValid());
    QCOMPARE(property.typeName(), "FingerParam*");
    QVERIFY(property.isReadable());
    QVERIFY(!property.isWritable());
    QVERIFY(!property.hasNotifySignal());
    // Before the first image the record is there, and empty.
    auto *empty = s.property("fingerParameters").value<FingerParam *>();
    QVERIFY(empty);
    QCOMPARE(empty->area(), 0);
    QCOMPARE(empty->midIntensity(), 0.0);
    QCOMPARE(s.property("fingerParameters").value<FingerParam *>(), empty);

    s.startExperiment(ExperimentTypes::STRESSTEST_SCAN);
    QVERIFY(CaptureRig::capture(s));
    const std::shared_ptr<const CalcParams> first = s.fingerParameters();
    QVERIFY(first);
    auto *record = s.property("fingerParameters").value<FingerParam *>();
    QVERIFY(record);
    QCOMPARE(record->area(), first->Area);
    QCOMPARE(record->midIntensity(), first->MidIntensity);
    QCOMPARE(record->ellipse()->cx(), first->CX);
    // Read again for the same image: the same record.
    QCOMPARE(s.property("fingerParameters").value<FingerParam *>(), record);

    QVERIFY(CaptureRig::capture(s));
    const std::shared_ptr<const CalcParams> second = s.fingerParameters();
    QVERIFY(second && second != first);
    // The record a reader kept is the same object, now holding the new image's values.
    QCOMPARE(s.property("fingerParameters").value<FingerParam *>(), record);
    QCOMPARE(record->area(), second->Area);
    QCOMPARE(record->midIntensity(), second->MidIntensity);
}

void TestScanner::offlineFullScanSavedAndUploadedLater()
{
    // An interrupted recording waits for its upload; an offline scan must not take it away.
    const QDateTime interrupted = QDateTime::currentDateTimeUtc().addDays(-1);
    QVERIFY(ExperimentTempFile::create(QStringLiteral("alice"), int(m_card), QStringLiteral("Earlier"), 0,
                                       QDate(), QString(), interrupted, ExperimentTypes::ENVIRONMENT_SCAN));
    QVERIFY(ExperimentTempFile::append(QStringLiteral("100;1;1")));

    Scanner &s = *m_scanner;
    s.setOffline(true);
    s.setComments(QStringLiteral("offline note"));
    s.startExperiment(ExperimentTypes::FULL_SCAN);
    for (int i = 0; i < 10; ++i)
        QVERIFY(CaptureRig::capture(s));
    QVERIFY(s.canAnalyze());
    QCOMPARE(s.expId(), 0); // no server call at all
    QCOMPARE(s.fingerState(0), Scanner::IMG_OK);
    QVERIFY(qFuzzyIsNull(s.fingerCheckData(0).axisA)); // no placement check offline

    QString first;
    QVERIFY(s.saveOfflineExperiment(first));
    QString second;
    QSignalSpy ended(&s, &Scanner::endCalculate);
    s.calculate();
    QCOMPARE(ended.first().first().toBool(), false);
    QVERIFY(first.endsWith(QStringLiteral("/off_0.kvx")));
    QVERIFY(QFile::exists(first));
    QVERIFY(QFile::exists(first.chopped(5) + QStringLiteral("1.kvx")));
    QVERIFY(ExperimentTempFile::isCopyOf(interrupted, ExperimentTypes::ENVIRONMENT_SCAN));
    ExperimentTempFile::remove();

    DataFile file;
    QVERIFY(file.load(first));
    QVERIFY(file.isOffline());
    QCOMPARE(file.expType(), ExperimentTypes::FULL_SCAN);
    QCOMPARE(file.comments(), QStringLiteral("offline note"));
    QCOMPARE(file.chipId(), m_rig.device->chipId());
    QCOMPARE(file.offlineDataString().count(OfflineFingerCache::RecordSeparator), 10);

    const int before = m_rig.scansOf(m_card).size();
    QCOMPARE(RPCWorker::syncUpload(&file, int(m_card)), 0);
    QCOMPARE(m_rig.scansOf(m_card).size(), before + 1);
    QVERIFY(QFile::remove(first));
    QVERIFY(QFile::remove(first.chopped(5) + QStringLiteral("1.kvx")));
}

void TestScanner::removeFingerOnlyInOneImageScans()
{
    Scanner &s = *m_scanner;
    s.startExperiment(ExperimentTypes::FULL_SCAN);
    QVERIFY(CaptureRig::capture(s));
    QVERIFY(!s.removeFinger(0));
    QCOMPARE(s.fingerCache()->count(), 1);

    s.startExperiment(ExperimentTypes::ONEFINGER_SCAN);
    for (int i = 0; i < 4; ++i)
        QVERIFY(CaptureRig::capture(s));
    QVERIFY(s.canAnalyze());
    Fault refused;
    refused.result = 5;
    m_rig.setFault(QStringLiteral("exp_removeFinger"), refused);
    QVERIFY(!s.removeFinger(2));
    QCOMPARE(s.fingerCache()->count(), 4);
    m_rig.clearFaults();
    QVERIFY(s.removeFinger(2));
    QCOMPARE(s.fingerCache()->indexes(), QList<int>({ 0, 1, 3 }));
    QVERIFY(!s.canAnalyze());
    // The next image is appended after the highest index.
    QSignalSpy received(&s, &Scanner::imageReceived);
    QVERIFY(CaptureRig::capture(s));
    QCOMPARE(received.first().first().toInt(), 4);
    QVERIFY(s.canAnalyze());
}

void TestScanner::energyWaitAfterAFinger()
{
    Scanner &s = *m_scanner;
    s.startExperiment(ExperimentTypes::STRESSTEST_SCAN);
    s.captureTimes()->setEnergyWaitTime(2000);
    QVERIFY(CaptureRig::capture(s));
    QVERIFY(s.isWaiting());
    QVERIFY(!s.canScan());
    QVERIFY(s.waitSeconds() > 0 && s.waitSeconds() <= 2);
    // The device's second ticks end the wait.
    QTRY_VERIFY_WITH_TIMEOUT(!s.isWaiting(), 30000);
    QVERIFY(s.canScan());
    s.captureTimes()->setEnergyWaitTime(0);
}

void TestScanner::editAndRecalculateOneImageScan()
{
    Scanner &s = *m_scanner;
    s.startExperiment(ExperimentTypes::ONEFINGER_SCAN);
    QVERIFY(CaptureRig::capture(s));
    QVERIFY(CaptureRig::capture(s));

    // An edited image replaces its index and is sent again.
    QImage ring;
    ring.loadFromData(ServerFixture::fingerPng(3), "PNG");
    QSignalSpy received(&s, &Scanner::imageReceived);
    s.editFinger(FingerType::FINGER_2R, 0, ring, false, nullptr);
    QVERIFY(received.wait(60000));
    QCOMPARE(received.first().first().toInt(), 0);
    QCOMPARE(s.currentFingerIndex(), -1);
    QCOMPARE(s.fingerCache()->count(), 2);
    QCOMPARE(s.fingerImage(0).size(), ring.size());

    // The finger type changes on the server, or offline in the cache.
    s.setCurrentFinger(FingerType::FINGER_3R);
    QSignalSpy begun(&s, &Scanner::beginRecalcFingers);
    QSignalSpy ended(&s, &Scanner::endRecalcFingers);
    s.recalcFingers();
    QCOMPARE(begun.count(), 1);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first().first().toBool(), false);
    Fault refused;
    refused.result = 5;
    m_rig.setFault(QStringLiteral("exp_recalcFingers"), refused);
    s.recalcFingers();
    QCOMPARE(ended.last().first().toBool(), true);

    s.setOffline(true);
    s.startExperiment(ExperimentTypes::ONEFINGER_SCAN);
    QVERIFY(CaptureRig::capture(s));
    s.setCurrentFinger(FingerType::FINGER_5L);
    s.recalcFingers();
    FingerType::Type type = FingerType::FINGER_1R;
    QVERIFY(s.fingerCache()->getFingerType(0, type));
    QCOMPARE(type, FingerType::FINGER_5L);
    QCOMPARE(begun.count(), 2); // no server signals offline
}

void TestScanner::batteryLevel()
{
    Scanner &s = *m_scanner;
    QVERIFY(s.batteryPresent()); // the emulator reports one
    DeviceParametersModel *model = m_rig.device->parameters();
    model->setParameter(QStringLiteral("battery"), 29);
    QCOMPARE(s.battery(), 29);
    QVERIFY(s.lowBattery());
    model->setParameter(QStringLiteral("battery"), 30);
    QCOMPARE(s.battery(), 30);
    QVERIFY(!s.lowBattery());
}

void TestScanner::needToCalibrate()
{
    Scanner &s = *m_scanner;
    const QString chip = m_rig.device->chipId();
    const double multiplier = Calibrator::calibrationMultiplier(chip);
    const quint64 today = quint64(QDateTime::currentSecsSinceEpoch());
    Calibrator::setCalibrationDates(chip, today, today, multiplier);
    s.startExperiment(ExperimentTypes::FULL_SCAN);
    QVERIFY(!s.needToCalibrate());

    // Calibrated on an earlier day: the capturing kinds ask for a calibration, a recording does not.
    Calibrator::setCalibrationDates(chip, today - 3 * 86400, today - 3 * 86400, multiplier);
    s.reset();
    QVERIFY(s.needToCalibrate());
    s.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
    QVERIFY(!s.needToCalibrate());
    s.setOffline(true);
    s.startExperiment(ExperimentTypes::ONEFINGER_SCAN);
    QVERIFY(s.needToCalibrate());
    Calibrator::setCalibrationDates(chip, today, today, multiplier);
}

void TestScanner::otherCaptureIdsAreIgnored()
{
    Scanner &s = *m_scanner;
    s.startExperiment(ExperimentTypes::FULL_SCAN);
    QSignalSpy ready(m_rig.device.get(), &DeviceController::imageReady);
    QSignalSpy uploads(&s, &Scanner::startUploadFinger);
    m_rig.device->getImage(1);
    QVERIFY(ready.wait(30000));
    QCOMPARE(ready.first().first().toInt(), 1);
    QTest::qWait(0);
    QVERIFY(uploads.isEmpty());
    QCOMPARE(s.fingerCache()->count(), 0);
    QVERIFY(!s.expStarted());
}

QTEST_MAIN(TestScanner)
#include "tst_scanner.moc"
