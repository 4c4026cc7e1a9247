/*
 * Starts one download in the constructor and fills the model when it finishes. Oversized and
 * failed replies are only logged, leaving the model empty. The new-items flag is recomputed from
 * the model after a load or a read mark, and the change signals are sent only when a value really
 * changes.
 */
#include "feedreader.h"

#include "feedmodel.h"
#include "networkmanager.h"
#include "replysizelimit.h"
#include "serverlog.h"

#include <QNetworkReply>
#include <QNetworkRequest>

FeedReader::FeedReader(QObject *parent)
    : QObject(parent)
    , m_model(new FeedModel(this))
{
    const QUrl url = NetworkManager::instance()->newsFeedUrl();
    serverLog(QStringLiteral("Start downloading feed: %1").arg(url.toString()));
    m_reply = NetworkManager::get(QNetworkRequest(url), false);
    if (!m_reply) {
        // Set directly, without the signal: nobody can be connected during construction.
        m_loading = false;
        return;
    }
    ReplySizeLimit::limit(m_reply.data(), ReplySizeLimit::NewsFeedBytes);
    connect(m_reply.data(), &QNetworkReply::finished, this, &FeedReader::feedDownloadFinished);
}

FeedReader::~FeedReader()
{
    if (m_reply) {
        // Disconnected first, because abort() emits finished() at once and would call the slot
        // during destruction.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void FeedReader::setRead(int row)
{
    m_model->setRead(row);
    setNewItems(m_model->haveUnreadMessages());
}

void FeedReader::markAllRead()
{
    m_model->markAllRead();
    setNewItems(false);
}

void FeedReader::feedDownloadFinished()
{
    QNetworkReply *reply = m_reply.data();
    if (!reply)
        return;
    m_reply.clear();
    if (ReplySizeLimit::exceeded(reply, ReplySizeLimit::NewsFeedBytes)) {
        serverLog(QStringLiteral("Error downloding feed data: %1")
                      .arg(ReplySizeLimit::errorText(ReplySizeLimit::NewsFeedBytes)));
    } else if (reply->error() != QNetworkReply::NoError) {
        serverLog(QStringLiteral("Error downloding feed data: %1").arg(reply->errorString()));
    } else {
        QByteArray body = reply->readAll();
        // The text ends at the first zero byte: of the bytes "ab", 0, "cd" only "ab" is parsed.
        const int end = body.indexOf('\0');
        if (end >= 0)
            body.truncate(end);
        m_model->loadFromString(QString::fromUtf8(body));
        setNewItems(m_model->haveUnreadMessages());
    }
    // Deleted later because the reply is still emitting the signal that led here.
    reply->deleteLater();
    // Comes last, so listeners find the model already filled.
    setLoading(false);
}

void FeedReader::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

void FeedReader::setNewItems(bool newItems)
{
    if (m_newItems == newItems)
        return;
    m_newItems = newItems;
    emit newItemsChanged();
}
