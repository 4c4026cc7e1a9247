/*
 * Masks secret values and shortens long Base64 in three kinds of input: raw text by pattern
 * replacement, URLs through their query items, and JSON objects by walking the tree. The tree walk
 * runs from redactJson() through redactValue() and redactArray() back to redactJson(), so nested
 * members are reached at any depth. The inputs are left unchanged and a new value is returned.
 */
#include "logredaction.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QUrlQuery>

namespace {

// Alternatives for the patterns in redactSecrets(). isSecretKey() spells out the same names for
// URLs and JSON objects, so a new key has to be added in both places.
const QString SecretKeys = QStringLiteral("logindata|pass|password");

// Compares the whole key: "PassWord" matches, "passport" does not.
bool isSecretKey(const QString &key)
{
    const QString lower = key.toLower();
    return lower == QLatin1String("logindata") || lower == QLatin1String("pass")
        || lower == QLatin1String("password");
}

// A string of 300 characters becomes its first 32 followed by "...(300 chars)".
QString shortened(const QString &value)
{
    return value.left(32) + QStringLiteral("...(%1 chars)").arg(value.size());
}

// Declared ahead because arrays and values call each other.
QJsonValue redactValue(const QJsonValue &value, int maxBase64);

QJsonArray redactArray(const QJsonArray &array, int maxBase64)
{
    QJsonArray result;
    for (const QJsonValue &item : array)
        result.append(redactValue(item, maxBase64));
    return result;
}

QJsonValue redactValue(const QJsonValue &value, int maxBase64)
{
    if (value.isObject())
        return redactJson(value.toObject(), maxBase64);
    if (value.isArray())
        return redactArray(value.toArray(), maxBase64);
    // The length is tested first, so the pattern runs only on long strings. Line breaks are
    // accepted because Base64 is often wrapped.
    if (value.isString() && value.toString().size() > maxBase64) {
        static const QRegularExpression base64(QStringLiteral("^[A-Za-z0-9+/=\\r\\n]*$"));
        if (base64.match(value.toString()).hasMatch())
            return shortened(value.toString());
    }
    return value;
}

} // namespace

QString redactSecrets(const QString &text, int maxBase64)
{
    QString result = text;
    // JSON members: "key": "value" or "key": <number, literal>.
    static const QRegularExpression jsonString(
        QStringLiteral("(\"(?:%1)\"\\s*:\\s*)\"(?:[^\"\\\\]|\\\\.)*\"").arg(SecretKeys),
        QRegularExpression::CaseInsensitiveOption);
    // The first character of the value may not be a quote, so members already masked as strings
    // are not matched again.
    static const QRegularExpression jsonOther(
        QStringLiteral("(\"(?:%1)\"\\s*:\\s*)([^\"\\s,}\\]][^,}\\]\\s]*)").arg(SecretKeys),
        QRegularExpression::CaseInsensitiveOption);
    // Group 1 holds the key, the colon and the spacing, which stay as written: "pass": 1234
    // becomes "pass": "***".
    result.replace(jsonString, QStringLiteral("\\1\"***\""));
    result.replace(jsonOther, QStringLiteral("\\1\"***\""));
    // URL queries and form bodies: key=value up to the next separator.
    static const QRegularExpression query(QStringLiteral("((?:^|[?&;])(?:%1)=)[^&;#\\s\"']*").arg(SecretKeys),
                                          QRegularExpression::CaseInsensitiveOption);
    // The value ends at a quote too, so a URL inside a JSON string keeps its closing quote:
    // "?pass=abc&x=1" becomes "?pass=***&x=1".
    result.replace(query, QStringLiteral("\\1***"));
    // A limit of 0 or less turns the shortening off.
    if (maxBase64 > 0) {
        static const QRegularExpression longBase64(QStringLiteral("\"([A-Za-z0-9+/=]+)\""));
        QString out;
        // End of the part of result already copied to out. Strings within the limit do not move
        // it, so they are copied along with the next piece.
        int last = 0;
        auto it = longBase64.globalMatch(result);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            if (m.capturedLength(1) <= maxBase64)
                continue;
            out += result.midRef(last, m.capturedStart(1) - last);
            out += shortened(m.captured(1));
            last = m.capturedEnd(1);
        }
        // Still 0 when nothing was shortened; result then stays as it is.
        if (last > 0) {
            out += result.midRef(last);
            result = out;
        }
    }
    return result;
}

QString redactUrl(const QUrl &url)
{
    QUrl copy(url);
    // Removes the password of the user part altogether; the user name stays.
    copy.setPassword(QString());
    if (copy.hasQuery()) {
        QUrlQuery query(copy);
        // Items are read in encoded form, so a value containing "%26" is written back as it was.
        // Their order and repeated keys are kept.
        const auto items = query.queryItems(QUrl::FullyEncoded);
        QUrlQuery cleaned;
        for (const auto &item : items)
            cleaned.addQueryItem(item.first, isSecretKey(item.first) ? QStringLiteral("***") : item.second);
        copy.setQuery(cleaned);
    }
    return copy.toString(QUrl::FullyEncoded);
}

QJsonObject redactJson(const QJsonObject &object, int maxBase64)
{
    QJsonObject result;
    // A secret key hides its value whatever the type, even a whole object or array; other values
    // are searched further down.
    for (auto it = object.begin(); it != object.end(); ++it)
        result.insert(it.key(),
                      isSecretKey(it.key()) ? QJsonValue(QStringLiteral("***"))
                                            : redactValue(it.value(), maxBase64));
    return result;
}
