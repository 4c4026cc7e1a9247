#pragma once

// The one place that knows the account server's addresses. The server itself (scheme, host, port)
// is the one ServerAddress reads from the settings for the current country; every other address
// is derived from it; the relay uses its host without the port plus the relay port that
// ServerAddress::relayPort() gives ("server/relayPort", else the port handed over with the stand-in
// server's address in $LUMETRA_RELAY_PORT, else 8080), over wss when the server is reached over
// https.
//
// Owns the plain and the cached network access managers. GUI thread only.

#include "singleton.h"

#include <QMap>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkDiskCache;
class QNetworkReply;
class QNetworkRequest;

class NetworkManager : public Singleton<NetworkManager>
{
    Q_OBJECT

public:
    explicit NetworkManager(QObject *parent = nullptr);
    ~NetworkManager() override;

    void setCountry(const QString &code);
    QString country() const { return m_country; }

    static void init(const QString &folder);
    static void clearCache();
    static QNetworkReply *get(const QNetworkRequest &request, bool cached);
    static QNetworkAccessManager *getManager(bool cached);

    // The current host with its port, no scheme.
    QString remoteAddr() const;
    QUrl remoteHostURL() const { return m_rpcUrl; }
    // Download patterns: "%1" login, "%2" password digest, "%3" id in the query values.
    QString getFilePath() const { return m_filePattern; }
    QString remoteGetReportFilePath() const { return m_reportPattern; }
    QString remoteHostAccountsAjax() const { return m_accountsAjax; }
    QUrl remoteHostWebsocketUrl() const { return m_websocketUrl; }
    QUrl newsFeedUrl() const { return m_newsFeedUrl; }

signals:
    void urlsChanged();

private:
    QString m_country;
    QUrl m_server;
    QUrl m_rpcUrl;
    QString m_filePattern;
    QString m_reportPattern;
    QString m_accountsAjax;
    QUrl m_websocketUrl;
    QUrl m_newsFeedUrl;

    QNetworkAccessManager *m_plainManager = nullptr;
    QNetworkDiskCache *m_diskCache = nullptr;
    QNetworkAccessManager *m_cachedManager = nullptr;
};
