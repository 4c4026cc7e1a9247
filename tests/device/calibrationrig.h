#pragma once

// Shared pieces of the calibration tests: a simulated third-generation device showing the test
// cylinder behind the fake USB layer, made the program's device controller (the one a calibrator
// works), and what a calibrator reports.

#include "calibrationdata.h"
#include "calibrator.h"
#include "cylindermodel.h"
#include "devicecontroller.h"
#include "devicesimulator.h"
#include "fakeftdiapi.h"
#include "vorxhardwareftdi.h"

#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace CalibrationRig {

// The device starts at the given power ("hi_volt") and black level ("gain").
inline std::shared_ptr<DeviceSimulator> makeCylinderDevice(int power, int gain)
{
    auto sim = std::make_shared<DeviceSimulator>(DeviceSimulator::Gen3);
    for (DeviceSimulator::Param &p : sim->params) {
        if (p.name == QLatin1String("width"))
            p.value = CylinderModel::width;
        else if (p.name == QLatin1String("height"))
            p.value = CylinderModel::height;
        else if (p.name == QLatin1String("hi_volt"))
            p.value = power;
        else if (p.name == QLatin1String("gain"))
            p.value = gain;
    }
    sim->imageSize = QSize(CylinderModel::width, CylinderModel::height);
    sim->imageModel = CylinderModel();
    return sim;
}

// The program's device controller, the one every calibrator and the device windows reach through
// DeviceController::instance(), made afresh on the given transports by programController(). It
// goes with the pointer (what works it must go first), and a later reach finds no transport.
struct ReleaseProgramController
{
    void operator()(DeviceController *controller) const
    {
        // One made since, in its place, stays.
        if (DeviceController::exists() && DeviceController::instance() == controller)
            DeviceController::free();
        DeviceController::setTransportFactory([] { return QVector<VorxHardware *>(); });
    }
};
using ProgramController = std::unique_ptr<DeviceController, ReleaseProgramController>;

inline ProgramController programController(DeviceWorker::TransportFactory transports)
{
    DeviceController::free();
    DeviceController::setTransportFactory(std::move(transports));
    return ProgramController(DeviceController::instance());
}

// The program's controller on the simulated device behind the fake USB chip.
inline ProgramController makeController(const std::shared_ptr<DeviceSimulator> &sim)
{
    auto api = std::make_shared<FakeFtdiApi>();
    api->addChip("SIM0001", sim);
    return programController([api]() { return QVector<VorxHardware *> { new VorxHardwareFTDI(api) }; });
}

// Waits until the controller has found the simulated device and read its parameters; false when
// it never does.
inline bool waitUntilReady(const DeviceController &controller)
{
    return QTest::qWaitFor([&controller]() { return controller.connected(); }, 30000)
        && QTest::qWaitFor([&controller]() { return controller.parameterExists(QStringLiteral("hi_volt")); },
                           30000);
}

// Makes the cylinder device and the program's controller on it (the one held before goes first) and
// waits until the device is ready; fails the calling test function when it never is or reports
// another chip than `chip`.
inline void startCylinderDevice(std::shared_ptr<DeviceSimulator> &sim, ProgramController &controller,
                                int power, int gain, const QString &chip)
{
    sim = makeCylinderDevice(power, gain);
    controller.reset();
    controller = makeController(sim);
    QVERIFY(waitUntilReady(*controller));
    QCOMPARE(controller->chipId(), chip);
}

// Stores the chip's calibration parameter set on this computer, the one an offline run follows
// (by default short delays and series).
inline void storeOfflineParams(const DeviceController &controller, const QString &chip,
                               const QVariantMap &params
                               = { { "delayTime", 20 }, { "numImages", 2 }, { "numImagesFirstCheck", 1 } })
{
    CalibrationData stored;
    stored.setType(static_cast<DeviceType::Type>(controller.deviceType()), chip,
                   Calibrator::m_calibrationSection);
    stored.setParams(params);
    stored.save();
}

// Collects what a calibrator reports.
struct Outcome
{
    explicit Outcome(Calibrator &c)
        : complete(&c, &Calibrator::complete)
        , error(&c, &Calibrator::error)
        , endReset(&c, &Calibrator::endReset)
    {
    }
    QSignalSpy complete;
    QSignalSpy error;
    QSignalSpy endReset;
    QString errorText() const { return error.isEmpty() ? QString() : error.last().first().toString(); }
};

// A timer of the GUI thread that counts its ticks by the phase the calibration is in (waiting
// for the server's parameters, measuring, waiting for the upload's answer) and notes the deepest
// event loop a tick came from: 0 while every wait is the top-level loop.
struct PhaseTicker
{
    PhaseTicker(Calibrator &c, int intervalMs)
        : downloaded(&c, &Calibrator::endDownloadParams)
        , uploading(&c, &Calibrator::uploadCalibration)
        , uploaded(&c, &Calibrator::endUploadCalibration)
    {
        timer.setInterval(intervalMs);
        QObject::connect(&timer, &QTimer::timeout, [this]() {
            deepestLoop = qMax(deepestLoop, QThread::currentThread()->loopLevel());
            if (downloaded.isEmpty())
                ++awaitingParams;
            else if (uploading.isEmpty())
                ++measuring;
            else if (uploaded.isEmpty())
                ++awaitingUpload;
        });
        timer.start();
    }
    QSignalSpy downloaded;
    QSignalSpy uploading;
    QSignalSpy uploaded;
    int awaitingParams = 0;
    int measuring = 0;
    int awaitingUpload = 0;
    int deepestLoop = 0;
    QTimer timer;
};

// Starts the calibration and waits for its end; false when it never ends.
inline bool runToEnd(Calibrator &calibrator, Outcome &outcome)
{
    calibrator.start();
    if (!QTest::qWaitFor([&outcome]() { return !outcome.complete.isEmpty(); }, 60000))
        return false;
    return !calibrator.working();
}

// Checks that a calibration which has ended reports nothing more while the device goes on
// taking pictures. Sentinel: anything the first picture set off is delivered before the second
// picture arrives.
inline void checkSilentAfterEnd(DeviceController &controller, const Outcome &outcome)
{
    QSignalSpy pictures(&controller, &DeviceController::imageReady);
    controller.getImage(0, -1);
    QTRY_VERIFY_WITH_TIMEOUT(pictures.count() >= 1, 30000);
    const int seen = pictures.count();
    controller.getImage(0, -1);
    QTRY_VERIFY_WITH_TIMEOUT(pictures.count() > seen, 30000);
    QCOMPARE(outcome.complete.count(), 1);
}

// Runs the calibration offline to its end and checks that it reported no error, never asked for
// the server's parameters and ended with `ok`. Fails the calling test function through QVERIFY.
inline void runOfflineToEnd(Calibrator &calibrator, Outcome &outcome, bool ok)
{
    calibrator.setOffline(true);
    QSignalSpy download(&calibrator, &Calibrator::downloadParams);
    QVERIFY(runToEnd(calibrator, outcome));
    QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.errorText()));
    QCOMPARE(outcome.complete.first().first().toBool(), ok);
    QCOMPARE(download.count(), 0);
}

} // namespace CalibrationRig
