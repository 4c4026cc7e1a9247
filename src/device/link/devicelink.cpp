#include "devicelink.h"

#include "appconfig.h"
#include "contentsource.h"
#include "debuglogger.h"
#include "devicehooks.h"
#include "deviceservices.h"
#include "networkmanager.h"
#include "userdata.h"
#include "vorxhardwareweb.h"

#include <QCoreApplication>
#include <QMutex>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <utility>

namespace {

// The relay transport asks for its access from the device thread, while the account objects
// belong to the GUI thread: it reads copies that the GUI thread refreshes on every change.
struct RelayAccess
{
    QMutex mutex;
    QUrl url;
    QString login;
    QString password;
    // Logged out, nobody signed in since: the relay has no address, so no connection speaks for
    // the account signed out.
    bool signedOut = false;
    bool announcing = false; // the GUI thread only
};

// The access of the last install(), for signOut().
std::shared_ptr<RelayAccess> &installedAccess()
{
    static std::shared_ptr<RelayAccess> access;
    return access;
}

// True when anything changed.
bool refreshRelayAccess(RelayAccess &a)
{
    const QUrl url = NetworkManager::instance()->remoteHostWebsocketUrl();
    UserData *user = UserData::instance();
    QMutexLocker lock(&a.mutex);
    const bool changed = a.url != url || a.login != user->login() || a.password != user->password();
    a.url = url;
    a.login = user->login();
    a.password = user->password();
    return changed;
}

// A sign-in sets the login and the password one after the other: the relay transports hear of
// both at once, on the next turn of the event loop, and connect once for the new account.
void announceRelayAccess(const std::shared_ptr<RelayAccess> &shared)
{
    if (shared->announcing)
        return;
    shared->announcing = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [shared] {
        shared->announcing = false;
        DeviceHooks::instance()->announceRelayAccessChange();
    });
}

} // namespace

void DeviceLink::install()
{
    DeviceServices::setLogSink([](const QString &text) {
        if (DebugLogger::exists())
            DebugLogger::instance()->write(text);
        else
            qInfo().noquote() << text;
    });
    // A device search is one entry of the program log, with what other threads wrote meanwhile.
    DeviceServices::setBufferingSink([](bool begin) {
        if (!DebugLogger::exists())
            return;
        if (begin)
            DebugLogger::instance()->beginBuffering();
        else
            DebugLogger::instance()->endBuffering();
    });
    DeviceServices::setImageSink([](const QImage &image, const QString &name) {
        if (!DebugLogger::exists())
            return;
        if (name.isEmpty())
            DebugLogger::instance()->writeImage(image);
        else
            DebugLogger::instance()->writeImage(image, name);
    });
    if (AppConfig::instance()->isLoaded())
        DeviceServices::setSettingsFile(AppConfig::instance()->fileName());

    // Shared by the hooks below and the refreshing connections; gone when the last one goes.
    const auto shared = std::make_shared<RelayAccess>();
    refreshRelayAccess(*shared);
    installedAccess() = shared;
    const auto refresh = [shared] {
        if (refreshRelayAccess(*shared))
            announceRelayAccess(shared);
    };
    // After a log-out the relay stays closed until the server has accepted a sign-in (the account's
    // data loaded), not merely until somebody types a login; then it speaks for that account, also
    // when it is the one signed out before.
    UserData *user = UserData::instance();
    const auto signedIn = [shared, user] {
        if (!user->loaded())
            return;
        bool wasOut = false;
        {
            QMutexLocker lock(&shared->mutex);
            wasOut = std::exchange(shared->signedOut, false);
        }
        if (refreshRelayAccess(*shared) || wasOut)
            announceRelayAccess(shared);
    };
    NetworkManager *network = NetworkManager::instance();
    QObject::connect(network, &NetworkManager::urlsChanged, network, refresh);
    QObject::connect(user, &UserData::loginChanged, user, refresh);
    QObject::connect(user, &UserData::passwordChanged, user, refresh);
    QObject::connect(user, &UserData::loadedChanged, user, signedIn);

    VorxHardwareWeb::Access access;
    access.relayUrl = [shared] {
        RelayAccess &a = *shared;
        QMutexLocker lock(&a.mutex);
        return a.signedOut ? QUrl() : a.url;
    };
    access.loginData = [shared] {
        RelayAccess &a = *shared;
        QMutexLocker lock(&a.mutex);
        return ContentSource::encipher(ContentSource::loginDataPlainText(a.login, a.password));
    };
    access.account = [shared] {
        RelayAccess &a = *shared;
        QMutexLocker lock(&a.mutex);
        return a.signedOut ? QString() : ContentSource::loginDataPlainText(a.login, a.password);
    };
    VorxHardwareWeb::setAccess(access);
    VorxHardwareWeb::setAccountLogin([shared] {
        RelayAccess &a = *shared;
        QMutexLocker lock(&a.mutex);
        return a.login;
    });
}

void DeviceLink::signOut()
{
    const std::shared_ptr<RelayAccess> shared = installedAccess();
    if (!shared)
        return;
    {
        QMutexLocker lock(&shared->mutex);
        if (shared->signedOut)
            return;
        shared->signedOut = true;
    }
    DeviceHooks::instance()->announceRelayAccessChange();
}

void DeviceLink::uninstall()
{
    installedAccess().reset();
    DeviceServices::setLogSink(nullptr);
    DeviceServices::setBufferingSink(nullptr);
    DeviceServices::setImageSink(nullptr);
    VorxHardwareWeb::setAccess({});
    VorxHardwareWeb::setAccountLogin(nullptr);
}
