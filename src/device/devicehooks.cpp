/*
 * Holds the relay access and the account login under one mutex and returns copies of them; storing
 * a new access also emits a signal, storing a login does not.
 */
#include "devicehooks.h"

DeviceHooks::DeviceHooks(QObject *parent)
    : Singleton<DeviceHooks>(parent)
{
}

void DeviceHooks::setRelayAccess(const RelayAccess &access)
{
    {
        QMutexLocker lock(&m_mutex);
        m_relayAccess = access;
    }
    // Emitted after the lock is released: a directly connected slot that calls relayAccess() would
    // otherwise deadlock on the non-recursive mutex.
    emit relayAccessChanged();
}

DeviceHooks::RelayAccess DeviceHooks::relayAccess() const
{
    QMutexLocker lock(&m_mutex);
    return m_relayAccess;
}

void DeviceHooks::setAccountLogin(LoginSource login)
{
    QMutexLocker lock(&m_mutex);
    m_accountLogin = std::move(login);
}

DeviceHooks::LoginSource DeviceHooks::accountLogin() const
{
    QMutexLocker lock(&m_mutex);
    return m_accountLogin;
}
