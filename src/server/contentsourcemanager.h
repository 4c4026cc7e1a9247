#pragma once

// Hands out content sources that already carry the signed-in login, owns the two download
// sources (scan files and partner report files, sharing the folder "cache" and in it one folder
// per server and account) and keeps the login
// they put into download addresses. Process-wide singleton; GUI thread only.

#include "downloadsource.h"
#include "singleton.h"

#include <QHash>

class ContentSource;

class ContentSourceManager : public Singleton<ContentSourceManager>
{
    Q_OBJECT

public:
    enum DownloadSourceType
    {
        EXP_DOWNLOAD_SOURCE = 0,
        REPORT_DOWNLOAD_SOURCE = 1
    };
    Q_ENUM(DownloadSourceType)

    static constexpr int CacheDays = DownloadSource::CacheDays;

    explicit ContentSourceManager(QObject *parent = nullptr);
    ~ContentSourceManager() override;

    // When the account client is loaded (the windows module, at its first need): the network disk
    // cache, both download sources and their 14-day clean-up (which the program's start-up has
    // run already; here it catches files that aged since). The system proxy is set with the
    // disk cache (NetworkManager::init).
    static void init();

    Q_INVOKABLE ContentSource *createSource(QObject *parent = nullptr);
    Q_INVOKABLE DownloadSource *createDownloadSource(const QString &cdir, DownloadSourceType srctype,
                                                     QObject *parent = nullptr);
    Q_INVOKABLE DownloadSource *getDownloadSource(DownloadSourceType srctype = EXP_DOWNLOAD_SOURCE) const;

    void setLoginPass(const QString &login, const QString &password);
    // The server has newer data of `kind` ("kvx" scan files, "vantra" partner reports): the
    // downloaded copies and the web cache go.
    void dropCachedData(const QString &kind);
    QString login() const { return m_login; }
    QString password() const { return m_password; }

    // The list names scan `id` with its creation time (seconds since 1970) and kind: the scan
    // file and the report file of that id are taken from the cache only when they are that scan's.
    void setScanEntry(int id, qint64 created, int kind);
    // The folder of the current server and account's cached files (the cache folder before the
    // download sources exist).
    QString scopeFolder() const;

    Q_INVOKABLE bool expDownloaded(int id);
    Q_INVOKABLE QString getExpFileName(int id);
    Q_INVOKABLE void appendExpToDownloadQueue(int id);

private slots:
    void urlsChanged();

private:
    QHash<int, DownloadSource *> m_downloadSources;
    QString m_login;
    QString m_password;
};
