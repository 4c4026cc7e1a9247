/*
 * Owns the download sources for scans and reports, one per type, and keeps the login that they and
 * new content sources receive. init() sets up the network manager first, because creating a
 * download source asks it for the server path. The login path gets here through installed hooks,
 * and a change of server addresses is passed on to the existing sources. Callers asking about a
 * scan file go through the scan source and get a neutral answer while there is none.
 */
#include "contentsourcemanager.h"

#include "appfolders.h"
#include "loginnetwork.h"
#include "networkmanager.h"
#include "remotecontentsource.h"
#include "remotedownloadsource.h"

ContentSourceManager::ContentSourceManager(QObject *parent)
    : Singleton<ContentSourceManager>(parent)
{
    registerRelease(ServiceRegistry::ContentSourceManager);
    // The login path reaches the server through this manager from now on.
    LoginNetwork::Hooks hooks;
    // The hooks look the manager up through instance() at each call instead of capturing this.
    hooks.createSource = [](QObject *parent) { return instance()->createSource(parent); };
    hooks.setLoginPass
        = [](const QString &login, const QString &password) { instance()->setLoginPass(login, password); };
    hooks.dropCachedData = [](const QString &kind) { instance()->dropCachedData(kind); };
    hooks.setCountry = [](const QString &country) { NetworkManager::instance()->setCountry(country); };
    LoginNetwork::install(hooks);
}

ContentSourceManager::~ContentSourceManager()
{
    // The hooks go before the sources they lead to are deleted.
    LoginNetwork::uninstall();
    qDeleteAll(m_downloadSources);
}

void ContentSourceManager::init()
{
    ContentSourceManager *self = instance();
    NetworkManager::init(checkLocalDirectory(QStringLiteral("webcache")));

    DownloadSource *scans
        = self->createDownloadSource(checkLocalDirectory(QStringLiteral("cache")), EXP_DOWNLOAD_SOURCE);
    scans->clearOldCache(CacheDays);
    // Both sources share the cache folder; their files differ by extension, kvx for scans and json
    // for reports.
    DownloadSource *reports
        = self->createDownloadSource(checkLocalDirectory(QStringLiteral("cache")), REPORT_DOWNLOAD_SOURCE);
    reports->clearOldCache(CacheDays);

    // UniqueConnection keeps a repeated init() from connecting the slot twice.
    connect(NetworkManager::instance(), &NetworkManager::urlsChanged, self,
            &ContentSourceManager::urlsChanged, Qt::UniqueConnection);
}

// The source gets the login held at this moment. The manager keeps no pointer to it, so a later
// setLoginPass() does not reach it.
ContentSource *ContentSourceManager::createSource(QObject *parent)
{
    auto *source = new RemoteContentSource(parent);
    source->setLoginPassword(m_login, m_password);
    return source;
}

DownloadSource *ContentSourceManager::createDownloadSource(const QString &cdir, DownloadSourceType srctype,
                                                           QObject *parent)
{
    // One source per type: a second call returns the existing one and ignores its cdir.
    if (!m_downloadSources.contains(srctype)) {
        // The manager owns its sources; a parent would delete them behind its back.
        Q_UNUSED(parent)
        NetworkManager *network = NetworkManager::instance();
        if (srctype == EXP_DOWNLOAD_SOURCE) {
            m_downloadSources.insert(srctype,
                                     new RemoteDownloadSource(cdir, DownloadSource::ScanFile,
                                                              QStringLiteral("kvx"), network->getFilePath()));
        } else if (srctype == REPORT_DOWNLOAD_SOURCE) {
            m_downloadSources.insert(srctype,
                                     new RemoteDownloadSource(cdir, DownloadSource::JsonObject,
                                                              QStringLiteral("json"),
                                                              network->remoteGetReportFilePath()));
        }
    }
    // For a type handled by neither branch nothing was inserted, so value() gives null.
    DownloadSource *source = m_downloadSources.value(srctype);
    if (source)
        source->setLoginPassword(m_login, m_password);
    return source;
}

DownloadSource *ContentSourceManager::getDownloadSource(DownloadSourceType srctype) const
{
    return m_downloadSources.value(srctype);
}

// Clears the cache of the source that matches kind, then the network cache. An unknown kind leaves
// both alone, while a known kind whose source does not exist yet still clears the network cache.
void ContentSourceManager::dropCachedData(const QString &kind)
{
    DownloadSource *source = nullptr;
    if (kind == QLatin1String("kvx"))
        source = getDownloadSource(EXP_DOWNLOAD_SOURCE);
    else if (kind == QLatin1String("vantra"))
        source = getDownloadSource(REPORT_DOWNLOAD_SOURCE);
    else
        return;
    if (source)
        source->clearCache();
    NetworkManager::clearCache();
}

void ContentSourceManager::setLoginPass(const QString &login, const QString &password)
{
    // Stored as well as passed on, so that sources created later start with the same login.
    m_login = login;
    m_password = password;
    for (DownloadSource *source : qAsConst(m_downloadSources))
        source->setLoginPassword(login, password);
}

void ContentSourceManager::setScanEntry(int id, qint64 created, int kind)
{
    // Reaches only the sources that exist now; unlike the login, the entry is not kept for later
    // ones.
    for (DownloadSource *source : qAsConst(m_downloadSources))
        source->setEntry(id, created, kind);
}

QString ContentSourceManager::scopeFolder() const
{
    if (const DownloadSource *source = getDownloadSource(EXP_DOWNLOAD_SOURCE))
        return source->scopeFolder();
    return checkLocalDirectory(QStringLiteral("cache"));
}

bool ContentSourceManager::expDownloaded(int id)
{
    DownloadSource *source = getDownloadSource(EXP_DOWNLOAD_SOURCE);
    return source && source->exists(id);
}

QString ContentSourceManager::getExpFileName(int id)
{
    DownloadSource *source = getDownloadSource(EXP_DOWNLOAD_SOURCE);
    return source ? source->getTempCacheFileName(id) : QString();
}

// Makes sure a scan is on its way: a file already present needs nothing, one already downloading
// moves to the top, and anything else is appended.
void ContentSourceManager::appendExpToDownloadQueue(int id)
{
    DownloadSource *source = getDownloadSource(EXP_DOWNLOAD_SOURCE);
    if (!source || source->exists(id))
        return;
    if (source->isDownloading(id))
        source->moveToTop(id);
    else
        source->append(id);
}

void ContentSourceManager::urlsChanged()
{
    NetworkManager *network = NetworkManager::instance();
    for (auto it = m_downloadSources.cbegin(); it != m_downloadSources.cend(); ++it) {
        // Only two types are ever inserted, so a key that is not the scan type is the report type.
        it.value()->changeUrl(it.key() == EXP_DOWNLOAD_SOURCE ? network->getFilePath()
                                                              : network->remoteGetReportFilePath());
    }
}
