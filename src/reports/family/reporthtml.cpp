#include "reporthtml.h"

#include <QRegularExpression>
#include <QSet>

bool ReportHtml::isWebUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty();
}

namespace {

// Escapes markup characters but keeps character references ("&amp;", "&#160;") as they are.
QString escapeKeepingEntities(const QString &text)
{
    static const QRegularExpression entity(
        QStringLiteral("^&(#[0-9]{1,7}|#x[0-9A-Fa-f]{1,6}|[A-Za-z][A-Za-z0-9]{1,31});"));
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('&')) {
            const QRegularExpressionMatch m = entity.match(QStringView(text).mid(i));
            if (m.hasMatch()) {
                out += m.captured(0);
                i += m.capturedLength() - 1;
            } else {
                out += QStringLiteral("&amp;");
            }
        } else if (c == QLatin1Char('<')) {
            out += QStringLiteral("&lt;");
        } else if (c == QLatin1Char('>')) {
            out += QStringLiteral("&gt;");
        } else if (c == QLatin1Char('"')) {
            out += QStringLiteral("&quot;");
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

QString ReportHtml::allowListed(const QString &html)
{
    static const QSet<QString> allowed
        = { QStringLiteral("b"),      QStringLiteral("i"),  QStringLiteral("u"),   QStringLiteral("em"),
            QStringLiteral("strong"), QStringLiteral("p"),  QStringLiteral("br"),  QStringLiteral("ul"),
            QStringLiteral("ol"),     QStringLiteral("li"), QStringLiteral("sub"), QStringLiteral("sup") };
    // Elements whose content is code or style, not text for the reader.
    static const QSet<QString> dropsContent = { QStringLiteral("script"), QStringLiteral("style") };
    // A tag with any attributes; a quoted value may hold ">". The alternatives start with different
    // characters, so the match stays linear in the length of the text.
    static const QRegularExpression tag(
        QStringLiteral(
            "<(/?)([A-Za-z][A-Za-z0-9]*)((?:\\s(?:[^<>\"']|\"[^\"]*\"|'[^']*')*)?/?)>|<!--.*?(?:-->|$)"),
        QRegularExpression::DotMatchesEverythingOption);
    QString out;
    int pos = 0;
    auto it = tag.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedStart() < pos)
            continue; // inside a script or style element already dropped
        out += escapeKeepingEntities(html.mid(pos, m.capturedStart() - pos));
        pos = m.capturedEnd();
        const QString name = m.captured(2).toLower();
        if (name.isEmpty())
            continue; // a comment
        const bool closing = !m.captured(1).isEmpty();
        const QString attributes = m.captured(3).trimmed();
        const bool selfClosing = attributes.endsWith(QLatin1Char('/'));
        if (allowed.contains(name)) {
            // Attributes (styles, classes, handlers) are dropped; the formatting stays.
            out += QLatin1Char('<') + (closing ? QStringLiteral("/") : QString()) + name
                + (selfClosing && !closing ? QStringLiteral("/") : QString()) + QLatin1Char('>');
        } else if (dropsContent.contains(name) && !closing && !selfClosing) {
            const QRegularExpression end(QStringLiteral("</%1\\s*>").arg(name),
                                         QRegularExpression::CaseInsensitiveOption);
            const QRegularExpressionMatch e = end.match(html, pos);
            pos = e.hasMatch() ? e.capturedEnd() : html.size();
        }
        // Any other tag goes; its text stays, as text.
    }
    if (pos < html.size())
        out += escapeKeepingEntities(html.mid(pos));
    return out;
}
