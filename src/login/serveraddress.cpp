#include "serveraddress.h"

#include "appconfig.h"

#include <QStringRef>
#include <QVector>

namespace {

const char *const kLocalStandInAddress = "http://127.0.0.1:8765";
const int kDefaultRelayPort = 8080;

// Four groups of one to three digits 0-9 joined by dots, the first 127. Read by hand: a regular
// expression is compiled at its first use, which the login dialog's first address would pay.
bool isLoopbackIpv4(const QString &text)
{
    const QVector<QStringRef> parts = text.splitRef(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QStringRef &part : parts) {
        if (part.isEmpty() || part.size() > 3)
            return false;
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
    }
    return parts.first() == QLatin1String("127");
}

} // namespace

QString ServerAddress::defaultAddress()
{
    const QString fromEnvironment = qEnvironmentVariable("LUMETRA_SERVER").trimmed();
    return fromEnvironment.isEmpty() ? QString::fromLatin1(kLocalStandInAddress) : fromEnvironment;
}

bool ServerAddress::isLoopbackHost(const QString &host)
{
    // The URL parser writes every address literal in one canonical form ("127.1", "0x7f000001"
    // and "0:0:0:0:0:0:0:1" alike), so only those forms need to be recognised.
    QUrl url;
    url.setHost(host, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString canonical = url.host();
    if (canonical == QLatin1String("localhost"))
        return true;
    if (!canonical.contains(QLatin1Char(':')))
        return isLoopbackIpv4(canonical);
    if (canonical == QLatin1String("::1"))
        return true;
    // An IPv4 address mapped into IPv6 is what it maps.
    const QLatin1String mapped("::ffff:");
    return canonical.startsWith(mapped) && isLoopbackIpv4(canonical.mid(mapped.size()));
}

QUrl ServerAddress::normalized(const QString &text, bool allowInsecure)
{
    QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QUrl();
    if (!trimmed.contains(QLatin1String("://")))
        trimmed.prepend(QLatin1String("https://"));
    QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    if (scheme == QLatin1String("http") && !allowInsecure && !isLoopbackHost(url.host()))
        url.setScheme(QStringLiteral("https"));
    else
        url.setScheme(scheme);
    // Only scheme, host and port count; a path, query or credentials in the setting are dropped.
    QUrl result;
    result.setScheme(url.scheme());
    result.setHost(url.host());
    result.setPort(url.port());
    return result;
}

QUrl ServerAddress::forCountry(const QString &code)
{
    AppConfig *config = AppConfig::instance();
    const bool allowInsecure = config->boolValue(QStringLiteral("server/allowInsecure"), false);
    if (code == QLatin1String("ru")) {
        const QUrl second
            = normalized(config->stringValue(QStringLiteral("server/address_ru")), allowInsecure);
        if (second.isValid())
            return second;
    }
    const QUrl main = normalized(config->stringValue(QStringLiteral("server/address")), allowInsecure);
    if (main.isValid())
        return main;
    const QUrl fallback = normalized(defaultAddress(), allowInsecure);
    return fallback.isValid() ? fallback : QUrl(QString::fromLatin1(kLocalStandInAddress));
}

int ServerAddress::relayPort(const QUrl &server)
{
    const auto usable = [](int port) { return port > 0 && port <= 65535; };
    const int configured = AppConfig::instance()->intValue(QStringLiteral("server/relayPort"), 0);
    if (usable(configured))
        return configured;
    // The relay port handed over with a server address belongs to that server alone: another
    // server's relay is not looked for there.
    bool ok = false;
    const int handed = qEnvironmentVariable("LUMETRA_RELAY_PORT").trimmed().toInt(&ok);
    if (ok && usable(handed) && !qEnvironmentVariable("LUMETRA_SERVER").trimmed().isEmpty()) {
        const bool allowInsecure
            = AppConfig::instance()->boolValue(QStringLiteral("server/allowInsecure"), false);
        if (normalized(defaultAddress(), allowInsecure) == server)
            return handed;
    }
    return kDefaultRelayPort;
}

QString ServerAddress::onServer(const QString &path, const QString &code)
{
    // "//host/..." would name another host: only a path on this server is placed on it.
    if (!path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1String("//")))
        return path;
    return forCountry(code).toString(QUrl::FullyEncoded) + path;
}
