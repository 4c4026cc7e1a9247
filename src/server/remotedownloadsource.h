#pragma once

// The download source that fetches its files by HTTP GET. The URL pattern names the query items
// whose values are "%1" (login), "%2" (password digest) and "%3" (id); the values are put in
// percent-encoded through QUrlQuery, never pasted into the URL text. The body streams into the
// cache file; error texts and log lines never carry the URL's query. A body shorter than its
// announced length is a failed download: the network layer may end a reply without error when the
// server closes the connection early, and a cut-off file must never be kept as a whole one.

#include "downloadsource.h"

#include <QPointer>
#include <QUrl>

class QNetworkReply;

class RemoteDownloadSource : public DownloadSource
{
    Q_OBJECT

public:
    RemoteDownloadSource(const QString &cdir, FileFormat format, const QString &extension,
                         const QString &urlPattern, QObject *parent = nullptr);
    ~RemoteDownloadSource() override;

    QString urlPattern() const { return m_urlPattern; }
    // The address of one id's file with the current login and password.
    QUrl downloadUrl(int id) const;

public slots:
    void changeUrl(const QString &pattern) override;

protected:
    void startDownload() override;
    void stopTransfer() override;

private slots:
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void downloadFinished();
    void downloadReadyRead();

private:
    QString m_urlPattern;
    QPointer<QNetworkReply> m_reply;
    qint64 m_received = 0;
};
