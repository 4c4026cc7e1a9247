#pragma once

// The one place that knows where the account server is. The server address (scheme, host, port)
// is a setting ("server/address", default the local stand-in or $LUMETRA_SERVER); the country
// "ru" may name its own address ("server/address_ru", default the same). Every other address is
// derived from the current one; the relay uses its host without the port plus "server/relayPort"
// (default 8080). Plain http/ws stays only for a loopback host or when "server/allowInsecure"
// is set; anything else is moved to https/wss.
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
    static constexpr int DefaultRelayPort = 8080;
    static QString defaultServerAddress();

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

    // The address a setting text stands for after the scheme rules; invalid for unusable text.
    static QUrl normalizedServerUrl(const QString &text, bool allowInsecure);
    // "localhost" or a loopback address: plain http stays on this machine.
    static bool isLoopbackHost(const QString &host);

signals:
    void urlsChanged();

private:
    QUrl serverUrlFor(const QString &code) const;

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
