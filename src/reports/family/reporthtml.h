#pragma once

// Helpers for putting outside text (scan files, the account, the partner's product list) into
// report HTML: escaping, the web-link check and a small tag allow-list for product descriptions.

#include <QString>
#include <QUrl>

class ReportHtml
{
public:
    static QString escape(const QString &text) { return text.toHtmlEscaped(); }
    // True for an absolute http or https address with a host.
    static bool isWebUrl(const QUrl &url);
    // The text with every tag removed except a few formatting tags (b, i, u, em, strong, p, br, ul,
    // ol, li, sub, sup), which lose their attributes; the text inside removed tags stays, escaped,
    // except for the content of script and style elements, which goes with them. Comments go.
    static QString allowListed(const QString &html);
};
