#include "calibrationrig.h"
#include "calibrator.h"
#include "cylindermodel.h"
#include "devicecontroller.h"
#include "deviceparametersmodel.h"
#include "devicerig.h"
#include "deviceworker.h"
#include "vorxhardwareftdi.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>

namespace {

const QString kChip = QStringLiteral("3C0031000D51333338363233");

// The account side as the calibration sees it: the parameter set the server sends, its answer to
// an upload, and the offline file store. Server answers come from the event loop after
// answerDelayMs, as a real server's would.
struct ScriptedBackend : CalibrationBackend
{
    struct State
    {
        bool paramsOk = true;
        QVariantMap params;
        int uploadCode = 0;
        bool saveOk = true;
        QList<QJsonObject> uploads;
        QStringList saved;
        int paramCalls = 0;
        int answerDelayMs = 0;
        bool outstanding = false; // a server call waits for its answer
    };
    explicit ScriptedBackend(std::shared_ptr<State> state)
        : m_state(std::move(state))
    {
        m_answer.setSingleShot(true);
    }
    void answerLater(std::function<void()> answer)
    {
        m_answer.disconnect();
        const std::shared_ptr<State> state = m_state;
        QObject::connect(&m_answer, &QTimer::timeout, [state, answer]() {
            state->outstanding = false;
            answer();
        });
        m_state->outstanding = true;
        m_answer.start(m_state->answerDelayMs);
    }
    void getCalibrationParams(const QString &, ParamsHandler done) override
    {
        ++m_state->paramCalls;
        const std::shared_ptr<State> state = m_state;
        answerLater([state, done]() { done(state->paramsOk, state->params); });
    }
    void setCalibration(const QJsonObject &calibration, UploadHandler done) override
    {
        m_state->uploads.append(calibration);
        const std::shared_ptr<State> state = m_state;
        answerLater([state, done]() { done(state->uploadCode); });
    }
    void cancel() override
    {
        m_answer.stop();
        m_answer.disconnect();
        m_state->outstanding = false;
    }
    bool saveOfflineCalibration(const QString &, const QString &dataString, QString &fileName) override
    {
        fileName = QStringLiteral("off_%1.kvx").arg(m_state->saved.size());
        if (m_state->saveOk)
            m_state->saved.append(dataString);
        return m_state->saveOk;
    }
    std::shared_ptr<State> m_state;
    QTimer m_answer;
};

} // namespace

using CalibrationRig::Outcome;
using CalibrationRig::runToEnd;

class TestCalibrator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void onlineCalibration_data();
    void onlineCalibration();
    void failures_data();
    void failures();
    void offlineCalibration_data();
    void offlineCalibration();
    void resetWritesFixedSet();
    void resetLogsItsOutcome_data();
    void resetLogsItsOutcome();
    void startWithoutDevice();
    void madeWithItsOwnerOnly();
    void guiThreadNeverWaits();
    void stopCancelsServerCall();
    void answerBeforeTheDeviceIsFree();
    void busyDeviceEndsTheWait_data();
    void busyDeviceEndsTheWait();
    void restartRightAfterFailure_data();
    void restartRightAfterFailure();
    void manySmallPowerCorrections();
    void overshootingPowerEnds();
    void startPowerAfterTheDelta_data();
    void startPowerAfterTheDelta();
    void emulatorWithoutPower();

private:
    void startDevice(int power, int gain);
    void setServerParams(const QVariantMap &params) { m_backend->params = params; }
    // The calibrator's account side answers as scripted in m_backend.
    void script(Calibrator &calibrator) const
    {
        calibrator.setBackend(std::make_unique<ScriptedBackend>(m_backend));
    }

    QTemporaryDir m_dir;
    std::shared_ptr<ScriptedBackend::State> m_backend;
    std::shared_ptr<DeviceSimulator> m_sim;
    CalibrationRig::ProgramController m_controller;
};

void TestCalibrator::initTestCase()
{
    QVERIFY(m_dir.isValid());
    DeviceServices::setSettingsFile(m_dir.filePath(QStringLiteral("config.ini")));
}

void TestCalibrator::init()
{
    m_backend = std::make_shared<ScriptedBackend::State>();
    // Short delays and series for every run; the server sends them as the chip's parameter set.
    setServerParams({ { "delayTime", 20 }, { "numImages", 2 }, { "numImagesFirstCheck", 1 } });
}

void TestCalibrator::cleanup()
{
    m_controller.reset();
    m_sim.reset();
}

void TestCalibrator::startDevice(int power, int gain)
{
    CalibrationRig::startCylinderDevice(m_sim, m_controller, power, gain, kChip);
}

void TestCalibrator::onlineCalibration_data()
{
    QTest::addColumn<int>("power");
    QTest::addColumn<int>("gain");
    QTest::addColumn<int>("startBlackLevel");
    QTest::addColumn<int>("finalPower");
    QTest::addColumn<int>("finalGain");

    // The power is raised by the power delta (15) for the measuring and lowered again at the end.
    QTest::newRow("in bounds at once") << 330 << 140 << 140 << 330 << 140;
    // 10092 measured at 315: (10092 - 12300) / 75 rounds to -29.
    QTest::newRow("power corrected") << 300 << 140 << 140 << 329 << 140;
    QTest::newRow("black level from the start set") << 330 << 12 << 140 << 330 << 140;
    QTest::newRow("black level tuned on images") << 330 << 150 << 150 << 330 << 140;
}

void TestCalibrator::onlineCalibration()
{
    QFETCH(int, power);
    QFETCH(int, gain);
    QFETCH(int, startBlackLevel);
    QFETCH(int, finalPower);
    QFETCH(int, finalGain);

    setServerParams({ { "delayTime", 20 },
                      { "numImages", 2 },
                      { "numImagesFirstCheck", 1 },
                      { "startBlackLevel", startBlackLevel } });
    startDevice(power, gain);
    Calibrator calibrator;
    script(calibrator);
    Outcome outcome(calibrator);
    QSignalSpy uploaded(&calibrator, &Calibrator::endUploadCalibration);
    QVERIFY(runToEnd(calibrator, outcome));
    QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.errorText()));
    QCOMPARE(outcome.complete.first().first().toBool(), true);
    QCOMPARE(uploaded.count(), 1);
    QCOMPARE(calibrator.progress(), 100.0); // the final series ran to its end
    QCOMPARE(m_sim->paramValue(QStringLiteral("hi_volt")).toInt(), finalPower);
    QCOMPARE(m_sim->paramValue(QStringLiteral("gain")).toInt(), finalGain);
    // The server's values became the chip's set.
    QCOMPARE(calibrator.calibrationData().iParam("numImages"), 2);

    QCOMPARE(m_backend->uploads.size(), 1);
    const QJsonObject result = m_backend->uploads.first();
    QCOMPARE(result.keys(),
             QStringList({ "calvalue", "chipid", "devicetype", "multiplier", "testobjectarea" }));
    QCOMPARE(result.value(QStringLiteral("chipid")).toString(), kChip);
    QCOMPARE(result.value(QStringLiteral("devicetype")).toString(), m_controller->deviceName());
    const QString calvalue = result.value(QStringLiteral("calvalue")).toString();
    QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d\\d$")).match(calvalue).hasMatch());
    // 130 over the unrounded mean intensity.
    QVERIFY(
        qAbs(result.value(QStringLiteral("multiplier")).toString().toDouble() - 130.0 / calvalue.toDouble())
        < 1e-3);
    const double area = result.value(QStringLiteral("testobjectarea")).toString().toDouble();
    QVERIFY2(area >= 12049 && area <= 12551, qPrintable(QString::number(area)));

    // The chip is done for today, online and offline, with the new multiplier.
    QVERIFY(qAbs(Calibrator::calibrationMultiplier(kChip)
                 - result.value(QStringLiteral("multiplier")).toString().toDouble())
            < 1e-5);
    QVERIFY(!Calibrator::needToCalibrate(false, kChip));
    QVERIFY(!Calibrator::needToCalibrate(true, kChip));
}

void TestCalibrator::failures_data()
{
    QTest::addColumn<double>("centreX");
    QTest::addColumn<double>("area");
    QTest::addColumn<bool>("paramsOk");
    QTest::addColumn<int>("uploadCode");
    QTest::addColumn<QString>("error");

    const QString cable = QStringLiteral(
        "Calibration has failed. Please check the connection of the calibration cable and try again. If "
        "the problem persists - contact your local representative.");
    const QString server = QStringLiteral("Error calculating data. Please try again.");
    QTest::newRow("cylinder off centre")
        << 80.0 << 12300.0 << true << 0 << QStringLiteral("Wrong position of titanium cylinder.");
    QTest::newRow("very low area") << 185.0 << 900.0 << true << 0 << cable;
    QTest::newRow("power at its limit") << 185.0 << 40000.0 << true << 0 << cable;
    QTest::newRow("parameters refused") << 185.0 << 12300.0 << false << 0 << server;
    QTest::newRow("upload refused") << 185.0 << 12300.0 << true << 3 << server;
}

void TestCalibrator::failures()
{
    QFETCH(double, centreX);
    QFETCH(double, area);
    QFETCH(bool, paramsOk);
    QFETCH(int, uploadCode);
    QFETCH(QString, error);

    startDevice(330, 140);
    Calibrator::setCalibrationDates(kChip, 5, 5, 1.5);
    CylinderModel model;
    model.centreX = centreX;
    model.areaAt345 = area;
    if (centreX < 100)
        model.innerRadius = 50;
    m_sim->imageModel = model;
    m_backend->paramsOk = paramsOk;
    m_backend->uploadCode = uploadCode;
    Calibrator calibrator;
    script(calibrator);
    Outcome outcome(calibrator);
    QVERIFY(runToEnd(calibrator, outcome));
    QCOMPARE(outcome.complete.count(), 1);
    QCOMPARE(outcome.complete.first().first().toBool(), false);
    QCOMPARE(outcome.errorText(), error);
    QCOMPARE(m_backend->uploads.size(), uploadCode != 0 ? 1 : 0);
    // A failed calibration leaves the chip's records alone.
    QCOMPARE(Calibrator::calibrationMultiplier(kChip), 1.5);
    QCOMPARE(Calibrator::calibrationDate(kChip), quint64(5));
    // Nothing is signalled any more once the run has ended.
    CalibrationRig::checkSilentAfterEnd(*m_controller, outcome);
}

void TestCalibrator::offlineCalibration_data()
{
    QTest::addColumn<bool>("saveOk");
    QTest::newRow("saved") << true;
    QTest::newRow("file not written") << false;
}

void TestCalibrator::offlineCalibration()
{
    QFETCH(bool, saveOk);

    startDevice(330, 140);
    // Offline, the chip's stored set steers the run.
    CalibrationRig::storeOfflineParams(*m_controller, kChip);
    m_backend->params = { { "numImages", 9 } }; // never asked for
    m_backend->saveOk = saveOk;
    Calibrator calibrator;
    script(calibrator);
    Outcome outcome(calibrator);
    CalibrationRig::runOfflineToEnd(calibrator, outcome, saveOk);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_backend->paramCalls, 0);
    QVERIFY(m_backend->uploads.isEmpty());
    QCOMPARE(calibrator.calibrationData().iParam("numImages"), 2);
    if (saveOk) {
        QCOMPARE(m_backend->saved.size(), 1);
        const QJsonObject result = QJsonDocument::fromJson(m_backend->saved.first().toUtf8()).object();
        QCOMPARE(result.value(QStringLiteral("chipid")).toString(), kChip);
        QVERIFY(result.value(QStringLiteral("calvalue")).toString().toDouble() > 0);
    }
    // Offline work counts as calibrated only for offline scans.
    QCOMPARE(Calibrator::calibrationDate(kChip), quint64(0));
    QVERIFY(Calibrator::calibrationDateOffline(kChip) > 0);
    QVERIFY(!Calibrator::needToCalibrate(true, kChip));
    QVERIFY(Calibrator::needToCalibrate(false, kChip));
}

void TestCalibrator::resetWritesFixedSet()
{
    m_sim = CalibrationRig::makeCylinderDevice(330, 140);
    m_sim->params.append({ QStringLiteral("filter_mode"), 1, 0 });
    m_controller = CalibrationRig::makeController(m_sim);
    QVERIFY(CalibrationRig::waitUntilReady(*m_controller));
    Calibrator calibrator;
    script(calibrator);
    Outcome outcome(calibrator);
    calibrator.reset();
    QVERIFY(calibrator.working());
    QTRY_COMPARE_WITH_TIMEOUT(outcome.endReset.count(), 1, 30000);
    QVERIFY(!calibrator.working());
    QCOMPARE(outcome.complete.count(), 0);
    QCOMPARE(m_sim->paramValue(QStringLiteral("hi_volt")).toInt(), 240);
    QCOMPARE(m_sim->paramValue(QStringLiteral("gain")).toInt(), 135);
    QCOMPARE(m_sim->paramValue(QStringLiteral("filter_mode")).toInt(), 2);
    int brightness = -1;
    int contrast = -1;
    m_controller->getBrightnessAndContrast(brightness, contrast);
    QCOMPARE(brightness, 0);
    QCOMPARE(contrast, 0);
}

void TestCalibrator::resetLogsItsOutcome_data()
{
    // The log lines the run may end with: one of them is written.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("outcomes");
    const QString done = QStringLiteral("Devi\u0441e was reset.");
    const QString notDone = QStringLiteral("Device was not reset.");
    const QString unconfirmed = QStringLiteral("Device reset was not confirmed.");
    QTest::newRow("written") << "written" << QStringList { done };
    // The device is unplugged while the reset gets under way: the write, when it was asked for,
    // fails and is kept for the device's return; the device is closed and the reset ends.
    QTest::newRow("device lost") << "device lost" << QStringList { notDone, unconfirmed };
    // Stopped before the device was even asked.
    QTest::newRow("stopped") << "stopped" << QStringList { notDone };
    // Stopped once the values are on their way: the device loop writes them all the same.
    QTest::newRow("stopped while writing") << "stopped while writing" << QStringList { unconfirmed };
    // The device loop takes up other work between the check that it is idle and the write, and
    // refuses the write: nothing went out, the reset ends at once and says so, and a later write
    // of another window does not pass for it.
    QTest::newRow("write refused") << "write refused" << QStringList { notDone };
    // The same with a capture asked for instead of a parameter read: nothing brings the device's
    // values back into the windows but the reset itself.
    QTest::newRow("capture refuses the write") << "capture refuses the write" << QStringList { notDone };
}

void TestCalibrator::resetLogsItsOutcome()
{
    QFETCH(QString, how);
    QFETCH(QStringList, outcomes);
    const QString done = QStringLiteral("Devi\u0441e was reset.");
    const QString notDone = QStringLiteral("Device was not reset.");
    const QString unconfirmed = QStringLiteral("Device reset was not confirmed.");
    m_sim = CalibrationRig::makeCylinderDevice(330, 140);
    m_sim->params.append({ QStringLiteral("filter_mode"), 1, 1 });
    auto api = std::make_shared<FakeFtdiApi>();
    api->addChip("SIM0001", m_sim);
    m_controller = CalibrationRig::programController(
        [api]() { return QVector<VorxHardware *> { new VorxHardwareFTDI(api) }; });
    QVERIFY(CalibrationRig::waitUntilReady(*m_controller));
    // Post-processing values of the operator's, which a reset that did not happen leaves alone.
    m_controller->setBrightnessAndContrast(12, 34);
    QTRY_VERIFY_WITH_TIMEOUT(
        [this]() {
            int brightness = 0;
            int contrast = 0;
            m_controller->getBrightnessAndContrast(brightness, contrast);
            return brightness == 12 && contrast == 34;
        }(),
        30000);
    DeviceWorker *worker = m_controller->worker();
    Calibrator calibrator;
    script(calibrator);
    Outcome outcome(calibrator);
    LogCapture log;
    if (how == QLatin1String("stopped while writing")) {
        // The user stops the reset as soon as its write has been handed to the device loop (the
        // mode changes on this thread, in the calibrator's own call), before any answer.
        QObject::connect(
            worker, &DeviceWorker::workModeChanged, &calibrator,
            [&calibrator, worker]() {
                if (QThread::currentThread() == calibrator.thread()
                    && worker->workMode() == DeviceWorker::WriteParams && calibrator.working())
                    calibrator.stop();
            },
            Qt::DirectConnection);
    }
    bool busied = false;
    const bool refused
        = how == QLatin1String("write refused") || how == QLatin1String("capture refuses the write");
    if (refused) {
        // A parameter read or a capture asked for while the reset sets its values, just before it
        // writes them.
        QObject::connect(m_controller->parameters(), &QAbstractItemModel::dataChanged, &calibrator,
                         [this, &busied, &calibrator, how]() {
                             if (calibrator.working() && !busied
                                 && m_controller->parameter(QStringLiteral("hi_volt")).toInt() == 240) {
                                 busied = true;
                                 if (how == QLatin1String("write refused"))
                                     m_controller->readParams();
                                 else
                                     m_controller->getImage(0, -1);
                             }
                         });
    }
    calibrator.reset();
    QVERIFY(calibrator.working());
    if (how == QLatin1String("device lost")) {
        api->setConnected("SIM0001", false);
    } else if (how == QLatin1String("stopped")) {
        calibrator.stop();
    } else if (refused) {
        QTRY_VERIFY_WITH_TIMEOUT(busied, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(worker->workMode(), DeviceWorker::Idle, 30000);
        QVERIFY(!calibrator.working());
        // The windows show the device's values as they were before (the read that refused the
        // reset brings them back as well), and another window writes them as they are.
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->parameter(QStringLiteral("hi_volt")).toInt(), 330, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->parameter(QStringLiteral("gain")).toInt(), 140, 30000);
        QCOMPARE(m_controller->parameter(QStringLiteral("filter_mode")).toInt(), 1);
        const auto shownLevels = [this]() {
            int brightness = 0;
            int contrast = 0;
            m_controller->getBrightnessAndContrast(brightness, contrast);
            return QPair<int, int>(brightness, contrast);
        };
        QTRY_COMPARE_WITH_TIMEOUT(shownLevels(), qMakePair(12, 34), 30000);
        QSignalSpy sent(m_controller.get(), &DeviceController::paramsSent);
        QVERIFY(m_controller->writeParameters());
        QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 1, 30000);
        // The device loop has taken up everything asked of it before that write.
        QCOMPARE(shownLevels(), qMakePair(12, 34));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!calibrator.working(), 60000);
    QCOMPARE(outcome.endReset.count(), how == QLatin1String("written") ? 1 : 0);
    QCOMPARE(outcome.complete.count(), 0);

    // What the device ends up with, once it is back and the loop has done what it was left with
    // (a write kept from before the loss is repeated after the reopening).
    api->setConnected("SIM0001", true);
    QTRY_VERIFY_WITH_TIMEOUT(m_controller->connected(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(worker->workMode(), DeviceWorker::Idle, 30000);
    const bool isReset = m_sim->paramValue(QStringLiteral("hi_volt")).toInt() == 240
        && m_sim->paramValue(QStringLiteral("gain")).toInt() == 135;
    if (how == QLatin1String("stopped while writing"))
        QVERIFY(isReset);

    const QStringList lines = log.lines();
    const int said
        = lines.filter(done).size() + lines.filter(notDone).size() + lines.filter(unconfirmed).size();
    QCOMPARE(said, 1);
    QString line;
    for (const QString &text : { done, notDone, unconfirmed })
        if (!lines.filter(text).isEmpty())
            line = text;
    QVERIFY2(outcomes.contains(line), qPrintable(line));
    // The line holds for the device as it is now.
    if (isReset)
        QVERIFY2(line != notDone, qPrintable(line));
    else
        QVERIFY2(line != done, qPrintable(line));
}

void TestCalibrator::startWithoutDevice()
{
    const CalibrationRig::ProgramController controller
        = CalibrationRig::programController([]() { return QVector<VorxHardware *>(); });
    Calibrator calibrator;
    script(calibrator);
    Outcome outcome(calibrator);
    calibrator.start();
    QCOMPARE(outcome.complete.count(), 1);
    QCOMPARE(outcome.complete.first().first().toBool(), false);
    QVERIFY(!calibrator.working());
    QVERIFY(!Calibrator::needToCalibrate(false, QStringLiteral("NOTHING")));

    // Without the program's controller no device is open, and asking makes none.
    DeviceController::free();
    QVERIFY(!Calibrator::needToCalibrate(false, QStringLiteral("NOTHING")));
    QVERIFY(!Calibrator::needToCalibrate(true, QStringLiteral("NOTHING")));
    QVERIFY(!DeviceController::exists());
}

// Made as the windows make it, with its owner alone, a calibrator calibrates the device of the
// program's controller.
void TestCalibrator::madeWithItsOwnerOnly()
{
    startDevice(330, 140);
    CalibrationRig::storeOfflineParams(*m_controller, kChip);
    QObject owner;
    auto *calibrator = new Calibrator(&owner);
    script(*calibrator);
    QCOMPARE(calibrator->parent(), &owner);
    QVERIFY(!calibrator->offline());
    QVERIFY(!calibrator->working());
    Outcome outcome(*calibrator);
    QSignalSpy pictures(m_controller.get(), &DeviceController::imageReady);
    CalibrationRig::runOfflineToEnd(*calibrator, outcome, true);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(pictures.count() >= 2);
    QCOMPARE(calibrator->calibrationData().iParam("numImages"), 2);
    QCOMPARE(m_backend->saved.size(), 1);
    const QJsonObject result = QJsonDocument::fromJson(m_backend->saved.first().toUtf8()).object();
    QCOMPARE(result.value(QStringLiteral("chipid")).toString(), kChip);
    QCOMPARE(result.value(QStringLiteral("devicetype")).toString(), m_controller->deviceName());
}

void TestCalibrator::guiThreadNeverWaits()
{
    // Slow server answers and long pauses before pictures: a timer of the GUI thread keeps firing
    // throughout, always from the top-level event loop, never from a wait nested in the calibrator.
    setServerParams({ { "delayTime", 150 },
                      { "numImages", 2 },
                      { "numImagesFirstCheck", 1 },
                      { "startBlackLevel", 150 } });
    m_backend->answerDelayMs = 400;
    startDevice(330, 150); // the black level is tuned on single pictures, each after a pause
    Calibrator calibrator;
    script(calibrator);
    Outcome outcome(calibrator);
    QSignalSpy pictures(m_controller.get(), &DeviceController::imageReady);
    CalibrationRig::PhaseTicker ticks(calibrator, 5);
    QCOMPARE(QThread::currentThread()->loopLevel(), 0);

    calibrator.start();
    // start() is back before the server has answered.
    QCOMPARE(ticks.downloaded.count(), 0);
    QCOMPARE(m_backend->outstanding, true);
    QTRY_VERIFY_WITH_TIMEOUT(!outcome.complete.isEmpty(), 60000);
    ticks.timer.stop();
    QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.errorText()));
    QCOMPARE(outcome.complete.first().first().toBool(), true);
    QCOMPARE(m_sim->paramValue(QStringLiteral("gain")).toInt(), 140);
    QVERIFY(pictures.count() >= 3);
    QVERIFY(ticks.awaitingParams > 0);
    QVERIFY(ticks.measuring > 0);
    QVERIFY(ticks.awaitingUpload > 0);
    QCOMPARE(ticks.deepestLoop, 0);
}

void TestCalibrator::stopCancelsServerCall()
{
    m_backend->answerDelayMs = 60000;
    startDevice(330, 140);
    Calibrator calibrator;
    script(calibrator);
    Outcome outcome(calibrator);
    QSignalSpy downloaded(&calibrator, &Calibrator::endDownloadParams);
    calibrator.start();
    QCOMPARE(m_backend->outstanding, true);
    calibrator.stop();
    // The answer is dropped with the run: it can never come in afterwards.
    QCOMPARE(m_backend->outstanding, false);
    QCOMPARE(outcome.complete.count(), 1);
    QCOMPARE(outcome.complete.first().first().toBool(), false);
    QCOMPARE(downloaded.count(), 0);
    QVERIFY(!calibrator.working());
}

// The server answers at once while the device still ends a series set going before the start:
// the exchange ends only when the run can measure, and the run works from that same step on.
void TestCalibrator::answerBeforeTheDeviceIsFree()
{
    startDevice(330, 140);
    Calibrator calibrator;
    script(calibrator);
    Outcome outcome(calibrator);
    QSignalSpy serieEnded(m_controller.get(), &DeviceController::endSerie);
    int seriesEndedBeforeAnswer = -1;
    bool workingAtAnswer = true;
    bool workingOnTheNextTurn = false;
    connect(&calibrator, &Calibrator::endDownloadParams, this, [&]() {
        seriesEndedBeforeAnswer = serieEnded.count();
        workingAtAnswer = calibrator.working();
    });
    connect(
        &calibrator, &Calibrator::endDownloadParams, this,
        [&]() { workingOnTheNextTurn = calibrator.working(); }, Qt::QueuedConnection);
    m_controller->startSerie(100, 4, 0, 0, 1);
    calibrator.start();
    QTRY_VERIFY_WITH_TIMEOUT(!outcome.complete.isEmpty(), 60000);
    QCOMPARE(m_backend->paramCalls, 1);
    QCOMPARE(seriesEndedBeforeAnswer, 1); // the answer waited for the device
    QVERIFY(!workingAtAnswer); // the run works after the exchange, as the page expects
    QVERIFY(workingOnTheNextTurn);
    QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.errorText()));
    QCOMPARE(outcome.complete.first().first().toBool(), true);
}

void TestCalibrator::busyDeviceEndsTheWait_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("online") << "online";
    QTest::newRow("offline") << "offline";
    QTest::newRow("reset") << "reset";
}

void TestCalibrator::busyDeviceEndsTheWait()
{
    // A series without end, as another window may leave running: the device never becomes free
    // for the calibration, which says so instead of waiting for ever.
    QFETCH(QString, how);
    startDevice(330, 140);
    if (how == QLatin1String("offline"))
        CalibrationRig::storeOfflineParams(*m_controller, kChip);
    m_controller->startSerie(50, 0, 0, 0, 1);
    QTRY_VERIFY_WITH_TIMEOUT(m_controller->isSerie(), 30000);
    Calibrator calibrator;
    script(calibrator);
    LogCapture log;
    calibrator.setSettleTimeout(300);
    calibrator.setOffline(how == QLatin1String("offline"));
    Outcome outcome(calibrator);
    QSignalSpy exchangeEnded(&calibrator, &Calibrator::endDownloadParams);
    if (how == QLatin1String("reset"))
        calibrator.reset();
    else
        calibrator.start();
    QTRY_VERIFY_WITH_TIMEOUT(!outcome.error.isEmpty(), 30000);
    QCOMPARE(outcome.error.count(), 1);
    QCOMPARE(outcome.errorText(), QStringLiteral("Can't calibrate device."));
    QVERIFY(!calibrator.working());
    if (how == QLatin1String("reset")) {
        QCOMPARE(outcome.complete.count(), 0);
        QCOMPARE(outcome.endReset.count(), 0);
        QVERIFY(log.contains(QStringLiteral("Device was not reset.")));
        QVERIFY(!log.contains(QStringLiteral("Devi\u0441e was reset.")));
        m_controller->stopSerie();
    } else {
        QCOMPARE(outcome.complete.count(), 1);
        QCOMPARE(outcome.complete.first().first().toBool(), false);
        // The page's exchange with the server ends with the run.
        QCOMPARE(exchangeEnded.count(), how == QLatin1String("online") ? 1 : 0);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!m_controller->isSerie(), 30000);
}

void TestCalibrator::restartRightAfterFailure_data()
{
    QTest::addColumn<double>("centreX");
    QTest::addColumn<double>("area");
    QTest::addColumn<bool>("offline");
    QTest::addColumn<bool>("fromHandler");
    QTest::addColumn<QString>("error");

    const QString position = QStringLiteral("Wrong position of titanium cylinder.");
    const QString cable = QStringLiteral(
        "Calibration has failed. Please check the connection of the calibration cable and try again. If "
        "the problem persists - contact your local representative.");
    // The first run fails on the first picture of a series (more of its pictures are on their way)
    // or at the end of a series (stopping it ends the series once more); the device is put right
    // and the calibration started again at once: from the handler of the failure or on the next
    // turn of the event loop, online (waiting for the server's set) and offline (measuring at once).
    for (const bool offline : { false, true }) {
        for (const bool fromHandler : { true, false }) {
            const QString where = QStringLiteral("%1, %2").arg(offline ? "offline" : "online",
                                                               fromHandler ? "in the handler" : "next turn");
            QTest::newRow(qPrintable(QStringLiteral("off centre, ") + where))
                << 80.0 << 12300.0 << offline << fromHandler << position;
            QTest::newRow(qPrintable(QStringLiteral("very low area, ") + where))
                << 185.0 << 900.0 << offline << fromHandler << cable;
        }
    }
}

void TestCalibrator::restartRightAfterFailure()
{
    QFETCH(double, centreX);
    QFETCH(double, area);
    QFETCH(bool, offline);
    QFETCH(bool, fromHandler);
    QFETCH(QString, error);

    // Several pictures per series, so a failure leaves pictures of its series in flight.
    const QVariantMap set { { "delayTime", 20 }, { "numImages", 3 }, { "numImagesFirstCheck", 4 } };
    setServerParams(set);
    // The device shows the broken picture until the test puts it right.
    auto broken = std::make_shared<std::atomic_bool>(true);
    CylinderModel bad;
    bad.centreX = centreX;
    bad.areaAt345 = area;
    if (centreX < 100)
        bad.innerRadius = 50;
    const CylinderModel good;
    m_sim = CalibrationRig::makeCylinderDevice(330, 140);
    m_sim->imageModel
        = [broken, bad, good](const DeviceSimulator &sim) { return *broken ? bad(sim) : good(sim); };
    m_controller = CalibrationRig::makeController(m_sim);
    QVERIFY(CalibrationRig::waitUntilReady(*m_controller));
    if (offline)
        CalibrationRig::storeOfflineParams(*m_controller, kChip, set);

    LogCapture log;
    Calibrator calibrator;
    script(calibrator);
    calibrator.setOffline(offline);
    Outcome outcome(calibrator);
    int restarts = 0;
    connect(&calibrator, &Calibrator::complete, this, [&](bool ok) {
        if (ok || restarts > 0)
            return;
        ++restarts;
        *broken = false;
        log.clear();
        if (fromHandler)
            calibrator.start();
        else
            QTimer::singleShot(0, &calibrator, &Calibrator::start);
    });
    calibrator.start();
    QVERIFY(QTest::qWaitFor([&outcome]() { return outcome.complete.count() >= 2; }, 60000));
    QCOMPARE(restarts, 1);
    QCOMPARE(outcome.complete.at(0).first().toBool(), false);
    QCOMPARE(outcome.error.count(), 1);
    QCOMPARE(outcome.errorText(), error);
    // The second run saw only its own pictures and answers.
    QVERIFY2(outcome.complete.at(1).first().toBool(), qPrintable(log.lines().join(QLatin1Char('\n'))));
    QCOMPARE(outcome.complete.count(), 2);
    QVERIFY(!calibrator.working());
    QVERIFY(!log.contains(QStringLiteral("Very low mid area")));
    QVERIFY(!log.contains(QStringLiteral("AREA: 0")));
    QCOMPARE(calibrator.progress(), 100.0);
    if (offline)
        QCOMPARE(m_backend->saved.size(), 1);
    else
        QCOMPARE(m_backend->uploads.size(), 1);
    // Its result is that of the sound cylinder alone: mean area within the bounds around 12300.
    const QJsonObject result = offline ? QJsonDocument::fromJson(m_backend->saved.first().toUtf8()).object()
                                       : m_backend->uploads.first();
    const double measured = result.value(QStringLiteral("testobjectarea")).toString().toDouble();
    QVERIFY2(measured >= 12049 && measured <= 12551, qPrintable(QString::number(measured)));
}

// The emulator has neither power nor black level to set: the run takes every step all the same,
// and ends where the power it would correct does not move.
void TestCalibrator::emulatorWithoutPower()
{
    DeviceServices::setValue(QStringLiteral("device/hardware"), QStringLiteral("Emulator"));
    DeviceServices::setValue(QStringLiteral("device/hardwarename"), QString());
    const auto chooseNone
        = qScopeGuard([]() { DeviceServices::setValue(QStringLiteral("device/hardware"), QString()); });
    // Every transport, the chosen one among them; it goes (and stores its choice) before the
    // choice is undone.
    const CalibrationRig::ProgramController program = CalibrationRig::programController(nullptr);
    DeviceController &controller = *program;
    QTRY_VERIFY_WITH_TIMEOUT(controller.connected(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(controller.parameterExists(QStringLiteral("battery")), 30000);
    for (const char *name : { "voltage", "hi_volt", "pulsewidth", "gain", "blacklevel" })
        QVERIFY2(!controller.parameterExists(QLatin1String(name)), name);
    LogCapture log;
    Calibrator calibrator;
    script(calibrator);
    Outcome outcome(calibrator);
    QSignalSpy series(&controller, &DeviceController::endSerie);
    QVERIFY(runToEnd(calibrator, outcome));
    const QString lines = log.lines().join(QLatin1Char('\n'));
    QCOMPARE(outcome.complete.count(), 1);
    QCOMPARE(outcome.complete.first().first().toBool(), false);
    QVERIFY2(log.contains(QStringLiteral("Cant change power.")), qPrintable(lines));
    QCOMPARE(
        outcome.errorText(),
        QStringLiteral("Calibration has failed. Please check the connection of the calibration cable and "
                       "try again. If the problem persists - contact your local representative."));
    QCOMPARE(series.count(), 1); // the first check, measured once
    QVERIFY(m_backend->uploads.isEmpty());
}

// A device whose area follows the power more slowly than the set expects takes as many
// corrections as it needs.
void TestCalibrator::manySmallPowerCorrections()
{
    // (m - 12300) / 300 steps a quarter of the way: twelve corrections from 230 up to 340.
    setServerParams({ { "delayTime", 20 },
                      { "numImages", 2 },
                      { "numImagesFirstCheck", 1 },
                      { "pulseK", 300 },
                      { "lowAreaBound", 11800 },
                      { "highAreaBound", 12800 } });
    startDevice(215, 140); // 230 with the power delta
    LogCapture log;
    Calibrator calibrator;
    script(calibrator);
    Outcome outcome(calibrator);
    QVERIFY(runToEnd(calibrator, outcome));
    QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.errorText()));
    QCOMPARE(outcome.complete.first().first().toBool(), true);
    int corrections = 0;
    for (const QString &line : log.lines())
        corrections += line.startsWith(QLatin1String("Set new power: "));
    // The start's power delta, the corrections and the delta taken back.
    QVERIFY2(corrections >= 2 + 8, qPrintable(QString::number(corrections)));
    const int power = m_sim->paramValue(QStringLiteral("hi_volt")).toInt();
    QVERIFY2(power >= 315 && power <= 325, qPrintable(QString::number(power))); // less the delta
    QCOMPARE(m_backend->uploads.size(), 1);
}

// A device whose area follows the power twice as steeply as the set expects overshoots to and
// fro between two powers: the run ends when it comes back to a power it measured.
void TestCalibrator::overshootingPowerEnds()
{
    setServerParams({ { "delayTime", 20 },
                      { "numImages", 2 },
                      { "numImagesFirstCheck", 1 },
                      { "pulseK", 75 },
                      { "lowAreaBound", 12049 },
                      { "highAreaBound", 12551 } });
    startDevice(322, 140); // 337 with the power delta
    CylinderModel model;
    model.areaPerPower = 150;
    m_sim->imageModel = model;
    LogCapture log;
    Calibrator calibrator;
    script(calibrator);
    Outcome outcome(calibrator);
    QVERIFY(runToEnd(calibrator, outcome));
    QVERIFY2(!outcome.complete.first().first().toBool(), qPrintable(log.lines().join('\n')));
    QCOMPARE(
        outcome.errorText(),
        QStringLiteral("Calibration has failed. Please check the connection of the calibration cable and "
                       "try again. If the problem persists - contact your local representative."));
    QVERIFY2(log.contains(QStringLiteral("was measured before.")), qPrintable(log.lines().join('\n')));
    QVERIFY(m_backend->uploads.isEmpty());
}

void TestCalibrator::startPowerAfterTheDelta_data()
{
    QTest::addColumn<int>("power");
    QTest::addColumn<int>("powerDelta");
    QTest::addColumn<int>("lowPowerLevel");
    QTest::addColumn<int>("firstCheckPower");

    // The set's middle level (300) replaces a power that is below the low level once the delta
    // is added; the device's power runs from 0 to 500, and the level it took is the one compared.
    QTest::newRow("raised by the delta") << 150 << 15 << 160 << 165;
    QTest::newRow("still below the low level") << 140 << 15 << 160 << 300;
    QTest::newRow("held at the device's floor") << 10 << -20 << 0 << 0;
    QTest::newRow("held at the device's ceiling") << 495 << 15 << 505 << 300;
}

void TestCalibrator::startPowerAfterTheDelta()
{
    QFETCH(int, power);
    QFETCH(int, powerDelta);
    QFETCH(int, lowPowerLevel);
    QFETCH(int, firstCheckPower);

    setServerParams({ { "delayTime", 20 },
                      { "numImages", 2 },
                      { "numImagesFirstCheck", 1 },
                      { "powerDelta", powerDelta },
                      { "lowPowerLevel", lowPowerLevel },
                      { "midPowerLevel", 300 } });
    startDevice(power, 140);
    Calibrator calibrator;
    script(calibrator);
    Outcome outcome(calibrator);
    // The power the first picture was taken with: the one the start wrote.
    int measuredAt = -1;
    connect(m_controller.get(), &DeviceController::imageReady, this, [this, &measuredAt]() {
        if (measuredAt < 0)
            measuredAt = m_controller->parameter(QStringLiteral("hi_volt")).toInt();
    });
    calibrator.start();
    QTRY_VERIFY_WITH_TIMEOUT(measuredAt >= 0, 30000);
    calibrator.stop();
    QCOMPARE(measuredAt, firstCheckPower);
}

QTEST_MAIN(TestCalibrator)
#include "tst_calibrator.moc"
