#pragma once

// Shared pieces of the calibration tests: a simulated third-generation device showing the test
// cylinder behind the fake USB layer, and what a calibrator reports.

#include "calibrator.h"
#include "cylindermodel.h"
#include "devicecontroller.h"
#include "devicesimulator.h"
#include "fakeftdiapi.h"
#include "vorxhardwareftdi.h"

#include <QSignalSpy>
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

inline std::unique_ptr<DeviceController> makeController(const std::shared_ptr<DeviceSimulator> &sim)
{
    auto api = std::make_shared<FakeFtdiApi>();
    api->addChip("SIM0001", sim);
    return std::make_unique<DeviceController>(
        [api]() { return QVector<VorxHardware *> { new VorxHardwareFTDI(api) }; });
}

// Waits until the controller has found the simulated device and read its parameters; false when
// it never does.
inline bool waitUntilReady(const DeviceController &controller)
{
    return QTest::qWaitFor([&controller]() { return controller.connected(); }, 30000)
        && QTest::qWaitFor([&controller]() { return controller.parameterExists(QStringLiteral("hi_volt")); },
                           30000);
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

// Starts the calibration and waits for its end; false when it never ends.
inline bool runToEnd(Calibrator &calibrator, Outcome &outcome)
{
    calibrator.start();
    if (!QTest::qWaitFor([&outcome]() { return !outcome.complete.isEmpty(); }, 60000))
        return false;
    return !calibrator.working();
}

} // namespace CalibrationRig
