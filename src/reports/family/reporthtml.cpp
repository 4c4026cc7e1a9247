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
    static const QRegularExpression tag(QStringLiteral("<(/?)([A-Za-z][A-Za-z0-9]*)\\s*(/?)>"));
    QString out;
    int pos = 0;
    auto it = tag.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += escapeKeepingEntities(html.mid(pos, m.capturedStart() - pos));
        const QString name = m.captured(2).toLower();
        if (allowed.contains(name))
            out += QLatin1Char('<') + m.captured(1) + name + m.captured(3) + QLatin1Char('>');
        else
            out += m.captured(0).toHtmlEscaped();
        pos = m.capturedEnd();
    }
    out += escapeKeepingEntities(html.mid(pos));
    return out;
}
