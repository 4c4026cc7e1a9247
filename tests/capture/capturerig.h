#pragma once

// The real stack under the scan controller for the capture tests: the stand-in account server on
// free loopback ports with "alice" signed in, and the device controller on the emulated device.

#include "contentsourcemanager.h"
#include "devicecontroller.h"
#include "faultinjector.h"
#include "loginmanager.h"
#include "scanner.h"
#include "servercore.h"
#include "serverfixture.h"
#include "testhttpserver.h"
#include "vorxhardwareemulator.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class CaptureRig
{
public:
    // Starts the server, signs in and connects the emulator; false when any step fails.
    bool start(const QString &folder)
    {
        if (!m_server.start())
            return false;
        initServerTestEnvironment(folder, m_server.base());
        ContentSourceManager::init();
        LoginManager manager;
        QSignalSpy ended(&manager, &LoginManager::endlogin);
        manager.doLogin(QStringLiteral("alice"), QStringLiteral("alice-pass"), false);
        if (!ended.wait(30000) || !ended.first().first().toString().isEmpty())
            return false;
        // The device windows the scans open (capture settings, device choice) reach the program's
        // controller, which finds no device here.
        DeviceController::setTransportFactory([]() { return QVector<VorxHardware *>(); });
        device = std::make_unique<DeviceController>(
            []() { return QVector<VorxHardware *> { new VorxHardwareEmulator }; });
        device->setPrefferedHardwareAndName(QStringLiteral("Emulator"), QStringLiteral("Emulator"));
        return QTest::qWaitFor([this]() { return device->connected() && !device->busy(); }, 30000)
            && QTest::qWaitFor([this]() { return device->parameterExists(QStringLiteral("battery")); },
                               30000);
    }

    ServerFixture &server() { return m_server; }
    void setFault(const QString &method, const Fault &fault)
    {
        m_server.server().core().faults().setFault(method, fault);
    }
    void clearFaults() { m_server.server().core().faults().clear(); }

    // Stops a series the device still runs and waits for its end.
    void stopSeries()
    {
        if (!device->isSerie())
            return;
        QSignalSpy ended(device.get(), &DeviceController::endSerie);
        device->stopSerie();
        ended.wait(30000);
    }

    // The scans of a card on the server.
    QJsonArray scansOf(qint64 card)
    {
        const QJsonValue list
            = m_server.result(QStringLiteral("exp_getExpList"), { { QStringLiteral("cardid"), card } });
        const QJsonObject object = list.toObject();
        for (const QString &key : object.keys())
            if (object.value(key).isArray())
                return object.value(key).toArray();
        return list.toArray();
    }

    // Requests one capture and waits until the controller has handled it.
    static bool capture(Scanner &scanner, int finger = -1)
    {
        QSignalSpy received(&scanner, &Scanner::endUploadFinger);
        scanner.scan(finger);
        return received.wait(60000) || !received.isEmpty();
    }

    std::unique_ptr<DeviceController> device;

private:
    ServerFixture m_server;
};
