/*
 * Checks an address against three schemes and hands it to the installed opener, or to the
 * desktop's when none is installed. Every opening goes through open(); openForUser() adds a
 * message box when an allowed address could not be opened. The opener is kept by InstalledValue,
 * not in a member, so the class needs no object.
 */
#include "linkopener.h"

#include "dialogseam.h"
#include "installedvalue.h"
#include "serverlog.h"

#include <QCoreApplication>
#include <QDesktopServices>

bool LinkOpener::isAllowed(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    // A mailto address has no host; its recipient is the path, so a bare "mailto:" is refused.
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

bool LinkOpener::open(const QUrl &url)
{
    if (!isAllowed(url)) {
        // Only the scheme: the rest of a refused address may carry anything.
        serverLog(QStringLiteral("Link not opened, scheme '%1' is not allowed").arg(url.scheme()));
        return false;
    }
    const Opener opener = InstalledValue<LinkOpener, Opener>::get();
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

LinkOpener::Opener LinkOpener::setOpener(Opener opener)
{
    return InstalledValue<LinkOpener, Opener>::set(std::move(opener));
}

QString LinkOpener::notOpenedMessage(const QUrl &url)
{
    return QStringLiteral("<p>%1</p><p>%2</p>")
        .arg(QCoreApplication::translate("LinkOpener",
                                         "No web browser could be started to open this page. Please open "
                                         "the address yourself:"),
             url.toString(QUrl::FullyEncoded).toHtmlEscaped());
}

bool LinkOpener::openForUser(QWidget *parent, const QUrl &url)
{
    // Called for its log line: open() returns false here before it reaches an opener.
    if (!isAllowed(url))
        return open(url);
    if (open(url))
        return true;
    serverLog(QStringLiteral("No browser opened the page of %1").arg(url.host()));
    DialogSeam::warning(parent, QCoreApplication::translate("LinkOpener", "Open page"),
                        notOpenedMessage(url));
    return false;
}
