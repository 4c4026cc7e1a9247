/*
 * Scans JSON text byte by byte for repeated keys and excessive nesting before Qt's parser sees it.
 * check keeps a stack with one scope per open bracket, and each scope remembers the keys its
 * object has had. Only strings and brackets are followed; the grammar in general is left to the
 * parser, which parse calls once check has nothing to object to.
 */
#include "jsonguard.h"

#include <QJsonParseError>
#include <QSet>
#include <QVector>

#include <cstring>

namespace {

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Decodes the escapes of a JSON string body (without its quotes). Bad escapes are kept as they
// stand: such a text is malformed and Qt's parser refuses it anyway.
QString decodeJsonKey(const char *begin, const char *end)
{
    // Without a backslash the bytes are already the key, so the usual case skips the decoding
    // loop.
    if (!std::memchr(begin, '\\', size_t(end - begin)))
        return QString::fromUtf8(begin, int(end - begin));
    QByteArray utf8;
    QString out;
    // Plain bytes are collected and converted together, since decoding a multi-byte UTF-8
    // character byte by byte would break it.
    auto flush = [&] {
        out += QString::fromUtf8(utf8);
        utf8.clear();
    };
    for (const char *p = begin; p < end; ++p) {
        if (*p != '\\' || p + 1 >= end) {
            utf8 += *p;
            continue;
        }
        const char e = *++p;
        switch (e) {
        case 'n':
            utf8 += '\n';
            break;
        case 't':
            utf8 += '\t';
            break;
        case 'r':
            utf8 += '\r';
            break;
        case 'b':
            utf8 += '\b';
            break;
        case 'f':
            utf8 += '\f';
            break;
        case 'u': {
            int value = 0;
            // p stands on the 'u', so the last of the four digits is p[4] and must lie before end.
            bool ok = p + 4 < end;
            for (int i = 1; ok && i <= 4; ++i) {
                const int d = hexDigitValue(p[i]);
                ok = d >= 0;
                value = value * 16 + d;
            }
            if (!ok) {
                utf8 += "\\u";
                break;
            }
            // The bytes before the escape must go out first to keep the order. Each escape adds
            // one UTF-16 unit, so a surrogate pair written as two escapes joins up in the result.
            flush();
            out += QChar(ushort(value));
            p += 4;
            break;
        }
        default:
            utf8 += e;
            break;
        }
    }
    flush();
    return out;
}

// expectKey is true after an opening brace or a comma of an object, until the next string is taken
// as the key. In an array it stays false.
struct JsonScope
{
    bool object = false;
    bool expectKey = false;
    QSet<QString> keys;
};

} // namespace

QString JsonGuard::check(const QByteArray &json)
{
    const char *p = json.constData();
    const char *const end = p + json.size();
    QVector<JsonScope> scopes;
    scopes.reserve(16);
    while (p < end) {
        const char c = *p;
        switch (c) {
        case '{':
        case '[':
            // 512 open levels pass; the bracket that would open the 513th is refused.
            if (scopes.size() >= maxDepth)
                return QStringLiteral("JSON nested deeper than %1 levels").arg(maxDepth);
            scopes.append(JsonScope { c == '{', c == '{', {} });
            ++p;
            break;
        case '}':
        case ']':
            // The kind of bracket is not compared and a surplus one is ignored; such text is
            // malformed, which the parser reports.
            if (!scopes.isEmpty())
                scopes.removeLast();
            ++p;
            break;
        case ',':
            // Only the innermost scope counts, so a comma inside an array does not make the next
            // string a key.
            if (!scopes.isEmpty() && scopes.last().object)
                scopes.last().expectKey = true;
            ++p;
            break;
        case '"': {
            const char *const start = ++p;
            while (p < end && *p != '"') {
                const void *hit = std::memchr(p, '"', size_t(end - p));
                const char *quote = hit ? static_cast<const char *>(hit) : end;
                // A quote preceded by an odd number of backslashes is escaped.
                const char *b = quote;
                // Counts the backslashes right before the quote, never going back past the start
                // of the string. One backslash means the quote is escaped and the search goes on
                // after it; two are an escaped backslash, so the quote ends the string.
                while (b > start && b[-1] == '\\')
                    --b;
                p = quote;
                if (quote < end && (quote - b) % 2 == 1)
                    ++p;
            }
            // The end of the body without its quote; for an unterminated string it is the end of
            // the text.
            const char *const stop = p;
            if (p < end)
                ++p;
            // A string that is a value finds expectKey false and is skipped without being decoded.
            if (!scopes.isEmpty() && scopes.last().expectKey) {
                JsonScope &scope = scopes.last();
                scope.expectKey = false;
                const QString key = decodeJsonKey(start, stop);
                if (scope.keys.contains(key))
                    return QStringLiteral("JSON object repeats the key \"%1\"").arg(key.left(64));
                scope.keys.insert(key);
            }
            break;
        }
        default:
            ++p;
            break;
        }
    }
    return {};
}

// The document is built only after check has passed. On success a given error is cleared, so no
// message of an earlier call remains.
QJsonDocument JsonGuard::parse(const QByteArray &json, QString *error)
{
    const QString refused = check(json);
    if (!refused.isEmpty()) {
        if (error)
            *error = refused;
        return {};
    }
    QJsonParseError parseError;
    QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        if (error)
            *error = parseError.errorString();
        return {};
    }
    if (error)
        error->clear();
    return document;
}
