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
    // The text with every tag removed except a few formatting tags without attributes (b, i, u,
    // em, strong, p, br, ul, ol, li, sub, sup); everything else is escaped.
    static QString allowListed(const QString &html);
};
