#pragma once

// What the application installs into the device layer at start and removes at the end: how the
// relay transport and the device-side peer reach the relay (address, login data, account login).
// Read from the device thread and the GUI thread alike, so every member is copied out under the
// lock and called outside it. relayAccessChanged() tells
// the relay transports that what the access gives has changed (another sign-in or server); it
// is emitted by setRelayAccess() and by announceRelayAccessChange(), from any thread.

#include "singleton.h"

#include <QMutex>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class DeviceHooks : public Singleton<DeviceHooks>
{
    Q_OBJECT

public:
    struct RelayAccess
    {
        std::function<QUrl()> relayUrl;
        std::function<QString()> loginData;
        // Who the login data names (the plain login and password digest, never logged); a
        // relay connection made for another one is not kept. Without it only the address counts.
        std::function<QString()> account;
    };
    using LoginSource = std::function<QString()>;

    explicit DeviceHooks(QObject *parent = nullptr);

    void setRelayAccess(const RelayAccess &access);
    RelayAccess relayAccess() const;
    void announceRelayAccessChange() { emit relayAccessChanged(); }
    void setAccountLogin(LoginSource login);
    LoginSource accountLogin() const;

signals:
    void relayAccessChanged();

private:
    mutable QMutex m_mutex;
    RelayAccess m_relayAccess;
    LoginSource m_accountLogin;
};
