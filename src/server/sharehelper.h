#pragma once

// Uploads one picture or document with "share_put" and passes the returned link on: to the
// share page of a network in the browser, or to the link dialog with its QR code. Never shown;
// it disables its parent (the share button) while the blocking call runs. GUI thread only.

#include <QUrl>
#include <QWidget>

class RPCWorker;

class ShareHelper : public QWidget
{
    Q_OBJECT

public:
    enum ShareType
    {
        FACEBOOK_SHARE = 0,
        TWITTER_SHARE = 1,
        TELEGRAM_SHARE = 2,
        LINK_SHARE = 4
    };
    Q_ENUM(ShareType)

    explicit ShareHelper(QWidget *parent = nullptr);
    ~ShareHelper() override;

    void share(const QString &title, const QString &content, const QString &type, ShareType shareType);

    // The share page of a network for a link; empty for LINK_SHARE.
    static QUrl sharePageUrl(ShareType shareType, const QString &link, const QString &title);

private:
    RPCWorker *m_worker = nullptr;
};
