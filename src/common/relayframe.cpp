/*
 * Turns one JSON object into compact UTF-8 text and back; decoding checks the size, then the JSON
 * itself, then that the top level is an object, and stops at the first failure.
 */
#include "relayframe.h"

#include "jsonguard.h"

QString RelayFrame::encode(const QJsonObject &frame)
{
    return QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact));
}

QJsonObject RelayFrame::decode(const QString &text, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return QJsonObject();
    };
    // Every UTF-16 unit takes at least one UTF-8 byte: refuse before converting.
    if (text.size() > maxBytes)
        return fail(QStringLiteral("frame too long"));
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() > maxBytes)
        return fail(QStringLiteral("frame too long"));
    QString why;
    const QJsonDocument doc = JsonGuard::parse(utf8, &why);
    if (doc.isNull())
        return fail(why.isEmpty() ? QStringLiteral("not JSON") : why);
    if (!doc.isObject())
        return fail(QStringLiteral("not a JSON object"));
    // Success clears a reused error string, because an empty object alone is no sign of failure:
    // the text {} yields one too.
    if (error)
        error->clear();
    return doc.object();
}
