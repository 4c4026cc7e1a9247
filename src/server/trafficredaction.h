#pragma once

// Makes account-server traffic safe to log or show. Message bodies go through the program's
// secret redaction (secrets "***", long Base64 shortened); URLs lose their whole query (downloads
// carry the login and the password digest there), also inside free texts such as the network
// layer's error messages. Pure functions, reentrant.

#include <QByteArray>
#include <QString>
#include <QUrl>

class TrafficRedaction
{
public:
    // A message body as loggable text; text that is not JSON is also cut to a bounded length.
    static QString body(const QByteArray &json);
    // The URL without its user information, query and fragment.
    static QString url(const QUrl &url);
    // Removes the query of every http(s)/ws(s) URL found in a free text.
    static QString stripUrlQueries(const QString &text);
    // The same, first replacing every written form of the given URL (decoded forms may hold
    // blanks that no pattern can delimit).
    static QString stripUrl(const QString &text, const QUrl &url);
};
