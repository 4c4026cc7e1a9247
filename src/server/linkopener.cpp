#include "linkopener.h"

#include "serverlog.h"

#include <QDesktopServices>

namespace {

LinkOpener::Opener &currentOpener()
{
    static LinkOpener::Opener opener;
    return opener;
}

} // namespace

bool LinkOpener::isAllowed(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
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
    const Opener &opener = currentOpener();
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

LinkOpener::Opener LinkOpener::setOpener(Opener opener)
{
    Opener previous = std::move(currentOpener());
    currentOpener() = std::move(opener);
    return previous;
}
