/*
 * Hands a text document its pictures: the constructor registers the given ones and keeps their
 * map, and a request reaching loadResource goes to picture(), which tries that map before it reads
 * the address itself.
 */
#include "reportdocument.h"

#include <QImage>

ReportDocument::ReportDocument(const QMap<QUrl, QVariant> &resources, QObject *parent)
    : QTextDocument(parent)
    , m_resources(resources)
{
    for (auto it = resources.cbegin(); it != resources.cend(); ++it)
        addResource(QTextDocument::ImageResource, it.key(), it.value());
}

QVariant ReportDocument::picture(const QUrl &name) const
{
    const auto own = m_resources.constFind(name);
    if (own != m_resources.cend())
        return own.value();
    const QString scheme = name.scheme().toLower();
    if (scheme == QLatin1String("qrc") || (scheme.isEmpty() && name.path().startsWith(QLatin1String(":/")))) {
        // The path of a qrc address lacks the colon QImage needs, so "qrc:/logo.png" becomes
        // ":/logo.png".
        const QString path = scheme.isEmpty() ? name.path() : QLatin1Char(':') + name.path();
        const QImage image(path);
        return image.isNull() ? QVariant() : QVariant(image);
    }
    if (scheme == QLatin1String("data")) {
        // data:image/png;base64,....
        const QString text = name.toString(QUrl::FullyEncoded);
        const int comma = text.indexOf(QLatin1Char(','));
        if (comma < 0 || !text.left(comma).endsWith(QLatin1String(";base64"), Qt::CaseInsensitive))
            return QVariant();
        // Percent escapes are undone first: an encoded "%2B" has to be "+" again before the base64
        // text is decoded.
        const QImage image = QImage::fromData(
            QByteArray::fromBase64(QByteArray::fromPercentEncoding(text.mid(comma + 1).toLatin1())));
        return image.isNull() ? QVariant() : QVariant(image);
    }
    return QVariant();
}

QVariant ReportDocument::loadResource(int type, const QUrl &name)
{
    if (type != QTextDocument::ImageResource)
        return QVariant();
    return picture(name);
}
