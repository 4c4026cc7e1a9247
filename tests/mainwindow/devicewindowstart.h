#pragma once

// The start of the window tests that work the device: the program's engine and client set up
// as the program does it, against the stand-in server, with the account's side of the
// calibration installed, and the log-in of alice through the program's login manager. Both fail
// the calling test function through QVERIFY; the caller checks QTest::currentTestFailed().

#include "appconfig.h"
#include "appengine.h"
#include "appenginewidgets.h"
#include "appfolders.h"
#include "contentsourcemanager.h"
#include "devicelink.h"
#include "loginmanager.h"
#include "networkmanager.h"
#include "serverfixture.h"

#include <QApplication>
#include <QFont>
#include <QSignalSpy>
#include <QtTest>

namespace devicewindowstart {

inline void startProgram(ServerFixture &server)
{
    AppEngine::init();
    QCoreApplication::setApplicationName(QStringLiteral("Lumetra"));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    QVERIFY(server.start());
    {
        AppConfig config;
        config.load(getSettingsFileName());
        config.setValue(QStringLiteral("server/address"), server.base());
    }
    AppEngineWidgets::instance();
    NetworkManager::instance()->setCountry(QStringLiteral("en"));
    ContentSourceManager::init();
    // The account's side of the calibration, as the program installs it.
    DeviceLink::install();
}

inline void logInAsAlice()
{
    LoginManager manager;
    QSignalSpy ended(&manager, &LoginManager::endlogin);
    manager.doLogin(QStringLiteral("alice"), QStringLiteral("alice-pass"), false);
    QVERIFY(ended.wait(30000));
    QCOMPARE(ended.first().first().toString(), QString());
}

} // namespace devicewindowstart
