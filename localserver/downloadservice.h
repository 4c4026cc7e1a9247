#pragma once

#include <QByteArray>
#include <QString>

class ServerCore;

// The bodies of the plain GET addresses. Each answer carries its HTTP status; a failure is
// never a 200, so a client never caches an error page as a scan file.
class DownloadService
{
public:
    struct Reply
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/octet-stream";
    };

    explicit DownloadService(ServerCore &core);

    Reply scanFile(const QString &login, const QString &pass, const QString &expid);
    Reply report(const QString &login, const QString &pass, const QString &expid, const QString &type);
    Reply newsFeed();
    Reply updateList();
    Reply share(const QString &token);
    Reply productImage(int index);

    // The scan file text of an owned, calculated scan: header from the card's current person,
    // then the stored result. 0 with the text in `file`, else the HTTP status: 404 when there is
    // no such scan, 503 when the store cannot be read.
    int buildScanFile(qint64 scanId, QByteArray *file);

private:
    // 0 when the scan may be downloaded by these credentials, else the HTTP status.
    int checkAccess(const QString &login, const QString &pass, const QString &expid, qint64 *scanId,
                    int *exptype);

    ServerCore &m_core;
};
