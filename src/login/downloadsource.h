#pragma once

// A queue of ids to download and the cache of their files in one folder, told apart from other
// kinds by the extension. Newest request first, one download at a time; the file is written in
// place and tested (not trusted) when a consumer asks exists().
//
// GUI thread owns the source. The lock guards the queue, the current id and the opening and
// closing of the output file; no signal is emitted while it is held, so receivers may call back.
// The file under a running download is never tested or deleted; a cached file that cannot be
// read counts as absent.

#include <QFile>
#include <QList>
#include <QMutex>
#include <QObject>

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
    QString login() const { return m_login; }
    QString password() const { return m_password; }

    Q_INVOKABLE QString getTempCacheFileName(int id) const;
    QString getCacheDir() const { return m_folder; }
    QString extension() const { return m_extension; }
    qint64 maxFolderSize() const { return m_maxFolderSize; }

    Q_INVOKABLE bool exists(int id);
    Q_INVOKABLE bool isDownloading(int id);
    Q_INVOKABLE void append(int id);
    Q_INVOKABLE void moveToTop(int id);
    QList<int> queue();
    int currentId();

    void clearCache();
    void clearOldCache(int days);

    // How long a downloaded file stays in the cache folder.
    static constexpr int CacheDays = 14;
    // Deletes the downloaded files with that extension in folder whose last change is older than
    // days; offline scans ("off_") stay. Plain file removal without a source, so the start-up can
    // run it before any network code is loaded.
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
    // Called by the transfer: appends received bytes, reports whole-percent progress, ends the
    // current download (deleting the partial file on error) and starts the next one.
    void writeReceived(const QByteArray &bytes);
    void reportProgress(qint64 received, qint64 total);
    void endDownload(bool isError, const QString &errorText);
    int runningId() const { return m_currentId; }

private:
    void trimFolder();

    QList<int> m_queue;
    QString m_folder;
    QString m_extension;
    FileFormat m_format;
    QString m_login;
    QString m_password;
    int m_currentId = -1;
    int m_lastPercent = -1;
    QMutex m_lock;
    QFile m_output;
    qint64 m_maxFolderSize = 0;
};
