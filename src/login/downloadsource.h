#pragma once

// A queue of ids to download and the cache of their files, told apart from other kinds by the
// extension. The files of each server and account live in a folder of their own under the cache
// folder ("servers/<key>/"), and a scan's file carries in its name the creation time and kind the
// list gave for its id, so a file of another server, account or an earlier scan under the same
// id is never taken for the one the list names; a downloaded scan whose creation time or kind is
// not the list's (the server at the address changed since the list was read) is not kept and its
// download fails. Newest request first, one download at a time; the file is written in place and
// tested (not trusted) when a consumer asks exists().
//
// GUI thread owns the source. The lock guards the queue, the current id and the opening and
// closing of the output file; no signal is emitted while it is held, so receivers may call back.
// The file under a running download is never tested or deleted; a cached file that cannot be
// read counts as absent. A change of server or account ends the download under way (its partial
// file removed, finished() with an error) and forgets the queue: those ids name other scans now.

#include <QFile>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QUrl>

class DownloadSource : public QObject
{
    Q_OBJECT

public:
    enum FileFormat
    {
        ScanFile = 0,
        JsonObject = 1
    };
    Q_ENUM(FileFormat)

    static constexpr qint64 MaxFolderSizeLimit = 314572800;

    DownloadSource(const QString &cdir, FileFormat format, const QString &extension,
                   QObject *parent = nullptr);
    ~DownloadSource() override;

    void setLoginPassword(const QString &login, const QString &password);
    // The server the files come from (scheme, host and port count).
    void setServer(const QUrl &server);
    // The folder of the current server and account's files.
    QString scopeFolder() const;
    // The name of that folder under "servers/": a hash of the server's scheme, host and port and
    // of the login, so no login can reach outside it.
    static QString scopeKey(const QUrl &server, const QString &login);

    // The list names scan `id` as created at `created` (seconds since 1970) of `kind`: its file is
    // that scan's file only. Forgotten when the server or account changes.
    Q_INVOKABLE void setEntry(int id, qint64 created, int kind);
    QString login() const { return m_login; }
    QString password() const { return m_password; }

    Q_INVOKABLE QString getTempCacheFileName(int id) const;
    // The cache folder itself, where the offline scans are kept.
    QString getCacheDir() const { return m_folder; }
    QString extension() const { return m_extension; }
    qint64 maxFolderSize() const { return m_maxFolderSize; }

    Q_INVOKABLE bool exists(int id);
    Q_INVOKABLE bool isDownloading(int id);
    Q_INVOKABLE void append(int id);
    Q_INVOKABLE void moveToTop(int id);
    QList<int> queue();
    int currentId();

    // Deletes the downloaded files with the extension of every server and account; offline scans
    // ("off_") stay.
    void clearCache();
    void clearOldCache(int days);

    // How long a downloaded file stays in the cache folder.
    static constexpr int CacheDays = 14;
    // Deletes the downloaded files with that extension in folder and in its servers' folders
    // whose last change is older than days; offline scans ("off_") stay. Plain file removal
    // without a source, so the start-up can run it before any network code is loaded.
    static void clearOldFiles(const QString &folder, const QString &extension, int days);

    // The integrity test of a cached file's whole text.
    static bool isValidContent(const QByteArray &content, int format);

public slots:
    virtual void changeUrl(const QString &pattern);

signals:
    void added(int id);
    void started(int id);
    void downloading(int id, int percent);
    void finished(int id, bool iserror, const QString &errorstring);

protected slots:
    void startNextDownload();

protected:
    virtual void startDownload() = 0;
    // Drops the transfer under way without a word from it: its bytes and its end are no longer
    // wanted (the source has closed and removed its file and reports the end itself).
    virtual void stopTransfer();
    // Called by the transfer: appends received bytes, reports whole-percent progress, ends the
    // current download (deleting the partial file on error) and starts the next one.
    void writeReceived(const QByteArray &bytes);
    void reportProgress(qint64 received, qint64 total);
    void endDownload(bool isError, const QString &errorText);
    int runningId() const { return m_currentId; }

private:
    struct Entry
    {
        qint64 created = 0;
        int kind = 0;
    };
    void trimFolder();
    QString fileNameLocked(int id) const;
    // Whether the scan file at path loads and is not the scan the list named: created at another
    // time, or of another kind.
    static bool isAnotherScan(const QString &path, qint64 created, int kind);
    void updateScope();

    QList<int> m_queue;
    QString m_folder;
    QString m_extension;
    FileFormat m_format;
    QString m_login;
    QString m_password;
    QUrl m_server;
    QString m_scopeFolder;
    QHash<int, Entry> m_entries;
    int m_currentId = -1;
    int m_lastPercent = -1;
    mutable QMutex m_lock;
    QFile m_output;
    qint64 m_maxFolderSize = 0;
};
