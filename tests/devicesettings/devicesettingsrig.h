#pragma once

// Shared pieces of the device settings tests: a controller on a simulated third-generation device
// behind the fake USB chip, a controller without any device, and a picture of a widget.

#include "calibrationrig.h"
#include "devicecontroller.h"
#include "deviceservices.h"
#include "devicesimulator.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <QtTest>

namespace DeviceSettingsRig {

// The program's device controller (see CalibrationRig).
using CalibrationRig::ProgramController;
using CalibrationRig::programController;

struct SimulatedDevice
{
    std::shared_ptr<DeviceSimulator> sim;
    ProgramController controller;
};

// The program's controller, connected to a simulated device behind the fake USB chip; its model
// holds the simulated device's parameters once ready.
inline SimulatedDevice connectedDevice(std::shared_ptr<DeviceSimulator> sim
                                       = CalibrationRig::makeCylinderDevice(300, 12))
{
    SimulatedDevice d;
    d.sim = std::move(sim);
    auto api = std::make_shared<FakeFtdiApi>();
    api->addChip("SIM0001", d.sim);
    d.controller
        = programController([api]() { return QVector<VorxHardware *> { new VorxHardwareFTDI(api) }; });
    return d;
}

// The program's controller without any transport.
inline ProgramController controllerWithoutDevice()
{
    return programController([] { return QVector<VorxHardware *>(); });
}

// The widget drawn into a picture of its own size with the DejaVu font, written to the test's
// build folder for a look.
inline QImage grab(QWidget *widget, const QString &name)
{
    QFont font(QStringLiteral("DejaVu Sans"), 9);
    widget->setFont(font);
    widget->adjustSize();
    // Shown, so that every page has had its layout and resize events.
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget))
        qWarning("%s was not exposed", qPrintable(name));
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget->render(&image);
    const QString dir
        = qEnvironmentVariable("LUMETRA_BINARY_DIR", QDir::tempPath()) + QStringLiteral("/pictures");
    QDir().mkpath(dir);
    image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    return image;
}

} // namespace DeviceSettingsRig

namespace DeviceSettingsRig {

// One object of a generated form: its object name, its class, and the value of one property
// (its text, title, tool tip, range ...), or no property at all.
struct FormObject
{
    const char *name;
    const char *className;
    const char *property;
    QVariant value;
};

// What differs between `form` and the object `expected`, or an empty text.
inline QString formObjectFault(const QObject *form, const FormObject &expected)
{
    const QObject *object = form->findChild<QObject *>(QLatin1String(expected.name));
    if (!object)
        return QStringLiteral("no %1").arg(QLatin1String(expected.name));
    if (!object->inherits(expected.className))
        return QStringLiteral("%1 is a %2, not a %3")
            .arg(QLatin1String(expected.name), QLatin1String(object->metaObject()->className()),
                 QLatin1String(expected.className));
    if (!expected.property)
        return QString();
    const QVariant actual = object->property(expected.property);
    if (actual != expected.value)
        return QStringLiteral("%1.%2 is %3, not %4")
            .arg(QLatin1String(expected.name), QLatin1String(expected.property), actual.toString(),
                 expected.value.toString());
    return QString();
}

} // namespace DeviceSettingsRig
