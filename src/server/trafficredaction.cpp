/*
 * Strips secrets out of server traffic before it is written as text. body() chains the steps:
 * UTF-8 decoding, query removal, secret redaction, then the length cut. stripUrl() replaces one
 * known address by its reduced form from url() and leaves the other addresses to the pattern in
 * stripUrlQueries().
 */
#include "trafficredaction.h"

#include "logredaction.h"

#include <QRegularExpression>

namespace {

constexpr int kMaxLoggedBody = 20000;

} // namespace

QString TrafficRedaction::body(const QByteArray &json)
{
    QString text = redactSecrets(stripUrlQueries(QString::fromUtf8(json)));
    // The cut comes after the redaction, because a secret cut in half might no longer be
    // recognised. A redacted text of 25000 characters keeps its first 20000 and ends in "...(25000
    // chars)".
    if (text.size() > kMaxLoggedBody)
        text = text.left(kMaxLoggedBody) + QStringLiteral("...(%1 chars)").arg(text.size());
    return text;
}

QString TrafficRedaction::url(const QUrl &url)
{
    return url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment);
}

QString TrafficRedaction::stripUrlQueries(const QString &text)
{
    static const QRegularExpression urlQuery(
        QStringLiteral("((?:https?|wss?)://[^\\s?#\"'<>]*)[?#][^\\s\"'<>]*"),
        QRegularExpression::CaseInsensitiveOption);
    QString result = text;
    result.replace(urlQuery, QStringLiteral("\\1"));
    return result;
}

QString TrafficRedaction::stripUrl(const QString &text, const QUrl &url)
{
    QString result = text;
    const QString safe = TrafficRedaction::url(url);
    // A whole URL cannot be rebuilt fully decoded (Qt refuses and warns); its fully decoded text is
    // the encoded one with every escape undone.
    const QString forms[] = { url.toString(), url.toDisplayString(), url.toString(QUrl::FullyEncoded),
                              QUrl::fromPercentEncoding(url.toEncoded()), url.toString(QUrl::PrettyDecoded) };
    for (const QString &form : forms) {
        // Replacing an empty string would insert the address between all characters of the text.
        if (!form.isEmpty())
            result.replace(form, safe);
    }
    return stripUrlQueries(result);
}
