// Environment recordings, capture settings and the import and re-analysis of finger images,
// against the emulated device and the stand-in server.

#include "appconfig.h"
#include "appfolders.h"
#include "calcparams.h"
#include "capturerig.h"
#include "capturesettingsdialog.h"
#include "capturevideosink.h"
#include "datafile.h"
#include "dialogseam.h"
#include "ellipse.h"
#include "experimenttempfile.h"
#include "offlinefingercache.h"
#include "requestlog.h"
#include "rpcworker.h"
#include "scripteddialoghandler.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonDocument>
#include <QProcess>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <cmath>
#include <cstdio>

namespace {

const QString kSep = QStringLiteral("!expdatasplitter!");

// Stands in for the video writer, which lives in its own library: records what it is given.
class RecordingSink : public CaptureVideoSink
{
public:
    struct Log
    {
        QString path;
        int frameValue = 0;
        int timeScale = 0;
        QSize size;
        int frames = 0;
        int ends = 0;
        int failAfter = -1;
        bool refuseStart = false;
    };
    explicit RecordingSink(Log *log)
        : m_log(log)
    {
    }
    bool start(const QString &fileName, int frameValue, int timeScale, int width, int height) override
    {
        m_log->path = fileName;
        m_log->frameValue = frameValue;
        m_log->timeScale = timeScale;
        m_log->size = QSize(width, height);
        return !m_log->refuseStart;
    }
    bool addFrame(const char *grey) override
    {
        if (!grey || m_log->refuseStart || m_log->frames == m_log->failAfter)
            return false;
        ++m_log->frames;
        return true;
    }
    bool end() override
    {
        ++m_log->ends;
        return true;
    }
    QString extension() const override { return QStringLiteral("mov"); }

private:
    Log *m_log;
};

bool isSampleOrLabel(const QString &record)
{
    static const QRegularExpression form(QStringLiteral("^(\\d+;\\d+;[0-9.e+-]+|lbl;\\d+;.*)$"));
    return form.match(record).hasMatch();
}

QStringList recordsOf(const QString &data)
{
    QStringList records = data.split(kSep);
    if (!records.isEmpty() && records.first().isEmpty())
        records.removeFirst();
    return records;
}

// Where a recording the server did not take is kept as an offline scan.
QDir keptFolder()
{
    return QDir(QFileInfo(ExperimentTempFile::fileName()).absolutePath());
}

void removeKeptRecordings()
{
    QDir cache = keptFolder();
    for (const QString &name : cache.entryList({ QStringLiteral("off_*.kvx") }, QDir::Files))
        cache.remove(name);
}

} // namespace

class TestScannerRecording : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void intervalList();
    void midIntensityText_data();
    void midIntensityText();
    void midIntensityInACommaLocale();
    void environmentRecordingWithLabelsAndVideo();
    void refusedRecordingIsKeptAndSaysWhy_data();
    void refusedRecordingIsKeptAndSaysWhy();
    void resetDuringARefusedUploadLeavesTheNextScanClean();
    void recordingSurvivesACrash_data();
    void recordingSurvivesACrash();
    void givenUpRecordingLeavesNoCopy_data();
    void givenUpRecordingLeavesNoCopy();
    void offlineRecordingAndShortRecordings();
    void recordingWritesAVideo();
    void videoProblemsAreReported_data();
    void videoProblemsAreReported();
    void failedVideoStartOnlyLogs();
    void closedSettingsApply_data();
    void closedSettingsApply();
    void importedFingersAreAnalysedAndReanalysed();
    void importedEnvironmentFolder();
    void importedStressAndOneImageFolders();
    void importedFolderEndsTheSerieAndTheFan_data();
    void importedFolderEndsTheSerieAndTheFan();
    void stoppedEnvironmentImportIsOneRecording_data();
    void stoppedEnvironmentImportIsOneRecording();
    void oneImageImportEndsWithTheScan_data();
    void oneImageImportEndsWithTheScan();
    void importAfterCancelDuringOpening();
    void importRightAfterAResetDuringASeries_data();
    void importRightAfterAResetDuringASeries();
    void givenUpEnvironmentImportEndsItsVideo_data();
    void givenUpEnvironmentImportEndsItsVideo();
    void importOpeningOffersNoScanOrReset_data();
    void importOpeningOffersNoScanOrReset();

private:
    void newScanner();
    QString writeBitmaps(const QStringList &names);

    QTemporaryDir m_dir;
    CaptureRig m_rig;
    std::unique_ptr<Scanner> m_scanner;
    qint64 m_card = 0;
    int m_folders = 0;
    int m_interruptedCopies = 0;
    QSize m_deviceImageSize;
    RecordingSink::Log m_videoLog;
};

void TestScannerRecording::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_rig.start(m_dir.path()));
    m_card = m_rig.server().addCard(QStringLiteral("Recording Person"), 1, QStringLiteral("1988-08-08"));
    QVERIFY(m_card > 0);
    m_deviceImageSize = m_rig.device->imageSize();
    // Offline scans of an earlier run must not be taken for this run's.
    QDir cache(QFileInfo(ExperimentTempFile::fileName()).absolutePath());
    for (const QString &name : cache.entryList({ QStringLiteral("off_*.kvx") }, QDir::Files))
        QVERIFY(cache.remove(name));
    // Nor crash copies that a failed earlier run left, which an upload here would send.
    for (const QString &path : ExperimentTempFile::keptCopies())
        QVERIFY(QFile::remove(path));
}

void TestScannerRecording::init()
{
    ExperimentTempFile::remove();
    newScanner();
}

void TestScannerRecording::newScanner()
{
    m_scanner = std::make_unique<Scanner>();
    m_scanner->setCardId(int(m_card));
    m_scanner->setUserName(QStringLiteral("Recording Person"));
    m_scanner->setUserSex(1);
}

void TestScannerRecording::cleanup()
{
    m_rig.clearFaults();
    DialogSeam::setHandler(nullptr);
    m_rig.stopSeries();
    if (m_rig.device->fanOn())
        m_rig.device->turnFan(false);
    m_scanner.reset();
    m_rig.device->setImageSize(m_deviceImageSize);
}

QString TestScannerRecording::writeBitmaps(const QStringList &names)
{
    const QString folder = m_dir.filePath(QStringLiteral("bitmaps%1").arg(m_folders++));
    QDir().mkpath(folder);
    int seed = 0;
    for (const QString &name : names) {
        QImage image;
        image.loadFromData(ServerFixture::fingerPng(seed++), "PNG");
        image.save(folder + QLatin1Char('/') + name, "BMP");
    }
    return folder;
}

void TestScannerRecording::intervalList()
{
    Scanner &s = *m_scanner;
    QCOMPARE(s.fpsList(),
             QStringList({ "Every 1 second", "Every 2 seconds", "Every 3 seconds", "Every 4 seconds",
                           "Every 5 seconds", "Every 10 seconds", "Every 20 seconds", "Every 30 seconds",
                           "Every 60 seconds" }));
    QCOMPARE(s.fpsInterval(5), 10000);
    QCOMPARE(s.fpsInterval(-1), 1000);
    QCOMPARE(s.fpsInterval(99), 1000);
    QCOMPARE(s.findFPSIndex(20000), 6);
    QCOMPARE(s.findFPSIndex(1234), 4); // the 5-second entry
    QCOMPARE(s.fullFPSList().at(8).timeBase, 60);
    // The emulator is a later-generation device: its interval is the second-generation one.
    s.setCaptureDelayTime(3000);
    QCOMPARE(s.captureDelayTime(), 3000);
    QCOMPARE(s.captureTimes()->captureDelayTimeZf2(), 3000);
    s.setCaptureDelayTime(1000);
}

void TestScannerRecording::midIntensityText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("fraction") << 123.456789 << "123.457";
    QTest::newRow("whole") << 88.0 << "88";
    QTest::newRow("large") << 1234567.0 << "1.23457e+06";
    QTest::newRow("small") << 0.00001 << "1e-05";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "-0";
    // Exact halves round to the even digit, as the C library does.
    QTest::newRow("tie to even, down") << 123456.5 << "123456";
    QTest::newRow("tie to even, up") << 123457.5 << "123458";
    QTest::newRow("tie in exponent form") << 1234565.0 << "1.23456e+06";
    QTest::newRow("negative") << -2.25 << "-2.25";
}

void TestScannerRecording::midIntensityInACommaLocale()
{
    // A program whose numeric locale writes "1,5" (the application object takes the locale of the
    // environment) still writes the C library's "%g" with a point. The locale is built here from a
    // small definition of its own: a comma as decimal point.
    QTemporaryDir locales;
    QVERIFY(locales.isValid());
    QFile charmap(locales.filePath(QStringLiteral("ascii.cm")));
    QVERIFY(charmap.open(QIODevice::WriteOnly));
    charmap.write("<code_set_name> LUMETRA-TEST\n<comment_char> %\n<escape_char> /\n"
                  "<mb_cur_min> 1\n<mb_cur_max> 1\nCHARMAP\n");
    for (int c = 0; c < 128; ++c) {
        const QByteArray hex = QByteArray::number(c, 16).toUpper();
        charmap.write("<U" + hex.rightJustified(4, '0') + "> /x" + hex.rightJustified(2, '0') + "\n");
    }
    charmap.write("END CHARMAP\n");
    charmap.close();
    QFile source(locales.filePath(QStringLiteral("comma.src")));
    QVERIFY(source.open(QIODevice::WriteOnly));
    source.write("LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"<U002E>\"\ngrouping 3;3\n"
                 "END LC_NUMERIC\n");
    source.close();
    QProcess localedef;
    // -c: the categories left out of the definition are written with their defaults.
    localedef.start(QStringLiteral("localedef"),
                    { QStringLiteral("-c"), QStringLiteral("-f"), charmap.fileName(), QStringLiteral("-i"),
                      source.fileName(), locales.filePath(QStringLiteral("xx_COMMA")) });
    QVERIFY(localedef.waitForFinished(60000));
    QVERIFY2(QFile::exists(locales.filePath(QStringLiteral("xx_COMMA/LC_NUMERIC"))),
             localedef.readAllStandardError().constData());

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LC_ALL"));
    env.insert(QStringLiteral("LOCPATH"), locales.path());
    env.insert(QStringLiteral("LC_NUMERIC"), QStringLiteral("xx_COMMA"));
    // With LOCPATH set, the C library keeps a few bytes of its locale search path for good.
    env.insert(QStringLiteral("LSAN_OPTIONS"),
               env.value(QStringLiteral("LSAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                { QStringLiteral("--mid-intensities"), QStringLiteral("1.5"), QStringLiteral("123456.5"),
                  QStringLiteral("-0"), QStringLiteral("0.000123456789") });
    QVERIFY(child.waitForFinished(60000));
    QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
    const QStringList lines = QString::fromLatin1(child.readAllStandardOutput()).split(QLatin1Char('\n'));
    // The first line shows the locale at work in the child.
    QCOMPARE(lines.value(0), QStringLiteral("locale: 1,5"));
    QCOMPARE(lines.mid(1, 4), QStringList({ "1.5", "123456", "-0", "0.000123457" }));
}

void TestScannerRecording::midIntensityText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(Scanner::formatMidIntensity(value), text);
}

void TestScannerRecording::environmentRecordingWithLabelsAndVideo()
{
    Scanner &s = *m_scanner;
    RecordingSink::Log video;
    s.setVideoSink(std::make_unique<RecordingSink>(&video));
    s.setRecordVideo(true);
    s.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
    s.captureTimes()->setNumSkipTime(3000); // 3 images at the 1 s interval
    QCOMPARE(s.captureTimes()->numSkipPoints(), 3);
    s.addLabel(QStringLiteral("too early")); // before the first sample: dropped

    QString textAtCalculation;
    connect(&s, &Scanner::beginCalculate, this, [&]() { textAtCalculation = s.environmentData(); });
    connect(&s, &Scanner::imageReceived, this, [&](int count) {
        if (count == 30)
            s.addLabel(
                QStringLiteral("Window opened !expdatasplitter!160;1;1 !expdata!expdatasplitter!splitter!"));
        if (count == 40)
            s.addLabel(QStringLiteral("a;b"));
        // Pieces of the separator at a label's ends would complete one with the next record's.
        if (count == 50)
            s.addLabel(QStringLiteral("end!expdatasplitter"));
        if (count == 55)
            s.addLabel(QStringLiteral("expdatasplitter!start!expdatasplitter_int"));
    });
    QList<bool> previews;
    connect(&s, &Scanner::imageReceived, this, [&]() { previews.append(s.onPreview()); });
    QSignalSpy ended(&s, &Scanner::endCalculate);
    const int before = m_rig.scansOf(m_card).size();
    s.startSerie(60, 63);
    QVERIFY(s.expStarted());
    QVERIFY(s.isWaiting());
    QCOMPARE(s.waitSeconds(), 3);
    QVERIFY(ExperimentTempFile::exists());
    QVERIFY(s.isVideoRecording());
    QVERIFY(ended.wait(120000));
    QCOMPARE(ended.first().first().toBool(), false);

    // The data text as it stood when the recording ended.
    const QStringList records = recordsOf(textAtCalculation);
    QCOMPARE(records.size(), 60 + 5);
    for (const QString &record : records)
        QVERIFY2(isSampleOrLabel(record), qPrintable(record));
    QVERIFY(
        QRegularExpression(QStringLiteral("^\\d{10};\\d+;[0-9.e+-]+$")).match(records.first()).hasMatch());
    QCOMPARE(records.at(1), QStringLiteral("lbl;0;Start"));
    QCOMPARE(records.at(28), QStringLiteral("lbl;26;Window opened 160;1;1 "));
    QCOMPARE(records.at(39), QStringLiteral("lbl;36;a;b"));
    QCOMPARE(records.at(50), QStringLiteral("lbl;46;end"));
    QCOMPARE(records.at(56), QStringLiteral("lbl;51;start"));
    QCOMPARE(previews.mid(0, 6), QList<bool>({ true, true, true, true, true, false }));

    // Uploaded, with nothing left behind.
    QVERIFY(!s.expStarted());
    QVERIFY(!ExperimentTempFile::exists());
    QCOMPARE(s.environmentData(), QString());
    const QJsonArray scans = m_rig.scansOf(m_card);
    QCOMPARE(scans.size(), before + 1);
    QDir cache(QFileInfo(ExperimentTempFile::fileName()).absolutePath());
    QCOMPARE(cache.entryList({ QStringLiteral("off_*.kvx") }, QDir::Files), QStringList());

    // The video received every image and was finished with the series.
    QVERIFY(!s.isVideoRecording());
    QCOMPARE(video.frames, 63);
    QCOMPARE(video.ends, 1);
    QCOMPARE(video.size, QSize(370, 285));
    QCOMPARE(video.frameValue, 1);
    QCOMPARE(video.timeScale, 1);
    QVERIFY(QFileInfo(video.path).fileName().startsWith(QStringLiteral("Dynamic_")));
    QVERIFY(video.path.contains(QStringLiteral("/video/")));
    QVERIFY(video.path.endsWith(QStringLiteral(".mov")));
}

void TestScannerRecording::refusedRecordingIsKeptAndSaysWhy_data()
{
    // The server's answer to the upload: a code, or (rpcError) an error response instead.
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("rpcError");
    QTest::addColumn<QString>("reason");
    QTest::newRow("wrong password") << 2 << false << "Incorrect password, please try again.";
    QTest::newRow("unknown login") << 1 << false << "Invalid login or password. Please try again.";
    QTest::newRow("data refused") << 5 << false << "Experiment data was wrong and can not be calculated.";
    QTest::newRow("access denied") << 6 << false << "Access denied.";
    QTest::newRow("another code") << 9 << false << "The server refused it (error code 9).";
    QTest::newRow("no answer") << -32603 << true
                               << "Error connect to server. Please check internet connection.";
}

// A recording the server does not take ends in an error that says why and that the recording is
// kept; it is kept whole as an offline scan, and that scan is taken once the server accepts it.
void TestScannerRecording::refusedRecordingIsKeptAndSaysWhy()
{
    QFETCH(int, code);
    QFETCH(bool, rpcError);
    QFETCH(QString, reason);
    Scanner &s = *m_scanner;
    const QDir cache = keptFolder();
    removeKeptRecordings();
    const auto cleanKept = qScopeGuard(&removeKeptRecordings);
    Fault fault;
    if (rpcError)
        fault.rpcError = code;
    else
        fault.result = code;
    m_rig.setFault(QStringLiteral("exp_uploadExperiment"), fault);
    const int before = m_rig.scansOf(m_card).size();
    RequestLog &log = m_rig.server().server().core().requests();
    const int uploadsBefore = log.calls(QStringLiteral("exp_uploadExperiment")).size();

    // The server takes a second upload of a recording with the same start, device and card for
    // a repetition of the first: no later recording starts in this one's second.
    qint64 created = QDateTime::currentSecsSinceEpoch() + 1;
    const auto nextSecond
        = qScopeGuard([&created]() { QTRY_VERIFY(QDateTime::currentSecsSinceEpoch() > created); });
    s.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
    s.captureTimes()->setNumSkipTime(2000); // 2 images at the 1 s interval
    const int samples = 8 - s.captureTimes()->numSkipPoints();
    QVERIFY(samples >= 2);
    QSignalSpy ended(&s, &Scanner::endCalculate);
    QSignalSpy keptAfterReset(&s, &Scanner::recordingKeptAfterReset);
    s.startSerie(60, 8);
    QVERIFY(ended.wait(120000));
    QCOMPARE(ended.first().first().toBool(), true);
    // The recording's own error says it; nothing is said as of a scan reset meanwhile.
    QVERIFY(keptAfterReset.isEmpty());
    QVERIFY(!s.expStarted());
    QVERIFY2(s.calculationError().contains(reason), qPrintable(s.calculationError()));
    QVERIFY2(s.calculationError().contains(QStringLiteral("kept")), qPrintable(s.calculationError()));
    QVERIFY(s.isError());
    QCOMPARE(s.errorString(), s.calculationError());

    // The recording as it was sent is kept as an offline scan.
    const QVector<QJsonObject> uploads = log.calls(QStringLiteral("exp_uploadExperiment"));
    QCOMPARE(uploads.size(), uploadsBefore + 1);
    const QString sent = uploads.last().value(QStringLiteral("expdata")).toString();
    created = uploads.last().value(QStringLiteral("created")).toVariant().toLongLong();
    QCOMPARE(recordsOf(sent).size(), samples + 2); // the samples, "Start" and "End"
    const QStringList kept = cache.entryList({ QStringLiteral("off_*.kvx") }, QDir::Files);
    QCOMPARE(kept.size(), 1);
    DataFile file;
    QVERIFY(file.load(cache.filePath(kept.first())));
    QCOMPARE(file.expType(), ExperimentTypes::ENVIRONMENT_SCAN);
    QCOMPARE(file.offlineDataString(), sent);
    QCOMPARE(m_rig.scansOf(m_card).size(), before);

    // Once the server takes it, it is there.
    m_rig.clearFaults();
    QCOMPARE(RPCWorker::syncUpload(&file, int(m_card)), 0);
    QCOMPARE(m_rig.scansOf(m_card).size(), before + 1);
}

// A reset while the server is still asked to take a recording (the calibration warning's link
// stays live during the upload): the refusal that comes back belongs to the recording, which is
// kept, not to the scan the reset prepared, which shows no error and hears of no end. The page is
// told once that the recording left behind is kept.
void TestScannerRecording::resetDuringARefusedUploadLeavesTheNextScanClean()
{
    Scanner &s = *m_scanner;
    const QDir cache = keptFolder();
    removeKeptRecordings();
    const auto cleanKept = qScopeGuard(&removeKeptRecordings);
    Fault refused;
    refused.result = 5;
    refused.delayMs = 1500;
    m_rig.setFault(QStringLiteral("exp_uploadExperiment"), refused);
    RequestLog &log = m_rig.server().server().core().requests();
    const int uploadsBefore = log.calls(QStringLiteral("exp_uploadExperiment")).size();

    s.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
    s.captureTimes()->setNumSkipTime(2000);
    QObject context;
    bool resetDone = false;
    // Nothing between the start of the calculation and the upload's wait for its answer runs the
    // event loop, so the reset comes from inside that wait, as a click does.
    connect(&s, &Scanner::beginCalculate, &context, [&]() {
        QTimer::singleShot(0, &context, [&]() {
            s.reset();
            resetDone = true;
        });
    });
    QSignalSpy ended(&s, &Scanner::endCalculate);
    QSignalSpy errors(&s, &Scanner::isErrorChanged);
    QSignalSpy kept(&s, &Scanner::recordingKeptAfterReset);
    s.startSerie(60, 8);
    // The test goes on only once the calculation, and with it the upload, has returned.
    QTRY_VERIFY_WITH_TIMEOUT(resetDone, 120000);
    QCOMPARE(log.calls(QStringLiteral("exp_uploadExperiment")).size(), uploadsBefore + 1);
    QCOMPARE(cache.entryList({ QStringLiteral("off_*.kvx") }, QDir::Files).size(), 1);
    QVERIFY(ended.isEmpty());
    QVERIFY2(!s.isError(), qPrintable(s.errorString()));
    QVERIFY2(s.errorString().isEmpty(), qPrintable(s.errorString()));
    QVERIFY2(s.calculationError().isEmpty(), qPrintable(s.calculationError()));
    QVERIFY(errors.isEmpty());
    QCOMPARE(kept.size(), 1);
    QCOMPARE(
        kept.first().first().toString(),
        QStringLiteral("The server did not take the last recording: Experiment data was wrong and can not be "
                       "calculated. It is kept as an offline scan and can be uploaded later."));
    QCOMPARE(s.currentMode(), ExperimentTypes::ENVIRONMENT_SCAN);
    QVERIFY(!s.expStarted());
    QVERIFY(s.canScan());
}

void TestScannerRecording::recordingSurvivesACrash_data()
{
    QTest::addColumn<bool>("offline");
    QTest::newRow("logged in") << false;
    // Offline nobody is logged in, whatever account the last session had: the copy names no
    // account and no card, and goes with the next login.
    QTest::newRow("offline") << true;
}

void TestScannerRecording::recordingSurvivesACrash()
{
    QFETCH(bool, offline);
    Scanner &s = *m_scanner;
    if (offline) {
        s.setOffline(true);
        // The person of the account's card, which the server then files it under.
        s.setUserBirthday(QDate(1988, 8, 8));
    }
    s.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
    s.captureTimes()->setNumSkipTime(2000);
    s.startSerie(50, 0);
    QTRY_VERIFY_WITH_TIMEOUT(s.sampleCount() >= 30, 120000);
    // Samples follow this label in the copy, each after a separator.
    s.addLabel(QStringLiteral("door!expdatasplitter"));
    QTRY_VERIFY_WITH_TIMEOUT(s.sampleCount() >= 60, 120000);
    s.addLabel(QStringLiteral("last words"));
    // The program dies: nothing ends the recording.
    m_scanner.reset();
    QSignalSpy stopped(m_rig.device.get(), &DeviceController::endSerie);
    m_rig.device->stopSerie();
    QVERIFY(stopped.wait(30000));

    DataFile copy;
    QString login;
    int cardId = 0;
    QVERIFY(ExperimentTempFile::getData(copy, login, cardId));
    QCOMPARE(login, offline ? QString() : QStringLiteral("alice"));
    QCOMPARE(cardId, offline ? int(ExperimentTempFile::OfflineCardId) : int(m_card));
    const QStringList records = recordsOf(copy.offlineDataString());
    QVERIFY(records.size() >= 63);
    QCOMPARE(records.at(1), QStringLiteral("lbl;0;Start"));
    for (const QString &record : records)
        QVERIFY2(isSampleOrLabel(record), qPrintable(record));
    QCOMPARE(records.filter(QRegularExpression(QStringLiteral("^lbl;\\d+;door$"))).size(), 1);
    QVERIFY(records.last().startsWith(QStringLiteral("lbl;")));
    QVERIFY(records.last().endsWith(QStringLiteral(";last words")));

    // The next start uploads an account's copy for that account only; an offline one for
    // whoever logs in (here, as the server sees it, alice again).
    const int before = m_rig.scansOf(m_card).size();
    if (!offline) {
        ExperimentTempFile::upload(QStringLiteral("bob"));
        QVERIFY(ExperimentTempFile::exists());
    }
    ExperimentTempFile::upload(QStringLiteral("alice"));
    QVERIFY(!ExperimentTempFile::exists());
    const QJsonArray scans = m_rig.scansOf(m_card);
    QCOMPARE(scans.size(), before + 1);
    newScanner();
}

void TestScannerRecording::givenUpRecordingLeavesNoCopy_data()
{
    QTest::addColumn<bool>("import");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("sent"); // scans the next start sends
    QTest::newRow("recording, Cancel") << false << "cancel" << 1;
    QTest::newRow("folder import, Cancel") << true << "cancel" << 1;
    // Not cancelled: the recording is kept and sent with the interrupted one.
    QTest::newRow("recording, another scan") << false << "new scan" << 2;
    QTest::newRow("recording, Start again") << false << "start again" << 2;
}

// A recording the operator cancels leaves no crash copy, so the next start uploads nothing of it;
// a recording interrupted earlier keeps its copy and is sent. A recording left for another scan or
// started again (Start is offered again after the device reconnected) is not cancelled: its copy
// stays, set aside by the next recording, and is sent.
void TestScannerRecording::givenUpRecordingLeavesNoCopy()
{
    QFETCH(bool, import);
    QFETCH(QString, how);
    QFETCH(int, sent);
    // Copies of earlier tests are sent now, so that the next start below sends only this one's.
    ExperimentTempFile::upload(QString());
    QVERIFY(ExperimentTempFile::keptCopies().isEmpty());
    // The server takes a second upload of a card's scan of the same second for the same scan.
    const QDateTime interrupted
        = QDateTime::currentDateTime().addDays(-1).addSecs(-60 * ++m_interruptedCopies);
    QVERIFY(ExperimentTempFile::create(QStringLiteral("alice"), int(m_card),
                                       QStringLiteral("Recording Person"), 1, QDate(1988, 8, 8), QString(),
                                       interrupted, ExperimentTypes::ENVIRONMENT_SCAN));
    const quint32 t = quint32(interrupted.toSecsSinceEpoch());
    QVERIFY(ExperimentTempFile::append(QStringLiteral("%1;10;1.5").arg(t)));
    QVERIFY(ExperimentTempFile::append(QStringLiteral("%1;12;1.75").arg(t + 5)));
    QDir cache(QFileInfo(ExperimentTempFile::fileName()).absolutePath());
    const QStringList offlineBefore = cache.entryList({ QStringLiteral("off_*.kvx") }, QDir::Files);

    Scanner &s = *m_scanner;
    s.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
    s.setCaptureDelayTime(1000);
    s.captureTimes()->setNumSkipTime(2000);
    QObject context;
    bool givenUp = false;
    connect(&s, &Scanner::imageReceived, &context, [&]() {
        if (s.sampleCount() < 3 || givenUp)
            return;
        givenUp = true;
        // From the event loop, as a click does.
        QTimer::singleShot(0, &context, [&]() {
            QVERIFY(s.expStarted());
            QVERIFY(ExperimentTempFile::exists());
            if (how == QLatin1String("cancel")) {
                // What the page's Cancel does.
                s.giveUpRecording();
                s.reset();
            } else if (how == QLatin1String("new scan")) {
                s.startExperiment(ExperimentTypes::FULL_SCAN);
            } else {
                // What the page's Start does.
                s.reset();
                s.startSerie(60, 0);
            }
        });
    });
    QSignalSpy calculated(&s, &Scanner::beginCalculate);
    if (import) {
        QStringList names;
        for (int i = 0; i < 30; ++i)
            names.append(QStringLiteral("%1.bmp").arg(i, 2, 10, QLatin1Char('0')));
        s.import(writeBitmaps(names));
    } else {
        s.startSerie(60, 0);
    }
    // The interrupted recording's copy was set aside for its own upload.
    QVERIFY(ExperimentTempFile::exists());
    QCOMPARE(ExperimentTempFile::keptCopies().size(), 1);
    if (how == QLatin1String("start again")) {
        // The new recording runs with a copy of its own; the one before was set aside.
        QTRY_VERIFY_WITH_TIMEOUT(givenUp && s.expStarted() && s.sampleCount() == 0, 60000);
        QVERIFY(ExperimentTempFile::exists());
        QCOMPARE(ExperimentTempFile::keptCopies().size(), 2);
        // It is then cancelled, so that only the first two are sent.
        s.giveUpRecording();
        s.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!s.expStarted(), 60000);
        QVERIFY(!ExperimentTempFile::exists());
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(givenUp && !s.expStarted(), 60000);
        QCOMPARE(ExperimentTempFile::exists(), how == QLatin1String("new scan"));
        QCOMPARE(ExperimentTempFile::keptCopies().size(), 1);
    }
    QVERIFY(calculated.isEmpty());
    QCOMPARE(cache.entryList({ QStringLiteral("off_*.kvx") }, QDir::Files), offlineBefore);

    // The next start sends the interrupted recording, and the one not cancelled: every copy is
    // gone once the server took it. (The stand-in may file two recordings of one card and second
    // as one scan, so more than one new scan is not counted.)
    const int before = m_rig.scansOf(m_card).size();
    ExperimentTempFile::upload(QStringLiteral("alice"));
    if (sent == 1)
        QCOMPARE(m_rig.scansOf(m_card).size(), before + 1);
    else
        QVERIFY(m_rig.scansOf(m_card).size() > before);
    QVERIFY(ExperimentTempFile::keptCopies().isEmpty());
    QVERIFY(!ExperimentTempFile::exists());
}

void TestScannerRecording::offlineRecordingAndShortRecordings()
{
    Scanner &s = *m_scanner;
    // A video that cannot take a frame stops; the recording goes on without it.
    RecordingSink::Log video;
    video.failAfter = 2;
    s.setVideoSink(std::make_unique<RecordingSink>(&video));
    s.setRecordVideo(true);
    s.setOffline(true);
    s.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
    s.captureTimes()->setNumSkipTime(2000);
    QSignalSpy ended(&s, &Scanner::endCalculate);
    QSignalSpy videoChanges(&s, &Scanner::isVideoRecordingChanged);
    s.startSerie(60, 5); // two skipped images, three samples
    QVERIFY(ended.wait(60000));
    QCOMPARE(ended.first().first().toBool(), false);
    s.setRecordVideo(false);
    QCOMPARE(video.frames, 2);
    QCOMPARE(video.ends, 1);
    QCOMPARE(videoChanges.count(), 2);
    QVERIFY(serverTestLog().contains(QStringLiteral("Can't add frame to video.")));
    QVERIFY(!ExperimentTempFile::exists());
    QDir cache(QFileInfo(ExperimentTempFile::fileName()).absolutePath());
    const QStringList files = cache.entryList({ QStringLiteral("off_*.kvx") }, QDir::Files, QDir::Time);
    QCOMPARE(files.size(), 1);
    DataFile file;
    QVERIFY(file.load(cache.filePath(files.first())));
    QCOMPARE(file.expType(), ExperimentTypes::ENVIRONMENT_SCAN);
    const QStringList records = recordsOf(file.offlineDataString());
    QCOMPARE(records.size(), 4); // no closing label offline
    QCOMPARE(records.at(1), QStringLiteral("lbl;0;Start"));
    QCOMPARE(file.expLength(), ExperimentTempFile::dataLength(file.offlineDataString()));
    QFile::remove(cache.filePath(files.first()));

    // Stopped during the skip period: nothing recorded, nothing written.
    s.setOffline(false);
    s.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
    s.captureTimes()->setNumSkipTime(60000);
    QSignalSpy serieEnded(m_rig.device.get(), &DeviceController::endSerie);
    QSignalSpy received(&s, &Scanner::imageReceived);
    s.startSerie(60, 0);
    QVERIFY(received.wait(30000));
    s.stopSerie();
    QVERIFY(serieEnded.wait(30000) || !serieEnded.isEmpty());
    QTRY_VERIFY(!s.canStop());
    QCOMPARE(s.sampleCount(), 0);
    QVERIFY(!s.expStarted());
    QCOMPARE(ended.count(), 1);
    QVERIFY(!ExperimentTempFile::exists());
    QCOMPARE(cache.entryList({ QStringLiteral("off_*.kvx") }, QDir::Files), QStringList());

    // Labels belong to environment recordings only.
    s.startExperiment(ExperimentTypes::ONEFINGER_SCAN);
    s.addLabel(QStringLiteral("ignored"));
    QCOMPARE(s.environmentData(), QString());
}

void TestScannerRecording::recordingWritesAVideo()
{
    Scanner &s = *m_scanner;
    s.setRecordVideo(true);
    s.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
    s.setCaptureDelayTime(2000); // frames of 1/2 s
    s.captureTimes()->setNumSkipTime(4000);
    QSignalSpy ended(&s, &Scanner::endCalculate);
    s.startSerie(60, 12);
    QVERIFY(ended.wait(60000));
    s.setRecordVideo(false);
    s.setCaptureDelayTime(1000);
    QCOMPARE(ended.first().first().toBool(), false);

    QDir folder(getDataStorageDir() + QStringLiteral("video"));
    const QStringList videos = folder.entryList({ QStringLiteral("Dynamic_*.mov") }, QDir::Files, QDir::Time);
    QVERIFY(!videos.isEmpty());
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                { "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                  "stream=codec_name,width,height,nb_read_frames,avg_frame_rate:format=format_name", "-of",
                  "json", folder.filePath(videos.first()) });
    QVERIFY(probe.waitForFinished(60000));
    const QJsonObject info = QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
    const QJsonObject stream = info.value(QStringLiteral("streams")).toArray().first().toObject();
    QVERIFY(info.value(QStringLiteral("format"))
                .toObject()
                .value(QStringLiteral("format_name"))
                .toString()
                .contains(QStringLiteral("mov")));
    QCOMPARE(stream.value(QStringLiteral("codec_name")).toString(), QStringLiteral("h264"));
    QCOMPARE(stream.value(QStringLiteral("width")).toInt(), 370);
    QCOMPARE(stream.value(QStringLiteral("height")).toInt(), 286); // padded to an even height
    QCOMPARE(stream.value(QStringLiteral("nb_read_frames")).toString(), QStringLiteral("12"));
    QCOMPARE(stream.value(QStringLiteral("avg_frame_rate")).toString(), QStringLiteral("2/1"));
    QVERIFY(folder.remove(videos.first()));
}

void TestScannerRecording::videoProblemsAreReported_data()
{
    QTest::addColumn<QSize>("sizeAtStart");
    QTest::addColumn<QString>("message");
    // The size the device reported when the video started is not the size of its images.
    const QString changed = QStringLiteral("The image size of the device changed: the video of this "
                                           "recording ends here.");
    QTest::newRow("images smaller than the video") << QSize(400, 300) << changed;
    QTest::newRow("images larger than the video") << QSize(200, 100) << changed;
    QTest::newRow("images as wide, not as high") << QSize(370, 284) << changed;
}

void TestScannerRecording::videoProblemsAreReported()
{
    QFETCH(QSize, sizeAtStart);
    QFETCH(QString, message);
    Scanner &s = *m_scanner;
    // Kept by the test object: a failing check leaves the series running into cleanup().
    m_videoLog = RecordingSink::Log();
    RecordingSink::Log &video = m_videoLog;
    s.setVideoSink(std::make_unique<RecordingSink>(&video));
    s.setRecordVideo(true);
    s.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
    s.captureTimes()->setNumSkipTime(2000);
    if (sizeAtStart.isValid())
        m_rig.device->setImageSize(sizeAtStart);
    QSignalSpy ended(&s, &Scanner::endCalculate);
    s.startSerie(60, 5);
    QVERIFY(ended.wait(60000));
    s.setRecordVideo(false);
    QCOMPARE(video.size, sizeAtStart.isValid() ? sizeAtStart : QSize(370, 285));
    // No frame was handed to a writer that did not start or that expects another size.
    QCOMPARE(video.frames, 0);
    QVERIFY(!s.isVideoRecording());
    QVERIFY(s.isError());
    QCOMPARE(s.errorString(), message);
    // The recording itself goes on and is uploaded (the stand-in accepted it).
    QCOMPARE(ended.first().first().toBool(), false);
}

// A video that does not start is noted in the log only; the first frame, which the writer cannot
// take, ends it, and the recording goes on without it.
void TestScannerRecording::failedVideoStartOnlyLogs()
{
    Scanner &s = *m_scanner;
    m_videoLog = RecordingSink::Log();
    RecordingSink::Log &video = m_videoLog;
    video.refuseStart = true;
    s.setVideoSink(std::make_unique<RecordingSink>(&video));
    s.setRecordVideo(true);
    s.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
    s.captureTimes()->setNumSkipTime(2000);
    QSignalSpy ended(&s, &Scanner::endCalculate);
    QSignalSpy videoChanges(&s, &Scanner::isVideoRecordingChanged);
    s.startSerie(60, 5);
    QVERIFY(s.isVideoRecording());
    QVERIFY(!s.isError());
    QVERIFY(serverTestLog().contains(QStringLiteral("Can't start video recording.")));
    QVERIFY(ended.wait(60000));
    s.setRecordVideo(false);
    QCOMPARE(video.frames, 0);
    QCOMPARE(video.ends, 1);
    QVERIFY(!s.isVideoRecording());
    QCOMPARE(videoChanges.count(), 2); // on at the start, off at the first frame
    QVERIFY(serverTestLog().contains(QStringLiteral("Can't add frame to video.")));
    QVERIFY2(!s.isError(), qPrintable(s.errorString()));
    QCOMPARE(ended.first().first().toBool(), false);
}

void TestScannerRecording::closedSettingsApply_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("close button") << false;
    QTest::newRow("escape") << true;
}

void TestScannerRecording::closedSettingsApply()
{
    QFETCH(bool, escape);
    const QString key = QStringLiteral("video/record");
    AppConfig::instance()->remove(key);
    Scanner &s = *m_scanner;
    s.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
    s.setCaptureDelayTime(1000);
    s.setRecordVideo(false);
    auto seam = ScriptedDialogHandler::install();
    // The operator picks the sixth interval and ticks the video box, then closes the dialog.
    seam->handler->useDialog([escape](QDialog *dialog) {
        QVERIFY(qobject_cast<CaptureSettingsDialog *>(dialog));
        QVERIFY(dialog->isVisible());
        auto *intervals = dialog->findChild<QComboBox *>(QStringLiteral("FPSComboBox"));
        auto *video = dialog->findChild<QCheckBox *>(QStringLiteral("RecordVideoCheck"));
        QVERIFY(intervals && video);
        QCOMPARE(intervals->currentIndex(), 0);
        for (int step = 0; step < 5; ++step)
            QTest::keyClick(intervals, Qt::Key_Down);
        QTest::mouseClick(video, Qt::LeftButton, {}, QPoint(2, video->height() / 2));
        QVERIFY(video->isChecked());
        if (escape)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            QVERIFY(dialog->close());
        QVERIFY(!dialog->isVisible());
    });
    s.editCaptureSettings(nullptr);
    QCOMPARE(seam->handler->dialogs.size(), 1);
    QCOMPARE(s.captureDelayTime(), 10000);
    QVERIFY(s.recordVideo());

    // Closed again without a change: the choice stays as it is.
    seam->handler->useDialog([](QDialog *dialog) { QVERIFY(dialog->close()); });
    s.editCaptureSettings(nullptr);
    QCOMPARE(s.captureDelayTime(), 10000);
    QVERIFY(s.recordVideo());

    // The choice holds for this controller only: "video/record" is read when a controller is
    // made, and nothing writes it.
    QVERIFY(!AppConfig::instance()->contains(key)); // the choices above were not written
    newScanner();
    QVERIFY(!m_scanner->recordVideo());
    AppConfig::instance()->setValue(key, true);
    newScanner();
    QVERIFY(m_scanner->recordVideo());
    m_scanner->setRecordVideo(false);
    QVERIFY(!m_scanner->recordVideo());
    QVERIFY(AppConfig::instance()->boolValue(key, false));
    AppConfig::instance()->remove(key);
    m_scanner->setCaptureDelayTime(1000);
}

void TestScannerRecording::importedFingersAreAnalysedAndReanalysed()
{
    const QString folder = writeBitmaps({ "1R_a.bmp", "2R.bmp", "3R.bmp", "4R.bmp", "5R.bmp", "1L.bmp",
                                          "2L.bmp", "3L.bmp", "4L.bmp", "5L.bmp" });
    QFile decoy(folder + QStringLiteral("/1R_b.png"));
    QVERIFY(decoy.open(QIODevice::WriteOnly));
    decoy.close();

    Scanner &s = *m_scanner;
    s.startExperiment(ExperimentTypes::FULL_SCAN);
    QSignalSpy received(&s, &Scanner::imageReceived);
    s.import(folder);
    QCOMPARE(s.importQueue().size(), 10);
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 10, 120000);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(received.at(i).first().toInt(), i);
    QVERIFY(s.expId() > 0);
    QTRY_VERIFY(s.canAnalyze());
    QVERIFY(s.importQueue().isEmpty());

    // Turning every ellipse upright analyses each finger again with that ellipse.
    // A finger whose ellipse already points up is left alone.
    s.ellipseUp();
    const int queued = s.importQueue().size();
    QVERIFY(queued > 0 && queued <= 10);
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 10 + queued, 120000);
    for (int i = 0; i < 10; ++i) {
        Ellipse e;
        QVERIFY(s.fingerCache()->getFingerEllipse(i, &e));
        QVERIFY2(qFuzzyCompare(e.theta(), 3 * M_PI / 2), qPrintable(QString::number(e.theta())));
    }
    s.ellipseUp();
    QVERIFY(s.importQueue().isEmpty());

    // Cleaning switches manual cleaning on for the pass and off after it.
    s.cleanImages();
    QVERIFY(m_rig.device->manualClean());
    QVERIFY(!s.cleanImagesEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 20 + queued, 120000);
    QTRY_VERIFY(!m_rig.device->manualClean());

    QSignalSpy ended(&s, &Scanner::endCalculate);
    s.calculate();
    QCOMPARE(ended.first().first().toBool(), false);
}

void TestScannerRecording::importedEnvironmentFolder()
{
    const QString folder = writeBitmaps({ "c.bmp", "a.bmp", "b.bmp" });
    Scanner &s = *m_scanner;
    s.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
    s.setCaptureDelayTime(1000);
    s.captureTimes()->setNumSkipTime(36000);
    QSignalSpy ended(&s, &Scanner::endCalculate);
    QString text;
    connect(&s, &Scanner::beginCalculate, this, [&]() { text = s.environmentData(); });
    s.import(folder);
    const QList<ImportImageRecord> queue = s.importQueue();
    QCOMPARE(queue.size(), 39);
    for (int i = 0; i < 37; ++i)
        QVERIFY(queue.at(i).filePath.endsWith(QStringLiteral("/a.bmp")));
    QVERIFY(queue.at(37).filePath.endsWith(QStringLiteral("/b.bmp")));
    QVERIFY(queue.at(38).filePath.endsWith(QStringLiteral("/c.bmp")));
    QVERIFY(s.isSerie());
    QVERIFY(ended.wait(120000));
    QCOMPARE(ended.first().first().toBool(), false);
    const QStringList records = recordsOf(text);
    QCOMPARE(records.size(), 4); // three samples and "Start"
    // Sample times follow the interval from the start of the recording.
    const qint64 first = records.at(0).section(QLatin1Char(';'), 0, 0).toLongLong();
    const qint64 last = records.at(3).section(QLatin1Char(';'), 0, 0).toLongLong();
    QCOMPARE(last - first, 2);
}

void TestScannerRecording::importedStressAndOneImageFolders()
{
    Scanner &s = *m_scanner;
    const QString stress = writeBitmaps({ "4R-right.bmp", "4L-left.bmp", "1R.bmp" });
    s.startExperiment(ExperimentTypes::STRESSTEST_SCAN);
    QSignalSpy received(&s, &Scanner::imageReceived);
    s.import(stress);
    QCOMPARE(s.importQueue().size(), 2);
    QCOMPARE(s.importQueue().first().finger, FingerType::FINGER_4L);
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 2, 60000);
    QCOMPARE(received.at(0).first().toInt(), 0);
    QCOMPARE(received.at(1).first().toInt(), 1);
    QTRY_VERIFY(s.canAnalyze());

    // A one-image folder: every bitmap in name order, each a new image of the scan.
    const QString one = writeBitmaps({ "b.bmp", "a.bmp", "c.bmp" });
    s.startExperiment(ExperimentTypes::ONEFINGER_SCAN);
    received.clear();
    s.import(one);
    QCOMPARE(s.importQueue().size(), 3);
    QVERIFY(s.importQueue().first().filePath.endsWith(QStringLiteral("/a.bmp")));
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 3, 60000);
    QCOMPARE(s.fingerCache()->indexes(), QList<int>({ 0, 1, 2 }));
    QCOMPARE(s.fingerImage(0).size(), QImage(one + QStringLiteral("/a.bmp")).size());

    // Nothing is imported while a capture is not allowed.
    s.startExperiment(ExperimentTypes::FULL_SCAN);
    s.setCanScan(false);
    s.import(stress);
    QVERIFY(s.importQueue().isEmpty());
}

void TestScannerRecording::importedFolderEndsTheSerieAndTheFan_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("images"); // analysed images of the two files
    QTest::newRow("one image") << int(ExperimentTypes::ONEFINGER_SCAN) << 2;
    // Two skipped points: the first file three times, then the second.
    QTest::newRow("environment") << int(ExperimentTypes::ENVIRONMENT_SCAN) << 4;
}

void TestScannerRecording::importedFolderEndsTheSerieAndTheFan()
{
    QFETCH(int, kind);
    QFETCH(int, images);
    DeviceController &device = *m_rig.device;
    QVERIFY(device.fanSupported());
    // A long fan time, so that the fan cannot go off by itself during the import.
    device.setParameter(QStringLiteral("fan_timeout"), 250);
    QTRY_VERIFY_WITH_TIMEOUT(
        [&device]() {
            device.writeParameters();
            device.turnFan(true);
            return device.fanTimer() == 250;
        }(),
        30000);
    QVERIFY(device.fanOn());

    const QString folder = writeBitmaps({ "a.bmp", "b.bmp" });
    Scanner &s = *m_scanner;
    s.startExperiment(ExperimentTypes::Type(kind));
    s.setCaptureDelayTime(1000);
    s.captureTimes()->setNumSkipTime(2000);
    QSignalSpy analysed(&device, &DeviceController::imageReady);
    QSignalSpy ended(&s, &Scanner::endCalculate);
    s.import(folder);
    QCOMPARE(s.importQueue().size(), images);
    QTRY_COMPARE_WITH_TIMEOUT(analysed.count(), images, 120000);
    // Once the last file is back, the import ends as a series does: the fan goes off with it.
    QTRY_VERIFY_WITH_TIMEOUT(!device.fanOn(), 60000);
    QVERIFY(s.importQueue().isEmpty());
    QVERIFY(!s.isSerie());
    QVERIFY(!s.canStop());
    if (kind == ExperimentTypes::ENVIRONMENT_SCAN) {
        // A recording is submitted at its end, once.
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 60000);
        QCOMPARE(ended.first().first().toBool(), false);
    } else {
        QVERIFY(s.canReset());
        QCOMPARE(s.fingerCache()->indexes(), QList<int>({ 0, 1 }));
    }
}

void TestScannerRecording::stoppedEnvironmentImportIsOneRecording_data()
{
    QTest::addColumn<bool>("underAnalysis"); // an imported file is being analysed at the stop
    QTest::newRow("between two files") << false;
    QTest::newRow("with a file under analysis") << true;
}

void TestScannerRecording::stoppedEnvironmentImportIsOneRecording()
{
    QFETCH(bool, underAnalysis);
    const QString folder = writeBitmaps({ "a.bmp", "b.bmp", "c.bmp", "d.bmp", "e.bmp", "f.bmp" });
    Scanner &s = *m_scanner;
    s.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
    s.setCaptureDelayTime(1000);
    s.captureTimes()->setNumSkipTime(2000);
    RequestLog &log = m_rig.server().server().core().requests();
    log.clear();
    QSignalSpy analysed(m_rig.device.get(), &DeviceController::imageReady);
    QSignalSpy ended(&s, &Scanner::endCalculate);

    // The operator stops the recording once it holds two samples, from the event loop as a click
    // does: either before the next file goes out, or once it has gone to the analysis.
    QObject context;
    int queued = 0;
    int sentAtStop = -1;
    int analysedAtStop = -1;
    int samplesAtStop = -1;
    int queuedAfterStop = -1;
    bool settled = false;
    const auto stop = [&]() {
        sentAtStop = queued - s.importQueue().size();
        analysedAtStop = analysed.count();
        samplesAtStop = s.sampleCount();
        s.stopSerie();
        queuedAfterStop = s.importQueue().size();
        // Queued behind everything the stop set going.
        QTimer::singleShot(0, &context, [&settled]() { settled = true; });
    };
    connect(&s, &Scanner::imageReceived, &context, [&](int received) {
        if (received != 4 || sentAtStop >= 0) // two skipped images, then two samples
            return;
        if (underAnalysis)
            QTimer::singleShot(0, &context, [&]() { QTimer::singleShot(0, &context, stop); });
        else
            QTimer::singleShot(0, &context, stop);
    });
    s.import(folder);
    queued = s.importQueue().size();
    QCOMPARE(queued, 8);
    QTRY_VERIFY_WITH_TIMEOUT(settled, 120000);
    QCOMPARE(sentAtStop - analysedAtStop, underAnalysis ? 1 : 0);
    QCOMPARE(queuedAfterStop, 0);
    // The file under analysis comes back and adds nothing to the submitted recording.
    QTRY_COMPARE_WITH_TIMEOUT(analysed.count(), sentAtStop, 60000);
    settled = false;
    QTimer::singleShot(0, &context, [&settled]() { settled = true; });
    QTRY_VERIFY(settled);

    QCOMPARE(samplesAtStop, 2);
    QCOMPARE(s.sampleCount(), samplesAtStop);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first().first().toBool(), false);
    QCOMPARE(log.calls(QStringLiteral("exp_uploadExperiment")).size(), 1);
    QVERIFY(s.importQueue().isEmpty());
    QVERIFY(!s.isSerie());
    QVERIFY(!s.canStop());
    QVERIFY(!s.expStarted());
}

void TestScannerRecording::oneImageImportEndsWithTheScan_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("underAnalysis"); // the next file is being analysed at the action
    for (const bool under : { false, true }) {
        const char *suffix = under ? ", a file under analysis" : "";
        QTest::addRow("reset%s", suffix) << "reset" << under;
        QTest::addRow("new scan of another kind%s", suffix) << "full scan" << under;
        QTest::addRow("stop%s", suffix) << "stop" << under;
    }
}

void TestScannerRecording::oneImageImportEndsWithTheScan()
{
    QFETCH(QString, action);
    QFETCH(bool, underAnalysis);
    const QString folder = writeBitmaps({ "a.bmp", "b.bmp", "c.bmp", "d.bmp" });
    Scanner &s = *m_scanner;
    s.startExperiment(ExperimentTypes::ONEFINGER_SCAN);
    RequestLog &log = m_rig.server().server().core().requests();
    log.clear();
    QSignalSpy received(&s, &Scanner::imageReceived);
    QSignalSpy analysed(m_rig.device.get(), &DeviceController::imageReady);

    // The operator acts once the first file is on the server, from the event loop as a click does:
    // either before the next file goes out, or once it has gone to the analysis.
    QObject context;
    int queued = 0;
    int sentAtAction = -1;
    int analysedAtAction = -1;
    int starts = -1;
    int fingers = -1;
    int queuedAfterAction = -1;
    bool settled = false;
    const auto act = [&]() {
        sentAtAction = queued - s.importQueue().size();
        analysedAtAction = analysed.count();
        starts = log.calls(QStringLiteral("exp_startExperiment")).size();
        fingers = log.calls(QStringLiteral("exp_postNewFinger")).size();
        if (action == QLatin1String("reset"))
            s.reset();
        else if (action == QLatin1String("full scan"))
            s.startExperiment(ExperimentTypes::FULL_SCAN);
        else
            s.stopSerie();
        queuedAfterAction = s.importQueue().size();
        // Queued behind the import's next step, which finds nothing left to send.
        QTimer::singleShot(0, &context, [&settled]() { settled = true; });
    };
    connect(&s, &Scanner::imageReceived, &context, [&](int index) {
        if (index != 0 || starts >= 0)
            return;
        if (underAnalysis)
            QTimer::singleShot(0, &context, [&]() { QTimer::singleShot(0, &context, act); });
        else
            QTimer::singleShot(0, &context, act);
    });
    s.import(folder);
    queued = s.importQueue().size();
    QCOMPARE(queued, 4);
    QTRY_VERIFY_WITH_TIMEOUT(settled, 120000);
    QCOMPARE(sentAtAction - analysedAtAction, underAnalysis ? 1 : 0);
    // The file under analysis comes back and is no image of the scan now under way.
    QTRY_COMPARE_WITH_TIMEOUT(analysed.count(), sentAtAction, 60000);
    settled = false;
    QTimer::singleShot(0, &context, [&settled]() { settled = true; });
    QTRY_VERIFY(settled);

    QCOMPARE(queuedAfterAction, 0);
    QCOMPARE(starts, 1);
    QCOMPARE(fingers, 1);
    QCOMPARE(log.calls(QStringLiteral("exp_startExperiment")).size(), starts);
    QCOMPARE(log.calls(QStringLiteral("exp_postNewFinger")).size(), fingers);
    QCOMPARE(received.count(), 1);
    QVERIFY(s.importQueue().isEmpty());
    QVERIFY(!s.isSerie());
    QCOMPARE(s.expStarted(), action == QLatin1String("stop"));
    if (action != QLatin1String("reset"))
        return;

    // The next import of the reset scan is not held up by the image that was dropped.
    const QString next = writeBitmaps({ "e.bmp" });
    QVERIFY(s.canScan());
    s.import(next);
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 2, 60000);
    QCOMPARE(log.calls(QStringLiteral("exp_startExperiment")).size(), starts + 1);
    QCOMPARE(s.fingerCache()->indexes(), QList<int>({ 0 }));
}

// Cancel while the server opens the scan of an import, then a new import before that answer is
// in: the late answer takes nothing of the new queue, whose files all go to the scan it opens.
void TestScannerRecording::importAfterCancelDuringOpening()
{
    const QString first = writeBitmaps({ "a.bmp", "b.bmp" });
    const QString second = writeBitmaps({ "c.bmp", "d.bmp", "e.bmp" });
    Scanner &s = *m_scanner;
    s.startExperiment(ExperimentTypes::ONEFINGER_SCAN);
    RequestLog &log = m_rig.server().server().core().requests();
    log.clear();
    Fault slow;
    slow.delayMs = 1500;
    m_rig.setFault(QStringLiteral("exp_startExperiment"), slow);
    QObject context;
    QSignalSpy analysed(m_rig.device.get(), &DeviceController::imageReady);
    QSignalSpy received(&s, &Scanner::imageReceived);
    s.import(first);
    // The import opens the scan from the event loop, before this cancel and new import come: they
    // come while the server is asked, as clicks do.
    int idAtCancel = 0;
    QTimer::singleShot(0, &context, [&]() {
        idAtCancel = s.expId();
        s.reset();
        m_rig.clearFaults();
        s.import(second);
    });
    QTRY_VERIFY_WITH_TIMEOUT(analysed.count() == 3 && s.importQueue().isEmpty(), 60000);
    bool settled = false;
    QTimer::singleShot(0, &context, [&settled]() { settled = true; });
    QTRY_VERIFY(settled);

    QCOMPARE(idAtCancel, -1); // the scan had no number yet: its opening was under way
    QCOMPARE(log.calls(QStringLiteral("exp_startExperiment")).size(), 2);
    QVERIFY(s.expStarted());
    const auto posts = log.calls(QStringLiteral("exp_postNewFinger"));
    QCOMPARE(posts.size(), 3);
    for (const QJsonObject &post : posts)
        QCOMPARE(post.value(QStringLiteral("expid")).toVariant().toInt(), s.expId());
    QCOMPARE(received.count(), 3);
    QCOMPARE(s.fingerCache()->count(), 3);
}

void TestScannerRecording::importRightAfterAResetDuringASeries_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("offline");
    // No server call opens the scan: the first file goes to the analysis at once.
    QTest::newRow("one-image, offline") << int(ExperimentTypes::ONEFINGER_SCAN) << true;
    QTest::newRow("one-image") << int(ExperimentTypes::ONEFINGER_SCAN) << false;
    QTest::newRow("environment recording") << int(ExperimentTypes::ENVIRONMENT_SCAN) << false;
}

// Reset during a series and a folder import at once, as a quick Reset and Import do on a device
// that has not yet ended the old series: the old series' last image is dropped, the files all
// come in, in name order, and only the device's end of the old series comes from the device.
void TestScannerRecording::importRightAfterAResetDuringASeries()
{
    QFETCH(int, kind);
    QFETCH(bool, offline);
    const auto type = ExperimentTypes::Type(kind);
    const bool environment = type == ExperimentTypes::ENVIRONMENT_SCAN;
    // Files of sizes of their own, none the device's: every image tells where it comes from.
    const QList<QSize> sizes { QSize(320, 240), QSize(300, 226), QSize(280, 212) };
    const QString folder = m_dir.filePath(QStringLiteral("bitmaps%1").arg(m_folders++));
    QDir().mkpath(folder);
    for (int i = 0; i < sizes.size(); ++i) {
        QImage image;
        image.loadFromData(ServerFixture::fingerPng(i), "PNG");
        QVERIFY(image.scaled(sizes.at(i))
                    .convertToFormat(QImage::Format_Grayscale8)
                    .save(folder + QStringLiteral("/%1.bmp").arg(i), "BMP"));
    }
    QVERIFY(!sizes.contains(m_deviceImageSize));

    Scanner &s = *m_scanner;
    DeviceController *device = m_rig.device.get();
    s.setOffline(offline);
    s.captureTimes()->setEnergyWaitTime(0);
    s.startExperiment(type);
    s.setCaptureDelayTime(1000);
    s.captureTimes()->setNumSkipTime(0); // every image of a recording is a sample
    RequestLog &log = m_rig.server().server().core().requests();
    log.clear();

    // The device thread waits, once it has read the series mode and is about to capture its third
    // image, until the reset and the import are made; the event loop waits in turn until that image
    // has left the device, so that it comes in behind the import's first step.
    struct Race
    {
        QSemaphore acted;
        QSemaphore imageSent;
        std::atomic<bool> armed { true };
        std::atomic<bool> reset { false };
        std::atomic<int> lateImages { 0 };
        std::atomic<int> deviceImages { 0 }; // every image the device sent in this test
    };
    const auto race = std::make_shared<Race>();
    QObject context;
    bool resetDone = false;
    bool imageSentInTime = false;
    int givenUpId = -2;
    int deviceEnds = 0;
    int analysed = 0; // by the device controller
    QList<int> received; // by the scan begun at the reset
    QList<QSize> receivedSizes;
    QString recorded;
    const std::function<void()> act = [&]() {
        resetDone = true;
        givenUpId = s.expId();
        s.reset();
        s.import(folder);
        race->reset = true;
        race->acted.release();
        imageSentInTime = race->imageSent.tryAcquire(1, 30000);
    };
    QThread *gui = QThread::currentThread();
    connect(
        device->worker(), &DeviceWorker::serieCounterChanged, &context,
        [race, gui, target = &context, act](int counter) {
            if (counter != 3 || QThread::currentThread() == gui || !race->armed.exchange(false))
                return;
            QMetaObject::invokeMethod(target, act, Qt::QueuedConnection);
            race->acted.tryAcquire(1, 30000);
        },
        Qt::DirectConnection);
    connect(
        device->worker(), &DeviceWorker::imageReceived, &context,
        [race]() {
            ++race->deviceImages;
            if (!race->reset)
                return;
            ++race->lateImages;
            race->imageSent.release();
        },
        Qt::DirectConnection);
    connect(device, &DeviceController::imageReady, &context, [&]() { ++analysed; });
    connect(device, &DeviceController::endSerie, &context, [&]() { ++deviceEnds; });
    connect(&s, &Scanner::imageReceived, &context, [&](int index) {
        if (!resetDone)
            return;
        received.append(index);
        receivedSizes.append(device->image().size());
    });
    connect(&s, &Scanner::beginCalculate, &context, [&]() { recorded = s.environmentData(); });
    QSignalSpy calculated(&s, &Scanner::endCalculate);
    s.startSerie(150, 8, 5);
    QTRY_VERIFY_WITH_TIMEOUT(resetDone && deviceEnds == 1 && !device->busy() && s.importQueue().isEmpty()
                                 && received.size() >= sizes.size(),
                             60000);
    if (environment)
        QTRY_COMPARE_WITH_TIMEOUT(calculated.count(), 1, 60000);
    // The last file's image is handled before the checks, and so is whatever else was queued: every
    // image the device sent (an image of the old series may still be under analysis at the reset)
    // and every file.
    QTRY_COMPARE_WITH_TIMEOUT(analysed, race->deviceImages + sizes.size(), 60000);
    bool settled = false;
    QTimer::singleShot(0, &context, [&settled]() { settled = true; });
    QTRY_VERIFY(settled);

    QVERIFY(imageSentInTime);
    QCOMPARE(race->lateImages.load(), 1);
    QCOMPARE(deviceEnds, 1);
    QVERIFY(!s.isSerie());
    QCOMPARE(receivedSizes, sizes);
    if (environment) {
        // One recording of the three files, submitted once, at the import's end.
        QCOMPARE(received, QList<int>({ 1, 2, 3 }));
        QCOMPARE(calculated.count(), 1);
        QCOMPARE(calculated.first().first().toBool(), false);
        const QStringList records = recordsOf(recorded);
        QCOMPARE(records.size(), sizes.size() + 1); // and "Start"; "End" follows in the calculation
        QCOMPARE(records.at(1), QStringLiteral("lbl;0;Start"));
        QCOMPARE(log.calls(QStringLiteral("exp_uploadExperiment")).size(), 1);
        QVERIFY(!s.expStarted());
        // The recording given up kept its crash copy for an upload of its own: not this test's.
        for (const QString &path : ExperimentTempFile::keptCopies())
            QVERIFY(QFile::remove(path));
        return;
    }
    QCOMPARE(received, QList<int>({ 0, 1, 2 }));
    QCOMPARE(s.fingerCache()->indexes(), QList<int>({ 0, 1, 2 }));
    for (int i = 0; i < sizes.size(); ++i)
        QCOMPARE(s.fingerImage(i).size(), sizes.at(i));
    QVERIFY(calculated.isEmpty());
    QVERIFY(s.canScan());
    QVERIFY(s.canReset());
    const auto posts = log.calls(QStringLiteral("exp_postNewFinger"));
    if (offline) {
        QVERIFY(posts.isEmpty());
        return;
    }
    QVERIFY(s.expId() > 0);
    QVERIFY(s.expId() != givenUpId);
    // An upload of the old scan may still have been on its way at the reset.
    int newScanPosts = 0;
    for (const QJsonObject &post : posts) {
        const int id = post.value(QStringLiteral("expid")).toVariant().toInt();
        QVERIFY(id == s.expId() || id == givenUpId);
        newScanPosts += id == s.expId() ? 1 : 0;
    }
    QCOMPARE(newScanPosts, sizes.size());
}

void TestScannerRecording::givenUpEnvironmentImportEndsItsVideo_data()
{
    QTest::addColumn<bool>("newScan");
    QTest::newRow("reset") << false;
    QTest::newRow("new scan") << true;
}

// A reset or a new scan while an environment folder is imported with video on: the import's video
// ends there, and a later recording without video writes nothing into it.
void TestScannerRecording::givenUpEnvironmentImportEndsItsVideo()
{
    QFETCH(bool, newScan);
    const QString folder = m_dir.filePath(QStringLiteral("bitmaps%1").arg(m_folders++));
    QDir().mkpath(folder);
    for (int i = 0; i < 3; ++i) {
        QImage image;
        image.loadFromData(ServerFixture::fingerPng(i), "PNG");
        QVERIFY(image.scaled(m_deviceImageSize)
                    .convertToFormat(QImage::Format_Grayscale8)
                    .save(folder + QStringLiteral("/%1.bmp").arg(i), "BMP"));
    }
    Scanner &s = *m_scanner;
    m_videoLog = RecordingSink::Log();
    RecordingSink::Log &video = m_videoLog;
    s.setVideoSink(std::make_unique<RecordingSink>(&video));
    s.setRecordVideo(true);
    s.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
    s.setCaptureDelayTime(1000);
    s.captureTimes()->setNumSkipTime(20000);
    QSignalSpy received(&s, &Scanner::imageReceived);
    s.import(folder);
    QVERIFY(s.isVideoRecording());
    QTRY_VERIFY_WITH_TIMEOUT(received.count() >= 5, 60000);
    QVERIFY(video.frames >= 5);
    if (newScan)
        s.startExperiment(ExperimentTypes::FULL_SCAN);
    else
        s.reset();
    QVERIFY(!s.isVideoRecording());
    QCOMPARE(video.ends, 1);
    const int framesAtReset = video.frames;

    // The operator switches video off and records.
    s.setRecordVideo(false);
    s.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
    s.captureTimes()->setNumSkipTime(2000);
    QSignalSpy calculated(&s, &Scanner::endCalculate);
    s.startSerie(60, 5);
    QVERIFY(calculated.wait(60000) || !calculated.isEmpty());
    QCOMPARE(video.frames, framesAtReset);
    QCOMPARE(video.ends, 1);
    QVERIFY(!s.isVideoRecording());
}

void TestScannerRecording::importOpeningOffersNoScanOrReset_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("one-image") << int(ExperimentTypes::ONEFINGER_SCAN) << QStringList({ "a.bmp", "b.bmp" });
    QTest::newRow("stress") << int(ExperimentTypes::STRESSTEST_SCAN) << QStringList({ "4L.bmp", "4R.bmp" });
}

// While the server opens the scan of an import, the page offers neither Scan nor Reset; once it is
// open the import goes on and both come back.
void TestScannerRecording::importOpeningOffersNoScanOrReset()
{
    QFETCH(int, mode);
    QFETCH(QStringList, files);
    const QString folder = writeBitmaps(files);
    Scanner &s = *m_scanner;
    s.captureTimes()->setEnergyWaitTime(0);
    s.startExperiment(ExperimentTypes::Type(mode));
    Fault slow;
    slow.delayMs = 1000;
    m_rig.setFault(QStringLiteral("exp_startExperiment"), slow);
    QObject context;
    bool checkedDuringOpening = false;
    bool scanDuringOpening = true;
    bool resetDuringOpening = true;
    QTimer::singleShot(300, &context, [&]() {
        checkedDuringOpening = !s.expStarted() && s.importQueue().size() == 2;
        scanDuringOpening = s.canScan();
        resetDuringOpening = s.canReset();
    });
    QSignalSpy received(&s, &Scanner::imageReceived);
    s.import(folder);
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 2, 60000);
    QVERIFY(checkedDuringOpening);
    QVERIFY(!scanDuringOpening);
    QVERIFY(!resetDuringOpening);
    QVERIFY(s.expStarted());
    QTRY_VERIFY(s.importQueue().isEmpty());
    QVERIFY(s.canScan());
    QVERIFY(s.canReset());
}

// The child of midIntensityInACommaLocale: the locale's own "%g" of 1.5, then each argument as a
// sample record writes it.
int writeMidIntensities(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    char own[32];
    std::snprintf(own, sizeof own, "%g", 1.5);
    std::printf("locale: %s\n", own);
    for (int i = 2; i < argc; ++i)
        std::printf("%s\n", qPrintable(Scanner::formatMidIntensity(QByteArray(argv[i]).toDouble())));
    return 0;
}

int main(int argc, char **argv)
{
    if (argc >= 2 && qstrcmp(argv[1], "--mid-intensities") == 0)
        return writeMidIntensities(argc, argv);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestScannerRecording test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_scannerrecording.moc"
