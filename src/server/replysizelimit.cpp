/*
 * Watches a network reply and stops it at a size bound. The only state shared by the two halves is
 * a dynamic property on the reply itself: limit() hangs the watch on the reply's signals and sets
 * the mark, and exceeded() reads it back. Call exceeded() with the same bound and before the body
 * is read, since it also counts the bytes still waiting.
 */
#include "replysizelimit.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QString>

namespace {

const char *const kExceededProperty = "lumetraReplyTooLarge";

} // namespace

namespace ReplySizeLimit {

void limit(QNetworkReply *reply, qint64 maxBytes)
{
    if (!reply)
        return;
    QPointer<QNetworkReply> guard(reply);
    const auto check = [guard, maxBytes](qint64 received, qint64 total) {
        if (!guard || guard->property(kExceededProperty).toBool())
            return;
        // Exactly maxBytes still passes. An unknown total arrives as -1 and so cannot trip the
        // test.
        if (received > maxBytes || total > maxBytes || guard->bytesAvailable() > maxBytes) {
            // Set before abort(), which emits finished(): a handler run from inside it must
            // already find the mark.
            guard->setProperty(kExceededProperty, true);
            guard->abort();
        }
    };
    // The announced length is known with the headers, before any of the body is kept.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [guard, check] {
        if (!guard)
            return;
        bool known = false;
        const qint64 announced = guard->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known)
            check(0, announced);
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, check);
}

bool exceeded(const QNetworkReply *reply, qint64 maxBytes)
{
    if (!reply)
        return false;
    if (reply->property(kExceededProperty).toBool() || reply->bytesAvailable() > maxBytes)
        return true;
    bool known = false;
    const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    return known && announced > maxBytes;
}

QString errorText(qint64 maxBytes)
{
    return QStringLiteral("the reply is larger than %1 bytes").arg(maxBytes);
}

} // namespace ReplySizeLimit
