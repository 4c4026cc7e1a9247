/*
 * Passes a link to the installed opener or, if there is none, to the desktop, but only after
 * isAllowed() has accepted it. A refused link is logged and gives false; otherwise the opener's
 * own result is returned.
 */
#include "linkopener.h"

#include "installedvalue.h"
#include "serverlog.h"

#include <QDesktopServices>

bool LinkOpener::isAllowed(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    // A mailto link has no host; its recipient is in the path.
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
