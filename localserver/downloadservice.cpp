/*
 * Builds the replies for plain GET requests: scan files, product reports, news, the update list,
 * shared files and product pictures. Scan files and reports first pass checkAccess, which turns
 * login, password and id text into a scan id or an HTTP status; the others ask for no login.
 * Helpers return 0 for success, and the public methods turn that into 200 or a short text refusal.
 * The object keeps no state but the ServerCore reference, and database reads hold the store's
 * mutex while their statement is in use.
 */
#include "downloadservice.h"

#include "scannode.h"
#include "servercore.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

namespace {

// Takes seconds since 1970 and ends the text in Z for UTC: 0 gives 1970-01-01T00:00:00Z.
QString isoUtc(qint64 secs)
{
    return QDateTime::fromSecsSinceEpoch(secs, Qt::UTC).toString(Qt::ISODate);
}

// A missing file and an empty one both give empty bytes, which the callers take as the sign to use
// their built-in text. Content past 4 MiB (4,194,304 bytes) is cut off without notice.
QByteArray readSmallFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(qMin(file.size(), qint64(4 << 20)));
}

// Covers the statuses checkAccess and buildScanFile can return; 404 takes the default branch.
const char *refusalText(int status)
{
    switch (status) {
    case 403:
        return "Forbidden";
    case 503:
        // The login could not be checked or the store not read: the server's fault, for now.
        return "Service unavailable";
    default:
        return "Not found";
    }
}

} // namespace

DownloadService::DownloadService(ServerCore &core)
    : m_core(core)
{
}

// Credentials are checked before the id, so a caller without a valid login gets the same answer
// whether or not the scan exists. `scanId` may be written even on failure, while `exptype` is set
// only when 0 is returned.
int DownloadService::checkAccess(const QString &login, const QString &pass, const QString &expid,
                                 qint64 *scanId, int *exptype)
{
    const AuthResult auth = m_core.accounts().authenticatePlain(login, pass);
    // Kept apart from a wrong password: a check that could not be made is 503, so the client is
    // not told that its login is bad.
    if (auth.code == AuthResult::CheckFailed)
        return 503;
    if (auth.code != 0)
        return 403;
    const qint64 account = auth.accountId;
    bool ok = false;
    *scanId = expid.toLongLong(&ok);
    // Rejects text that is not wholly a number as well as ids below 1: "12x" and "-3" both end in
    // 404.
    if (!ok || *scanId <= 0)
        return 404;
    std::lock_guard<std::recursive_mutex> lock(m_core.db().mutex());
    auto st = m_core.db().prepare("SELECT account, state, exptype FROM scans WHERE id = ?");
    st->bind(1, *scanId);
    // No row can mean an absent scan or a failed read; ok() tells them apart, so a store fault is
    // not reported as a missing scan.
    if (!st->next())
        return st->ok() ? 404 : 503;
    // Tested before the owner, so another account's scan that is not yet in state 1 answers 404
    // rather than 403.
    if (st->integer(1) != 1)
        return 404;
    if (st->integer(0) != account)
        return 403;
    *exptype = int(st->integer(2));
    return 0;
}

// Does no ownership check of its own, so a caller serving a client must run checkAccess first.
// `file` is written only on success.
int DownloadService::buildScanFile(qint64 scanId, QByteArray *file)
{
    std::lock_guard<std::recursive_mutex> lock(m_core.db().mutex());
    // The state is tested again because the mutex was released after checkAccess and the row may
    // have changed since. The left join keeps a scan whose card is gone; its person columns are
    // then null.
    auto st = m_core.db().prepare(
        "SELECT s.dt, s.modified, s.comments, s.result, c.name, c.sex, c.birthday "
        "FROM scans s LEFT JOIN cards c ON c.id = s.card WHERE s.id = ? AND s.state = 1");
    st->bind(1, scanId);
    if (!st->next())
        return st->ok() ? 404 : 503;
    ScanNode root(QStringLiteral("lumetra"));
    root.setValue(QStringLiteral("version"), 1);
    ScanNode &user = root.child(QStringLiteral("userinfo"));
    user.setValue(QStringLiteral("name"), st->text(4));
    user.setValue(QStringLiteral("sex"), st->integer(5));
    user.setValue(QStringLiteral("birthday"), st->text(6));
    ScanNode &info = root.child(QStringLiteral("expinfo"));
    info.setValue(QStringLiteral("comments"), st->text(2));
    info.setValue(QStringLiteral("created"), isoUtc(st->integer(0)));
    // Keeps the modified time from falling before the created one: with dt 1000 and modified 0,
    // both read 1970-01-01T00:16:40Z.
    info.setValue(QStringLiteral("modified"), isoUtc(qMax(st->integer(0), st->integer(1))));
    info.setValue(QStringLiteral("offline"), QStringLiteral("0"));
    ScanNode result;
    // A result that does not parse adds nothing, and the file then holds only the version and the
    // two header sections.
    if (ScanNode::parse(st->text(3), &result)) {
        // The stored result holds the kind's sections under a neutral root.
        for (const auto &child : result.children())
            root.addChild(child);
        for (const auto &value : result.values())
            root.setValue(value.first, value.second);
    }
    *file = root.toXml().toUtf8();
    return 0;
}

DownloadService::Reply DownloadService::scanFile(const QString &login, const QString &pass,
                                                 const QString &expid)
{
    Reply reply;
    qint64 scanId = 0;
    int exptype = 0;
    // Until the end `status` carries the helpers' code, where 0 means go on; it must become 200
    // before the reply is returned. The scan kind is not used here.
    reply.status = checkAccess(login, pass, expid, &scanId, &exptype);
    if (reply.status != 0) {
        reply.contentType = "text/plain";
        reply.body = refusalText(reply.status);
        return reply;
    }
    reply.status = buildScanFile(scanId, &reply.body);
    if (reply.status != 0) {
        reply.contentType = "text/plain";
        reply.body = refusalText(reply.status);
        return reply;
    }
    reply.status = 200;
    reply.contentType = "application/xml";
    return reply;
}

DownloadService::Reply DownloadService::report(const QString &login, const QString &pass,
                                               const QString &expid, const QString &type)
{
    Reply reply;
    qint64 scanId = 0;
    int exptype = 0;
    reply.status = checkAccess(login, pass, expid, &scanId, &exptype);
    // Set once for all the refusals below; the success path replaces it.
    reply.contentType = "text/plain";
    if (reply.status != 0) {
        reply.body = refusalText(reply.status);
        return reply;
    }
    // Reports exist only for scans of kind 2 and the type "vantra". This follows the access check,
    // so a bad login gets 403 whatever type it asks for.
    if (exptype != 2 || type != QLatin1String("vantra")) {
        reply.status = 404;
        reply.body = "Not found";
        return reply;
    }
    const QString base = m_core.baseUrl();
    // The picture sizes given here, 400x200 and 50x80, match what productImage draws for 1 and 3;
    // change both together. Descriptions may hold HTML tags and entities.
    QJsonArray items {
        QJsonObject {
            { QStringLiteral("title"), QStringLiteral("Morning Balance Tea") },
            { QStringLiteral("description"), QStringLiteral("A calm start: <b>herbal</b> blend.") },
            { QStringLiteral("url"), base + QStringLiteral("/products/1") },
            { QStringLiteral("image"),
              QJsonObject { { QStringLiteral("url"), base + QStringLiteral("/images/product1.png") },
                            { QStringLiteral("width"), 400 },
                            { QStringLiteral("height"), 200 } } } },
        QJsonObject { { QStringLiteral("title"), QStringLiteral("Breathing Course") },
                      { QStringLiteral("description"), QStringLiteral("Ten short lessons.") },
                      { QStringLiteral("url"), base + QStringLiteral("/products/2") } },
        QJsonObject {
            { QStringLiteral("title"), QString::fromUtf8("Kräutertee Ruhe – Abendmischung") },
            { QStringLiteral("description"),
              QString::fromUtf8("Melisse, Lavendel &amp; Hopfen für den Abend.") },
            { QStringLiteral("url"), base + QStringLiteral("/products/3") },
            { QStringLiteral("image"),
              QJsonObject { { QStringLiteral("url"), base + QStringLiteral("/images/product3.png") },
                            { QStringLiteral("width"), 50 },
                            { QStringLiteral("height"), 80 } } } },
    };
    // Each scan gets its own list: the last product is made for that scan.
    items.append(
        QJsonObject { { QStringLiteral("title"), QStringLiteral("Personal plan for scan %1").arg(scanId) },
                      { QStringLiteral("description"), QStringLiteral("Made for this scan.") },
                      { QStringLiteral("url"), base + QStringLiteral("/products/plan-%1").arg(scanId) } });
    reply.status = 200;
    reply.contentType = "application/json";
    reply.body
        = QJsonDocument(QJsonObject { { QStringLiteral("items"), items } }).toJson(QJsonDocument::Compact);
    return reply;
}

// A non-empty news.xml in the data folder replaces the built-in feed entirely and is sent as it
// stands. It is read on each request, and the status stays at its default of 200.
DownloadService::Reply DownloadService::newsFeed()
{
    Reply reply;
    reply.contentType = "application/rss+xml; charset=utf-8";
    reply.body = readSmallFile(QDir(m_core.options().dataDir).filePath(QStringLiteral("news.xml")));
    if (!reply.body.isEmpty())
        return reply;
    const QString base = m_core.baseUrl();
    // One arg() call fills all four %1 places, so every link gets the same base. Another percent
    // sign followed by a digit in this text would be taken as a placeholder too.
    reply.body
        = QStringLiteral(
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<rss version=\"2.0\"><channel><title>Lumetra news</title><link>%1/</link>\n"
              "<item><title>Welcome to Lumetra</title><link>%1/news/1</link>"
              "<description>&lt;p&gt;Your local server is running.&lt;/p&gt;</description>"
              "<guid>lumetra-news-1</guid><pubDate>Mon, 04 Mar 2024 10:00:00 +0000</pubDate></item>\n"
              "<item><title>&lt;b&gt;New&lt;/b&gt; report layouts</title><link>%1/news/2</link>"
              "<description>&lt;p&gt;Reports now have &lt;i&gt;sections&lt;/i&gt;.&lt;/p&gt;</description>"
              "<guid>lumetra-news-2</guid><pubDate>Tue, 05 Mar 2024 09:30:00 +0000</pubDate></item>\n"
              "<item><title>Device firmware notes</title><link>%1/news/3</link>"
              "<description>Notes for the third device generation.</description>"
              "<guid>lumetra-news-3</guid><pubDate>Wed, 06 Mar 2024 08:15:00 +0000</pubDate></item>\n"
              "</channel></rss>\n")
              .arg(base)
              .toUtf8();
    return reply;
}

DownloadService::Reply DownloadService::updateList()
{
    Reply reply;
    reply.contentType = "text/plain; charset=utf-8";
    reply.body = readSmallFile(QDir(m_core.options().dataDir).filePath(QStringLiteral("update-list.txt")));
    // The body is never empty: without a usable file the client gets the single line "0".
    if (reply.body.isEmpty())
        reply.body = "0\n";
    return reply;
}

// The token is the only key to a share; no account is asked for.
DownloadService::Reply DownloadService::share(const QString &token)
{
    Reply reply;
    std::lock_guard<std::recursive_mutex> lock(m_core.db().mutex());
    auto st = m_core.db().prepare("SELECT content, type FROM shares WHERE token = ?");
    st->bind(1, token);
    if (!st->next()) {
        reply.status = 404;
        reply.contentType = "text/plain";
        reply.body = "Not found";
        return reply;
    }
    reply.body = st->blob(0);
    // share_put stores either "pdf" or "png", so everything that is not "pdf" is served as PNG.
    reply.contentType = st->text(1) == QLatin1String("pdf") ? "application/pdf" : "image/png";
    return reply;
}

// Pictures are drawn on each request, and an index other than 1 or 3 gives 404.
DownloadService::Reply DownloadService::productImage(int index)
{
    Reply reply;
    // The pictures of the catalogue's first and third product (the second has none).
    QImage image;
    if (index == 1) {
        image = QImage(400, 200, QImage::Format_RGB32);
        image.fill(QColor(70, 130, 180));
    } else if (index == 3) {
        // A tall tea packet: a green packet with a pale label.
        image = QImage(50, 80, QImage::Format_RGB32);
        image.fill(QColor(0x5B, 0x8C, 0x3A));
        QPainter painter(&image);
        // The label is centred: 8 + 34 + 8 fills the width of 50, and 24 + 32 + 24 the height of
        // 80. The painter ends with this block, before the image is saved.
        painter.fillRect(QRect(8, 24, 34, 32), QColor(0xF4, 0xF1, 0xE1));
        painter.fillRect(QRect(0, 0, 50, 8), QColor(0x3F, 0x66, 0x27));
    } else {
        reply.status = 404;
        reply.contentType = "text/plain";
        reply.body = "Not found";
        return reply;
    }
    // The buffer writes straight into the reply body, so saving the image fills it without another
    // copy.
    QBuffer buffer(&reply.body);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    reply.contentType = "image/png";
    return reply;
}
