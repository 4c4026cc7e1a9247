/*
 * Uploads the content and then acts on the link the server returned. share() blocks in
 * RPCWorker::share() with the parent disabled; after a success it either runs the link dialog or
 * opens the address built by sharePageUrl(), which needs no instance.
 */
#include "sharehelper.h"

#include "dialogseam.h"
#include "linkopener.h"
#include "rpcworker.h"
#include "sharelinkdialog.h"

#include <QApplication>
#include <QPointer>

#include <memory>

namespace {

// The networks' share pages; only their paths and query keys are fixed by the networks.
const char *const FacebookPage = "https://www.facebook.com/sharer/sharer.php?u=";
const char *const TwitterPage = "https://twitter.com/intent/tweet?url=";
const char *const TelegramPage = "https://t.me/share/url?url=";

// Keeps a value inside its query item: "a&b" becomes "a%26b", where a bare "&" would start a new
// item.
QByteArray encoded(const QString &value)
{
    return QUrl::toPercentEncoding(value);
}

} // namespace

ShareHelper::ShareHelper(QWidget *parent)
    : QWidget(parent)
    , m_worker(new RPCWorker(this))
{
}

ShareHelper::~ShareHelper() = default;

QUrl ShareHelper::sharePageUrl(ShareType shareType, const QString &link, const QString &title)
{
    QByteArray address;
    switch (shareType) {
    case FACEBOOK_SHARE:
        address = FacebookPage + encoded(link);
        break;
    case TWITTER_SHARE:
        address = TwitterPage + encoded(link);
        break;
    case TELEGRAM_SHARE:
        address = TelegramPage + encoded(link) + "&text=" + encoded(title);
        break;
    case LINK_SHARE:
        return QUrl();
    }
    // The address is encoded already. Strict parsing gives an invalid URL for a malformed one,
    // where the tolerant mode would try to repair it.
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

void ShareHelper::share(const QString &title, const QString &content, const QString &type,
                        ShareType shareType)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QPointer<QWidget> owner = parentWidget();
    // The nested event loop still delivers clicks; a disabled button cannot start a second share
    // meanwhile.
    if (owner)
        owner->setEnabled(false);
    QString link;
    // The third argument is the e-mail address, sent empty here.
    const bool ok = m_worker->share(title, content, QString(), type, link);
    if (owner)
        owner->setEnabled(true);

    if (!ok) {
        DialogSeam::critical(this, windowTitle(), tr("Error sharing."), QMessageBox::Ok);
        QApplication::restoreOverrideCursor();
        return;
    }
    QApplication::restoreOverrideCursor();

    if (shareType == LINK_SHARE) {
        auto dialog = std::make_unique<ShareLinkDialog>(link, nullptr);
        dialog->setWindowTitle(title);
        DialogSeam::exec(dialog.get());
        return;
    }
    LinkOpener::open(sharePageUrl(shareType, link, title));
}
