#pragma once

// Points the program's client services at a stand-in server started by ServerFixture: settings and
// log in the test's home, the server address, and the content sources logged in as alice. For
// tests that link the account client (lumetra_server) besides the fixture.

#include "accountstore.h"
#include "appconfig.h"
#include "contentsourcemanager.h"
#include "debuglogger.h"
#include "networkmanager.h"
#include "serverfixture.h"

#include <QTemporaryDir>

inline void connectClientToStandIn(ServerFixture &server, const QTemporaryDir &home)
{
    AppConfig::instance()->load(home.filePath(QStringLiteral("config.ini")));
    AppConfig::instance()->setValue(QStringLiteral("server/address"), server.base());
    DebugLogger::instance()->setLogPath(home.filePath(QStringLiteral("logs")));
    NetworkManager::instance()->setCountry(QStringLiteral("en"));
    ContentSourceManager::init();
    ContentSourceManager::instance()->setLoginPass(
        QStringLiteral("alice"), AccountStore::passwordDigest(QStringLiteral("alice-pass")));
}
