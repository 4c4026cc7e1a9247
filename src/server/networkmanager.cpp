/*
 * Turns a country code into the server address, derives the other addresses from it and then emits
 * urlsChanged(). Requests go through one of two managers made on demand, with or without the disk
 * cache. The cache object exists from construction on, so init() may name its folder before or
 * after the cached manager is made. The static functions work on the shared instance.
 */
#include "networkmanager.h"

#include "appconfig.h"
#include "serveraddress.h"

#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>

NetworkManager::NetworkManager(QObject *parent)
    : Singleton<NetworkManager>(parent)
    , m_diskCache(new QNetworkDiskCache)
{
    registerRelease(ServiceRegistry::NetworkManager);
    // Proxies as the desktop sets them, for every request the program makes.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    // Fills the addresses at construction, so the getters have values before anyone picks a
    // country.
    setCountry(QStringLiteral("en"));
}

NetworkManager::~NetworkManager()
{
    // Once the cached manager exists, it owns the disk cache.
    const bool cacheOwnedByManager = m_cachedManager && m_cachedManager->cache() == m_diskCache;
    // Ownership is tested before this line because the manager deletes a cache it owns; a second
    // delete would free it twice. Without a folder the cache was never attached and is deleted
    // separately.
    delete m_cachedManager;
    if (!cacheOwnedByManager)
        delete m_diskCache;
    delete m_plainManager;
}

void NetworkManager::setCountry(const QString &code)
{
    m_country = code;
    m_server = ServerAddress::forCountry(code);
    const QString base = m_server.toString(QUrl::FullyEncoded);

    m_rpcUrl = QUrl(base + QStringLiteral("/nuvo/rpc.php"));
    m_filePattern = base + QStringLiteral("/nuvo/expget.php") + QStringLiteral("?login=%1&pass=%2&expid=%3");
    m_reportPattern = base + QStringLiteral("/nuvo/expreport.php")
        + QStringLiteral("?login=%1&pass=%2&expid=%3&type=vantra");
    m_accountsAjax = base + QStringLiteral("/accounts/ajax.php");
    m_newsFeedUrl = QUrl(base + QStringLiteral("/news/feed.xml"));

    const int relayPort = ServerAddress::relayPort(m_server);
    QUrl relay;
    relay.setScheme(m_server.scheme() == QLatin1String("https") ? QStringLiteral("wss")
                                                                : QStringLiteral("ws"));
    relay.setHost(m_server.host());
    relay.setPort(relayPort);
    relay.setPath(QStringLiteral("/"));
    m_websocketUrl = relay;

    // Emitted after the last address is set, so a listener reads a matching set. It is also sent
    // when the code is the same as before.
    emit urlsChanged();
}

QString NetworkManager::remoteAddr() const
{
    return m_server.authority();
}

void NetworkManager::init(const QString &folder)
{
    NetworkManager *self = instance();
    self->m_diskCache->setCacheDirectory(folder);
    // Attaches the cache to a manager made before the folder was known; setting the same cache
    // again changes nothing.
    if (self->m_cachedManager)
        self->m_cachedManager->setCache(self->m_diskCache);
}

void NetworkManager::clearCache()
{
    instance()->m_diskCache->clear();
}

QNetworkReply *NetworkManager::get(const QNetworkRequest &request, bool cached)
{
    // The caller has to dispose of the reply, normally with deleteLater(). The managers stay owned
    // by this class.
    return getManager(cached)->get(request);
}

QNetworkAccessManager *NetworkManager::getManager(bool cached)
{
    // Made on first use: a manager loads the network bearer plugins, which the start-up does not
    // need before anything is sent.
    NetworkManager *self = instance();
    if (cached && !self->m_cachedManager) {
        self->m_cachedManager = new QNetworkAccessManager;
        // the cache serves once init() gave it its folder
        if (!self->m_diskCache->cacheDirectory().isEmpty())
            self->m_cachedManager->setCache(self->m_diskCache);
    }
    if (!cached && !self->m_plainManager)
        self->m_plainManager = new QNetworkAccessManager;
    return cached ? self->m_cachedManager : self->m_plainManager;
}
