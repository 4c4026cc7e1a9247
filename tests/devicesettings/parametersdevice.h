#pragma once

// The device behind the parameters editor in the tests of the dialogs that hold it (the device
// configuration form and the capture settings), and what the user does with the editor's fields:
// the mouse wheel turned over one as the window system turns it, and the close button of the window
// around it.

#include "devicecontroller.h"
#include "deviceparametersmodel.h"
#include "devicesettingsrig.h"
#include "deviceworker.h"
#include "vorxhardwareemulator.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

namespace DeviceSettingsRig {

// The device whose parameters the parameters editor lists, behind the program's device controller:
// the emulator (its battery and fan, 3 rows), chosen now or later, or a simulated third-generation
// device reading back the 15 parameters such a device lists.
struct ParametersDevice
{
    std::shared_ptr<DeviceSimulator> sim;
    ProgramController controller;

    explicit ParametersDevice(int rows, bool chooseNow = true)
    {
        if (rows == 3) {
            controller
                = programController([] { return QVector<VorxHardware *> { new VorxHardwareEmulator }; });
            if (chooseNow)
                chooseEmulator();
        } else {
            sim = std::make_shared<DeviceSimulator>(DeviceSimulator::Gen3);
            sim->params = { { QStringLiteral("chip_id"), 0, QStringLiteral("3C0031000D51333338363233") },
                            { QStringLiteral("width"), 1, 20 },
                            { QStringLiteral("height"), 1, 10 },
                            { QStringLiteral("device_type"), 0, QStringLiteral("Lumetra Tobbin") },
                            { QStringLiteral("hi_volt"), 1, 300 },
                            { QStringLiteral("advance"), 2, 100.5 },
                            { QStringLiteral("gain"), 1, 12 },
                            { QStringLiteral("sync"), 1, 3 },
                            { QStringLiteral("freq"), 1, 10 },
                            { QStringLiteral("battery"), 1, 80 },
                            { QStringLiteral("cable"), 1, 1 },
                            { QStringLiteral("version"), 1, 2 },
                            { QStringLiteral("fan_on"), 1, 0 },
                            { QStringLiteral("fan_timeout"), 1, 30 },
                            { QStringLiteral("left_cut"), 1, 0 } };
            controller = connectedDevice(sim).controller;
        }
    }
    ~ParametersDevice()
    {
        // The next tests find no stored choice of the emulator.
        if (controller)
            controller->setPrefferedHardwareAndName(QString(), QString());
    }
    void chooseEmulator()
    {
        controller->setPrefferedHardwareAndName(QStringLiteral("Emulator"), QStringLiteral("Emulator"));
    }
    bool ready(int rows) const
    {
        return QTest::qWaitFor(
            [this, rows] {
                return controller->connected() && !controller->busy()
                    && controller->parameters()->count() == rows;
            },
            30000);
    }
    // The value the device holds, as its driver last reported it.
    QVariant held(const QString &name) const
    {
        for (const DeviceSnapshot::Parameter &p : controller->worker()->snapshot().parameters)
            if (p.name == name)
                return p.value;
        return QVariant();
    }
};

// Turns the mouse wheel over the middle of `target` as the window system does: Qt gives it to the
// widget under the pointer and on to its parents while none takes it. Up for positive notches.
inline void turnWheel(QWidget *target, int notches)
{
    QWidget *window = target->window();
    const QPoint local = target->mapTo(window, target->rect().center());
    QWindowSystemInterface::handleWheelEvent(window->windowHandle(), local, window->mapToGlobal(local),
                                             QPoint(), QPoint(0, 120 * notches));
    QCoreApplication::processEvents();
}

// What a parameter's field shows.
inline QVariant shownValue(const QWidget *field)
{
    if (auto *spin = qobject_cast<const QSpinBox *>(field))
        return spin->value();
    if (auto *spin = qobject_cast<const QDoubleSpinBox *>(field))
        return spin->value();
    if (auto *edit = qobject_cast<const QLineEdit *>(field))
        return edit->text();
    return QVariant();
}

// Clicks into a parameter's spin box, brought into view in every list around it, in its window made
// active as the window system makes a clicked window, and steps its value once with the keyboard:
// up, or down where it is at its top. False when it took no focus.
inline bool stepOnce(QWidget *field)
{
    auto *spin = qobject_cast<QSpinBox *>(field);
    if (!spin)
        return false;
    for (QWidget *around = field->parentWidget(); around; around = around->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(around))
            area->ensureWidgetVisible(field);
    QWidget *window = field->window();
    if (!window->isActiveWindow()) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            return false;
    }
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      field->mapTo(window, field->rect().center()));
    if (!QTest::qWaitFor([field] { return field->hasFocus(); }, 30000))
        return false;
    QTest::keyClick(spin, spin->value() < spin->maximum() ? Qt::Key_Up : Qt::Key_Down);
    return true;
}

// The close button of the window around `widget`, as the window system reports it.
inline void pressCloseButton(QWidget *widget)
{
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
        widget->window()->windowHandle());
}

} // namespace DeviceSettingsRig
