#pragma once

// A bound on the body of a reply from outside. A peer may announce or stream a body of any size;
// without a bound the whole of it is kept in memory until the reply finishes. limit() watches the
// announced length and the bytes received and aborts the reply once either passes maxBytes;
// exceeded() then tells the reply's finished handler why it ended, for a clear error instead of
// "Operation canceled". Used on the GUI thread, where the replies live.

#include <QtGlobal>

class QNetworkReply;
class QString;

namespace ReplySizeLimit {

// The bounds of the program's replies: JSON-RPC answers (a page of a list, or a scan's results
// with their pictures), the news feed and the update list.
constexpr qint64 RpcReplyBytes = 64LL << 20;
constexpr qint64 NewsFeedBytes = 2LL << 20;
constexpr qint64 UpdateListBytes = 256LL << 10;

void limit(QNetworkReply *reply, qint64 maxBytes);
// True when the reply was stopped at its bound, or when its announced length or the bytes it
// holds pass maxBytes (the whole body may have come before the watch had its turn).
bool exceeded(const QNetworkReply *reply, qint64 maxBytes);
// "the reply is larger than %1 bytes", for logs and error data.
QString errorText(qint64 maxBytes);

} // namespace ReplySizeLimit
