#include "calcparams.h"
#include "calibrationdata.h"
#include "calibrator.h"
#include "devicecontroller.h"
#include "devicerig.h"
#include "deviceworker.h"
#include "fingerparam.h"
#include "ptypeer.h"
#include "serviceregistry.h"
#include "vorxhardwareemulator.h"
#include "vorxhardwareserial.h"

#include <QFile>
#include <QMetaObject>
#include <QPointer>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <functional>

using Gen = DeviceSimulator::Generation;

namespace {

// A worker in its own thread, with the transports the test gives it.
struct WorkerRun
{
    QThread thread;
    DeviceWorker *worker = new DeviceWorker;

    explicit WorkerRun(DeviceWorker::TransportFactory factory)
    {
        worker->setTransportFactory(std::move(factory));
        worker->moveToThread(&thread);
        QObject::connect(&thread, &QThread::started, worker, &DeviceWorker::run);
        thread.start();
    }
    ~WorkerRun()
    {
        worker->stop();
        thread.quit();
        thread.wait(30000);
        delete worker;
    }
};

// The emulator's transport, tried without being chosen, whose connection check fails once when
// asked to, or runs a given step once. Every check and every tick of the worker is noted in order
// (both run in the device thread).
class FlakyEmulatorHardware : public VorxHardwareEmulator
{
public:
    bool autoConnect() const override { return true; }
    bool checkConnection() override
    {
        std::function<void()> step;
        {
            QMutexLocker lock(&mutex);
            step.swap(atNextCheck);
        }
        if (step)
            step();
        const bool ok = !failNext.exchange(false);
        note(ok ? QStringLiteral("check") : QStringLiteral("failed check"));
        return ok;
    }
    // The check runs inside the loop's tick, after the loop has taken up its requests for the
    // turn and before it acts on its work mode.
    void runAtNextCheck(std::function<void()> step)
    {
        QMutexLocker lock(&mutex);
        atNextCheck = std::move(step);
    }
    void note(const QString &event)
    {
        QMutexLocker lock(&mutex);
        events.append(event);
    }
    QStringList noted()
    {
        QMutexLocker lock(&mutex);
        return events;
    }

    std::atomic<bool> failNext { false };
    QMutex mutex;
    QStringList events;
    std::function<void()> atNextCheck;
};

// A transport whose device search hangs in a call that ignores the stop request (a driver stuck
// in the kernel), until the test lets it go.
struct Hang
{
    QSemaphore entered;
    QSemaphore letGo;
    std::atomic_bool transportGone { false };
    // The settings file as it was when the controller asked the transport to stop, which it does
    // just before it waits for the device thread; and how often it asked.
    QByteArray settingsAtStop;
    std::atomic_int stops { 0 };
};

class HangingHardware : public VorxHardware
{
public:
    explicit HangingHardware(std::shared_ptr<Hang> hang)
        : m_hang(std::move(hang))
    {
    }
    ~HangingHardware() override { m_hang->transportGone = true; }
    QString getName() const override { return QStringLiteral("Hanging"); }
    bool autoConnect() const override { return true; }
    bool checkConnection() override { return false; }
    bool listDevices() override
    {
        m_hang->entered.release();
        m_hang->letGo.acquire();
        return false;
    }
    // Called from the controller's thread while the device thread hangs.
    void stop() override
    {
        VorxHardware::stop();
        if (m_hang->stops.fetch_add(1) == 0) {
            QFile file(DeviceServices::settingsFile());
            if (file.open(QIODevice::ReadOnly))
                m_hang->settingsAtStop = file.readAll();
        }
    }

protected:
    bool internalOpenDevice() override { return false; }
    qint64 readData(char *, qint64) override { return 0; }

private:
    std::shared_ptr<Hang> m_hang;
};

} // namespace

class TestDeviceWorker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void generationsOverUsb_data();
    void generationsOverUsb();
    void probeFaults_data();
    void probeFaults();
    void lostDeviceIsReopenedAndImageRecovered();
    void firstGenerationRefusedOnSerial();
    void controllerWithEmulator();
    void programControllerIsAService();
    void deviceFromEnvironmentOnlyWithoutAChoice();
    void controllerSeriesAndModeChanges();
    void sentImagesArriveInOrder_data();
    void sentImagesArriveInOrder();
    void sentImageKeepsItsSizeWhenTheDeviceCloses();
    void everyImagePublishesItsFingerRecord();
    void givenEllipseByNameAndTransportQueries();
    void calibrationRecords();
    void calibrationDataSets_data();
    void calibrationDataSets();
    void failedConnectionCheckTakesItsStepAgain();
    void seriesStartDelayComesBeforeTheFirstCapture();
    void seriesAskedForWhileAModeEndsIsKept_data();
    void seriesAskedForWhileAModeEndsIsKept();
    void stopReportsEachSeriesEndOnce_data();
    void stopReportsEachSeriesEndOnce();
    void parameterWritesReportOnlyWrittenValues_data();
    void parameterWritesReportOnlyWrittenValues();
    void writeInAnswerToAReport_data();
    void writeInAnswerToAReport();
    void directTransportAccessIsLogged();
    void hangingDeviceThreadIsLeftRunning();
    void diagnosticPicturesOfASeries_data();
    void diagnosticPicturesOfASeries();

private:
    QTemporaryDir m_dir;
};

void TestDeviceWorker::initTestCase()
{
    QVERIFY(m_dir.isValid());
    DeviceServices::setSettingsFile(m_dir.filePath(QStringLiteral("config.ini")));
}

void TestDeviceWorker::cleanup()
{
    // A stored device choice makes the next controller's loop close its (absent) device at once,
    // which resets the image size a test has just set: each test chooses its own device.
    DeviceServices::setValue(QStringLiteral("device/hardware"), QString());
    DeviceServices::setValue(QStringLiteral("device/hardwarename"), QString());
}

void TestDeviceWorker::generationsOverUsb_data()
{
    QTest::addColumn<int>("generation");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("chipId");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("writeName");
    const QString scrambled = QStringLiteral("%1")
                                  .arg(VorxHardwareFTDI::scrambleChipID(0xABCD1234u), 8, 16, QLatin1Char('0'))
                                  .toUpper();
    QTest::newRow("first") << int(Gen::Gen1) << int(DeviceType::LUMETRA) << scrambled << QSize(36, 26)
                           << "gain";
    QTest::newRow("second") << int(Gen::Gen2) << int(DeviceType::LUMETRA2) << "0102030405060708090A0B0C"
                            << QSize(36, 26) << "pulsewidth";
    QTest::newRow("third") << int(Gen::Gen3) << int(DeviceType::TOBBIN) << "3C0031000D51333338363233"
                           << QSize(20, 10) << "hi_volt";
}

void TestDeviceWorker::generationsOverUsb()
{
    QFETCH(int, generation);
    QFETCH(int, type);
    QFETCH(QString, chipId);
    QFETCH(QSize, size);
    QFETCH(QString, writeName);
    auto api = std::make_shared<FakeFtdiApi>();
    auto sim = std::make_shared<DeviceSimulator>(static_cast<Gen>(generation));
    api->addChip("SIM0001", sim);
    WorkerRun run([api]() { return QVector<VorxHardware *> { new VorxHardwareFTDI(api) }; });
    QSignalSpy received(run.worker, &DeviceWorker::paramsReceived);
    QSignalSpy sent(run.worker, &DeviceWorker::paramsSent);
    QSignalSpy images(run.worker, &DeviceWorker::imageReceived);
    QTRY_VERIFY_WITH_TIMEOUT(run.worker->connected(), 30000);
    const DeviceSnapshot s = run.worker->snapshot();
    QCOMPARE(int(s.type), type);
    QCOMPARE(s.chipId, chipId);
    QCOMPARE(s.serialNumber, QStringLiteral("SIM0001"));
    QCOMPARE(s.imageSize, size);

    run.worker->readParams();
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(run.worker->workMode(), DeviceWorker::Idle, 30000);
    run.worker->writeParams({ { writeName, 17 } });
    QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 1, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(run.worker->workMode(), DeviceWorker::Idle, 30000);
    bool found = false;
    for (const DeviceSnapshot::Parameter &p : run.worker->snapshot().parameters)
        if (p.name == writeName)
            found = p.value.toInt() == 17;
    QVERIFY(found);

    run.worker->setWorkMode(DeviceWorker::SingleImage);
    QTRY_COMPARE_WITH_TIMEOUT(images.count(), 1, 30000);
    const QByteArrayList list = images.first().first().value<QByteArrayList>();
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first().size(), size.width() * size.height());
}

void TestDeviceWorker::probeFaults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("logLine");
    QTest::newRow("bad checksum") << "checksum"
                                  << "Can't get serial number: invalid checksum";
    QTest::newRow("unknown kind") << "kind"
                                  << "Wrong serial number: xxxxxxxx";
    QTest::newRow("silent") << "silent"
                            << "Can't get serial number: ";
    QTest::newRow("eeprom") << "eeprom"
                            << "Can't open FTDI device: FTDI Error: 4";
    QTest::newRow("wrong description") << "description"
                                       << "List empty";
}

void TestDeviceWorker::probeFaults()
{
    QFETCH(QString, fault);
    QFETCH(QString, logLine);
    LogCapture log;
    auto api = std::make_shared<FakeFtdiApi>();
    auto sim = std::make_shared<DeviceSimulator>(fault == "kind" ? Gen::Unknown : Gen::Gen3);
    FakeFtdiApi::Chip &chip = api->addChip("SIM0001", sim);
    if (fault == "checksum")
        sim->faults().badProbeChecksum = true;
    else if (fault == "silent")
        sim->faults().silent = true;
    else if (fault == "eeprom")
        chip.failEeprom = 4;
    else if (fault == "description")
        chip.description = "vorx camera";
    WorkerRun run([api]() { return QVector<VorxHardware *> { new VorxHardwareFTDI(api) }; });
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(logLine), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("No suitable devices found.")), 30000);
    QVERIFY(!run.worker->connected());
}

void TestDeviceWorker::lostDeviceIsReopenedAndImageRecovered()
{
    LogCapture log;
    auto api = std::make_shared<FakeFtdiApi>();
    auto sim = std::make_shared<DeviceSimulator>(Gen::Gen2);
    api->addChip("SIM0001", sim);
    WorkerRun run([api]() { return QVector<VorxHardware *> { new VorxHardwareFTDI(api) }; });
    QSignalSpy images(run.worker, &DeviceWorker::imageReceived);
    QTRY_VERIFY_WITH_TIMEOUT(run.worker->connected(), 30000);
    run.worker->setMaxBadImages(1);
    sim->faults().silent = true; // captures fail
    run.worker->setWorkMode(DeviceWorker::SingleImage);
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("Error receiving image...")), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(run.worker->workMode(), DeviceWorker::Idle, 30000);
    sim->faults().silent = false;
    // At the bad-capture limit the next request closes, reopens and fetches the held image.
    run.worker->setWorkMode(DeviceWorker::SingleImage);
    QTRY_COMPARE_WITH_TIMEOUT(images.count(), 1, 30000);
    QVERIFY(log.contains(QStringLiteral("Try to receive image from buffer after disconnect...")));
    QVERIFY(run.worker->connected());
}

void TestDeviceWorker::firstGenerationRefusedOnSerial()
{
    LogCapture log;
    auto sim = std::make_shared<DeviceSimulator>(Gen::Gen1);
    PtyPeer peer(sim);
    QVERIFY(peer.isValid());
    SerialPortEntry entry;
    entry.portName = peer.slavePath();
    entry.manufacturer = QStringLiteral("FTDI");
    WorkerRun run([entry]() {
        return QVector<VorxHardware *> { new VorxHardwareSerial(
            [entry]() { return QVector<SerialPortEntry> { entry }; }) };
    });
    QTRY_VERIFY_WITH_TIMEOUT(
        log.contains(QStringLiteral("Can't get ChipID on serial device. Need to fix driver.")), 30000);
    QVERIFY(!run.worker->connected());
}

void TestDeviceWorker::controllerWithEmulator()
{
    DeviceServices::setValue(QStringLiteral("device/hardware"), QStringLiteral("Emulator"));
    DeviceServices::setValue(QStringLiteral("device/hardwarename"), QString());
    Calibrator::setCalibrationDates(VorxHardwareEmulator::chipIdentifier, 10, 20, 2.0);
    int pictures = 0;
    DeviceServices::setImageSink([&pictures](const QImage &, const QString &) { ++pictures; });
    {
        DeviceController controller;
        QSignalSpy ready(&controller, &DeviceController::imageReady);
        QTRY_VERIFY_WITH_TIMEOUT(controller.connected(), 30000);
        QCOMPARE(controller.chipId(), VorxHardwareEmulator::chipIdentifier);
        QCOMPARE(controller.deviceName(), QStringLiteral("EMULATOR"));
        QCOMPARE(controller.imageSize(), QSize(370, 285));
        QTRY_COMPARE_WITH_TIMEOUT(controller.parameters()->count(), 3, 30000);
        QVERIFY(controller.fanSupported());
        QVERIFY(controller.deviceStringState().startsWith(
            QStringLiteral("device{type=EMULATOR|chipid=%cid%E0A1B2C3D4E5F60718293A4B|battery=")));

        controller.getImage(42);
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 30000);
        QCOMPARE(ready.first().first().toInt(), 42);
        QVERIFY(controller.analysisRecord());
        QVERIFY(controller.analysisRecord()->Area > 0);
        QVERIFY(controller.analysisRecord()->Energy > 0);
        QCOMPARE(controller.image().size(), QSize(370, 285));
        QCOMPARE(controller.imageFiltered().format(), QImage::Format_Indexed8);
        QCOMPARE(pictures, 2);

        // An injected image of another size is read with its own size; the property returns to
        // the device's size.
        std::shared_ptr<const CalcParams> held = controller.analysisRecord();
        controller.sendImageToDevice(QByteArray(100 * 80, '\x40'), QSize(100, 80),
                                     QDateTime::currentDateTime(), false, nullptr, 7);
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 2, 30000);
        QCOMPARE(controller.image().size(), QSize(100, 80));
        QCOMPARE(controller.imageSize(), QSize(370, 285));
        QVERIFY(held->Area > 0); // the earlier record is still valid for its holder
        // The handed-over image's scan id is now the current one: a device image that follows
        // is reported under it, not under the id of the last capture asked for.
        QVERIFY(QMetaObject::invokeMethod(
            &controller, "imageReceived", Qt::QueuedConnection,
            Q_ARG(QByteArrayList, QByteArrayList { QByteArray(370 * 285, '\x40') }),
            Q_ARG(QDateTime, QDateTime::currentDateTime()), Q_ARG(bool, false), Q_ARG(Ellipse *, nullptr)));
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 3, 30000);
        QCOMPARE(ready.at(1).first().toInt(), 7);
        QCOMPARE(ready.at(2).first().toInt(), 7);
        QCOMPARE(controller.image().size(), QSize(370, 285));

        // Parameters: the model edits, the device is written on request.
        controller.setParameter(QStringLiteral("fan_timeout"), 12);
        QSignalSpy sent(&controller, &DeviceController::paramsSent);
        controller.writeParameters();
        QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 1, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(controller.busy(), false, 30000);
        controller.turnFan(true);
        QCOMPARE(controller.fanTimer(), 12);
        QVERIFY(controller.fanOn());
    }
    DeviceServices::setImageSink(nullptr);
}

// The demo start names the emulator in the environment; a device chosen in the settings wins and
// the environment's choice is never stored.
// The program's controller is one process-wide service: every caller of instance() gets the one
// made on first use, without a parent, on the transports set for the program beforehand. The
// engine releases it at the device's place of the shutdown (after the comparison selection,
// before the server objects and the settings store): its thread ends and its settings are stored,
// and a later use makes a fresh one that reads them back.
void TestDeviceWorker::programControllerIsAService()
{
    auto made = std::make_shared<std::atomic<int>>(0);
    DeviceController::setTransportFactory([made] {
        ++*made;
        return QVector<VorxHardware *>();
    });
    const auto back = qScopeGuard([] {
        DeviceController::free();
        DeviceController::setTransportFactory(nullptr);
        DeviceServices::setValue(QStringLiteral("device/noiseLevel"), 0);
    });
    DeviceServices::setValue(QStringLiteral("device/noiseLevel"), 0);
    QVERIFY(!DeviceController::exists());
    QPointer<DeviceController> device = Singleton<DeviceController>::instance();
    QVERIFY(device);
    QVERIFY(!device->parent());
    QCOMPARE(DeviceController::instance(), device.data());
    QTRY_COMPARE_WITH_TIMEOUT(made->load(), 1, 30000);
    QVERIFY(ServiceRegistry::contains(ServiceRegistry::DeviceController));
    device->setNoiseLevel(23);

    QStringList released;
    ServiceRegistry::add(ServiceRegistry::Compare, [&released, device] {
        released << QStringLiteral("compare");
        QVERIFY(device);
    });
    ServiceRegistry::add(ServiceRegistry::ContentSourceManager, [&released] {
        released << QStringLiteral("content sources");
        QVERIFY(!DeviceController::exists());
        // Stored before the services after it go.
        QCOMPARE(DeviceServices::value(QStringLiteral("device/noiseLevel"), 0).toInt(), 23);
    });
    connect(device.data(), &QObject::destroyed, this, [&released] { released << QStringLiteral("device"); });
    // What the engine releases after its exit line, up to the server objects.
    ServiceRegistry::releaseRange(ServiceRegistry::Compare, ServiceRegistry::ContentSourceManager + 1);
    QCOMPARE(released, (QStringList { QStringLiteral("compare"), QStringLiteral("device"),
                                      QStringLiteral("content sources") }));
    QVERIFY(!device);
    QVERIFY(!DeviceController::exists());
    QVERIFY(!ServiceRegistry::contains(ServiceRegistry::DeviceController));

    DeviceController *again = DeviceController::instance();
    QCOMPARE(again->noiseLevel(), 23);
    QTRY_COMPARE_WITH_TIMEOUT(made->load(), 2, 30000);
    QVERIFY(ServiceRegistry::contains(ServiceRegistry::DeviceController));
}

void TestDeviceWorker::deviceFromEnvironmentOnlyWithoutAChoice()
{
    qputenv("LUMETRA_DEVICE", "Emulator");
    DeviceServices::setValue(QStringLiteral("device/hardware"), QString());
    DeviceServices::setValue(QStringLiteral("device/hardwarename"), QString());
    {
        DeviceController controller;
        QCOMPARE(controller.prefferedHardware(), QStringLiteral("Emulator"));
        QTRY_VERIFY_WITH_TIMEOUT(controller.connected(), 30000);
        QCOMPARE(controller.deviceName(), QStringLiteral("EMULATOR"));
    }
    QVERIFY(DeviceServices::value(QStringLiteral("device/hardware"), QString()).toString().isEmpty());

    DeviceServices::setValue(QStringLiteral("device/hardware"), QStringLiteral("Serial"));
    {
        DeviceController controller;
        QCOMPARE(controller.prefferedHardware(), QStringLiteral("Serial"));
    }
    qunsetenv("LUMETRA_DEVICE");
    DeviceServices::setValue(QStringLiteral("device/hardware"), QString());
}

void TestDeviceWorker::controllerSeriesAndModeChanges()
{
    DeviceServices::setValue(QStringLiteral("device/hardware"), QStringLiteral("Emulator"));
    DeviceController controller;
    QSignalSpy ready(&controller, &DeviceController::imageReady);
    QSignalSpy counter(&controller, &DeviceController::serieCounterChanged);
    QSignalSpy ended(&controller, &DeviceController::endSerie);
    QTRY_VERIFY_WITH_TIMEOUT(controller.connected(), 30000);

    controller.startSerie(300, 3, 5);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 3, 30000);
    QCOMPARE(controller.serieCounter(), 3);
    QTRY_VERIFY_WITH_TIMEOUT(!controller.busy(), 30000);

    // Captures while the work mode keeps changing: no race, no hang.
    for (int i = 0; i < 40; ++i) {
        switch (i % 5) {
        case 0:
            controller.getImage(i);
            break;
        case 1:
            controller.startSerie(50, 0, i);
            break;
        case 2:
            controller.readParams();
            break;
        case 3:
            controller.stopSerie();
            break;
        default:
            controller.setPrefferedHardwareAndName(QStringLiteral("Emulator"),
                                                   i % 2 ? QStringLiteral("Emulator") : QString());
            break;
        }
        QTest::qWait(15);
    }
    controller.stopSerie();
    QTRY_VERIFY_WITH_TIMEOUT(!controller.busy(), 30000);
    QVERIFY(ready.count() > 3);
}

void TestDeviceWorker::sentImagesArriveInOrder_data()
{
    QTest::addColumn<bool>("withDevice");
    QTest::newRow("device open") << true;
    QTest::newRow("no device") << false;
}

void TestDeviceWorker::sentImagesArriveInOrder()
{
    QFETCH(bool, withDevice);
    DeviceServices::setValue(QStringLiteral("device/hardware"), QStringLiteral("Emulator"));
    DeviceServices::setValue(QStringLiteral("device/hardwarename"), QString());
    std::unique_ptr<DeviceController> owner = withDevice
        ? std::make_unique<DeviceController>()
        : std::make_unique<DeviceController>([]() { return QVector<VorxHardware *>(); });
    DeviceController &controller = *owner;
    if (withDevice)
        QTRY_VERIFY_WITH_TIMEOUT(controller.connected(), 30000);

    // What each imageReady stands for, read while it is signalled.
    struct Seen
    {
        int id;
        QSize size;
        int pixel;
        int finger;
        QDateTime time;
    };
    QVector<Seen> seen;
    connect(&controller, &DeviceController::imageReady, this, [&](int id) {
        const QImage image = controller.image();
        seen.append({ id, image.size(), image.isNull() ? -1 : image.pixelIndex(0, 0),
                      controller.analysisRecord()->Finger, controller.imageDateTime() });
    });

    // Two images handed over one right after the other, each of its own size, finger and scan: a
    // finger chosen while the first waits for its analysis does not change it.
    const QDateTime first(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC);
    const QDateTime second = first.addSecs(5);
    controller.setCurrentFinger(FingerType::FINGER_3R);
    controller.sendImageToDevice(QByteArray(100 * 80, '\x40'), QSize(100, 80), first, false, nullptr, 7);
    QImage grey(120, 90, QImage::Format_Grayscale8);
    grey.fill(0x60);
    controller.setCurrentFinger(FingerType::FINGER_4R);
    controller.sendImageToDevice(grey, second, false, nullptr, 8);
    QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 2, 30000);
    QCOMPARE(seen.at(0).id, 7);
    QCOMPARE(seen.at(0).size, QSize(100, 80));
    QCOMPARE(seen.at(0).pixel, 0x40);
    QCOMPARE(seen.at(0).finger, 2);
    QCOMPARE(seen.at(0).time, first);
    QCOMPARE(seen.at(1).id, 8);
    QCOMPARE(seen.at(1).size, QSize(120, 90));
    QCOMPARE(seen.at(1).pixel, 0x60);
    QCOMPARE(seen.at(1).finger, 3);
    QCOMPARE(seen.at(1).time, second);
    QCOMPARE(controller.imageSize(), withDevice ? QSize(370, 285) : QSize(120, 90));
    if (!withDevice)
        return;

    // A captured picture while a handed-over one is still on its way: each keeps its own size.
    seen.clear();
    controller.sendImageToDevice(QByteArray(100 * 80, '\x40'), QSize(100, 80), first, false, nullptr, 9);
    controller.getImage(10);
    QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 2, 30000);
    for (const Seen &s : qAsConst(seen)) {
        QVERIFY(s.id == 9 || s.id == 10);
        QCOMPARE(s.size, s.id == 9 ? QSize(100, 80) : QSize(370, 285));
    }
    QCOMPARE(controller.imageSize(), QSize(370, 285));
}

// A closed device resets the size property to (-1, -1); an image handed over just before is
// still read with the size it was sent with.
void TestDeviceWorker::sentImageKeepsItsSizeWhenTheDeviceCloses()
{
    LogCapture log;
    DeviceController controller([]() { return QVector<VorxHardware *>(); });
    QSignalSpy ready(&controller, &DeviceController::imageReady);
    QImage grey(100, 80, QImage::Format_Grayscale8);
    grey.fill(0x40);
    controller.sendImageToDevice(grey, QDateTime::currentDateTime(), false, nullptr, 4);
    QCOMPARE(controller.imageSize(), QSize(100, 80));
    // The worker's notice of a closed device, taken up before the queued analysis.
    QVERIFY(QMetaObject::invokeMethod(&controller, "connectionChanged", Qt::DirectConnection));
    QCOMPARE(controller.imageSize(), QSize(-1, -1));
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 30000);
    QCOMPARE(ready.first().first().toInt(), 4);
    QCOMPARE(controller.image().size(), QSize(100, 80));
    QVERIFY2(!log.contains(QStringLiteral("does not fit")), qPrintable(log.lines().join(QLatin1Char('|'))));
}

// A glowing disc on black, as a finger image looks after the noise filter.
static QByteArray glowingDisc(int w, int h, int cx, int cy, int r)
{
    QByteArray bytes(w * h, '\0');
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            if (d2 <= r * r && d2 >= (r / 2) * (r / 2))
                bytes[y * w + x] = char(180);
        }
    return bytes;
}

// Every analysed image gets a new finger result record of its own (the one before is gone), and
// an image handed over with its own ellipse leaves a copy of that ellipse in the controller.
void TestDeviceWorker::everyImagePublishesItsFingerRecord()
{
    DeviceController controller([]() { return QVector<VorxHardware *>(); });
    QVERIFY(controller.fingerParameters());
    QCOMPARE(controller.fingerParameters()->parent(), &controller);
    Ellipse *own = controller.customEllipse();
    QVERIFY(own);
    QVERIFY(own->isNull());
    const QMetaObject *meta = controller.metaObject();
    const QMetaProperty customProperty = meta->property(meta->indexOfProperty("customEllipse"));
    QVERIFY(customProperty.isValid());
    QVERIFY(customProperty.isConstant());
    const QMetaProperty recordProperty = meta->property(meta->indexOfProperty("fingerParameters"));
    QVERIFY(recordProperty.isValid());
    QVERIFY(recordProperty.hasNotifySignal());
    QCOMPARE(QByteArray(recordProperty.notifySignal().name()), QByteArray("fingerParametersChanged"));
    // The device type and the finger are read as their kinds.
    QCOMPARE(QByteArray(meta->property(meta->indexOfProperty("deviceType")).typeName()),
             QByteArray("DeviceType::Type"));
    QCOMPARE(QByteArray(meta->property(meta->indexOfProperty("currentFinger")).typeName()),
             QByteArray("FingerType::Type"));
    QCOMPARE(controller.property("currentFinger").value<FingerType::Type>(), FingerType::FINGER_1R);

    QSignalSpy changed(&controller, &DeviceController::fingerParametersChanged);
    QVector<QPointer<FingerParam>> published;
    QVector<int> changesAtReady;
    connect(&controller, &DeviceController::imageReady, this, [&](int) {
        published.append(controller.fingerParameters());
        changesAtReady.append(changed.count());
    });

    QPointer<FingerParam> first = controller.fingerParameters();
    controller.setCurrentFinger(FingerType::FINGER_2L);
    auto *given = new Ellipse;
    given->set(60, 45, 25, 20, 1.25);
    QPointer<Ellipse> givenGuard(given);
    controller.sendImageToDevice(glowingDisc(120, 90, 60, 45, 30), QSize(120, 90),
                                 QDateTime::currentDateTime(), true, given, 5);
    QTRY_COMPARE_WITH_TIMEOUT(published.size(), 1, 30000);
    QCOMPARE(changesAtReady.first(), 1); // the record is announced before the image
    QVERIFY(first.isNull()); // the record before is destroyed at once
    FingerParam *record = controller.fingerParameters();
    QCOMPARE(published.first().data(), record);
    QCOMPARE(record->parent(), &controller);
    QCOMPARE(qvariant_cast<FingerParam *>(controller.property("fingerParameters")), record);
    QCOMPARE(record->finger(), FingerType::FINGER_2L);
    QCOMPARE(record->area(), controller.analysisRecord()->Area);
    QVERIFY(record->area() > 0);
    QCOMPARE(record->energyI(), controller.analysisRecord()->Energy);
    QCOMPARE(record->ellipse()->cx(), 60.0);
    QCOMPARE(record->ellipse()->axisA(), 25.0);
    QCOMPARE(record->picture().size(), QSize(120, 90));
    QCOMPARE(record->picture().pixelIndex(60, 20), controller.imageFiltered().pixelIndex(60, 20));
    QCOMPARE(record->sectors().size(), controller.analysisRecord()->sectors.size());
    QCOMPARE(controller.customEllipse(), own); // one object for the controller's life
    QCOMPARE(own->cx(), 60.0);
    QCOMPARE(own->cy(), 45.0);
    QCOMPARE(own->axisA(), 25.0);
    QCOMPARE(own->axisB(), 20.0);
    QCOMPARE(own->theta(), 1.25);
    QTRY_VERIFY(givenGuard.isNull()); // the caller handed the given ellipse over

    // Three images in one delivery: three records, the last one stays.
    controller.imageReceived({ glowingDisc(120, 90, 50, 40, 20), glowingDisc(120, 90, 60, 45, 30),
                               glowingDisc(120, 90, 70, 50, 25) },
                             QDateTime::currentDateTime(), false, nullptr);
    QCOMPARE(published.size(), 4);
    QCOMPARE(changed.count(), 4);
    QVERIFY(published.at(1).isNull());
    QVERIFY(published.at(2).isNull());
    QCOMPARE(published.at(3).data(), controller.fingerParameters());
    QCOMPARE(controller.fingerParameters()->area(), controller.analysisRecord()->Area);
    QCOMPARE(own->cx(), 60.0); // an image without its own ellipse leaves the copy as it was
}

void TestDeviceWorker::givenEllipseByNameAndTransportQueries()
{
    // The image slot and the worker's signal carry the ellipse type itself, so that a caller by
    // name (another thread, a script) hands over a finger ellipse and nothing else.
    const QByteArray slot
        = QMetaObject::normalizedSignature("imageReceived(QByteArrayList,QDateTime,bool,Ellipse*)");
    QVERIFY(DeviceController::staticMetaObject.indexOfSlot(slot.constData()) >= 0);
    QVERIFY(DeviceWorker::staticMetaObject.indexOfSignal(slot.constData()) >= 0);

    DeviceController controller([] { return QVector<VorxHardware *>(); });
    QSignalSpy ready(&controller, &DeviceController::imageReady);
    controller.setImageSize(QSize(120, 90));
    auto *given = new Ellipse;
    given->set(58, 44, 22, 18, 0.5);
    QPointer<Ellipse> givenGuard(given);
    QVERIFY(QMetaObject::invokeMethod(&controller, "imageReceived", Qt::QueuedConnection,
                                      Q_ARG(QByteArrayList, { glowingDisc(120, 90, 58, 44, 30) }),
                                      Q_ARG(QDateTime, QDateTime::currentDateTime()), Q_ARG(bool, true),
                                      Q_ARG(Ellipse *, given)));
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 30000);
    QVERIFY(controller.isCustomEllipse());
    QCOMPARE(controller.customEllipse()->cx(), 58.0);
    QCOMPARE(controller.customEllipse()->axisB(), 18.0);
    QCOMPARE(controller.fingerParameters()->ellipse()->axisA(), 22.0);
    QTRY_VERIFY(givenGuard.isNull());

    // What the transport holds, answered on the asking side: nothing without a device.
    QObject context;
    qint64 available = -1;
    controller.bytesAvailable(&context, [&available, &context](qint64 bytes) {
        QCOMPARE(QThread::currentThread(), context.thread());
        available = bytes;
    });
    QTRY_COMPARE_WITH_TIMEOUT(available, qint64(0), 30000);
}

void TestDeviceWorker::calibrationRecords()
{
    QCOMPARE(Calibrator::calibrationMultiplier(QStringLiteral("NEVER")), 1.0);
    Calibrator::setCalibrationDates(QStringLiteral("A1"), 0, 1700000000, 1.25);
    Calibrator::setCalibrationDates(QStringLiteral("B2"), 1700000001, 1700000001, 0.5);
    QCOMPARE(Calibrator::calibrationMultiplier(QStringLiteral("A1")), 1.25);
    QCOMPARE(Calibrator::calibrationDate(QStringLiteral("A1")), quint64(0));
    QCOMPARE(Calibrator::calibrationDateOffline(QStringLiteral("A1")), quint64(1700000000));
    QCOMPARE(Calibrator::calibrationMultiplier(QStringLiteral("B2")), 0.5);
}

void TestDeviceWorker::calibrationDataSets_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("delayTime");
    QTest::addColumn<int>("pulseK");
    QTest::addColumn<double>("contrastStep");
    QTest::newRow("first") << int(DeviceType::LUMETRA) << 5000 << 200 << 1.3;
    QTest::newRow("second") << int(DeviceType::LUMETRA2) << 1000 << 500 << 1.3;
    QTest::newRow("unknown") << int(DeviceType::UNKNOWN) << 1000 << 500 << 1.3;
    QTest::newRow("third") << int(DeviceType::LUMETRA3) << 1000 << 75 << 1.1;
    QTest::newRow("emulator") << int(DeviceType::EMULATOR) << 1000 << 75 << 1.1;
}

void TestDeviceWorker::calibrationDataSets()
{
    QFETCH(int, type);
    QFETCH(int, delayTime);
    QFETCH(int, pulseK);
    QFETCH(double, contrastStep);
    const QString chip = QStringLiteral("CAL%1").arg(type);
    {
        CalibrationData data;
        data.save(); // before setType: nothing
        data.setType(static_cast<DeviceType::Type>(type), chip, Calibrator::m_calibrationSection);
        QCOMPARE(data.iParam("delayTime"), delayTime);
        QCOMPARE(data.iParam("pulseK"), pulseK);
        QCOMPARE(data.dParam("contrastStep"), contrastStep);
        QCOMPARE(data.names().size(), 24);
        data.setParams({ { "pulseK", 77 }, { "serverExtra", 5 }, { "objectName", "x" }, { "bad/key", 1 } });
        QCOMPARE(data.iParam("serverExtra"), 5);
        QVERIFY(data.objectName().isEmpty());
        data.save();
    }
    CalibrationData again;
    again.setType(static_cast<DeviceType::Type>(type), chip + QStringLiteral("/.."),
                  Calibrator::m_calibrationSection);
    QCOMPARE(again.group(),
             QStringLiteral("calibration_%1_%2").arg(QString::fromLatin1(DeviceType::typeName(type)), chip));
    QCOMPARE(again.iParam("pulseK"), 77);
    QCOMPARE(again.iParam("delayTime"), delayTime);
}

// A connection lost at a whole second closes the device before that step is counted: after the
// reopening the loop takes the same step again, and with it the second's tick.
void TestDeviceWorker::failedConnectionCheckTakesItsStepAgain()
{
    std::atomic<FlakyEmulatorHardware *> hardware { nullptr };
    QAtomicInt tickers;
    QStringList events;
    {
        WorkerRun run([&hardware]() {
            hardware = new FlakyEmulatorHardware;
            return QVector<VorxHardware *> { hardware.load() };
        });
        QTRY_VERIFY_WITH_TIMEOUT(run.worker->connected(), 30000);
        QVERIFY(hardware.load());
        // Runs in the device thread between the tick and the connection check of the same step.
        connect(
            run.worker, &DeviceWorker::ticker, run.worker,
            [&hardware, &tickers](int counter) {
                hardware.load()->note(QStringLiteral("tick %1").arg(counter));
                if (tickers.fetchAndAddOrdered(1) == 1)
                    hardware.load()->failNext = true;
            },
            Qt::DirectConnection);
        QSignalSpy connection(run.worker, &DeviceWorker::connectionChanged);
        QTRY_VERIFY_WITH_TIMEOUT(tickers.loadAcquire() >= 4, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(connection.count(), 2, 30000); // closed and opened again
        QVERIFY(run.worker->connected());
        events = hardware.load()->noted();
    }
    const int failed = events.indexOf(QStringLiteral("failed check"));
    QVERIFY2(failed > 0, qPrintable(events.join(QLatin1Char(','))));
    const QString tick = events.at(failed - 1);
    QVERIFY2(tick.startsWith(QLatin1String("tick ")), qPrintable(tick));
    // The first step after the reopening is the uncounted one: it ticks the second again.
    const int counter = tick.mid(5).toInt();
    QCOMPARE(events.mid(failed + 1, 2),
             QStringList({ QStringLiteral("tick %1").arg(counter + 1), QStringLiteral("check") }));
}

// A series asked for at any moment of a loop turn waits its start delay before the first capture,
// also when the request arrives after the turn has begun.
void TestDeviceWorker::seriesStartDelayComesBeforeTheFirstCapture()
{
    std::atomic<FlakyEmulatorHardware *> hardware { nullptr };
    QStringList events;
    {
        WorkerRun run([&hardware]() {
            hardware = new FlakyEmulatorHardware;
            return QVector<VorxHardware *> { hardware.load() };
        });
        QTRY_VERIFY_WITH_TIMEOUT(run.worker->connected(), 30000);
        FlakyEmulatorHardware *hw = hardware.load();
        DeviceWorker *worker = run.worker;
        connect(
            worker, &DeviceWorker::ticker, worker, [hw](int) { hw->note(QStringLiteral("tick")); },
            Qt::DirectConnection);
        connect(
            worker, &DeviceWorker::serieCounterChanged, worker,
            [hw](int counter) {
                if (counter > 0)
                    hw->note(QStringLiteral("capture %1").arg(counter));
            },
            Qt::DirectConnection);
        QSignalSpy ended(worker, &DeviceWorker::endSerie);
        // What DeviceController::startSerie asks of the worker, in its order, from within the turn.
        // The sentinel job runs at the next turn, after this turn's work.
        hw->runAtNextCheck([hw, worker]() {
            worker->setSeriesDelayTime(5000);
            worker->setSeriesMaxCaptures(1);
            worker->setMaxBadImages(1);
            worker->setSeriesStartDelayTime(1500);
            worker->setWorkMode(DeviceWorker::Series);
            hw->note(QStringLiteral("series requested"));
            worker->post([hw](VorxDevice *, VorxHardware *) { hw->note(QStringLiteral("next turn")); });
        });
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 30000);
        events = hw->noted();
    }
    events.removeAll(QStringLiteral("check"));
    const QString all = events.join(QLatin1Char(','));
    const int requested = events.indexOf(QStringLiteral("series requested"));
    const int nextTurn = events.indexOf(QStringLiteral("next turn"));
    const int capture = events.indexOf(QStringLiteral("capture 1"));
    QVERIFY2(requested >= 0 && nextTurn > requested, qPrintable(all));
    QVERIFY2(capture > nextTurn, qPrintable(all));
    // The delay spans a whole second of loop time: it ticks before the capture.
    QVERIFY2(events.mid(nextTurn, capture - nextTurn).contains(QStringLiteral("tick")), qPrintable(all));
}

void TestDeviceWorker::seriesAskedForWhileAModeEndsIsKept_data()
{
    QTest::addColumn<int>("mode"); // what the loop is busy with when the series is asked for
    QTest::addColumn<int>("seriesEnds"); // endSerie signals once the series has run
    QTest::newRow("single capture") << int(DeviceWorker::SingleImage) << 1;
    QTest::newRow("end of a series") << int(DeviceWorker::EndSeries) << 2;
}

// A series asked for while the loop finishes a single capture or the end of a series is not
// undone by the loop's return to Idle: it runs.
void TestDeviceWorker::seriesAskedForWhileAModeEndsIsKept()
{
    QFETCH(int, mode);
    QFETCH(int, seriesEnds);
    std::atomic<int> modeAtNextTurn { -1 };
    std::atomic<bool> asked { false };
    WorkerRun run([]() { return QVector<VorxHardware *> { new FlakyEmulatorHardware }; });
    QTRY_VERIFY_WITH_TIMEOUT(run.worker->connected(), 30000);
    DeviceWorker *worker = run.worker;
    QSignalSpy images(worker, &DeviceWorker::imageReceived);
    QSignalSpy ended(worker, &DeviceWorker::endSerie);
    // Runs in the device thread while the loop is inside the mode's work, after its image or its
    // end of series went out and before the mode is left; the sentinel job runs at the next turn.
    const auto askForSeries = [worker, &asked, &modeAtNextTurn]() {
        if (asked.exchange(true))
            return;
        worker->setSeriesDelayTime(5000);
        worker->setSeriesMaxCaptures(1);
        worker->setWorkMode(DeviceWorker::Series);
        worker->post([worker, &modeAtNextTurn](VorxDevice *, VorxHardware *) {
            modeAtNextTurn = int(worker->workMode());
        });
    };
    if (mode == DeviceWorker::SingleImage)
        connect(worker, &DeviceWorker::imageReceived, worker, askForSeries, Qt::DirectConnection);
    else
        connect(worker, &DeviceWorker::endSerie, worker, askForSeries, Qt::DirectConnection);
    worker->setWorkMode(DeviceWorker::WorkMode(mode));
    QTRY_VERIFY_WITH_TIMEOUT(modeAtNextTurn.load() >= 0, 30000);
    QCOMPARE(DeviceWorker::WorkMode(modeAtNextTurn.load()), DeviceWorker::Series);
    // The series takes its one image and ends.
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), seriesEnds, 30000);
    QCOMPARE(images.count(), mode == DeviceWorker::SingleImage ? 2 : 1);
    QTRY_COMPARE_WITH_TIMEOUT(worker->workMode(), DeviceWorker::Idle, 30000);
}

void TestDeviceWorker::stopReportsEachSeriesEndOnce_data()
{
    QTest::addColumn<int>("maxCaptures"); // of the series running when stopped; -1: none runs
    // When the stop comes: as the series reaches its count ("at count"), as its end is reported
    // ("at end"), or from the device thread between two turns of the loop ("between turns").
    QTest::addColumn<QString>("when");
    // What is asked for right after the stop, before the loop's next turn.
    QTest::addColumn<QString>("then");
    QTest::addColumn<int>("ends"); // endSerie signals in all
    QTest::addColumn<int>("images"); // images after the stop
    QTest::newRow("stop as the series reaches its count") << 2 << "at count" << "" << 1 << 0;
    QTest::newRow("stop as the series' end is reported") << 2 << "at end" << "" << 1 << 0;
    QTest::newRow("stop") << 0 << "between turns" << "" << 1 << 0;
    QTest::newRow("stop twice") << 0 << "between turns" << "stop" << 1 << 0;
    QTest::newRow("stop, then a single capture") << 0 << "between turns" << "capture" << 1 << 1;
    QTest::newRow("stop, then another series") << 0 << "between turns" << "series" << 2 << 1;
    QTest::newRow("stop without a series") << -1 << "between turns" << "" << 0 << 0;
}

// Whoever waits for a series to end hears of it once: a stop that meets the series ending by
// itself does not end it a second time, and a request made right after the stop does not take
// the place of the series' end.
void TestDeviceWorker::stopReportsEachSeriesEndOnce()
{
    QFETCH(int, maxCaptures);
    QFETCH(QString, when);
    QFETCH(QString, then);
    QFETCH(int, ends);
    QFETCH(int, images);
    WorkerRun run([]() { return QVector<VorxHardware *> { new FlakyEmulatorHardware }; });
    DeviceWorker *worker = run.worker;
    QTRY_VERIFY_WITH_TIMEOUT(worker->connected(), 30000);

    // Every report in the order the loop makes them, noted in the device thread.
    QMutex mutex;
    QStringList reports;
    const auto note = [&mutex, &reports](const QString &what) {
        QMutexLocker lock(&mutex);
        reports << what;
    };
    const auto noted = [&mutex, &reports]() {
        QMutexLocker lock(&mutex);
        return reports;
    };
    connect(
        worker, &DeviceWorker::imageReceived, worker, [note]() { note(QStringLiteral("image")); },
        Qt::DirectConnection);
    connect(
        worker, &DeviceWorker::endSerie, worker, [note]() { note(QStringLiteral("end")); },
        Qt::DirectConnection);
    std::atomic_bool stopped { false };
    const auto stopAndThen = [worker, then, note, &stopped]() {
        if (stopped.exchange(true))
            return;
        note(QStringLiteral("stop"));
        worker->stopSeries();
        if (then == QLatin1String("stop")) {
            worker->stopSeries();
        } else if (then == QLatin1String("capture")) {
            worker->setWorkMode(DeviceWorker::SingleImage);
        } else if (then == QLatin1String("series")) {
            worker->setSeriesDelayTime(50);
            worker->setSeriesMaxCaptures(1);
            worker->setWorkMode(DeviceWorker::Series);
        }
    };
    if (when == QLatin1String("at count")) {
        connect(
            worker, &DeviceWorker::workModeChanged, worker,
            [worker, stopAndThen]() {
                if (QThread::currentThread() == worker->thread()
                    && worker->workMode() == DeviceWorker::EndSeries)
                    stopAndThen();
            },
            Qt::DirectConnection);
    } else if (when == QLatin1String("at end")) {
        connect(worker, &DeviceWorker::endSerie, worker, stopAndThen, Qt::DirectConnection);
    }
    if (maxCaptures >= 0) {
        worker->setSeriesDelayTime(50);
        worker->setSeriesMaxCaptures(maxCaptures);
        worker->setWorkMode(DeviceWorker::Series);
    }
    if (when == QLatin1String("between turns")) {
        if (maxCaptures >= 0)
            QTRY_VERIFY_WITH_TIMEOUT(noted().contains(QStringLiteral("image")), 30000);
        worker->post([stopAndThen](VorxDevice *, VorxHardware *) { stopAndThen(); });
    }
    QTRY_VERIFY_WITH_TIMEOUT(stopped.load(), 30000);
    const auto imagesAfterStop = [&noted]() {
        const QStringList all = noted();
        return all.mid(all.indexOf(QStringLiteral("stop"))).count(QStringLiteral("image"));
    };
    QTRY_COMPARE_WITH_TIMEOUT(imagesAfterStop(), images, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(worker->workMode(), DeviceWorker::Idle, 30000);
    // Two whole turns more: nothing is left to report.
    std::atomic_bool settled { false };
    worker->post([worker, &settled](VorxDevice *, VorxHardware *) {
        worker->post([&settled](VorxDevice *, VorxHardware *) { settled = true; });
    });
    QTRY_VERIFY_WITH_TIMEOUT(settled.load(), 30000);
    const QStringList all = noted();
    QCOMPARE(all.count(QStringLiteral("end")), ends);
    QCOMPARE(worker->workMode(), DeviceWorker::Idle);
    QCOMPARE(worker->serieCounter(), 0);
    // The stopped series is over before anything asked for after the stop is reported.
    const int stop = all.indexOf(QStringLiteral("stop"));
    if (images > 0)
        QVERIFY2(all.indexOf(QStringLiteral("end"), stop) < all.indexOf(QStringLiteral("image"), stop),
                 qPrintable(all.join(QLatin1Char(','))));
}

void TestDeviceWorker::parameterWritesReportOnlyWrittenValues_data()
{
    QTest::addColumn<bool>("atReport"); // the second write answers the first one's report
    QTest::newRow("as the mode is left") << false;
    QTest::newRow("in answer to the report") << true;
}

// A write asked for just as the loop leaves the previous write, or as soon as that one is
// reported, is written: not wiped with the previous write's values and then reported as sent,
// nor refused as coming while a write is under way. A write of nothing is reported as any other:
// its caller waits for the report.
void TestDeviceWorker::parameterWritesReportOnlyWrittenValues()
{
    QFETCH(bool, atReport);
    auto api = std::make_shared<FakeFtdiApi>();
    auto sim = std::make_shared<DeviceSimulator>(Gen::Gen3);
    api->addChip("SIM0001", sim);
    WorkerRun run([api]() { return QVector<VorxHardware *> { new VorxHardwareFTDI(api) }; });
    DeviceWorker *worker = run.worker;
    QSignalSpy received(worker, &DeviceWorker::paramsReceived);
    QSignalSpy sent(worker, &DeviceWorker::paramsSent);
    QTRY_VERIFY_WITH_TIMEOUT(worker->connected(), 30000);
    worker->readParams();
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(worker->workMode(), DeviceWorker::Idle, 30000);

    // Runs in the device thread as the loop leaves the first write for Idle, or reports it: the
    // second write lands there, as one from the GUI thread may.
    std::atomic<bool> asked { false };
    const auto askAgain = [worker, &asked]() {
        if (QThread::currentThread() == worker->thread() && !asked.exchange(true))
            worker->writeParams({ { QStringLiteral("gain"), 23 } });
    };
    if (atReport) {
        connect(worker, &DeviceWorker::paramsSent, worker, askAgain, Qt::DirectConnection);
    } else {
        connect(
            worker, &DeviceWorker::workModeChanged, worker,
            [worker, askAgain]() {
                if (worker->workMode() == DeviceWorker::Idle)
                    askAgain();
            },
            Qt::DirectConnection);
    }
    worker->writeParams({ { QStringLiteral("hi_volt"), 17 } });
    QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 2, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(worker->workMode(), DeviceWorker::Idle, 30000);
    QVERIFY(asked.load());
    QCOMPARE(sim->paramValue(QStringLiteral("hi_volt")).toInt(), 17);
    QCOMPARE(sim->paramValue(QStringLiteral("gain")).toInt(), 23);

    QVERIFY(worker->writeParams({}));
    QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 3, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(worker->workMode(), DeviceWorker::Idle, 30000);
    QCOMPARE(sim->paramValue(QStringLiteral("gain")).toInt(), 23);
}

void TestDeviceWorker::writeInAnswerToAReport_data()
{
    QTest::addColumn<QString>("report");
    QTest::newRow("end of a series") << "endSerie";
    QTest::newRow("single image") << "imageReceived";
    QTest::newRow("parameters read") << "paramsReceived";
}

// The end of a series, a single image and a read of the parameters are answered with a parameter
// write (the calibration, the check page): the loop has left the mode when it reports, so the
// write is taken and not silently refused. The loop is still heard going idle after the report.
void TestDeviceWorker::writeInAnswerToAReport()
{
    QFETCH(QString, report);
    auto api = std::make_shared<FakeFtdiApi>();
    auto sim = std::make_shared<DeviceSimulator>(Gen::Gen3);
    api->addChip("SIM0001", sim);
    WorkerRun run([api]() { return QVector<VorxHardware *> { new VorxHardwareFTDI(api) }; });
    DeviceWorker *worker = run.worker;
    QSignalSpy received(worker, &DeviceWorker::paramsReceived);
    QSignalSpy sent(worker, &DeviceWorker::paramsSent);
    QTRY_VERIFY_WITH_TIMEOUT(worker->connected(), 30000);
    worker->readParams();
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(worker->workMode(), DeviceWorker::Idle, 30000);
    QVERIFY(sim->paramValue(QStringLiteral("gain")).toInt() != 23);

    // In the device thread, as the report goes out; "idle" is heard only after it.
    std::atomic<int> answers { 0 };
    std::atomic<bool> accepted { false };
    std::atomic<bool> idleHeardFirst { false };
    std::atomic<bool> reported { false };
    const auto answer = [worker, &answers, &accepted, &reported]() {
        reported = true;
        if (answers++ == 0)
            accepted = worker->writeParams({ { QStringLiteral("gain"), 23 } });
    };
    connect(
        worker, &DeviceWorker::workModeChanged, worker,
        [worker, &reported, &idleHeardFirst]() {
            if (QThread::currentThread() == worker->thread() && !reported
                && worker->workMode() == DeviceWorker::Idle)
                idleHeardFirst = true;
        },
        Qt::DirectConnection);
    if (report == QLatin1String("endSerie")) {
        connect(worker, &DeviceWorker::endSerie, worker, answer, Qt::DirectConnection);
        worker->setWorkMode(DeviceWorker::EndSeries);
    } else if (report == QLatin1String("imageReceived")) {
        connect(worker, &DeviceWorker::imageReceived, worker, answer, Qt::DirectConnection);
        worker->setWorkMode(DeviceWorker::SingleImage);
    } else {
        connect(worker, &DeviceWorker::paramsReceived, worker, answer, Qt::DirectConnection);
        worker->readParams();
    }
    QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 1, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(worker->workMode(), DeviceWorker::Idle, 30000);
    QCOMPARE(answers.load(), 1);
    QVERIFY(accepted.load());
    QVERIFY(!idleHeardFirst.load());
    QCOMPARE(sim->paramValue(QStringLiteral("gain")).toInt(), 23);
}

// The raw transport access of the relay's device side: every write and read is one log line with
// the bytes in their debug notation, as the probe's reply is; asking what the transport holds logs
// nothing.
void TestDeviceWorker::directTransportAccessIsLogged()
{
    LogCapture log;
    WorkerRun run([]() { return QVector<VorxHardware *> { new FlakyEmulatorHardware }; });
    QTRY_VERIFY_WITH_TIMEOUT(run.worker->connected(), 30000);
    // 0x45 0x00 0x45 "emulator" 0x19; an escape followed by a hex digit closes the quotes.
    const QString reply = QStringLiteral("\"E\\x00\"\"Eemulator\\x19\"");
    // The search is one log entry, written once the device is open.
    const auto search = [&log]() {
        for (const QString &entry : log.lines())
            if (entry.contains(QLatin1String("Check serial number...")))
                return entry.split(QLatin1Char('\n'));
        return QStringList();
    };
    QTRY_VERIFY_WITH_TIMEOUT(!search().isEmpty(), 30000);
    const QStringList lines = search();
    const int check = lines.indexOf(QStringLiteral("Check serial number..."));
    QVERIFY(check >= 0);
    QCOMPARE(lines.value(check + 1), reply);
    log.clear();
    QObject context;
    auto direct = [&log]() { return log.lines().filter(QStringLiteral("bytes directly")); };

    qint64 available = -1;
    run.worker->bytesAvailable(&context, [&available](qint64 bytes) { available = bytes; });
    QTRY_COMPARE_WITH_TIMEOUT(available, qint64(0), 30000);
    QCOMPARE(direct(), QStringList());

    // The probe frame; the emulator answers a 12-byte read with its notice and serial kind.
    DeviceWorker::DirectResult wrote;
    wrote.written = -1;
    run.worker->writeDirect(QByteArray::fromHex("C00000C0"), &context,
                            [&wrote](const DeviceWorker::DirectResult &r) { wrote = r; });
    QTRY_COMPARE_WITH_TIMEOUT(wrote.written, qint64(4), 30000);
    const QString writeLine = QStringLiteral("Write bytes directly \"\\xC0\\x00\\x00\\xC0\"");
    QCOMPARE(direct(), QStringList({ writeLine }));

    DeviceWorker::DirectResult read;
    run.worker->readDirect(12, &context, [&read](const DeviceWorker::DirectResult &r) { read = r; });
    QTRY_COMPARE_WITH_TIMEOUT(read.bytes.size(), 12, 30000);
    QCOMPARE(direct(), QStringList({ writeLine, QStringLiteral("Read bytes directly %1").arg(reply) }));
}

// A device thread that does not stop in time neither aborts the program (a QThread destroyed
// while it runs does) nor costs the settings: they are on disk before the wait. The thread is left
// to run and goes by itself once the hanging call returns.
void TestDeviceWorker::hangingDeviceThreadIsLeftRunning()
{
    LogCapture log;
    // Other values on disk to begin with, so that only the controller's writing can bring these.
    DeviceServices::setValue(QStringLiteral("device/autoClean"), true);
    DeviceServices::setValue(QStringLiteral("device/fixedNoiseLevel"), false);
    DeviceServices::setValue(QStringLiteral("device/noiseLevel"), 0);
    DeviceServices::withSettings([](QSettings &settings) { settings.sync(); });
    auto hang = std::make_shared<Hang>();
    // Whatever happens below, the hanging call returns before the test ends.
    const auto letGo = qScopeGuard([hang] { hang->letGo.release(); });
    DeviceController::setThreadStopWait(300);
    const auto restoreWait = qScopeGuard([] { DeviceController::setThreadStopWait(30000); });
    QPointer<QThread> thread;
    {
        DeviceController controller([hang] { return QVector<VorxHardware *> { new HangingHardware(hang) }; });
        QVERIFY(hang->entered.tryAcquire(1, 30000));
        controller.setAutoClean(false);
        controller.setFixedNoiseLevel(true);
        controller.setNoiseLevel(77);
        thread = controller.worker()->thread();
        QVERIFY(thread);
    }
    QVERIFY(thread);
    QVERIFY(thread->isRunning());
    QVERIFY(log.contains(QStringLiteral("Device thread did not stop")));
    // On disk, not only in the process's settings cache, and already when the controller began to
    // wait: the file as the transport read it when asked to stop. Written after the wait they
    // would be lost with a thread that never ends.
    QCOMPARE(hang->stops.load(), 1);
    const QString atStop = QString::fromUtf8(hang->settingsAtStop);
    QFile file(DeviceServices::settingsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString stored = QString::fromUtf8(file.readAll());
    for (const char *line : { "autoClean=false", "fixedNoiseLevel=true", "noiseLevel=77" }) {
        QVERIFY2(atStop.contains(QLatin1String(line)), line);
        QVERIFY2(stored.contains(QLatin1String(line)), line);
    }

    // Let go, the thread ends, with its worker and transport.
    hang->letGo.release();
    QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), 30000);
    QVERIFY(hang->transportGone);
    DeviceServices::setValue(QStringLiteral("device/autoClean"), true);
    DeviceServices::setValue(QStringLiteral("device/fixedNoiseLevel"), false);
    DeviceServices::setValue(QStringLiteral("device/noiseLevel"), 0);
}

void TestDeviceWorker::diagnosticPicturesOfASeries_data()
{
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("pictures");
    // The raw and the processed picture of every capture.
    QTest::newRow("one capture a second") << 1000 << 4;
    // A fast series writes none, so that the pictures do not slow it down.
    QTest::newRow("faster") << 300 << 0;
}

void TestDeviceWorker::diagnosticPicturesOfASeries()
{
    QFETCH(int, delay);
    QFETCH(int, pictures);
    DeviceServices::setValue(QStringLiteral("device/hardware"), QStringLiteral("Emulator"));
    DeviceServices::setValue(QStringLiteral("device/hardwarename"), QString());
    QAtomicInt written;
    DeviceServices::setImageSink([&written](const QImage &, const QString &) { written.ref(); });
    const auto dropSink = qScopeGuard([] { DeviceServices::setImageSink(nullptr); });
    DeviceController controller;
    QTRY_VERIFY_WITH_TIMEOUT(controller.connected(), 30000);
    QSignalSpy ready(&controller, &DeviceController::imageReady);
    QSignalSpy ended(&controller, &DeviceController::endSerie);
    controller.startSerie(delay, 2, 5);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 2, 30000);
    QCOMPARE(written.loadAcquire(), pictures);
}

QTEST_MAIN(TestDeviceWorker)
#include "tst_deviceworker.moc"
