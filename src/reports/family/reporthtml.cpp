#include "reporthtml.h"

#include <QRegularExpression>
#include <QSet>

bool ReportHtml::isWebUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty();
}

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
        out += html.mid(pos, m.capturedStart() - pos).toHtmlEscaped();
        const QString name = m.captured(2).toLower();
        if (allowed.contains(name))
            out += QLatin1Char('<') + m.captured(1) + name + m.captured(3) + QLatin1Char('>');
        else
            out += m.captured(0).toHtmlEscaped();
        pos = m.capturedEnd();
    }
    out += html.mid(pos).toHtmlEscaped();
    return out;
}
