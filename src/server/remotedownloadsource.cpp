/*
 * Fetches a file by HTTP GET from an address built out of a pattern and hands the bytes to the
 * base class as they arrive. startDownload() sets m_reply and connects its signals;
 * downloadFinished() reads what is left, checks the length and reports through endDownload(). Both
 * stopTransfer() and downloadFinished() clear m_reply before anything else, so a slot that runs
 * afterwards finds null and returns.
 */
#include "remotedownloadsource.h"

#include "networkmanager.h"
#include "serverlog.h"
#include "trafficredaction.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

RemoteDownloadSource::RemoteDownloadSource(const QString &cdir, FileFormat format, const QString &extension,
                                           const QString &urlPattern, QObject *parent)
    : DownloadSource(cdir, format, extension, parent)
    , m_urlPattern(urlPattern)
{
    setServer(QUrl(urlPattern));
}

RemoteDownloadSource::~RemoteDownloadSource()
{
    if (m_reply) {
        // abort() emits finished() at once, so the signals are cut first; otherwise a slot would
        // run on an object under destruction.
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

// A transfer already running keeps its address, as the pattern is read when a download starts.
void RemoteDownloadSource::changeUrl(const QString &pattern)
{
    m_urlPattern = pattern;
    setServer(QUrl(pattern));
}

QUrl RemoteDownloadSource::downloadUrl(int id) const
{
    QUrl url(m_urlPattern);
    const QUrlQuery pattern(url);
    QUrlQuery query;
    const auto items = pattern.queryItems(QUrl::FullyDecoded);
    for (const auto &item : items) {
        // A placeholder is replaced just where it is the whole value, and one time only, so a
        // login that reads "%2" is not expanded again. The pattern query "u=%1&f=%3" with login
        // "a+b" and id 7 becomes "u=a%2Bb&f=7".
        QString value = item.second;
        if (value == QLatin1String("%1"))
            value = login();
        else if (value == QLatin1String("%2"))
            value = password();
        else if (value == QLatin1String("%3"))
            value = QString::number(id);
        // Encoded here so that "+", "&", "=" and "#" in a login reach the server as themselves.
        query.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(item.first)),
                           QString::fromLatin1(QUrl::toPercentEncoding(value)));
    }
    url.setQuery(query);
    return url;
}

void RemoteDownloadSource::startDownload()
{
    const int id = runningId();
    QNetworkRequest request(downloadUrl(id));
    m_reply = NetworkManager::get(request, false);
    m_received = 0;
    // The query can hold the login and password, so the log gets the redacted address.
    serverLog(QStringLiteral("Download %1 from %2").arg(id).arg(TrafficRedaction::url(request.url())));
    connect(m_reply, &QNetworkReply::downloadProgress, this, &RemoteDownloadSource::downloadProgress);
    connect(m_reply, &QNetworkReply::finished, this, &RemoteDownloadSource::downloadFinished);
    connect(m_reply, &QNetworkReply::readyRead, this, &RemoteDownloadSource::downloadReadyRead);
}

void RemoteDownloadSource::stopTransfer()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    // Cleared and disconnected before abort(), whose finished() signal would otherwise report the
    // stopped transfer as a failed download.
    m_reply = nullptr;
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    reply->deleteLater();
}

void RemoteDownloadSource::downloadReadyRead()
{
    if (!m_reply)
        return;
    const QByteArray bytes = m_reply->readAll();
    m_received += bytes.size();
    writeReceived(bytes);
}

void RemoteDownloadSource::downloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    // Only a known size gives a percentage (the network layer reports received/received at the
    // end of a body without length), and an error page is no progress of the file.
    if (!m_reply || !m_reply->header(QNetworkRequest::ContentLengthHeader).isValid()
        || m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 400)
        return;
    reportProgress(bytesReceived, bytesTotal);
}

void RemoteDownloadSource::downloadFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    m_reply = nullptr;
    bool isError = reply->error() != QNetworkReply::NoError;
    QString errorText = isError ? TrafficRedaction::stripUrl(reply->errorString(), reply->url()) : QString();
    if (!isError) {
        // Bytes that no readyRead handled are still in the reply; they must be written and counted
        // before the length check, or a complete file would seem short.
        const QByteArray rest = reply->readAll();
        m_received += rest.size();
        writeReceived(rest);
        // The network layer drops the announced length when it unpacks a compressed body, so a
        // length that is there counts the bytes read.
        bool known = false;
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        // With 1000 bytes announced and 900 read, the download fails although the network layer
        // saw no error. Without an announced length there is nothing to compare, and the body is
        // accepted as it came.
        if (known && announced >= 0 && m_received != announced) {
            isError = true;
            errorText = tr("The download ended after %1 of %2 bytes.").arg(m_received).arg(announced);
        }
    }
    if (isError)
        serverLog(QStringLiteral("Download failed: %1").arg(errorText));
    disconnect(reply, nullptr, this, nullptr);
    reply->deleteLater();
    // Comes last, when m_reply is already null and the old reply disconnected, so a download
    // started from within this call would keep its own reply.
    endDownload(isError, errorText);
}
